/*
 * Settles receivable titles: it works out what a title owes on a date, keeps the proposed
 * settlement as rows of WORK_RECEBIMENTO and posts those rows as receipts. A line is built by
 * MontaLinhaTrabalho from what LeParametros and LeTituloAberto read, stored by GravaLinhaTrabalho,
 * then posted by LancaRecebimentoFatura, GravaMovimento or GravaRecebimentoCheques. The work table
 * is the state they share: the posting functions take the amounts from it and not from their
 * arguments, so it must be filled first. Each of the three opens a transaction and calls
 * ConfereSaldoTitulos before it writes a receipt. CancelaBaixa, RetiraTituloMovimento and
 * AlteraContas act on what was posted, and the rest are lookups and messages.
 */
#include "finance/receivables/settlement/RegrasLiquidacao.h"

#include "database/packages/EncargosTitulo.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

#include <QDateTime>

#include <cmath>
#include <utility>

namespace talvo::finance::liquidacao {

namespace {

using Binds = QList<std::pair<QString, QVariant>>;

double centavos(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// The text goes in before the values because the parameters are found by name. A name that occurs
// several times in the text is bound once, as :DATA is in LeTituloAberto. The query is left
// unopened, so the caller chooses between Open and ExecSQL.
void prepara(db::Query& q, db::Database& db, const QStringList& sql, const Binds& binds)
{
    q.SetDatabase(&db);
    q.SQL().setLines(sql);
    for (const auto& [nome, valor] : binds)
        q.ParamByName(nome)->SetValue(valor);
}

// For statements whose outcome the caller does not need: the query ends here and its row count
// with it. LancaRecebimentoFatura runs its own query because it has to look at RowsAffected.
void executa(db::Database& db, const QStringList& sql, const Binds& binds = {})
{
    db::Query q;
    prepara(q, db, sql, binds);
    q.ExecSQL();
}

// An invalid date becomes a null value, which is stored as NULL; a valid one is taken at midnight,
// so it carries no time of day into a comparison.
QVariant dia(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// An account is stored only beside an amount.
QVariant contaSe(double valor, const QVariant& conta)
{
    // The test is for exactly zero, so a negative amount keeps its account too.
    return valor != 0 ? conta : QVariant();
}

// One column list for the work table and for two of the receipt tables. CONTA_ACRESCIMO1 stands
// second, away from the other accounts, and the hand-written value lists in GravaLinhaTrabalho and
// GravaMovimento follow this order; a column moved here has to move there as well. The list has no
// comma at either end, so the callers add the one before it.
const QStringList colunasLinha{
    QStringLiteral("SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,"),
    QStringLiteral(" ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,"),
    QStringLiteral(" CONTA_DESCONTO2, OBSERVACAO"),
};

// Serves both the INSERT and the UPDATE of a work row, so both statements must name all fourteen
// parameters. LinhaTrabalho carries account numbers while the table keeps the keys of
// CONTA_CONTABIL, and the change is made here. ResolveConta runs before contaSe decides, so an
// account number beside a zero amount still costs a query.
Binds bindsLinha(db::Database& db, const LinhaTrabalho& l, int empresa)
{
    return {
        {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), l.titulo},
        {QStringLiteral("CODIGO_TIPO_BAIXA"), l.tipoBaixa},
        {QStringLiteral("VALOR_BRUTO"), l.valorBruto},
        {QStringLiteral("VALOR_LIQUIDO"), l.valorLiquido},
        {QStringLiteral("ACRESCIMO1"), l.acrescimo1},
        {QStringLiteral("ACRESCIMO2"), l.acrescimo2},
        {QStringLiteral("DESCONTO1"), l.desconto1},
        {QStringLiteral("DESCONTO2"), l.desconto2},
        {QStringLiteral("DATA"), dia(l.data)},
        {QStringLiteral("CONTA_ACRESCIMO1"), contaSe(l.acrescimo1, ResolveConta(db, l.contaCA1, empresa))},
        {QStringLiteral("CONTA_ACRESCIMO2"), contaSe(l.acrescimo2, ResolveConta(db, l.contaCA2, empresa))},
        {QStringLiteral("CONTA_DESCONTO1"), contaSe(l.desconto1, ResolveConta(db, l.contaCD1, empresa))},
        {QStringLiteral("CONTA_DESCONTO2"), contaSe(l.desconto2, ResolveConta(db, l.contaCD2, empresa))},
        {QStringLiteral("OBSERVACAO"), l.observacao.isEmpty() ? QVariant() : QVariant(l.observacao)},
    };
}

} // namespace

// Proposes the settlement of one title in full. The net is the updated value as the database gave
// it and is not recalculated here; the gross, the additions and the discounts are filled in beside
// it, spread over the two additions and two discounts as the company's parameters say.
LinhaTrabalho MontaLinhaTrabalho(const TituloAberto& t, const Parametros& p, const QDate& dataBase, int tipoBaixa,
                                 bool zerada)
{
    LinhaTrabalho l;
    l.titulo = t.titulo;
    l.tipoBaixa = tipoBaixa;
    l.data = dataBase;
    // A zeroed line leaves before any amount or account is copied, so it carries just the title,
    // the settlement type and the date, and the rest keeps the values LinhaTrabalho starts with.
    if (zerada)
        return l;
    l.valorLiquido = t.valorAtualizado;
    l.valorBruto = t.valorAberto;
    l.contaCA1 = p.contaCA1;
    l.contaCA2 = p.contaCA2;
    l.contaCD1 = p.contaCD1;
    l.contaCD2 = p.contaCD2;
    // Charges are booked only for an overdue title. With a multa of 2 and a mora of 1,
    // acrescimo1Multa and acrescimo2Mora switched on give 2 in the first addition and 1 in the
    // second; a charge with no switch on is booked in neither.
    if (t.diasAtraso > 0) {
        l.acrescimo1 += (p.acrescimo1Multa ? t.multa : 0) + (p.acrescimo1Mora ? t.mora : 0);
        l.acrescimo2 += (p.acrescimo2Multa ? t.multa : 0) + (p.acrescimo2Mora ? t.mora : 0);
    }
    // The open value already left the rebate out: booked as a discount, it goes back
    // into the gross, and once only, so the detail's gross plus additions less
    // discounts stays the updated value.
    if (t.abatimento != 0 && p.abatimentoNoBruto())
        (p.desconto1Abatimento ? l.desconto1 : l.desconto2) += t.abatimento;
    // With 100 open, a rebate of 10 booked as a discount and 3 of charges, the gross is 110 and
    // 110 + 3 - 10 gives back the updated 103. ConfereSaldoTitulos calls the same routine for its
    // limit, so a line made here and the check agree on what the gross may be.
    l.valorBruto = database::encargos::Bruto(t.valorAberto, t.abatimento, p.abatimentoNoBruto());
    // The early-payment discount on that gross, by the routine every slip states it by.
    if (t.dataDesconto.isValid() && dataBase <= t.dataDesconto) {
        // The discount date itself still earns the discount. A title without one has an invalid
        // date from LeTituloAberto and does not get here.
        const double desconto =
            database::encargos::Desconto(t.valorAberto, t.abatimento, p.abatimentoNoBruto(), t.desconto);
        // Added and not assigned, because the discount may already hold the rebate: a rebate of 10
        // and an early-payment discount of 5 sent to the same field make 15.
        l.desconto1 += p.desconto1DescontoAte ? desconto : 0;
        l.desconto2 += p.desconto2DescontoAte ? desconto : 0;
    }
    return l;
}

// Restores net = gross + additions - discounts after one amount has changed. The flag names the
// side that is kept: with true, a gross of 110, additions of 3 and discounts of 10 give a net of
// 103; with false, the net of 103 gives the gross of 110 again. Nothing is rounded here.
void AtualizaValor(LinhaTrabalho& l, bool bruto)
{
    if (bruto)
        l.valorLiquido = l.valorBruto + l.acrescimo1 + l.acrescimo2 - l.desconto1 - l.desconto2;
    else
        l.valorBruto = l.valorLiquido - l.acrescimo1 - l.acrescimo2 + l.desconto1 + l.desconto2;
}

// The parameters hold account keys, and the joins turn them into the account numbers that
// LinhaTrabalho works with. They are outer joins so that a company with some account left unset
// still gets its row, with a null number for that account. A company with no parameter row gives
// nullopt, which is different from a row with every switch off.
std::optional<Parametros> LeParametros(db::Database& db, int empresa)
{
    db::Query q;
    prepara(q, db,
            {QStringLiteral("SELECT P.*, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2"),
             QStringLiteral("  FROM TALVO_FIN.PARAMETROS P, TALVO_FIS.CONTA_CONTABIL CA1, TALVO_FIS.CONTA_CONTABIL CA2,"),
             QStringLiteral("       TALVO_FIS.CONTA_CONTABIL CD1, TALVO_FIS.CONTA_CONTABIL CD2"),
             QStringLiteral(" WHERE CA1.CODIGO_CONTA_CONTABIL(+) = P.REC_ACRESCIMO1"),
             QStringLiteral("   AND CA2.CODIGO_CONTA_CONTABIL(+) = P.REC_ACRESCIMO2"),
             QStringLiteral("   AND CD1.CODIGO_CONTA_CONTABIL(+) = P.REC_DESCONTO1"),
             QStringLiteral("   AND CD2.CODIGO_CONTA_CONTABIL(+) = P.REC_DESCONTO2"),
             QStringLiteral("   AND P.CODIGO_EMPRESA = :EMPRESA")},
            {{QStringLiteral("EMPRESA"), empresa}});
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Only the value 1 switches an option on; any other number counts as off.
    auto liga = [&](const char* c) { return q.FieldByName(QLatin1String(c))->AsInteger() == 1; };
    Parametros p;
    p.contaCA1 = q.FieldByName(QStringLiteral("CONTA_CA1"))->Value();
    p.contaCA2 = q.FieldByName(QStringLiteral("CONTA_CA2"))->Value();
    p.contaCD1 = q.FieldByName(QStringLiteral("CONTA_CD1"))->Value();
    p.contaCD2 = q.FieldByName(QStringLiteral("CONTA_CD2"))->Value();
    p.acrescimo1Multa = liga("REC_ACRESCIMO1_MULTA");
    p.acrescimo1Mora = liga("REC_ACRESCIMO1_MORA");
    p.acrescimo2Multa = liga("REC_ACRESCIMO2_MULTA");
    p.acrescimo2Mora = liga("REC_ACRESCIMO2_MORA");
    p.desconto1DescontoAte = liga("REC_DESCONTO1_DESCONTO_ATE");
    p.desconto1Abatimento = liga("REC_DESCONTO1_ABATIMENTO");
    p.desconto2DescontoAte = liga("REC_DESCONTO2_DESCONTO_ATE");
    p.desconto2Abatimento = liga("REC_DESCONTO2_ABATIMENTO");
    return p;
}

// The amounts are computed by the database package as of dataBase, so the same title can give
// other figures for another date. Days overdue never go below zero: due on the 10th, a base date
// of the 15th gives 5 and one of the 7th gives 0 instead of -3, which is what keeps
// MontaLinhaTrabalho from booking charges early.
TituloAberto LeTituloAberto(db::Database& db, qlonglong titulo, const QDate& dataBase)
{
    db::Query q;
    prepara(q, db,
            {QStringLiteral("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :DATA) VALOR_ABERTO,"),
             QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :DATA) VALOR_ATUALIZADO,"),
             QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(T.SEQUENCIAL_TITULO_RECEBER, :DATA) VALOR_MULTA,"),
             QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA(T.SEQUENCIAL_TITULO_RECEBER, :DATA) VALOR_MORA,"),
             QStringLiteral("       GREATEST(TRUNC(:DATA) - TRUNC(T.DATA_VENCIMENTO), 0) DIAS_ATRASO,"),
             QStringLiteral("       NVL(T.DESCONTO, 0) DESCONTO, T.DATA_DESCONTO, NVL(T.ABATIMENTO, 0) ABATIMENTO"),
             QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T"),
             QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO")},
            {{QStringLiteral("DATA"), dia(dataBase)}, {QStringLiteral("TITULO"), titulo}});
    q.Open();
    TituloAberto t;
    t.titulo = titulo;
    // An unknown title comes back with its number and the starting values of TituloAberto, not as
    // an error.
    if (q.IsEmpty())
        return t;
    t.valorAberto = q.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat();
    t.valorAtualizado = q.FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat();
    t.multa = q.FieldByName(QStringLiteral("VALOR_MULTA"))->AsFloat();
    t.mora = q.FieldByName(QStringLiteral("VALOR_MORA"))->AsFloat();
    t.diasAtraso = q.FieldByName(QStringLiteral("DIAS_ATRASO"))->AsInteger();
    t.desconto = q.FieldByName(QStringLiteral("DESCONTO"))->AsFloat();
    t.abatimento = q.FieldByName(QStringLiteral("ABATIMENTO"))->AsFloat();
    const QVariant dd = q.FieldByName(QStringLiteral("DATA_DESCONTO"))->Value();
    // A null date has to become an invalid QDate, since that is what MontaLinhaTrabalho tests
    // before it grants the early-payment discount.
    t.dataDesconto = dd.isNull() ? QDate() : dd.toDateTime().date();
    return t;
}

namespace {

// The account row numbered `conta` of the company or of a company it is a branch of.
QVariant contaDaEmpresa(db::Database& db, const char* coluna, const QVariant& conta, int empresa)
{
    // The column name is put into the SQL text because a name cannot be a bind, so coluna must be
    // a fixed column of CONTA_CONTABIL, as in the two callers; the account number and the company
    // are bound.
    db::Query q;
    prepara(q, db,
            {QStringLiteral("SELECT %1 FROM TALVO_FIS.CONTA_CONTABIL").arg(QLatin1String(coluna)),
             QStringLiteral(" WHERE CONTA = :CONTA"),
             QStringLiteral("   AND (    (codigo_empresa = :EMPRESA)"),
             QStringLiteral("         OR (codigo_empresa IN (SELECT e.codigo_empresa"),
             QStringLiteral("FROM talvo_fis.filial e"),
             QStringLiteral("WHERE e.codigo_empresa_filial = :EMPRESA))"),
             QStringLiteral("       )")},
            {{QStringLiteral("CONTA"), conta}, {QStringLiteral("EMPRESA"), empresa}});
    q.Open();
    // Null stands for an account that neither the company nor a company it is a branch of has.
    return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
}

} // namespace

// Turns an account number as typed into the key the tables store. Null and 0 both mean "no
// account" and give null without a query; text that is not a number converts to 0 and ends the
// same way. A number that is not found also gives null, so the caller cannot tell it from an empty
// account.
QVariant ResolveConta(db::Database& db, const QVariant& conta, int empresa)
{
    if (conta.isNull() || conta.toDouble() == 0)
        return QVariant();
    return contaDaEmpresa(db, "CODIGO_CONTA_CONTABIL", conta, empresa);
}

// Only a null number is cut short here; a 0 is looked up, unlike in ResolveConta. An account that
// is not found gives an empty text, because a null QVariant converts to one.
QString DescricaoConta(db::Database& db, const QVariant& conta, int empresa)
{
    if (conta.isNull())
        return QString();
    return contaDaEmpresa(db, "DESCRICAO", conta, empresa).toString();
}

// The titles to test are not an argument: they are the rows of talvo.clausula_in with chave = 1,
// which must be in place before the call. A row in tipo_baixa_especie_cobranca forbids the pair of
// settlement type and collection kind, so a title is listed when its pair is found there and an
// empty list means nothing is barred. A title with no collection kind matches no row and is not
// listed.
QStringList TitulosProibidos(db::Database& db, int tipoBaixa)
{
    db::Query q;
    prepara(q, db,
            {QStringLiteral("SELECT T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T"),
             QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT numero"),
             QStringLiteral("FROM talvo.clausula_in"),
             QStringLiteral("WHERE chave = 1)"),
             QStringLiteral("   AND EXISTS (SELECT 1 FROM talvo_fin.tipo_baixa_especie_cobranca B"),
             QStringLiteral("                WHERE B.id_especie_cobranca = T.ID_ESPECIE_COBRANCA"),
             QStringLiteral("                  AND B.codigo_tipo_baixa = :TIPO)"),
             QStringLiteral(" ORDER BY T.NUMERO_TITULO")},
            {{QStringLiteral("TIPO"), tipoBaixa}});
    QStringList numeros;
    for (q.Open(); !q.Eof(); q.Next())
        numeros << q.Fields()[0]->AsString();
    return numeros;
}

// The text is built whatever the list holds, so it is for a list already known not to be empty.
// Titles 101 and 102 end it as "101, 102!".
QString MensagemProibidos(const QStringList& numeros)
{
    return QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ")
        + numeros.join(QStringLiteral(", ")) + QStringLiteral("!");
}

// Deletes every row, without a filter. A row left over from an earlier selection would be posted
// with the next one, since GravaMovimento sums and stamps the whole table.
void EsvaziaTrabalho(db::Database& db)
{
    executa(db, {QStringLiteral("delete from work_recebimento")});
}

// The two leading 1s fill the movement and cheque columns while no key exists yet; GravaMovimento
// overwrites the first with the real movement key.
void GravaLinhaTrabalho(db::Database& db, const LinhaTrabalho& l, int empresa)
{
    QStringList sql{QStringLiteral("INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE,")};
    sql << colunasLinha;
    // These values pair with the columns by position: first the two 1s, then the order of
    // colunasLinha. TRUNC drops any time of day from the date.
    sql << QStringLiteral(") VALUES (1, 1, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,")
        << QStringLiteral(" :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, TRUNC(:DATA),")
        << QStringLiteral(" :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, :OBSERVACAO)");
    executa(db, sql, bindsLinha(db, l, empresa));
}

// The row is found by title alone, so every work row of that title takes the new values, and a
// title with no work row changes nothing and raises nothing. The movement and cheque columns are
// left as they were.
void AtualizaLinhaTrabalho(db::Database& db, const LinhaTrabalho& l, int empresa)
{
    executa(db,
            {QStringLiteral("UPDATE WORK_RECEBIMENTO SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1,"),
             QStringLiteral(" CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA, VALOR_BRUTO = :VALOR_BRUTO, VALOR_LIQUIDO = :VALOR_LIQUIDO,"),
             QStringLiteral(" ACRESCIMO1 = :ACRESCIMO1, ACRESCIMO2 = :ACRESCIMO2, DESCONTO1 = :DESCONTO1, DESCONTO2 = :DESCONTO2,"),
             QStringLiteral(" DATA = TRUNC(:DATA), CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2, CONTA_DESCONTO1 = :CONTA_DESCONTO1,"),
             QStringLiteral(" CONTA_DESCONTO2 = :CONTA_DESCONTO2, OBSERVACAO = :OBSERVACAO"),
             QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")},
            bindsLinha(db, l, empresa));
}

// The reverse of bindsLinha: the table holds account keys, and the joins bring back the numbers.
// They are outer joins because an account is stored only beside an amount, and a line without one
// must still be found.
LinhaTrabalho LeLinhaTrabalho(db::Database& db, qlonglong titulo)
{
    db::Query q;
    prepara(q, db,
            {QStringLiteral("SELECT W.*, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2"),
             QStringLiteral("  FROM WORK_RECEBIMENTO W, TALVO_FIS.CONTA_CONTABIL CA1, TALVO_FIS.CONTA_CONTABIL CA2,"),
             QStringLiteral("       TALVO_FIS.CONTA_CONTABIL CD1, TALVO_FIS.CONTA_CONTABIL CD2"),
             QStringLiteral(" WHERE CA1.CODIGO_CONTA_CONTABIL(+) = W.CONTA_ACRESCIMO1"),
             QStringLiteral("   AND CA2.CODIGO_CONTA_CONTABIL(+) = W.CONTA_ACRESCIMO2"),
             QStringLiteral("   AND CD1.CODIGO_CONTA_CONTABIL(+) = W.CONTA_DESCONTO1"),
             QStringLiteral("   AND CD2.CODIGO_CONTA_CONTABIL(+) = W.CONTA_DESCONTO2"),
             QStringLiteral("   AND W.SEQUENCIAL_TITULO_RECEBER = :TITULO")},
            {{QStringLiteral("TITULO"), titulo}});
    q.Open();
    LinhaTrabalho l;
    // The title is assigned only after this test, so a missing row gives a line that does not
    // carry the number asked for, and the caller can tell by that.
    if (q.IsEmpty())
        return l;
    auto v = [&](const char* c) { return q.FieldByName(QLatin1String(c))->Value(); };
    l.titulo = titulo;
    l.tipoBaixa = v("CODIGO_TIPO_BAIXA").toInt();
    l.data = v("DATA").toDateTime().date();
    l.valorBruto = v("VALOR_BRUTO").toDouble();
    l.valorLiquido = v("VALOR_LIQUIDO").toDouble();
    l.acrescimo1 = v("ACRESCIMO1").toDouble();
    l.acrescimo2 = v("ACRESCIMO2").toDouble();
    l.desconto1 = v("DESCONTO1").toDouble();
    l.desconto2 = v("DESCONTO2").toDouble();
    l.contaCA1 = v("CONTA_CA1");
    l.contaCA2 = v("CONTA_CA2");
    l.contaCD1 = v("CONTA_CD1");
    l.contaCD2 = v("CONTA_CD2");
    l.observacao = v("OBSERVACAO").toString();
    return l;
}

// Returns the numbers of the titles with nothing left to settle, in the order they were given. The
// open value is asked for as of the last day of the year 9999 so that receipts with a future date
// count as well. It is compared in cents: a remainder of 0.004 rounds to 0 and lists the title,
// while 0.01 does not. A title that does not exist is passed over.
QStringList TitulosSemAberto(db::Database& db, const QList<qlonglong>& titulos)
{
    QStringList numeros;
    for (qlonglong titulo : titulos) {
        db::Query q;
        prepara(q, db,
                {QStringLiteral("SELECT T.NUMERO_TITULO,"),
                 QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :TODOS) VALOR_ABERTO"),
                 QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO")},
                {{QStringLiteral("TITULO"), titulo}, {QStringLiteral("TODOS"), dia(QDate(9999, 12, 31))}});
        q.Open();
        if (!q.IsEmpty() && centavos(q.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat()) <= 0)
            numeros << q.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    }
    return numeros;
}

QString MensagemSemAberto(const QStringList& numeros)
{
    return QStringLiteral("Não há valor em aberto para baixa no(s) título(s): ") + numeros.join(QStringLiteral(", "))
        + u'!';
}

// The three texts go into one arg call, which replaces all the markers in a single pass, so a
// percent sign inside the title number is not taken for a marker.
QString MensagemSemSaldo(const QString& numero, double bruto, double aberto)
{
    return QStringLiteral("ATENÇÃO: O valor bruto da baixa (%1) é maior que o valor em aberto do título %2 (%3) !")
        .arg(format::FormatFloat(QStringLiteral(",0.00"), bruto), numero,
             format::FormatFloat(QStringLiteral(",0.00"), aberto));
}

// Checks that the work rows do not settle more than a title has open, and throws a runtime_error
// with the user's message at the first one that does. A titulo of 0 checks every title in the work
// table. It must run inside the caller's transaction: the locks it takes have to last until the
// receipts are committed, otherwise another session could settle the same balance in between.
void ConfereSaldoTitulos(db::Database& db, qlonglong titulo)
{
    QStringList sql{QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, SUM(VALOR_BRUTO) FROM WORK_RECEBIMENTO")};
    Binds binds;
    if (titulo != 0) {
        sql << QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
        // Bound only when the WHERE line above was added, because without it the statement has no
        // :TITULO.
        binds << std::pair{QStringLiteral("TITULO"), QVariant(titulo)};
    }
    // Grouping checks the rows of a title together: rows of 60 and 50 count as 110 against the
    // open value, though each alone would fit in 100. The order also fixes the order of the locks
    // below, so two sessions with the same titles wait for each other instead of deadlocking.
    sql << QStringLiteral(" GROUP BY SEQUENCIAL_TITULO_RECEBER ORDER BY SEQUENCIAL_TITULO_RECEBER");
    QList<std::pair<QVariant, double>> linhas;
    {
        // The rows are copied to a list and this query ends with the block, so the updates below
        // do not run while a cursor on the work table is still open.
        db::Query q;
        prepara(q, db, sql, binds);
        for (q.Open(); !q.Eof(); q.Next())
            linhas.append({q.Fields()[0]->Value(), q.Fields()[1]->AsFloat()});
    }
    // every receipt counts, whatever the date it was posted for
    const QVariant todos(QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
    for (const auto& [chave, bruto] : linhas) {
        // A row lock on the server, the file's write lock on the embedded target; a
        // plain UPDATE takes both (the layer's SELECT ... FOR UPDATE locks nothing on
        // the server).
        executa(db,
                {QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = VALOR_RECEBIDO"),
                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")},
                {{QStringLiteral("TITULO"), chave}});
        // Read after the lock and not before: a receipt that another session was posting to this
        // title is by now committed and counted in the open value, or that session is waiting for
        // this one.
        db::Query q;
        prepara(q, db,
                {QStringLiteral("SELECT T.NUMERO_TITULO, NVL(T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA) EMPRESA,"),
                 QStringLiteral("       NVL(T.ABATIMENTO, 0) ABATIMENTO,"),
                 QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :TODOS) VALOR_ABERTO"),
                 QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO")},
                {{QStringLiteral("TITULO"), chave}, {QStringLiteral("TODOS"), todos}});
        q.Open();
        if (q.IsEmpty())
            continue;
        const double aberto = q.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat();
        // The switches are those of the title's local company, or of its own company when no local
        // one is set. Without a parameter row the rebate is not added to the limit.
        const auto p = LeParametros(db, q.FieldByName(QStringLiteral("EMPRESA"))->AsInteger());
        // the most a row may take: the gross the work row is made with
        const double maximo = database::encargos::Bruto(aberto, q.FieldByName(QStringLiteral("ABATIMENTO"))->AsFloat(),
                                                        p && p->abatimentoNoBruto());
        // Compared in cents, so the residue of a sum of doubles does not refuse a valid
        // settlement. With 100 open and a rebate of 10 in the gross the limit is 110: a gross of
        // 110.004 passes and 110.01 throws.
        if (centavos(bruto) > centavos(maximo))
            throw std::runtime_error(
                MensagemSemSaldo(q.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(), bruto, aberto).toStdString());
    }
}

// Copies the title's work row into RECEBIMENTO_FATURA under a new key and returns that key, the
// one CancelaBaixa and AlteraContas take for Lancamento::Fatura. No bank movement is made, and the
// title's received value and settlement date stay as they are.
qlonglong LancaRecebimentoFatura(db::Database& db, qlonglong titulo)
{
    db::Transaction t(db);
    ConfereSaldoTitulos(db, titulo);
    db::Query seq;
    prepara(seq, db, {QStringLiteral("SELECT TALVO_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL FROM DUAL")}, {});
    seq.Open();
    const qlonglong id = seq.Fields()[0]->AsLargeInt();
    QStringList sql{QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,")};
    // The same list names the target columns and the selected ones, so the two sides stay in step
    // when the list changes. Accounts are copied as they are, with NULL for an empty one.
    sql << colunasLinha << QStringLiteral(")") << QStringLiteral("SELECT :ID,") << colunasLinha
        << QStringLiteral("  FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
    db::Query q;
    prepara(q, db, sql, {{QStringLiteral("ID"), id}, {QStringLiteral("TITULO"), titulo}});
    q.ExecSQL();
    // Exactly one row must have been copied. None means the title was never prepared in the work
    // table; more than one would put several receipts under a single key. The throw comes before
    // the commit.
    if (q.RowsAffected() != 1)
        throw std::runtime_error("Título sem baixa preparada.");
    t.commit();
    return id;
}

// Looks for a movement with the same account, document and kind, whatever its date. Both texts are
// trimmed here as GravaMovimento trims them before storing, so " 123 " finds a stored "123".
bool DocumentoUsado(db::Database& db, const QVariant& contaCorrente, const QString& documento, const QString& especie)
{
    db::Query q;
    prepara(q, db,
            {QStringLiteral("SELECT 1 FROM talvo_fin.movimento_bancario"),
             QStringLiteral(" WHERE sequencial_conta_corrente = :conta AND documento = :documento"),
             QStringLiteral("   AND codigo_especie_movimento = :especie")},
            {{QStringLiteral("conta"), contaCorrente},
             {QStringLiteral("documento"), documento.trimmed()},
             {QStringLiteral("especie"), especie.trimmed()}});
    q.Open();
    return !q.IsEmpty();
}

// Posts the whole work table as one bank movement with a receipt for each work row, and returns
// the movement's key. The movement takes the net and the title takes the gross: for a line with
// gross 110 and net 103, VALOR gets 103 and the title's VALOR_RECEBIDO grows by 110.
qlonglong GravaMovimento(db::Database& db, const Movimento& m)
{
    db::Transaction t(db);
    ConfereSaldoTitulos(db);
    db::Query seq;
    prepara(seq, db, {QStringLiteral("SELECT TALVO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL FROM DUAL")}, {});
    qlonglong chave = m.chave;
    // A key other than 0 was drawn by the caller beforehand and is used as it is; only otherwise
    // is the sequence opened and a number consumed.
    if (chave == 0) {
        seq.Open();
        chave = seq.Fields()[0]->AsLargeInt();
    }
    const QVariant data = dia(m.data);
    // The movement goes in first because the receipts below carry its key. Its value is the net
    // sum of all the work rows, and 0 instead of NULL when there are none.
    executa(db,
            {QStringLiteral("INSERT INTO TALVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_EMPRESA,"),
             QStringLiteral(" SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, ORIGEM,"),
             QStringLiteral(" VALOR)"),
             QStringLiteral("SELECT :MOVIMENTO, :EMPRESA, :CONTA, TRUNC(:DATA), :HISTORICO, :ESPECIE, :DOCUMENTO, 'R',"),
             QStringLiteral("       NVL(SUM(VALOR_LIQUIDO), 0) FROM WORK_RECEBIMENTO")},
            {{QStringLiteral("MOVIMENTO"), chave},
             {QStringLiteral("EMPRESA"), m.empresa},
             {QStringLiteral("CONTA"), m.contaCorrente},
             {QStringLiteral("DATA"), data},
             {QStringLiteral("HISTORICO"), m.historico},
             {QStringLiteral("ESPECIE"), m.especie.trimmed()},
             {QStringLiteral("DOCUMENTO"), m.documento.trimmed()}});
    // Every work row takes the movement's key and date, so the date a line was prepared with is
    // replaced. The two statements that follow pick their rows by this key and would find none
    // without this step.
    executa(db,
            {QStringLiteral("UPDATE work_recebimento"),
             QStringLiteral("SET work_recebimento.sequencial_movimento_bancario = :movimento, "),
             QStringLiteral("    work_recebimento.data = :data")},
            {{QStringLiteral("movimento"), chave}, {QStringLiteral("data"), data}});
    // An empty account reaches the receipt as 0.
    QStringList sql{QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO,"),
                    QStringLiteral(" SEQUENCIAL_MOVIMENTO_BANCARIO,")};
    // The target columns come from colunasLinha while the selected ones are written out, because
    // the accounts need NVL; the two lists have to keep the same order.
    sql << colunasLinha << QStringLiteral(")")
        << QStringLiteral("SELECT TALVO_FIN.SQ_RECEBIMENTO_TITULO.NEXTVAL, SEQUENCIAL_MOVIMENTO_BANCARIO,")
        << QStringLiteral(" SEQUENCIAL_TITULO_RECEBER, NVL(CONTA_ACRESCIMO1, 0), CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,")
        << QStringLiteral(" ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, NVL(CONTA_ACRESCIMO2, 0), NVL(CONTA_DESCONTO1, 0),")
        << QStringLiteral(" NVL(CONTA_DESCONTO2, 0), OBSERVACAO")
        << QStringLiteral("  FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento");
    executa(db, sql, {{QStringLiteral("movimento"), chave}});
    // The titles show what was received and when, as the settled list reads them.
    executa(db,
            {QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER T"),
             QStringLiteral("   SET VALOR_RECEBIDO = NVL(VALOR_RECEBIDO, 0) + (SELECT SUM(W.VALOR_BRUTO) FROM WORK_RECEBIMENTO W"),
             QStringLiteral("                          WHERE W.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER),"),
             QStringLiteral("       CODIGO_TIPO_BAIXA = (SELECT MAX(W.CODIGO_TIPO_BAIXA) FROM WORK_RECEBIMENTO W"),
             QStringLiteral("                             WHERE W.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER),"),
             QStringLiteral("       DATA_BAIXA = TRUNC(:data), USUARIO_BAIXA = USER"),
             QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT W.SEQUENCIAL_TITULO_RECEBER FROM WORK_RECEBIMENTO W"),
             QStringLiteral("                                        WHERE W.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento)")},
            {{QStringLiteral("movimento"), chave}, {QStringLiteral("data"), data}});
    // Movement, receipts and titles become visible together, and the locks ConfereSaldoTitulos
    // took are released here.
    t.commit();
    return chave;
}

// Posts the work table as cheque receipts, with no bank movement. Every title's receipt is linked
// to every cheque, and no amount is divided between them: 2 titles paid with 3 cheques give 2
// receipts and 6 links.
void GravaRecebimentoCheques(db::Database& db, const QList<qlonglong>& cheques)
{
    db::Transaction t(db);
    ConfereSaldoTitulos(db);
    db::Query trabalho;
    prepara(trabalho, db,
            {QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM WORK_RECEBIMENTO ORDER BY SEQUENCIAL_TITULO_RECEBER")}, {});
    // Counts on one work row per title: each pass draws one key, and the insert then selects the
    // work table by title under that key.
    for (trabalho.Open(); !trabalho.Eof(); trabalho.Next()) {
        const QVariant titulo = trabalho.Fields()[0]->Value();
        db::Query seq;
        prepara(seq, db, {QStringLiteral("select talvo_fin.sq_recebimento_titulo_cheque.nextval sequence"),
                          QStringLiteral("from dual")}, {});
        seq.Open();
        const qlonglong id = seq.Fields()[0]->AsLargeInt();
        executa(db,
                {QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE,"),
                 QStringLiteral(" SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,"),
                 QStringLiteral(" ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,"),
                 QStringLiteral(" CONTA_DESCONTO2)"),
                 QStringLiteral("SELECT :ID, SEQUENCIAL_TITULO_RECEBER, NVL(CONTA_ACRESCIMO1, 0), CODIGO_TIPO_BAIXA, VALOR_BRUTO,"),
                 QStringLiteral(" VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, NVL(CONTA_ACRESCIMO2, 0),"),
                 QStringLiteral(" NVL(CONTA_DESCONTO1, 0), NVL(CONTA_DESCONTO2, 0)"),
                 QStringLiteral("  FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")},
                {{QStringLiteral("ID"), id}, {QStringLiteral("TITULO"), titulo}});
        // The links come after the receipt whose key they hold. An empty list of cheques leaves
        // the receipt without links.
        for (qlonglong cheque : cheques)
            executa(db,
                    {QStringLiteral("INSERT INTO TALVO_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,"),
                     QStringLiteral(" ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)"),
                     QStringLiteral("VALUES (TALVO_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :ID, :CHEQUE)")},
                    {{QStringLiteral("ID"), id}, {QStringLiteral("CHEQUE"), cheque}});
    }
    // With no movement to give a date, each title takes the latest date of its own work rows,
    // where GravaMovimento gives all of them the movement's date.
    executa(db,
            {QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER T"),
             QStringLiteral("   SET VALOR_RECEBIDO = NVL(VALOR_RECEBIDO, 0) + (SELECT SUM(W.VALOR_BRUTO) FROM WORK_RECEBIMENTO W"),
             QStringLiteral("                          WHERE W.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER),"),
             QStringLiteral("       CODIGO_TIPO_BAIXA = (SELECT MAX(W.CODIGO_TIPO_BAIXA) FROM WORK_RECEBIMENTO W"),
             QStringLiteral("                             WHERE W.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER),"),
             QStringLiteral("       DATA_BAIXA = (SELECT MAX(W.DATA) FROM WORK_RECEBIMENTO W"),
             QStringLiteral("                      WHERE W.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER),"),
             QStringLiteral("       USUARIO_BAIXA = USER"),
             QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT W.SEQUENCIAL_TITULO_RECEBER FROM WORK_RECEBIMENTO W)")});
    t.commit();
}

// Finds a current account by its number. It must be active and permitted for the settlement type,
// and with soEmpresa it must also belong to the company or to one the company is a branch of. The
// nullopt is the same for each of these reasons, so the caller cannot say which one failed. Bank
// and agency are outer joined, so an account without them is still found.
std::optional<ContaCorrente> LeContaCorrente(db::Database& db, const QString& numero, int tipoBaixa, int empresa,
                                             bool soEmpresa)
{
    QStringList sql{
        QStringLiteral("SELECT c.sequencial_conta_corrente, c.numero_conta, c.nome nome_conta, c.codigo_banco,"),
        QStringLiteral("       b.nome nome_banco, a.codigo_agencia, a.nome nome_agencia"),
        QStringLiteral("  FROM talvo_fin.conta_corrente c, talvo_fin.agencia a, talvo_fin.banco b"),
        QStringLiteral(" WHERE a.sequencial_agencia(+) = c.sequencial_agencia"),
        QStringLiteral("   AND b.codigo_banco(+) = c.codigo_banco"),
        QStringLiteral("   AND c.numero_conta = :numero_conta"),
        QStringLiteral("   AND c.ativa = 1"),
        QStringLiteral("   AND talvo_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1"),
    };
    Binds binds{{QStringLiteral("numero_conta"), numero.trimmed()}, {QStringLiteral("tipo_baixa"), tipoBaixa}};
    // The clause and its bind are added together; without the clause the statement has no
    // :codigo_empresa to receive a value.
    if (soEmpresa) {
        sql << QStringLiteral("   AND (c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN (SELECT f.codigo_empresa")
            << QStringLiteral("        FROM talvo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))");
        binds << std::pair{QStringLiteral("codigo_empresa"), QVariant(empresa)};
    }
    db::Query q;
    prepara(q, db, sql, binds);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c))->AsString(); };
    // Filled by position, so these values must follow the order of the fields of ContaCorrente.
    return ContaCorrente{q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Value(), t("NOME_CONTA"),
                         t("CODIGO_BANCO"), t("NOME_BANCO"), t("CODIGO_AGENCIA"), t("NOME_AGENCIA")};
}

// Compares the totals as the user sees them, with two decimals, so a residue of doubles does not
// matter: 0.1 + 0.2 and 0.3 both read 0.30. A difference of one cent still fails.
bool TotaisConferem(double titulos, double cheques)
{
    return format::FormatFloat(QStringLiteral(",##0.00"), titulos) == format::FormatFloat(QStringLiteral(",##0.00"), cheques);
}

// Undoes one posting inside a single transaction. What id refers to depends on tipo: the key of an
// invoice receipt, a bank movement, a pre-dated cheque or a conversion.
void CancelaBaixa(db::Database& db, Lancamento tipo, qlonglong id)
{
    db::Transaction t(db);
    switch (tipo) {
    case Lancamento::Fatura:
        executa(db,
                {QStringLiteral("delete from talvo_fin.recebimento_fatura"),
                 QStringLiteral(" where sequencial_recebimento_fatura = :sequencial_recebimento_fatura")},
                {{QStringLiteral("sequencial_recebimento_fatura"), id}});
        break;
    case Lancamento::Movimento:
        // The titles are reset before the receipts are deleted, because the receipts are what
        // tells which titles belong to the movement; in the other order the subquery would find
        // none.
        executa(db,
                {QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER"),
                 QStringLiteral("SET VALOR_RECEBIDO=0, CODIGO_TIPO_BAIXA=NULL, DATA_BAIXA=NULL, USUARIO_BAIXA=NULL"),
                 QStringLiteral("WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"),
                 QStringLiteral("  FROM TALVO_FIN.RECEBIMENTO_TITULO R"),
                 QStringLiteral(" WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario)")},
                {{QStringLiteral("sequencial_movimento_bancario"), id}});
        // Receipts go before the movement whose key they carry.
        executa(db,
                {QStringLiteral("delete from talvo_fin.recebimento_titulo"),
                 QStringLiteral(" where sequencial_movimento_bancario = :sequencial_movimento_bancario")},
                {{QStringLiteral("sequencial_movimento_bancario"), id}});
        executa(db,
                {QStringLiteral("delete from talvo_fin.movimento_bancario"),
                 QStringLiteral(" where sequencial_movimento_bancario = :sequencial_movimento_bancario")},
                {{QStringLiteral("sequencial_movimento_bancario"), id}});
        break;
    case Lancamento::Cheque:
        // The removal itself is left to the database package, and the anonymous block is what lets
        // a procedure be called as a statement.
        executa(db,
                {QStringLiteral("BEGIN"), QStringLiteral("talvo_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);"),
                 QStringLiteral("END;")},
                {{QStringLiteral("sequencial_cheque_pre"), id}});
        break;
    case Lancamento::Conversao:
        // The order inside the block matters: the invoice receipts are found through the
        // conversion's items, so they go before the items, and the conversion itself goes last.
        // Only receipts whose settlement type has tipo 'V' are deleted; others on the same titles
        // stay. The key occurs three times in the text and is bound once.
        executa(db,
                {QStringLiteral("BEGIN"),
                 QStringLiteral(" delete from talvo_fin.recebimento_fatura f "),
                 QStringLiteral("  where f.codigo_tipo_baixa in (select b.codigo_tipo_baixa from talvo_fin.tipo_baixa b "
                                "where b.tipo = 'V') "),
                 QStringLiteral("    and f.sequencial_titulo_receber in (select i.sequencial_titulo_origem "
                                "from talvo_fin.item_conversao_receber i where i.sequencial_conversao = :sequencial_conversao); "),
                 QStringLiteral(" delete from talvo_fin.item_conversao_receber i "),
                 QStringLiteral("  where i.sequencial_conversao = :sequencial_conversao; "),
                 QStringLiteral(" delete from talvo_fin.conversao_titulo_receber c "),
                 QStringLiteral("  where c.sequencial_conversao = :sequencial_conversao; "), QStringLiteral("END;")},
                {{QStringLiteral("sequencial_conversao"), id}});
        break;
    }
    t.commit();
}

// Takes one title out of a bank movement and returns true when that left the movement empty and it
// was deleted too. With receipts of 103 and 50 net, removing the first sets VALOR to 50 and
// returns false; removing the second then deletes the movement and returns true.
bool RetiraTituloMovimento(db::Database& db, qlonglong movimento, qlonglong titulo)
{
    db::Transaction t(db);
    const Binds chave{{QStringLiteral("movimento_bancario"), movimento}, {QStringLiteral("titulo"), titulo}};
    executa(db,
            {QStringLiteral("DELETE FROM TALVO_FIN.RECEBIMENTO_TITULO RT"),
             QStringLiteral("WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario"),
             QStringLiteral("AND RT.SEQUENCIAL_TITULO_RECEBER = :titulo")},
            chave);
    executa(db,
            {QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER"),
             QStringLiteral("SET VALOR_RECEBIDO=0, CODIGO_TIPO_BAIXA=NULL, DATA_BAIXA=NULL, USUARIO_BAIXA=NULL"),
             QStringLiteral("WHERE SEQUENCIAL_TITULO_RECEBER = :titulo")},
            {{QStringLiteral("titulo"), titulo}});
    // Summed after the delete and in the same transaction, so the removed receipt no longer
    // counts.
    db::Query soma;
    prepara(soma, db,
            {QStringLiteral("SELECT COUNT(*) CONTADOR, SUM(VALOR_LIQUIDO) VALOR FROM TALVO_FIN.RECEBIMENTO_TITULO"),
             QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario")},
            {{QStringLiteral("movimento_bancario"), movimento}});
    soma.Open();
    const bool vazio = soma.FieldByName(QStringLiteral("CONTADOR"))->AsInteger() == 0;
    // The count decides and not the sum, because SUM over no rows is NULL, and receipts of 0 would
    // also add up to nothing.
    if (vazio)
        executa(db,
                {QStringLiteral("DELETE FROM TALVO_FIN.MOVIMENTO_BANCARIO"),
                 QStringLiteral("WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario")},
                {{QStringLiteral("movimento_bancario"), movimento}});
    else
        executa(db,
                {QStringLiteral("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO"), QStringLiteral("SET VALOR=:valor"),
                 QStringLiteral("WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario")},
                {{QStringLiteral("valor"), soma.FieldByName(QStringLiteral("VALOR"))->Value()},
                 {QStringLiteral("movimento_bancario"), movimento}});
    t.commit();
    return vazio;
}

// Replaces all four accounts of a posted receipt, so an account left null or 0 in c is stored as
// NULL and does not keep its old value. For Lancamento::Cheque the key is the cheque receipt's,
// while CancelaBaixa takes the cheque's own key for the same kind. The title matters only for
// Lancamento::Movimento, where one movement can hold receipts of several titles.
void AlteraContas(db::Database& db, Lancamento tipo, qlonglong chave, qlonglong titulo, const ContasLancamento& c,
                  int empresa)
{
    QString tabela, condicao;
    switch (tipo) {
    case Lancamento::Fatura:
        tabela = QStringLiteral("TALVO_FIN.RECEBIMENTO_FATURA");
        condicao = QStringLiteral(" WHERE SEQUENCIAL_RECEBIMENTO_FATURA = :CHAVE");
        break;
    case Lancamento::Movimento:
        tabela = QStringLiteral("TALVO_FIN.RECEBIMENTO_TITULO");
        condicao = QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE AND SEQUENCIAL_TITULO_RECEBER = :TITULO");
        break;
    case Lancamento::Cheque:
        tabela = QStringLiteral("TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE");
        condicao = QStringLiteral(" WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :CHAVE");
        break;
    case Lancamento::Conversao:
        // Thrown before any statement runs, so nothing has changed by then.
        throw std::logic_error("a conversion has no accounts to change");
    }
    Binds binds{{QStringLiteral("CHAVE"), chave},
                {QStringLiteral("CONTA_ACRESCIMO1"), ResolveConta(db, c.contaCA1, empresa)},
                {QStringLiteral("CONTA_ACRESCIMO2"), ResolveConta(db, c.contaCA2, empresa)},
                {QStringLiteral("CONTA_DESCONTO1"), ResolveConta(db, c.contaCD1, empresa)},
                {QStringLiteral("CONTA_DESCONTO2"), ResolveConta(db, c.contaCD2, empresa)}};
    // Only the movement's condition contains :TITULO, so only then is it bound.
    if (tipo == Lancamento::Movimento)
        binds << std::pair{QStringLiteral("TITULO"), QVariant(titulo)};
    db::Transaction t(db);
    // The table and the condition are fixed texts from the switch above; the values all go in as
    // binds.
    executa(db,
            {QStringLiteral("UPDATE ") + tabela,
             QStringLiteral("   SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"),
             QStringLiteral("       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2"), condicao},
            binds);
    t.commit();
}

namespace {

// First column of the first row. A missing row and a NULL in the column both come back as a null
// value.
QVariant valor(db::Database& db, const QStringList& sql, const Binds& binds)
{
    db::Query q;
    prepara(q, db, sql, binds);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
}

} // namespace

// Looks at the number alone: inactive accounts, other companies and settlement types without
// permission are not filtered out as they are in LeContaCorrente.
QVariant ContaCorrentePorNumero(db::Database& db, const QVariant& numeroConta)
{
    return valor(db,
                 {QStringLiteral("select C.sequencial_conta_corrente"), QStringLiteral("from talvo_fin.conta_corrente C"),
                  QStringLiteral("where C.numero_conta = :conta")},
                 {{QStringLiteral("conta"), numeroConta}});
}

// Code and description of the title kind the company uses for cheques. The join is not an outer
// one, so a company without parameters and one with no kind set both give two empty texts.
std::pair<QString, QString> EspecieCheque(db::Database& db, int empresa)
{
    db::Query q;
    prepara(q, db,
            {QStringLiteral("SELECT e.codigo_especie, e.descricao"), QStringLiteral("  FROM talvo_fin.parametros p,"),
             QStringLiteral("       talvo_fin.especie_titulo e"),
             QStringLiteral(" WHERE p.sequencial_especie_cheque = e.sequencial_especie_titulo"),
             QStringLiteral("   AND p.codigo_empresa = :empresa")},
            {{QStringLiteral("empresa"), empresa}});
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.Fields()[0]->AsString(), q.Fields()[1]->AsString()};
}

// Both codes are needed for a match. A null in either gives null, since in SQL nothing equals
// NULL.
QVariant SequencialAgencia(db::Database& db, const QVariant& codigoAgencia, const QVariant& codigoBanco)
{
    return valor(db,
                 {QStringLiteral("SELECT sequencial_agencia FROM TALVO_FIN.Agencia"),
                  QStringLiteral(" WHERE codigo_agencia = :codigo_agencia AND codigo_banco = :codigo_banco")},
                 {{QStringLiteral("codigo_agencia"), codigoAgencia}, {QStringLiteral("codigo_banco"), codigoBanco}});
}

// Leads from a kind's code, such as the first text EspecieCheque returns, to the key of its row,
// or to null when the code is unknown.
QVariant SequencialEspecieTitulo(db::Database& db, const QVariant& codigoEspecie)
{
    return valor(db,
                 {QStringLiteral("SELECT sequencial_especie_titulo FROM talvo_fin.especie_titulo"),
                  QStringLiteral(" WHERE codigo_especie = :codigo_especie")},
                 {{QStringLiteral("codigo_especie"), codigoEspecie}});
}

// Each call draws a new number from the cheque sequence, and a number that is drawn and not used
// is not given out again, so gaps are normal.
qlonglong MarcaCheques(db::Database& db)
{
    return valor(db, {QStringLiteral("select talvo_fin.sq_cheque_pre.nextval sequence from dual")}, {}).toLongLong();
}

} // namespace talvo::finance::liquidacao
