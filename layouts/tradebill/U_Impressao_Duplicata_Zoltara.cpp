/*
 * Prints the titles under key 2 as trade bills on the window's RDPrintDup component and marks each
 * confirmed one in the database. The entry function asks for the special conditions, loads the
 * query texts, widens the page and makes a Bill for each row. A Bill looks up the agreement, the
 * rural property and the observations of its title, writes the cells, runs the set-up and closes
 * the job; the answer to the set-up decides whether marca runs. The answer about the conditions
 * travels through fields of the window, which outlast a single run.
 */
#include "layouts/tradebill/U_Impressao_Duplicata_Zoltara.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/tradebill/DuplicataComponente.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"

namespace talvo::layouts {

using namespace duplicata;
using namespace textprint;

namespace {

// The open titles whose keys stand under key 2.
const QStringList kDuplicatas = {
    QStringLiteral("select titulo.sequencial_titulo_receber, titulo.numero_titulo,"),
    QStringLiteral("       titulo.data_emissao,"),
    QStringLiteral("       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,"),
    QStringLiteral("       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,"),
    QStringLiteral("       cli.razao_social, cli.endereco ||' '|| CLI.NUMERO ENDERECO, cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,"),
    QStringLiteral("       cli.endereco_cobranca ||' '|| CLI.NUMERO_COBRANCA ||DECODE(cli.cep_cobranca, null, '', ' - CEP.'||cli.cep_cobranca)"),
    QStringLiteral("       ||DECODE(cli.cidade_cobranca, null, '', ' - '|| cli.cidade_cobranca)||DECODE(cli.uf_cobranca, null, '', '-'||cli.uf_cobranca) praca_pagamento,"),
    QStringLiteral("       decode(cli.bairro_cobranca, NULL, DECODE(cli.bairro, NULL, ' - ', cli.bairro), cli.bairro_cobranca) bairro_cobranca,"),
    QStringLiteral("       cli.cidade descricao, cli.uf,"),
    QStringLiteral("       decode(rep.codigo_representante, null, '', rep.codigo_representante||' - '||rep.razao_social) representante,"),
    QStringLiteral("       decode(banco.codigo_banco, null, '', banco.codigo_banco||' - '||banco.nome) banco ,"),
    QStringLiteral("       titulo.abatimento,"),
    QStringLiteral("       to_char(ns.data_saida, 'DD') nota_dia_saida"),
    QStringLiteral("  from talvo_fin.titulo_receber titulo,"),
    QStringLiteral("       talvo_fin.cliente cli,"),
    QStringLiteral("       talvo_fin.representante rep,"),
    QStringLiteral("       talvo_fin.banco,"),
    QStringLiteral("       talvo_fin.especie_cobranca ec,"),
    QStringLiteral("       talvo.config_talvo c,"),
    QStringLiteral("       talvo_mat.nota_saida ns,"),
    QStringLiteral("       talvo_fin.relacionamento_titulo_receber rt"),
    QStringLiteral(" where cli.codigo_cliente               = titulo.codigo_cliente"),
    QStringLiteral("   and titulo.codigo_representante      = rep.codigo_representante(+)"),
    QStringLiteral("   and titulo.codigo_banco              = banco.codigo_banco(+)"),
    QStringLiteral("   and titulo.id_especie_cobranca       = ec.id_especie_cobranca"),
    QStringLiteral("   and titulo.sequencial_titulo_receber = rt.sequencial_titulo_receber(+)"),
    QStringLiteral("   and rt.sequencial_nota_saida         = ns.sequencial_nota_saida(+)"),
    QStringLiteral("   and titulo.data_baixa is null"),
    QStringLiteral("   and titulo.sequencial_titulo_receber in ( select numero from talvo.clausula_in where chave = 2 )"),
    QStringLiteral(" order by titulo.sequencial_titulo_receber"),
};

// Each row of this query becomes one printed line in Bill::imprime: the first three observation
// columns are written as text, while observacao4 is read as a number and formatted with two
// decimals.
const QStringList kObservacao = {
    QStringLiteral("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"),
    QStringLiteral("t.observacao2, t.observacao3, t.observacao4"),
    QStringLiteral(" From Talvo_fin.titulo_receber_observacao t"),
    QStringLiteral(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber"),
};

// The member's rural property the title's point-of-sale sale was made for.
const QStringList kPropriedade = {
    QStringLiteral("SELECT p.inscricao_produtor,"),
    QStringLiteral("       p.endereco,p.cidade, p.cep, p.uf,"),
    QStringLiteral("       tr.sequencial_titulo_receber"),
    QStringLiteral("  FROM  talvo_fin.titulo_receber tr"),
    QStringLiteral("       ,talvo_fin.relacionamento_titulo_receber r"),
    QStringLiteral("       ,talvo_fin.venda_pdv v"),
    QStringLiteral("       ,talvo_coop.propriedade_rural p"),
    QStringLiteral(" WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber"),
    QStringLiteral("   AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv"),
    QStringLiteral("   AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural"),
    QStringLiteral("   AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
};

// A commercial agreement: an instruction that changes the amount, on a title of an order
// with a contractual discount.
const QStringList kAcordo = {
    QStringLiteral(" SELECT 1 "),
    QStringLiteral("   FROM talvo_fin.instrucao_titulo i "),
    QStringLiteral("       ,talvo_fin.instrucao_cobranca ic "),
    QStringLiteral("  WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca "),
    QStringLiteral("    AND ic.campo_modificacao = 'A' "),
    QStringLiteral("    AND EXISTS (SELECT 1 "),
    QStringLiteral("                  FROM talvo_fin.relacionamento_titulo_receber r "),
    QStringLiteral("                      ,talvo_ven.pedido p "),
    QStringLiteral("                      ,talvo_ven.item_pedido ip "),
    QStringLiteral("                 WHERE p.sequencial_pedido = r.sequencial_pedido "),
    QStringLiteral("                   AND p.sequencial_pedido = ip.sequencial_pedido "),
    QStringLiteral("                   AND ip.desconto_contratual > 0 "),
    QStringLiteral("                   AND r.sequencial_titulo_receber = i.sequencial_titulo_receber) "),
    QStringLiteral("    AND i.sequencial_titulo_receber = :sequencial_titulo_receber "),
};

// The billing place reaches column 108 in the condensed pitch.
constexpr int kColunas = 108;

// The column must exist in the query passed in, as the field is used without a null check; the
// same helper serves the title, property and observation queries.
QString de(const db::Query& q, const char* coluna)
{
    return q.FieldByName(QString::fromLatin1(coluna))->AsString();
}

// Asks once for the life of the window's field, not once per bill: a second run finds the flag and
// keeps the former answer. A blank answer stores an empty text, so no condition prints. The
// proposed 5,00% gives "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"; the answer is put in
// as typed, without being checked as a number.
void perguntaCondicoes(plugin::PrintForm& forma)
{
    if (forma.field(QStringLiteral("VerificouCondEspeciais")).toBool())
        return;
    const QString resposta = ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
    forma.setField(QStringLiteral("CondEspeciais"),
                   resposta.trimmed().isEmpty()
                       ? QString()
                       : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES").arg(resposta));
    // Set last, so an exception while asking leaves the question open for the next run.
    forma.setField(QStringLiteral("VerificouCondEspeciais"), true);
}

// Moves a title from state 'G' to 'I'. The second condition makes the update harmless to repeat: a
// title already in 'I', or in another state, matches no row and keeps its state.
void marca(const QVariant& titulo)
{
    db::Database& base = frame::Data_Base();
    // A transaction is started only when none is running. If the caller has one open, the update
    // joins it, and committing or undoing it remains the caller's business.
    const bool propria = !base.InTransaction();
    if (propria)
        base.StartTransaction();
    try {
        auto q = ConsultaPropria({
            QStringLiteral("UPDATE talvo_fin.titulo_receber tr"),
            QStringLiteral("   SET tr.situacao_duplicata = 'I'"),
            QStringLiteral(" WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber "),
            QStringLiteral("   AND tr.situacao_duplicata = 'G'"),
        });
        q->ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetValue(titulo);
        q->ExecSQL();
        if (propria)
            base.Commit();
    } catch (...) {
        // Asked again because the failure may have come from the commit, after which the
        // transaction may no longer be open. The exception goes on to the caller either way, which
        // ends the run; bills committed before it stay marked.
        if (propria && base.InTransaction())
            base.Rollback();
        throw;
    }
}

// One bill for the row the title query stands on. It keeps references and owns nothing, so the
// window, the component and the three queries must outlive it; the property and observation
// queries are reopened here for the title, while the title query is just read.
class Bill {
public:
    Bill(plugin::PrintForm& forma, TRDprint& rd, db::Query& q, db::Query& propriedade, db::Query& observacao)
        : forma_(forma), rd_(rd), q_(q), p_(propriedade), obs_(observacao) {}

    // The property query has to be open before celulas, which reads it through propriedade. The
    // parameter is set while each query is closed, so that the Open after it reads the rows of
    // this title.
    void imprime()
    {
        // Kept as a value at the start, as it serves three lookups and the final update.
        const QVariant titulo = q_.FieldByName(QStringLiteral("sequencial_titulo_receber"))->Value();
        // The title is marked once the bill is closed: the set-up after its cells decides.
        rd_.Abrir(true);
        auto acordo = ConsultaPropria(kAcordo);
        acordo->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetValue(titulo);
        acordo->Open();
        // The text is needed only if the bill also has an abatement; celulas prints it nowhere
        // else.
        const QString referencia = acordo->IsEmpty() ? QString() : QStringLiteral("REF. ACORDO COMERCIAL");
        acordo.reset();
        p_.Close();
        p_.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetValue(titulo);
        p_.Open();
        celulas(referencia);
        obs_.Close();
        obs_.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetValue(titulo);
        obs_.Open();
        // Observations start on row 13, beside the abatement or discount cells, and stay to the
        // left of them: the last column starts at 17 and is 10 wide, so it ends at 26, while those
        // cells begin at 36. Further rows go on downwards, with no limit set here.
        int linha = 13;
        for (obs_.First(); !obs_.Eof(); obs_.Next(), ++linha) {
            rd_.Imp(linha, 2, de(obs_, "observacao1"));
            rd_.Imp(linha, 5, de(obs_, "observacao2"));
            rd_.Imp(linha, 13, de(obs_, "observacao3"));
            rd_.Imp(linha, 17, Numero("0.00", obs_.FieldByName(QStringLiteral("observacao4"))->AsFloat(), 10));
        }
        // A cancelled set-up drops the bill: its title stays to print again.
        const bool confirmado = rd_.Setup();
        // Closed whatever the answer was. Marking comes after it, so an exception on closing
        // leaves the title unmarked.
        rd_.Fechar();
        if (confirmado)
            marca(titulo);
    }

private:
    // The rural property's value when it has one, else the title row's column.
    QString propriedade(const char* coluna, const char* doTitulo) const
    {
        // The choice is made column by column: a property with an address but no postal code
        // prints its own address and the customer's postal code. A title without a property takes
        // all of these from its own row.
        const QString v = p_.IsEmpty() ? QString() : de(p_, coluna);
        return v.isEmpty() ? de(q_, doTitulo) : v;
    }

    // Writes the cells from the current title row and the open property query; the caller passes
    // the agreement text because its query has already been released.
    void celulas(const QString& referencia)
    {
        const QDate emissao = q_.FieldByName(QStringLiteral("data_emissao"))->AsDateTime().date();
        const QString mes = frame::MesExtenso(emissao.month()).toUpper();
        rd_.Imp(7, 56, DataPorExtenso(q_, "data_emissao"));
        rd_.Imp(9, 7, mes);
        rd_.Imp(9, 22, QString::number(emissao.year()));
        rd_.ImpF(11, 29, de(q_, "numero_titulo"), comp17);
        rd_.Imp(11, 38, QStringLiteral("R$"));
        const double valor = q_.FieldByName(QStringLiteral("valor"))->AsFloat();
        rd_.Imp(11, 41, Numero(",0.00", valor, 10));
        rd_.ImpF(11, 53, de(q_, "numero_titulo"), comp17);
        rd_.ImpF(11, 62, Vencimento(q_), comp12);
        const double abatimento = q_.FieldByName(QStringLiteral("abatimento"))->AsFloat();
        // An abatement takes precedence: with an abatement of 10 and a discount of 5, the
        // abatement prints, followed by the agreement text if there is one, and the discount and
        // its date are left out.
        if (abatimento > 0) {
            rd_.ImpF(13, 36, QStringLiteral("R$ ") + de(q_, "abatimento") + u' ' + referencia, comp17);
        } else if (q_.FieldByName(QStringLiteral("desconto"))->AsFloat() > 0) {
            rd_.Imp(13, 38, de(q_, "desconto"));
            rd_.Imp(13, 60, de(q_, "data_desconto"));
        }
        // Filled in by perguntaCondicoes before the first bill, so every bill of the run carries
        // the same text.
        const QString condicoes = forma_.field(QStringLiteral("CondEspeciais")).toString();
        rd_.ImpF(14, 38, condicoes, comp17);
        rd_.Imp(14, 40 + int(condicoes.size()), QStringLiteral(" "));
        rd_.Imp(15, 39, de(q_, "razao_social"));
        rd_.Imp(16, 39, propriedade("endereco", "endereco"));
        rd_.Imp(17, 39, propriedade("cidade", "descricao"));
        rd_.ImpF(17, 66, propriedade("cep", "cep"), comp17);
        rd_.ImpF(17, 77, propriedade("uf", "uf") + u' ', comp17);
        const QString praca = de(q_, "praca_pagamento");
        // From column 39, 70 characters end at column 39 + 70 - 1 = 108, the width set in
        // kColunas. Changing the cut or the starting column means changing that constant as well.
        rd_.ImpF(18, 39, praca.left(70), comp17);
        rd_.Imp(18, 39 + int(praca.size()), QString());
        rd_.ImpF(19, 39, de(q_, "bairro_cobranca").left(50), comp17);
        rd_.ImpF(20, 39, Documento(de(q_, "tipo_pessoa"), de(q_, "cgc")), comp17);
        rd_.ImpF(20, 66, propriedade("inscricao_produtor", "inscricao_estadual"), comp17);
        // Uses the same value as the figures on row 11, so the two statements of the amount agree.
        const auto texto = ExtensoAsteriscos(forma_, valor);
        for (int i = 0; i < 3; ++i)
            rd_.Imp(22 + i, 38, texto[size_t(i)]);
        // The note is outer-joined, so a title without one has no day of departure and the cell is
        // skipped.
        if (!de(q_, "nota_dia_saida").trimmed().isEmpty())
            rd_.Imp(31, 29, de(q_, "nota_dia_saida"));
        rd_.Imp(32, 29, de(q_, "descricao_especie_cobranca"));
        // The cut applies to label and name together: the label takes 16 of the 52 characters,
        // leaving 36 for the representative. Without a representative the label prints alone.
        rd_.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + de(q_, "representante")).left(52));
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& q_;
    db::Query& p_;
    db::Query& obs_;
};

} // namespace

// The page width is put back at the end and after an exception, while the texts given to the
// window's two queries stay in them.
void ImprimeDuplicataZoltara(void* formVariable)
{
    plugin::PrintForm& forma = FormaChamadora(formVariable, QStringLiteral("F_Nota_Faturada"));
    TRDprint& rd = Componente(forma, QStringLiteral("RDPrintDup"));
    // Asked before any query opens, and even if no title turns out to be listed.
    perguntaCondicoes(forma);
    db::Query& q = Consulta(forma, QStringLiteral("Q_Impressao_Duplicata"));
    q.Close();
    q.SQL().setLines(kDuplicatas);
    q.Open();
    q.First();
    db::Query& observacao = Consulta(forma, QStringLiteral("Q_Titulo_Observacao"));
    observacao.Close();
    // Only the text is set here; each Bill supplies the title and opens the query.
    observacao.SQL().setLines(kObservacao);
    // One query object serves all the bills, each of which closes it and opens it again with its
    // own title.
    auto propriedade = ConsultaPropria(kPropriedade);
    // The bill's page is widened for the billing place; the design width comes back.
    const int largura = rd.TamanhoQteColunas;
    try {
        for (; !q.Eof(); q.Next()) {
            rd.TamanhoQteColunas = kColunas;
            Bill bill(forma, rd, q, *propriedade, observacao);
            // The closure refers to the Bill made in this turn of the loop, so it has to run
            // before the turn ends.
            ImprimeDocumento(rd, [&] { bill.imprime(); });
        }
    } catch (...) {
        rd.TamanhoQteColunas = largura;
        throw;
    }
    rd.TamanhoQteColunas = largura;
}

} // namespace talvo::layouts
