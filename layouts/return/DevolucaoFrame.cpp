/*
 * Shared groundwork for the layouts that print customers' return invoices: finding the host
 * window's context, starting the print job, building the SQL for returns, referenced invoices and
 * items, and printing wrapped text. Most queries are assembled as lists of text pieces, with the
 * caller's options adding or swapping columns, tables and joins. NumeroDevolucao handles numbering
 * inside a database transaction: a number is drawn under a table lock, printed, and then kept by
 * atualiza() or conclui(), or given up when the object is destroyed first.
 */
#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <stdexcept>

namespace talvo::layouts {

// The context is present while the host has its returns window registered. Without it the function
// throws with a message for the user, so callers get a usable reference and need no null test.
plugin::ReturnNotesContext& ContextoDevolucao()
{
    auto* contexto = plugin::hostContexts().returnNotes;
    if (!contexto)
        throw std::runtime_error("A impressão da nota de devolução é feita a partir da janela de notas de devolução, "
                                 "e ela não está aberta.");
    return *contexto;
}

textprint::TRDprint& ComponenteDevolucao(void* printer)
{
    if (!printer)
        throw std::runtime_error("A impressão da nota de devolução precisa do componente de impressão.");
    // A void pointer carries no type, so the cast cannot be checked: the caller must pass a
    // TRDprint and nothing else.
    return *static_cast<textprint::TRDprint*>(printer);
}

// Takes the company from an invoice the current return refers to; if it refers to several, the
// first row read decides. comentario is pasted into the SQL right after SELECT, so it must be text
// the database accepts there, with its own trailing space.
double EmpresaDevolucaoCorrente(const plugin::ReturnNotesContext& contexto, bool avisa, const QString& comentario)
{
    try {
        auto q = ConsultaPropria({QStringLiteral(" SELECT ") + comentario + QStringLiteral("codigo_empresa"),
                                  QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NS,"),
                                  QStringLiteral("       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"),
                                  QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"),
                                  QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE ")});
        q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetAsFloat(contexto.devolucaoCorrente().toDouble());
        q->Open();
        // A return with no referenced invoice gives 0, the same value as a failure reported under
        // avisa, so a caller cannot tell the two apart by the result.
        return q->IsEmpty() ? 0 : Valor(*q, "codigo_empresa");
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!avisa)
            throw;
        ui::MessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."), QStringLiteral(".:: Advertência ::."),
                       ui::MB_OK | ui::MB_ICONWARNING);
        return 0;
    }
}

// Has three outcomes: false when the user declines the confirmation, true when the job is open,
// and an abort exception when the set-up window is refused. On false the component has not been
// touched, so the caller can just return.
bool IniciaTrabalho(textprint::TRDprint& rd, plugin::ReturnNotesContext& contexto, Inicio inicio, const Geometria& g)
{
    if ((inicio == Inicio::Dialogo || inicio == Inicio::DialogoESetup) && !contexto.confirmaImpressao())
        return false;
    // The geometry goes in before Abrir, so the job and its set-up window open with the right page
    // size.
    rd.TamanhoQteLinhas = g.linhas;
    rd.TamanhoQteColunas = g.colunas;
    rd.TamanhoQteLPP = g.lpp;
    rd.FonteTamanhoPadrao = g.fonte;
    // These two options are switched on but not off: when the geometry does not ask for them, the
    // component keeps the setting it already had.
    if (g.spooler)
        rd.UsaGerenciadorImpr = true;
    if (g.alarga)
        rd.AlargaColunas = true;
    rd.Abrir(inicio == Inicio::Setup || inicio == Inicio::DialogoESetup);
    if ((inicio == Inicio::Setup || inicio == Inicio::DialogoESetup) && !rd.Setup())
        ui::Abort();
    return true;
}

// Returns no value when the property does not exist, and AbreDevolucoes then falls back to the
// customer's own address. For a property that does exist, each missing part comes back as the text
// 0, so one without a district prints 0 in that box.
std::optional<Propriedade> LePropriedade(double idPropriedadeRural)
{
    auto q = ConsultaPropria({QStringLiteral("select nvl(endereco,'0') endereco, nvl(bairro,'0') bairro, nvl(cidade,'0') "
                                             "cidade, nvl(cep,'0') cep, nvl(uf,'0') uf, nvl(inscricao_produtor,'0') "
                                             "inscricao_produtor  from talvo_coop.propriedade_rural"),
                              QStringLiteral(" where id_propriedade_rural  = :propriedade")});
    q->ParamByName(QStringLiteral("propriedade"))->SetAsFloat(idPropriedadeRural);
    q->Open();
    if (q->IsEmpty())
        return std::nullopt;
    return Propriedade{Texto(*q, "endereco"), Texto(*q, "bairro"), Texto(*q, "cidade"),
                       Texto(*q, "cep"),      Texto(*q, "uf"),     Texto(*q, "inscricao_produtor")};
}

namespace {

// Both versions yield the same six column names, so a layout reads ENDERECO_CLIENTE and the rest
// without knowing where they came from. The parameter names in the first version must match the
// ones AbreDevolucoes fills. Each version ends in a comma, because more columns follow.
QStringList colunasEndereco(bool propriedade)
{
    // The property's values go in as parameters: an address may hold any character.
    if (propriedade)
        return {QStringLiteral("       :PR_ENDERECO ENDERECO_CLIENTE,"), QStringLiteral("       :PR_BAIRRO BAIRRO_CLIENTE,"),
                QStringLiteral("       :PR_INSCRICAO INSCRICAO_ESTADUAL_CLIENTE,"),
                QStringLiteral("       :PR_CIDADE CIDADE_CLIENTE,"), QStringLiteral("       :PR_CEP CEP_CLIENTE,"),
                QStringLiteral("       :PR_UF UF_CLIENTE,")};
    // Customers with state 'EX' get an empty registration, postal code and state instead of the
    // stored values.
    return {QStringLiteral("       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO  ENDERECO_CLIENTE,"),
            QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE,"),
            QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,"),
            QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE,"),
            QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,"),
            QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,")};
}

} // namespace

// Opens one query with a row for each selected return: its entry invoice, customer, carrier and
// tax totals. The flags of the variant add or replace pieces, and a given property replaces the
// customer's address. The caller owns the query, which comes back open on its first row, or at the
// end when nothing is selected.
std::unique_ptr<db::Query> AbreDevolucoes(const VarianteDevolucao& v, const std::optional<Propriedade>& propriedade)
{
    // Each piece of the column list has to end in a comma, except VALOR_TOTAL_IPI, which closes
    // the list ahead of FROM. A new optional column therefore belongs before that one.
    QStringList sql{
        QStringLiteral(" SELECT ") + v.comentario + QStringLiteral(" DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, "),
        QStringLiteral("       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,"),
        v.observacaoDevolucao ? QStringLiteral("       DEVOLUCAO_CLIENTE.OBSERVACAO,")
                              : QStringLiteral("       NOTA_ENTRADA.OBSERVACOES,"),
        QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,"),
        QStringLiteral("       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA,"),
        QStringLiteral("       NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL,"),
        QStringLiteral("       NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS,"),
        v.volumesZero ? QStringLiteral("       0 QUANTIDADE_VOLUMES,")
                      : QStringLiteral("       (SELECT SUM(DCI.QUANTIDADE) FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, "
                                       "TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"
                                       " WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA"
                                       "   AND DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE) "
                                       "QUANTIDADE_VOLUMES,"),
        QStringLiteral("       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,"),
        QStringLiteral("       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,"),
        QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,"),
        QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,"),
        v.cliente ? QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,")
                  : QStringLiteral("       ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       CLIENTE.NOME_FANTAZIA,"),
    };
    sql << colunasEndereco(propriedade.has_value());
    // Under METODO_C the tax number comes from the entity and loses its punctuation, so
    // 12.345.678/0001-90 becomes 12345678000190. Otherwise the customer's stored number is used as
    // it is. Both are blank for state 'EX'.
    sql << (v.cliente ? QStringLiteral("       CLIENTE.CGC CGC_CLIENTE,")
                      : QStringLiteral("       DECODE(CONFIG_TALVO.CALCULO_FATURAMENTO, 'METODO_C',"
                                       " DECODE(ENTIDADE.UF,'EX','',REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ,'.',''),'-',''),'/','')),"
                                       " DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC)) CGC_CLIENTE,"))
        << QStringLiteral("       CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA,")
        << QStringLiteral("       CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,")
        << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,")
        << QStringLiteral("       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,")
        << QStringLiteral("       CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,")
        << QStringLiteral("       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA,")
        << (v.validadeSuframa ? QStringLiteral("       CLIENTE.DATA_VALIDADE_SUFRAMA,") : QString())
        << QStringLiteral("       CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,")
        << QStringLiteral("       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,")
        << QStringLiteral("       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,")
        << QStringLiteral("       NVL(TRANSPORTADORA.RAZAO_SOCIAL,'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
        << QStringLiteral("       TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.PLACA_VEICULO,");
    // tipoPessoaTransp acts in three places: this column, the ENTIDADE_TRANSP table in FROM, and
    // its join in WHERE. They must stay together: without the table the column is invalid, and
    // without the join each return would be paired with every entity.
    if (v.tipoPessoaTransp)
        sql << QStringLiteral("       ENTIDADE_TRANSP.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,");
    if (v.horaEntrada)
        sql << QStringLiteral("       TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_ENTRADA,");
    if (v.tipoNota)
        sql << QStringLiteral("       DEVOLUCAO_CLIENTE.TIPO_NOTA,");
    // The two substitution amounts are database functions called for each return, so they are
    // asked for just by the variants that set this flag.
    if (v.substituicao)
        sql << QStringLiteral("       TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
                              "BASE_ICMS_SUBSTITUICAO,")
            << QStringLiteral("       TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
                              "IMPOSTO_ICMS_SUBSTITUICAO,");
    sql << QStringLiteral("       TALVO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,")
        << QStringLiteral("       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,")
        << QStringLiteral("       TALVO_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,")
        << QStringLiteral("       TALVO_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,")
        << QStringLiteral("       TALVO_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,")
        << QStringLiteral("       TALVO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI")
        << QStringLiteral("  FROM TALVO_VEN.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE, TALVO_MAT.NOTA_ENTRADA NOTA_ENTRADA,")
        << QStringLiteral("       TALVO_FIN.CLIENTE CLIENTE, TALVO_VEN.ENTIDADE ENTIDADE, TALVO_FIN.TIPO_CLIENTE TIPO_CLIENTE,")
        << QStringLiteral("       TALVO_VEN.TRANSPORTADORA TRANSPORTADORA, TALVO_MAT.NATUREZA_OPERACAO NATUREZA_OPERACAO,");
    if (v.tipoPessoaTransp)
        sql << QStringLiteral("       TALVO_VEN.ENTIDADE ENTIDADE_TRANSP,");
    // CONFIG_TALVO has no join condition, so the statement counts on it holding one row: with two,
    // each return would come out twice, and with none nothing would print. The joins marked (+)
    // keep returns that lack a carrier, a customer type or an operation nature; a missing carrier
    // shows as O PROPRIO.
    sql << QStringLiteral("       TALVO.CONFIG_TALVO CONFIG_TALVO")
        << QStringLiteral(" WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE")
        << QStringLiteral("   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE")
        << QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)")
        << QStringLiteral("   AND NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+)")
        << QStringLiteral("   AND TALVO_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) = "
                          "NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+)");
    // Needs its own (+): a return without a carrier has a null ID_ENTIDADE here, and a plain join
    // would drop the whole return.
    if (v.tipoPessoaTransp)
        sql << QStringLiteral("   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSP.ID_ENTIDADE (+)");
    // The selection is read from a table, not passed in: the ids of the returns must be in
    // clausula_in under key 0 before this query opens, and visible to this connection.
    sql << QStringLiteral("   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from talvo.clausula_in where chave = 0)");
    // Without the cliente flag there is no ORDER BY, so the order of the returns is whatever the
    // database gives.
    if (v.cliente)
        sql << QStringLiteral(" ORDER BY NOTA_ENTRADA.NOTA_ENTRADA");
    auto q = ConsultaPropria(sql);
    // These parameters exist in the text just when colunasEndereco was given a property, so the
    // test must be the same one used there.
    if (propriedade) {
        q->ParamByName(QStringLiteral("PR_ENDERECO"))->SetAsString(propriedade->endereco);
        q->ParamByName(QStringLiteral("PR_BAIRRO"))->SetAsString(propriedade->bairro);
        q->ParamByName(QStringLiteral("PR_INSCRICAO"))->SetAsString(propriedade->inscricaoProdutor);
        q->ParamByName(QStringLiteral("PR_CIDADE"))->SetAsString(propriedade->cidade);
        q->ParamByName(QStringLiteral("PR_CEP"))->SetAsString(propriedade->cep);
        q->ParamByName(QStringLiteral("PR_UF"))->SetAsString(propriedade->uf);
    }
    q->Open();
    q->First();
    return q;
}

// comentario goes into the SQL text as it stands; the return's id goes in as a parameter. The
// caller owns the open query and has to test for its end, as a return may refer to no invoice.
std::unique_ptr<db::Query> AbreNotasReferenciadas(const QVariant& idDevolucao, const QString& comentario)
{
    auto q = ConsultaPropria({QStringLiteral(" SELECT ") + comentario + QStringLiteral("NS.NOTA_SAIDA, NS.DATA_EMISSAO"),
                              QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NS,"),
                              QStringLiteral("       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"),
                              QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"),
                              QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "),
                              // The invoices in the order they were returned, so a reprint reads the same.
                              QStringLiteral(" ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA")});
    q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(idDevolucao);
    q->Open();
    q->First();
    return q;
}

// linha is a copy, so the caller's row does not move. When the return refers to no invoice nothing
// is printed, not even the heading.
void ImprimeNotasReferenciadas(textprint::TRDprint& rd, const QVariant& idDevolucao, int linha, int coluna,
                               int ultimaLinha, const QString& comentario)
{
    auto notas = AbreNotasReferenciadas(idDevolucao, comentario);
    if (notas->IsEmpty())
        return;
    rd.Imp(linha, coluna, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    // The heading takes the first row and the invoices the rows below it, up to and including
    // ultimaLinha. With linha 40 and ultimaLinha 43 the invoices go on 41, 42 and 43; a fourth is
    // left out without notice.
    for (; !notas->Eof() && linha < ultimaLinha; notas->Next())
        rd.Imp(++linha, coluna,
               QStringLiteral("NOTA FISCAL Nro. ") + Texto(*notas, "NOTA_SAIDA") + QStringLiteral(" EMITIDA EM: ")
                   + Texto(*notas, "DATA_EMISSAO"));
}

// The FROM and WHERE shared by the item queries; a caller puts its own column list in front and
// sets :ID_DEVOLUCAO_CLIENTE. The tax row is found by three keys together: the product's ICMS
// group, the region of the state of the invoiced customer, and the order category of the original
// invoice. All joins are inner, so an item with no tax row for that combination does not appear.
QStringList JuncoesItensDevolucao()
{
    return {
        QStringLiteral("  FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM DEVOLUCAO_CLIENTE_ITEM,"),
        QStringLiteral("       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DEVOLUCAO_CLIENTE_NOTA,"),
        QStringLiteral("       TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM_SAIDA_PRODUTO, TALVO_VEN.PRODUTO PRODUTO,"),
        QStringLiteral("       TALVO_MAT.NOTA_SAIDA NOTA_SAIDA, TALVO_FIN.CLIENTE CLIENTE_NOTA, TALVO_MAT.ESTADO ESTADO,"),
        QStringLiteral("       TALVO_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS"),
        QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA"),
        QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND CLIENTE_NOTA.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("   AND ESTADO.UF = CLIENTE_NOTA.UF"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"),
    };
}

// Joins the returned items and the discounts of their original invoices into one list, so a layout
// can print both in a single loop. A discount row has no product code, carries its text in
// DESCRICAO_PRODUTO and its amount in VALOR_DESCONTO, which is 0 for the items. Both halves filter
// on the same parameter.
QStringList SqlItensComDescontos()
{
    // The two halves of the union are matched by position, 21 columns each, and take their names
    // from this first half. A column added here needs a partner at the same place in the discount
    // half, and the numbers in ORDER BY must be checked again.
    QStringList sql{
        QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE, DEVOLUCAO_CLIENTE_ITEM.PESO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC,"),
        QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
                       "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
                       "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       PRODUTO.CLASSIFICACAO_FISCAL, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.OBSERVACAO OBSERVACAO, PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO"),
    };
    sql << JuncoesItensDevolucao();
    // Discounts of type 'ES' are left out, and so are those with no type, because a null fails the
    // comparison. A percentage of 5 on type 'CO' reads DESCONTO CONCEDIDO followed by 5.00%; a
    // type other than 'PR' and 'CO' shows the percentage alone.
    sql << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL CODIGO_PRODUTO,")
        << QStringLiteral("       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ') ||"
                          " TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '%' DESCRICAO_PRODUTO,")
        << QStringLiteral("       NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NSD.VALOR VALOR_DESCONTO")
        << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO NSD, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
        << QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND NSD.TIPO                  <> 'ES'")
        << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")
        << QStringLiteral("ORDER BY 11, 1");
    // Column 11 is the product code and column 1 the item id. Oracle sorts nulls last in ascending
    // order, so the discounts, with their null code, follow all the items.
    return sql;
}

// Just the start of a select: the last piece ends in a comma, so the caller must add at least one
// column of its own before the joins from JuncoesItensDevolucao.
QStringList ColunasItemDevolucao()
{
    return {
        QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.PESO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC,"),
    };
}

// Prints a text that may hold several lines, one row for each part ended by a carriage return.
// linha is the caller's variable and ends on the row of the last part, or on the row below it when
// the text closes with a carriage return. Accents are removed before anything is measured or
// printed.
void ImprimeObservacao(textprint::TRDprint& rd, const QString& texto, int& linha, int coluna)
{
    QString resto = frame::RemoveAcentos(texto);
    // With no carriage return the text goes out whole on one row and linha does not change, even
    // when the text is empty.
    if (!resto.contains(QChar(13))) {
        rd.Imp(linha, coluna, resto);
        return;
    }
    while (!resto.isEmpty()) {
        // The position is taken before the line feeds go, as the form has always printed it.
        const qsizetype p = resto.indexOf(QChar(13)) + 1;
        // For AB, carriage return, line feed, CD the position is 3. Once the line feed is gone,
        // the first three characters print on this row, CD remains, and the next pass finds no
        // carriage return, prints CD one row down and ends the loop.
        const QString semAvanco = frame::SubstituiTexto(resto, QString(QChar(10)), QString());
        if (p > 0) {
            rd.Imp(linha, coluna, semAvanco.left(p));
            resto = semAvanco.mid(p);
            ++linha;
        } else {
            rd.Imp(linha, coluna, semAvanco);
            resto.clear();
        }
    }
}

NumeroDevolucao::NumeroDevolucao()
    : banco_(frame::Data_Base())
{
}

// Gives the number up if neither atualiza() nor conclui() was reached, for example when printing
// threw: the rollback undoes the draw and releases the lock. A transaction that was already open
// before trava() is left to whoever began it.
NumeroDevolucao::~NumeroDevolucao()
{
    if (iniciada_ && banco_.InTransaction())
        banco_.Rollback();
}

// Joins an open transaction or begins one, remembering which in iniciada_. A second call in the
// same transaction keeps that answer.
void NumeroDevolucao::trava()
{
    if (!banco_.InTransaction()) {
        banco_.StartTransaction();
        iniciada_ = true;
    }
    // Oracle holds a table lock until the transaction ends, so another workstation drawing a
    // number waits here. Plain reads are not held back by it, which is why the lock has to come
    // before the counter is read.
    auto trava = ConsultaPropria({QStringLiteral("Begin "),
                                  QStringLiteral("lock table talvo_mat.nota_saida_sequencia in exclusive mode; "),
                                  QStringLiteral("End; ")});
    trava->ExecSQL();
}

// Only reads: the counter moves in atualiza(). With the counter at 120 this returns 121, and
// calling it again before the update returns 121 once more. The lock stays in place after the
// return, so the object must live until the number is recorded.
double NumeroDevolucao::sorteia(const QVariant& empresa)
{
    trava();
    // A company without a counter row starts at 1.
    auto proxima = ConsultaPropria({QStringLiteral("Select NVL(Max(sequencia_nota), 0) + 1 proxima_nota "),
                                    QStringLiteral("  from talvo_mat.nota_saida_sequencia "),
                                    QStringLiteral(" where codigo_empresa = :empresa ")});
    proxima->ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    proxima->Open();
    return Valor(*proxima, "proxima_nota");
}

double NumeroDevolucao::sorteiaSerie6(const QVariant& empresa, const QVariant& idDevolucao)
{
    // Under the counter's lock, and past every number the rule has drawn for the company
    // (kept apart: a stored form number may be another rule's), so two returns of a run
    // or two workstations never print one number. The draw is kept with the return's
    // update, or by `conclui` when the return is printed without one.
    trava();
    // Takes the highest of three sources: series 6 entry invoices, series 6 outgoing invoices and
    // the numbers already drawn. With 310, 305 and 312 the result is 313. A source with no rows
    // gives null, which MAX ignores, and with all three empty the first number is 1.
    auto q = ConsultaPropria({
        QStringLiteral("        SELECT NVL(MAX(nota_entrada), 0)+1 numero_nota "),
        QStringLiteral("          FROM ( "),
        QStringLiteral("        SELECT MAX(nota_entrada) nota_entrada "),
        QStringLiteral("          FROM talvo_mat.nota_entrada "),
        QStringLiteral("         WHERE codigo_empresa = :codigo_empresa "),
        QStringLiteral("           AND serie = '6' "),
        QStringLiteral("           AND especie = 'NF' "),
        QStringLiteral("        UNION ALL "),
        QStringLiteral("        SELECT MAX(nota_saida) nota_entrada "),
        QStringLiteral("          FROM talvo_mat.nota_saida "),
        QStringLiteral("         WHERE codigo_empresa = :codigo_empresa "),
        QStringLiteral("           AND serie = '6' "),
        QStringLiteral("           AND especie = 'NF' "),
        QStringLiteral("        UNION ALL "),
        QStringLiteral("        SELECT MAX(numero_nota) nota_entrada "),
        QStringLiteral("          FROM talvo_ven.devolucao_numero_serie6 "),
        QStringLiteral("         WHERE codigo_empresa = :codigo_empresa ) "),
    });
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    q->Open();
    const double numero = Valor(*q, "numero_nota");
    // The draw is recorded in the same transaction, so the next return of the run already sees 313
    // and gets 314. A rollback removes this row together with the lock.
    auto sorteio = ConsultaPropria({
        QStringLiteral("INSERT INTO talvo_ven.devolucao_numero_serie6 (codigo_empresa, numero_nota, id_devolucao_cliente, "),
        QStringLiteral("       data_sorteio) VALUES (:codigo_empresa, :numero_nota, :id_devolucao_cliente, SYSDATE)"),
    });
    sorteio->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    sorteio->ParamByName(QStringLiteral("numero_nota"))->SetAsFloat(numero);
    sorteio->ParamByName(QStringLiteral("id_devolucao_cliente"))->SetValue(idDevolucao);
    sorteio->ExecSQL();
    return numero;
}

// Marks the return as printed with its number, brings the counter up to it and commits, all in one
// block on the server. That COMMIT ends the whole transaction of the connection, including work
// that was pending before this object joined it, and releases the counter's lock.
void NumeroDevolucao::atualiza(double nota, const QVariant& empresa, const QVariant& idDevolucao, const QString& comentario)
{
    // The counter only goes up: reprinting an older return must not hand its number out again.
    auto q = ConsultaPropria({
        QStringLiteral(" BEGIN  ") + comentario,
        QStringLiteral("  UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE  "),
        QStringLiteral("         SET SITUACAO = 'I', "),
        QStringLiteral("             NUMERO_NOTA_ENTRADA = :nota "),
        QStringLiteral("   WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE; "),
        QStringLiteral(" UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA "),
        QStringLiteral("    SET SEQUENCIA_NOTA = :nota     "),
        QStringLiteral("  WHERE CODIGO_EMPRESA = :empresa "),
        QStringLiteral("    AND (SEQUENCIA_NOTA IS NULL OR SEQUENCIA_NOTA < :nota); "),
        QStringLiteral(" INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) "),
        QStringLiteral(" SELECT :empresa, :nota FROM DUAL "),
        QStringLiteral("  WHERE NOT EXISTS (SELECT 1 FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :empresa); "),
        QStringLiteral(" COMMIT;       "),
        QStringLiteral(" END;          "),
    });
    q->ParamByName(QStringLiteral("nota"))->SetAsFloat(nota);
    q->ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(idDevolucao);
    q->ExecSQL();
    // The server has already committed; this closes the transaction on the client's side and
    // clears iniciada_, so the destructor has nothing to roll back.
    conclui();
}

// Gives the number that atualiza() stored with the return, letting a reprint repeat it instead of
// drawing another. A return that does not exist and one without a number both give no value.
std::optional<double> NumeroDevolucao::impresso(const QVariant& idDevolucao)
{
    auto q = ConsultaPropria({QStringLiteral("SELECT NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "),
                              QStringLiteral(" WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE ")});
    q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(idDevolucao);
    q->Open();
    if (q->Eof() || q->FieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA"))->IsNull())
        return std::nullopt;
    return Valor(*q, "NUMERO_NOTA_ENTRADA");
}

void NumeroDevolucao::conclui()
{
    // Commits a transaction this object began; one begun elsewhere is left open for its owner to
    // finish.
    if (iniciada_ && banco_.InTransaction())
        banco_.Commit();
    // Cleared in both cases, so the destructor will not undo what has been kept, and the object
    // can be used for another draw.
    iniciada_ = false;
}

// 'I' is what atualiza() writes once a return is printed. Any situation other than 'I' and 'C'
// counts as pending, an empty one included.
bool PendenteImpressao(const QString& situacao)
{
    return situacao != u"I" && situacao != u"C";
}

// Column names are plain literals read as Latin-1. The query must be open and standing on a row,
// which is why callers test for an empty result first.
QString Texto(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

double Valor(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsFloat();
}

} // namespace talvo::layouts
