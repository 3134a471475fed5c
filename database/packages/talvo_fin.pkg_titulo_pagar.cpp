// TALVO_FIN.PKG_TITULO_PAGAR: the balances of a payable title and the release of
// past due dates.
//
// LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, titulo, usuario, vencimento): 1 when
// a payable title may keep that due date. A due date from today on needs no release;
// an earlier one is released when TALVO_FIN.LIBERACAO_VENCIMENTO_PAGAR holds a row
// for the title, the user and that date.
//
// The balances read TALVO_FIN.PAGAMENTO_TITULO up to a date (in the title's own
// currency: VALOR_MOEDA, or VALOR when the payment has none):
// - VALOR_LIQUIDADO(titulo, data, indice): what was paid up to the date;
// - VALOR_PAGO(titulo): what was paid up to today;
// - VALOR_ABERTO(titulo[, data]): VALOR - ABATIMENTO - paid, never below 0; 0 once the
//   title was settled (DATA_BAIXA) on or before the date;
// - VALOR_ATUALIZADO(titulo, data): the open value plus expenses, plus the fine
//   (MULTA %) and the daily interest (MORA_DIARIA % a day) once the due date has
//   passed, less the discount (TIPO_DESCONTO P: % of VALOR; V: the value) up to the
//   discount date; 0 when nothing is open. Rounded to cents.
// A title that does not exist answers null.
//
// The receipt's texts, over the titles selected for it (TALVO.CLAUSULA_IN, key 0) of
// one party (the customer of a title that has one, else its supplier) and, when a date
// is given, only those with a payment on that day; ordered by due date and key:
// - CONCATENA_NUMERO_TITULO(parte, data): their numbers, joined by ", ";
// - CONCATENA_DATA_EMISSAO / CONCATENA_DATA_VENCIMENTO(parte, data): their distinct
//   issue / due dates as dd/mm/yyyy, in that order, joined by ", ";
// - CONCATENA_OBS_TITULO_RECIBO(parte, data): their notes, joined by " ".
// Null when no title matches.

#include "database/packages/CallMemo.h"
#include "database/packages/PackageSupport.h"
#include "database/packages/SaldosTitulos.h"

namespace talvo::database {

namespace {

const char* const kPago =
    "(SELECT NVL(SUM(NVL(PG.VALOR_MOEDA, PG.VALOR)), 0) FROM TALVO_FIN.PAGAMENTO_TITULO PG "
    "WHERE PG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(PG.DATA_PAGAMENTO) <= TRUNC(?2))";

// What was paid on a title up to ?2: the payments' sum and which of them count.
const char* const kSomaPago = "SUM(NVL(PG.VALOR_MOEDA, PG.VALOR))";
const char* const kPagoAte = "TRUNC(PG.DATA_PAGAMENTO) <= TRUNC(?2)";

// The title ?1 beside what was paid on it up to ?2 (P.PAGO), summed once however often
// the value built on it names it. The sum comes first in FROM: read as it is made, not
// stored in a work table on every call.
const std::string& tituloPago()
{
    static const std::string sql = std::string(" FROM (SELECT NVL(") + kSomaPago
        + ", 0) PAGO FROM TALVO_FIN.PAGAMENTO_TITULO PG WHERE PG.SEQUENCIAL_TITULO_PAGAR = ?1 AND " + kPagoAte
        + ") P CROSS JOIN TALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1";
    return sql;
}

// Every title beside what was paid on it up to ?2 (P.PAGO): each title's payments found
// by its key (the payments' index), summed by title.
const std::string& titulosPagos()
{
    static const std::string sql = std::string(" FROM (SELECT X.SEQUENCIAL_TITULO_PAGAR K, NVL(") + kSomaPago
        + ", 0) PAGO FROM TALVO_FIN.TITULO_PAGAR X LEFT JOIN TALVO_FIN.PAGAMENTO_TITULO PG "
          "ON PG.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR AND "
        + kPagoAte
        + " GROUP BY X.SEQUENCIAL_TITULO_PAGAR) P, TALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = P.K";
    return sql;
}

std::string aberto()
{
    return "CASE WHEN T.DATA_BAIXA IS NOT NULL AND TRUNC(T.DATA_BAIXA) <= TRUNC(?2) THEN 0 "
           "WHEN T.VALOR - NVL(T.ABATIMENTO, 0) - P.PAGO < 0 THEN 0 ELSE T.VALOR - NVL(T.ABATIMENTO, 0) - P.PAGO END";
}

// The updated value of title ?1 at ?2 over T and P of tituloPago (see above).
std::string atualizado()
{
    const std::string ab = "(" + aberto() + ")";
    return "CASE WHEN " + ab + " = 0 THEN 0 ELSE ROUND(" + ab + " + NVL(T.DESPESAS, 0)"
           " + CASE WHEN TRUNC(?2) > TRUNC(T.DATA_VENCIMENTO) THEN " + ab + " * NVL(T.MULTA, 0) / 100"
           "   + " + ab + " * NVL(T.MORA_DIARIA, 0) / 100 * (TRUNC(?2) - TRUNC(T.DATA_VENCIMENTO)) ELSE 0 END"
           " - CASE WHEN T.DATA_DESCONTO IS NOT NULL AND TRUNC(?2) <= TRUNC(T.DATA_DESCONTO) THEN"
           "   DECODE(T.TIPO_DESCONTO, 'V', NVL(T.DESCONTO, 0), T.VALOR * NVL(T.DESCONTO, 0) / 100) ELSE 0 END, 2)"
           " END";
}

// The three balances, worked the same way for one title and for all.
std::string colunasSaldos()
{
    return aberto() + ", " + atualizado() + ", P.PAGO";
}

SaldosPagar saldosDaLinha(oracle::Statement& st, int n)
{
    return {st.value(n), st.value(n + 1), st.value(n + 2)};
}

} // namespace

SaldosPagar leSaldosPagar(oracle::Connection& connection, const QVariant& titulo, const QVariant& data)
{
    static const std::string sql = "SELECT " + colunasSaldos() + tituloPago();
    oracle::KeptStatement st(connection, sql);
    st->bind(1, titulo);
    st->bind(2, data);
    return st->step() ? saldosDaLinha(*st, 0) : SaldosPagar();
}

void leSaldosTitulosPagar(oracle::Connection& connection, const QVariant& data,
                          std::unordered_map<qlonglong, SaldosPagar>& saldos)
{
    static const std::string sql = "SELECT T.SEQUENCIAL_TITULO_PAGAR, " + colunasSaldos() + titulosPagos();
    auto st = connection.prepare(sql);
    st->bind(2, data);
    saldos.clear();
    while (st->step())
        if (const auto k = keyOf(st->value(0)))
            saldos.emplace(*k, saldosDaLinha(*st, 1));
}

namespace {

std::size_t titulosPagar(oracle::Connection& connection)
{
    return std::size_t(scalar(connection, "SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR").toLongLong());
}

// The list asks for the three on every row, some of them several times, with the same
// title and date: one statement reads them, once; a list of many titles reads them for
// every title at once.
SaldosPagar saldos(oracle::Connection& connection, const QVariant& titulo, const QVariant& data)
{
    thread_local CallMemo<SaldosPagar> lidos;
    thread_local ReadSet<SaldosPagar> conjunto;
    return lidos.get(connection, {titulo, data}, [&] {
        return conjunto.get(
            connection, titulo, data, [&] { return titulosPagar(connection); },
            [&](ReadSet<SaldosPagar>::Values& v) { leSaldosTitulosPagar(connection, data, v); },
            [&] { return leSaldosPagar(connection, titulo, data); });
    });
}

// One column of the receipt's titles (see above), in their order.
QVariantList colunaTitulosRecibo(oracle::Connection& connection, const char* coluna, const QVariantList& a)
{
    auto st = connection.prepare(std::string("SELECT T.") + coluna
                                 + " FROM TALVO_FIN.TITULO_PAGAR T, TALVO.CLAUSULA_IN C"
                                   " WHERE C.CHAVE = 0 AND C.NUMERO = T.SEQUENCIAL_TITULO_PAGAR"
                                   " AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = ?1"
                                   " AND (CAST(?2 AS DATE) IS NULL OR EXISTS (SELECT 1 FROM TALVO_FIN.PAGAMENTO_TITULO P"
                                   " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                                   " AND TRUNC(P.DATA_PAGAMENTO) = TRUNC(?2)))"
                                   " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
    st->bind(1, a.value(0));
    st->bind(2, a.value(1));
    QVariantList valores;
    while (st->step())
        valores << st->value(0);
    return valores;
}

QVariant juntaTextos(const QVariantList& valores, const QString& separador)
{
    QStringList textos;
    for (const QVariant& v : valores)
        if (!v.isNull() && !v.toString().isEmpty())
            textos << v.toString();
    if (textos.isEmpty())
        return {};
    return textos.join(separador);
}

QVariant juntaDatas(const QVariantList& valores)
{
    QStringList datas;
    for (const QVariant& v : valores) {
        if (v.isNull())
            continue;
        const QString d = v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        if (!datas.contains(d))
            datas << d;
    }
    if (datas.isEmpty())
        return {};
    return datas.join(QStringLiteral(", "));
}

} // namespace

void registerPkgTituloPagar(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant vencimento = a.value(4);
                             if (vencimento.isNull())
                                 return qlonglong(0);
                             const QVariant hoje = scalar(c.connection, "SELECT TRUNC(SYSDATE) FROM DUAL");
                             if (vencimento.toDateTime().date() >= hoje.toDateTime().date())
                                 return qlonglong(1);
                             const QVariant liberado = scalar(
                                 c.connection,
                                 "SELECT COUNT(*) FROM TALVO_FIN.LIBERACAO_VENCIMENTO_PAGAR "
                                 "WHERE CODIGO_EMPRESA = ?1 AND CODIGO_FORNECEDOR = ?2 AND NUMERO_TITULO = ?3 "
                                 "AND UPPER(USUARIO_LIBERADO) = UPPER(?4) AND TRUNC(DATA_VENCIMENTO) = TRUNC(?5)",
                                 {a.value(0), a.value(1), a.value(2), a.value(3), vencimento});
                             return qlonglong(liberado.toLongLong() > 0 ? 1 : 0);
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return saldos(c.connection, a.value(0), a.value(1)).liquidado;
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             // Without a date: open today.
                             const QVariant data =
                                 a.size() > 1 ? a.value(1) : scalar(c.connection, "SELECT SYSDATE FROM DUAL");
                             return saldos(c.connection, a.value(0), data).aberto;
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           std::string("SELECT ") + kPago
                                               + " FROM TALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1",
                                           {a.value(0), scalar(c.connection, "SELECT SYSDATE FROM DUAL")});
                         });
    registry.addFunction(
        "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
            return saldos(c.connection, a.value(0), a.value(1)).atualizado;
        });
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return juntaTextos(colunaTitulosRecibo(c.connection, "NUMERO_TITULO", a),
                                                QStringLiteral(", "));
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return juntaDatas(colunaTitulosRecibo(c.connection, "DATA_EMISSAO", a));
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return juntaDatas(colunaTitulosRecibo(c.connection, "DATA_VENCIMENTO", a));
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return juntaTextos(colunaTitulosRecibo(c.connection, "OBSERVACAO", a), QStringLiteral(" "));
                         });
    for (const char* nome : {"CONCATENA_NUMERO_TITULO", "CONCATENA_DATA_EMISSAO", "CONCATENA_DATA_VENCIMENTO",
                             "CONCATENA_OBS_TITULO_RECIBO"})
        registry.setParameterNames(std::string("TALVO_FIN.PKG_TITULO_PAGAR.") + nome, {"P_CODIGO", "P_DATA"});
}

} // namespace talvo::database
