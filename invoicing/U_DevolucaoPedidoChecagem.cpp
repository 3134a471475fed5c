/*
 * Decides whether a return's replacement order may be posted and fills in the values that follow
 * from its codes. VerificaPedidoDevolucao runs its numbered steps from top to bottom, most of them
 * through Consulta, a small wrapper that binds, opens and reads one query. A failed step calls
 * recusa, which shows the message and leaves by exception, so later lines can rely on the earlier
 * checks. The order map is changed in place, and later steps read what earlier ones stored: the
 * region of step 5 serves step 12, and the price table key of step 8 serves step 9.
 */
#include "invoicing/U_DevolucaoPedidoChecagem.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <memory>

namespace talvo::invoicing {

namespace {

// One query for one check. The constructor sets connection and text, p binds a value, abre runs
// it, and vazia and v read the result, in that order. p and abre return the object itself, so a
// whole check fits in one condition, and the query is released with the object.
struct Consulta {
    std::unique_ptr<db::Query> q = std::make_unique<db::Query>();
    explicit Consulta(const QStringList& sql)
    {
        q->SetDatabase(&frame::Data_Base());
        q->SQL().setLines(sql);
    }
    Consulta& p(const char* nome, const QVariant& v)
    {
        auto* par = q->ParamByName(QString::fromLatin1(nome));
        if (v.typeId() == QMetaType::QString)
            par->SetAsString(v.toString());
        else if (v.isNull()) {
            // In SQL a comparison with null is never true, so a code missing from the order finds
            // no row. The checks that refuse on an empty result therefore refuse a missing code
            // too.
            par->SetDataType(db::ftFloat);
            par->Clear();
        } else
            par->SetAsFloat(v.toDouble());
        return *this;
    }
    Consulta& abre()
    {
        q->Open();
        return *this;
    }
    bool vazia() const { return q->IsEmpty(); }
    // Without a row this gives an invalid QVariant, which turns into empty text or 0. Callers can
    // therefore convert the result without testing for a row first.
    QVariant v(int i = 0) const { return q->IsEmpty() ? QVariant() : q->Fields()[i]->Value(); }
};

// Does not return to its caller, since Abort throws. This is why the refusals below have no else
// branch or return after them.
void recusa(const QString& mensagem, ui::MsgDlgType tipo = ui::mtError)
{
    ui::MessageDlg(mensagem, tipo, {ui::mbOK});
    ui::Abort();
}

// Null, empty and blank text count as missing. A numeric 0 does not, because its text is "0";
// steps 5 and 6 test for zero separately.
bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

// Returning normally means the order passed. On a refusal the exception leaves the map with
// whatever the earlier steps had already written, for example FORMA_PEDIDO from step 1.
void VerificaPedidoDevolucao(QVariantMap& pedido, bool inserindo, const JanelaPedidoDevolucao& janela)
{
    // Looks the column up again at each call, so it sees values stored by earlier steps. An absent
    // column gives an invalid QVariant, and names must be in upper case because the map's keys are
    // case-sensitive.
    auto c = [&](const char* nome) { return pedido.value(QString::fromLatin1(nome)); };
    // These three are copied once, which is enough because no step writes them.
    const QVariant cliente = c("CODIGO_CLIENTE"), representante = c("CODIGO_REPRESENTANTE"), empresa = c("CODIGO_EMPRESA");

    // 1. The order form of the representative (VENDA_PADRAO, where the table has it).
    {
        Consulta r({QStringLiteral("SELECT * FROM TALVO_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE")});
        r.p("REPRESENTANTE", representante).abre();
        // The statement selects * and then looks for the column, because naming VENDA_PADRAO would
        // make it fail where the table lacks it. No column or no row leaves FORMA_PEDIDO empty.
        const db::Field* venda = r.q->FindField(QStringLiteral("VENDA_PADRAO"));
        pedido[QStringLiteral("FORMA_PEDIDO")] = venda && !r.vazia() ? venda->AsString() : QString();
    }
    // 2. Another order of the customer today.
    if (inserindo) {
        // Asked for new orders only: an existing order dated today would find itself here.
        Consulta hoje({QStringLiteral(" SELECT /* PRG #5123 */ * FROM TALVO_VEN.PEDIDO "),
                       QStringLiteral("  WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE "),
                       QStringLiteral("    AND TRUNC(DATA_EMISSAO) = :HOJE ")});
        hoje.p("CODIGO_CLIENTE", cliente);
        // TRUNC removes the time from the stored date, so the bound value must be midnight. An
        // order issued today at 14:35 then equals today at 00:00.
        hoje.q->ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(frame::DataServidor().date().startOfDay());
        if (!hoje.abre().vazia()
            && ui::MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                              ui::mtConfirmation, {ui::mbYes, ui::mbNo})
                != ui::mrYes)
            ui::Abort();
    }
    // 3. Blocked customer: the latest history row.
    Consulta bloqueio({QStringLiteral("SELECT /*PRG #5123*/ TIPO FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE C1"),
                       QStringLiteral(" WHERE C1.CODIGO_CLIENTE = :CLIENTE"),
                       QStringLiteral("   AND C1.DATA = (SELECT MAX(C2.DATA) FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE C2"),
                       QStringLiteral("                   WHERE C2.CODIGO_CLIENTE = C1.CODIGO_CLIENTE)")});
    // Type "B" in the latest row blocks. A customer with an older "B" and a newer row of another
    // type passes, and so does one without history, since the missing row reads as empty text.
    if (bloqueio.p("CLIENTE", cliente).abre().v().toString() == QLatin1String("B"))
        recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"));
    // 4. Customer of the representative.
    Consulta carteira({QStringLiteral("SELECT /* PRG #5123 */ * FROM TALVO_FIN.CLIENTE_REPRESENTANTE"),
                       QStringLiteral(" WHERE CODIGO_CLIENTE = :CLIENTE"),
                       QStringLiteral("   AND CODIGO_REPRESENTANTE = :REPRESENTANTE")});
    // The pair must exist as a row, so a missing customer or representative code is refused here
    // as well.
    if (carteira.p("CLIENTE", cliente).p("REPRESENTANTE", representante).abre().vazia())
        recusa(QStringLiteral("Esse Cliente não é desse Representante!"));
    // 5. Sales region: the customer's when the order has none.
    if (vazio(c("SEQUENCIAL_REGIAO_VENDA")) || c("SEQUENCIAL_REGIAO_VENDA").toDouble() == 0) {
        // Reached when the order's region is missing, blank or 0. A region already given is left
        // as it is, so the customer's own region is a default and not a restriction.
        const QVariant regiao = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"),
                                                        QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                                        QStringLiteral("CODIGO_CLIENTE"), QString(), cliente);
        if (vazio(regiao))
            recusa(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.") + u'\r'
                       + QStringLiteral(" Cadastre uma região para o cliente ou informe uma região ") + u'\r'
                       + QStringLiteral(" na tela de seleção de pedidos."),
                   ui::mtInformation);
        // Stored in the map because step 12 reads the region from there.
        pedido[QStringLiteral("SEQUENCIAL_REGIAO_VENDA")] = regiao;
    }
    // 6. Sales team, only when orders are typed by team.
    if (janela.filtroDigitacao == QLatin1String("E")) {
        // Used for the wording of the messages. The queries filter by USER, the account of the
        // database session.
        const QString usuario = frame::UsuarioBanco();
        const QString aspas = QStringLiteral("\"") + usuario + u'"';
        // Comparing as text treats the number 0 and the text "0" alike as no team given. Any other
        // code must belong to a team the session user is a member of.
        if (!vazio(c("CODIGO_EQUIPE_VENDA")) && c("CODIGO_EQUIPE_VENDA").toString() != QLatin1String("0")) {
            Consulta equipe({QStringLiteral("SELECT E.ID_EQUIPE_VENDA, E.DESCRICAO FROM TALVO_VEN.EQUIPE_VENDA E,"),
                             QStringLiteral("       TALVO_VEN.EQUIPE_VENDA_USUARIO U"),
                             QStringLiteral(" WHERE U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"),
                             QStringLiteral("   AND E.CODIGO_EQUIPE_VENDA = :CODIGO AND U.USERNAME = USER")});
            if (equipe.p("CODIGO", c("CODIGO_EQUIPE_VENDA").toString()).abre().vazia())
                recusa(QStringLiteral("O usuário ") + aspas + QStringLiteral(" não possui permissão de cadastro de pedidos")
                           + u'\r' + QStringLiteral("na Equipe de Venda informada ou a equipe de venda não existe.")
                           + QStringLiteral("\r\r") + QStringLiteral("Informe uma Equipe de Venda válida!"),
                       ui::mtInformation);
            pedido[QStringLiteral("ID_EQUIPE_VENDA")] = equipe.v(0);
            pedido[QStringLiteral("DESCRICAO_EQUIPE_VENDA")] = equipe.v(1);
        } else {
            // With no team given, the user's memberships decide. A user in one team gets that team
            // filled in; one in teams 10 and 20 gives a count of 2 and is asked to choose; one in
            // none is refused. DISTINCT keeps a repeated membership row from counting as a second
            // team.
            Consulta equipes({QStringLiteral("SELECT DISTINCT E.CODIGO_EQUIPE_VENDA, E.ID_EQUIPE_VENDA, E.DESCRICAO"),
                              QStringLiteral("  FROM TALVO_VEN.EQUIPE_VENDA E, TALVO_VEN.EQUIPE_VENDA_USUARIO U"),
                              QStringLiteral(" WHERE U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA AND U.USERNAME = USER")});
            equipes.abre();
            const int qtde = equipes.q->RecordCount();
            if (qtde == 0)
                recusa(QStringLiteral("O usuário ") + aspas + QStringLiteral(" não possui permissão de cadastro de pedidos")
                           + u'\r'
                           + QStringLiteral("em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários."),
                       ui::mtInformation);
            if (qtde > 1)
                recusa(QStringLiteral("O usuário ") + aspas + QStringLiteral(" possui permissão de cadastro de pedidos ")
                           + u'\r' + QStringLiteral("em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."),
                       ui::mtInformation);
            // Both refusals above throw, so exactly one row is left and its columns can be read by
            // position.
            pedido[QStringLiteral("CODIGO_EQUIPE_VENDA")] = equipes.v(0);
            pedido[QStringLiteral("ID_EQUIPE_VENDA")] = equipes.v(1);
            pedido[QStringLiteral("DESCRICAO_EQUIPE_VENDA")] = equipes.v(2);
        }
    } else
        pedido[QStringLiteral("ID_EQUIPE_VENDA")] = QVariant();
    // 7. Category allowed to the representative, the customer or either, and to the company.
    {
        // A null setting converts to 0 and so selects the representative's rule.
        const int filtro = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.PARAMETROS"),
                                                   QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                                   QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                               .toInt();
        // Added to both category queries. PERMISSAO_EMPRESA 0 opens a category to every company;
        // with 1 the company needs its own row in CATEGORIA_PEDIDO_EMPRESA. If company 3 has a row
        // and company 4 has none, the category passes for 3 and fails for 4. Other values match
        // nothing.
        const QString empresaOk = QStringLiteral("   AND (C.PERMISSAO_EMPRESA = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1"
                                                 " FROM TALVO_VEN.CATEGORIA_PEDIDO_EMPRESA E WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO ="
                                                 " C.SEQUENCIAL_CATEGORIA_PEDIDO AND E.CODIGO_EMPRESA = :EMPRESA)))");
        // This text and porCliente must keep the same columns in the same order, because the last
        // case below joins them with UNION.
        const QString porRepresentante = QStringLiteral(
            "SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\" FROM TALVO_VEN.CATEGORIA_PEDIDO C,"
            " TALVO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
            " AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")
            + empresaOk;
        const QString porCliente = QStringLiteral(
            "SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\" FROM TALVO_VEN.CATEGORIA_PEDIDO C,"
            " TALVO_VEN.CATEGORIA_PEDIDO_CLIENTE R WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
            " AND R.CODIGO_CLIENTE = :CODIGO_CLIENTE AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")
            + empresaOk;
        QString sql, mensagem;
        // The setting picks both the query and the message, so that a refusal names the party
        // whose categories were searched. With UNION one match is enough, on either the
        // representative's or the customer's side.
        if (filtro == 0) {
            sql = porRepresentante;
            mensagem = QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
        } else if (filtro == 1) {
            sql = porCliente;
            mensagem = QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!");
        } else {
            // Values other than 0 and 1 take both, as 2 and 3 do.
            sql = porRepresentante + QStringLiteral(" UNION ") + porCliente;
            mensagem = QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!");
        }
        Consulta categoria({sql});
        categoria.p("SEQUENCIAL_CATEGORIA_PEDIDO", c("SEQUENCIAL_CATEGORIA_PEDIDO")).p("EMPRESA", empresa);
        // Only parameters present in the chosen text are bound: setting 0 has no customer, setting
        // 1 has no representative, and the UNION has both.
        if (filtro != 1)
            categoria.p("CODIGO_REPRESENTANTE", representante);
        if (filtro != 0)
            categoria.p("CODIGO_CLIENTE", cliente);
        if (categoria.abre().vazia())
            recusa(mensagem, ui::mtInformation);
    }
    // 8. The price table's key by its number (within the company when tables are per company).
    const int descentralizada = frame::BuscaCampoTabela(QStringLiteral("talvo_ven.parametros"),
                                                        QStringLiteral("tabela_preco_descentralizada"),
                                                        QStringLiteral("codigo_empresa"), QString(), empresa)
                                    .toInt();
    {
        // With tables kept per company, the number alone could match another company's table, so
        // the company joins the condition. The text and the binding below depend on the same flag
        // and must change together.
        Consulta tabela({QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM TALVO_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO")
                         + (descentralizada == 1 ? QStringLiteral(" AND CODIGO_EMPRESA = :EMPRESA") : QString())});
        tabela.p("NUMERO", c("NUMERO_TABELA").toString());
        if (descentralizada == 1)
            tabela.p("EMPRESA", empresa);
        // An unknown number stores an invalid value. When step 9 runs, it binds that as null,
        // finds no row and refuses.
        pedido[QStringLiteral("SEQUENCIAL_TABELA_PRECO")] = tabela.abre().v();
    }
    // 9. The representative's price table, when the user could choose it.
    if (janela.tabelaPrecoHabilitada) {
        // The company belongs to the price table and not to its link with the representative, so
        // the query joins T to be able to filter on it.
        QStringList sql{QStringLiteral("SELECT /* PRG #5123 */ R.* FROM TALVO_VEN.TABELA_PRECO_REPRESENTANTE R, TALVO_VEN.TABELA_PRECO T"),
                        QStringLiteral(" WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO "),
                        QStringLiteral("   AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO "),
                        QStringLiteral("   AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE")};
        if (descentralizada == 1)
            sql << QStringLiteral("   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA ");
        Consulta tabela(sql);
        tabela.p("SEQUENCIAL_TABELA_PRECO", pedido.value(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))).p("REPRESENTANTE", representante);
        if (descentralizada == 1)
            tabela.p("CODIGO_EMPRESA", empresa);
        if (tabela.abre().vazia())
            recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"));
    }
    // 10. Payment condition of the customer's situation.
    {
        Consulta condicao({QStringLiteral("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM TALVO_VEN.CONDICAO_PAGAMENTO"),
                           QStringLiteral(" WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO")});
        // Turns the typed code into the key that the next query needs. An unknown code gives no
        // key, and the next query then finds nothing and refuses the condition.
        pedido[QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")] =
            condicao.p("CODIGO", c("CODIGO_CONDICAO_PAGAMENTO").toString()).abre().v();
        // The customer is not linked to payment conditions directly. The path goes through the
        // customer's situation, and the condition must be listed for that situation.
        Consulta situacao({QStringLiteral("SELECT /* PRG #5123 */ S.Sequencial_Condicao_Pagamento FROM TALVO_FIN.CONDICAO_SITUACAO S, TALVO_FIN.CLIENTE C "),
                           QStringLiteral(" WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO"),
                           QStringLiteral("   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"),
                           QStringLiteral("   AND C.CODIGO_CLIENTE = :CLIENTE")});
        if (situacao.p("SEQUENCIAL_CONDICAO_PAGAMENTO", pedido.value(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")))
                .p("CLIENTE", cliente)
                .abre()
                .vazia())
            recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"));
    }
    // 11. Collection species of the customer or of the representative.
    if (janela.especiePagamentoCliente != 0) {
        // Only one of the two lists is consulted. With the flag set, a species allowed to the
        // representative but not listed for the customer is refused.
        Consulta especie({QStringLiteral("SELECT /* PRG #5123 */ * FROM TALVO_FIN.ESPECIE_COBRANCA_CLIENTE"),
                          QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"),
                          QStringLiteral("   AND CODIGO_CLIENTE = :CLIENTE")});
        if (especie.p("ID_ESPECIE_COBRANCA", c("ID_ESPECIE_COBRANCA")).p("CLIENTE", cliente).abre().vazia())
            recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"));
    } else {
        Consulta especie({QStringLiteral("SELECT /* PRG #5123 */ * FROM TALVO_FIN.ESPECIE_COBRANCA_REPRES"),
                          QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"),
                          QStringLiteral("   AND CODIGO_REPRESENTANTE = :REPRESENTANTE")});
        if (especie.p("ID_ESPECIE_COBRANCA", c("ID_ESPECIE_COBRANCA")).p("REPRESENTANTE", representante).abre().vazia())
            recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"));
    }
    // 12. The agent must work in the order's region (in the user's regions unless he sees every order).
    if (janela.filtroDigitacao == QLatin1String("R")) {
        // Follows the agent's entity to the representative, then to the representative's regions,
        // and keeps the order's region. The join with REGIAO_USUARIO stays in the text even
        // without a user filter, so the region must be assigned to at least one user.
        QStringList sql{QStringLiteral("SELECT /* PRG #5123 */ DISTINCT E.CODIGO_ENTIDADE, E.FANTASIA"),
                        QStringLiteral("  FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E, TALVO_FIN.REGIAO_REPRESENTANTE RR,"),
                        QStringLiteral("       TALVO_FIN.REGIAO_USUARIO RU, TALVO_FIN.REGIAO_VENDA RV"),
                        QStringLiteral(" WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"),
                        QStringLiteral("   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"),
                        QStringLiteral("   AND RR.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA"),
                        QStringLiteral("   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA"),
                        QStringLiteral("   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
                        QStringLiteral("   AND RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA")};
        // Without this condition any user's assignment to the region is enough. With it, the
        // session user must be assigned to that region.
        if (janela.visualizarPedidos == 0)
            sql << QStringLiteral("         AND RU.USUARIO = USER ");
        Consulta agente(sql);
        // The agent is matched by entity code, not by CODIGO_REPRESENTANTE. The region comes from
        // the map, so it may be the one step 5 supplied.
        if (agente.p("CODIGO_ENTIDADE", c("CODIGO_ENTIDADE_REPRESENTANTE"))
                .p("SEQUENCIAL_REGIAO_VENDA", pedido.value(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")))
                .abre()
                .vazia())
            recusa(QStringLiteral("Este não é um agente válido! "), ui::mtInformation);
    }
    // 13. The customer must be one of the agent's.
    {
        // Step 4 tested CODIGO_CLIENTE; this one tests the entity code held in
        // CODIGO_ENTIDADE_CLIENTE. Both codes therefore have to lead to a customer of the same
        // representative.
        Consulta clienteAgente({QStringLiteral(" SELECT /* PRG #5123 */ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\" "),
                                QStringLiteral("   FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.ENTIDADE E"),
                                QStringLiteral("  WHERE C.ID_ENTIDADE = E.ID_ENTIDADE"),
                                QStringLiteral("    AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
                                QStringLiteral("    AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
                                QStringLiteral("    AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE")});
        if (clienteAgente.p("CODIGO_REPRESENTANTE", representante)
                .p("CODIGO_ENTIDADE", c("CODIGO_ENTIDADE_CLIENTE"))
                .abre()
                .vazia())
            recusa(QStringLiteral("Este Cliente não pertence ao Agente informado! "), ui::mtInformation);
    }
    // 14. The posted order goes to key 0 of the key table.
    frame::InsereClausulaIn(0, c("SEQUENCIAL_PEDIDO").toDouble());
    // 15. Commercial section: only one of the customer's sections is kept.
    Consulta secoes({QStringLiteral("select /* PRG #5123 */ count(1) secao from talvo_ven.secao_comercial_cliente s "),
                     QStringLiteral(" where s.codigo_cliente = :codigo_cliente ")});
    // COUNT returns a row even for a customer without sections, so tem is then 0.
    const int tem = secoes.p("codigo_cliente", cliente).abre().v().toInt();
    if (tem > 0 && !vazio(c("ID_SECAO_COMERCIAL"))) {
        // For a customer with sections 1 and 2, an order with 2 keeps it and one with 5 is
        // refused. If the order has no section or the customer has none, the column is cleared
        // without a message.
        Consulta secao({QStringLiteral("select 1 from talvo_ven.secao_comercial_cliente where codigo_cliente = :cliente"),
                        QStringLiteral("   and id_secao_comercial = :secao")});
        if (secao.p("cliente", cliente).p("secao", c("ID_SECAO_COMERCIAL")).abre().vazia())
            recusa(QStringLiteral("Seção inválida para o cliente informado !"));
    } else
        pedido[QStringLiteral("ID_SECAO_COMERCIAL")] = QVariant();
}

} // namespace talvo::invoicing
