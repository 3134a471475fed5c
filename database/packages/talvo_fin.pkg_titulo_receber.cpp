// TALVO_FIN.PKG_TITULO_RECEBER: amounts of a receivable title as the lists and
// editors show them, read from the title and its receipts (TALVO_FIN.RECEBIMENTO_TITULO).
//
// FORMATANUMEROTITULORECEBER(empresa, numero, parcela, separador, formato): the title
// number as printed, "<numero><separador><parcela>", the instalment zero-filled to the
// length of a format made of zeros ("00" -> "03"). Without an instalment the number
// stands alone.
// VALOR_LIQUIDADO(titulo, data, indice): what was received up to that date, by
// receipts that are neither reversed nor of a cancelling settlement type ("X").
// VALOR_CANCELADO(titulo): what left the title through cancelling settlements.
// VALOR_ABERTO(titulo, data): value less rebate, received and cancelled; never
// below 0.
// VALOR_ATUALIZADO(titulo, data): the open value with, past the due date, the fine
// (MULTA, percent) once and the daily interest (MORA_DIARIA, percent a day) for each
// day late, rounded to cents.

#include "database/packages/PackageSupport.h"

#include <QDateTime>

#include <cmath>

namespace talvo::database {

namespace {

double arredonda2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

QVariant hoje(oracle::Connection& c)
{
    return scalar(c, "SELECT TRUNC(SYSDATE) FROM DUAL");
}

double somaRecebimentos(oracle::Connection& c, const QVariant& titulo, bool cancelamentos, const QVariant& data)
{
    const std::string sql = std::string("SELECT NVL(SUM(R.VALOR), 0) FROM TALVO_FIN.RECEBIMENTO_TITULO R, "
                                        "TALVO_FIN.TIPO_BAIXA T WHERE T.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA "
                                        "AND R.SEQUENCIAL_TITULO_RECEBER = ?1 AND NVL(R.CANCELADO, 0) = 0 AND ")
        + (cancelamentos ? "NVL(T.TIPO, ' ') = 'X'" : "NVL(T.TIPO, ' ') <> 'X' AND TRUNC(R.DATA) <= TRUNC(?2)");
    const QVariantList binds = cancelamentos ? QVariantList{titulo} : QVariantList{titulo, data};
    return scalar(c, sql, binds).toDouble();
}

struct Titulo {
    bool existe = false;
    double valor = 0, abatimento = 0, multa = 0, mora = 0;
    QDate vencimento;
};

Titulo leTitulo(oracle::Connection& c, const QVariant& titulo)
{
    auto st = c.prepare("SELECT VALOR, NVL(ABATIMENTO, 0), NVL(MULTA, 0), NVL(MORA_DIARIA, 0), DATA_VENCIMENTO "
                        "FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?1");
    st->bind(1, titulo);
    Titulo t;
    if (!st->step())
        return t;
    t.existe = true;
    t.valor = st->value(0).toDouble();
    t.abatimento = st->value(1).toDouble();
    t.multa = st->value(2).toDouble();
    t.mora = st->value(3).toDouble();
    t.vencimento = st->value(4).toDateTime().date();
    return t;
}

double valorAberto(oracle::Connection& c, const QVariant& titulo, const QVariant& data, const Titulo& t)
{
    const double aberto = t.valor - t.abatimento - somaRecebimentos(c, titulo, false, data)
        - somaRecebimentos(c, titulo, true, QVariant());
    return aberto > 0 ? arredonda2(aberto) : 0.0;
}

QVariant dataOuHoje(oracle::CallContext& c, const QVariant& data)
{
    return data.isNull() ? hoje(c.connection) : data;
}

} // namespace

void registerPkgTituloReceber(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER",
                         [](oracle::CallContext&, const QVariantList& a) -> QVariant {
                             const QString numero = a.value(1).toString().trimmed();
                             if (a.value(2).isNull())
                                 return numero.isEmpty() ? QVariant() : QVariant(numero);
                             QString parcela = a.value(2).typeId() == QMetaType::Double
                                 ? QString::number(qlonglong(a.value(2).toDouble()))
                                 : a.value(2).toString().trimmed();
                             const QString formato = a.value(4).toString();
                             if (!formato.isEmpty() && formato.count(QLatin1Char('0')) == formato.size())
                                 parcela = parcela.rightJustified(formato.size(), QLatin1Char('0'));
                             return numero + a.value(3).toString() + parcela;
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             if (a.value(0).isNull())
                                 return QVariant();
                             return arredonda2(somaRecebimentos(c.connection, a.value(0), false, dataOuHoje(c, a.value(1))));
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             if (a.value(0).isNull())
                                 return QVariant();
                             return arredonda2(somaRecebimentos(c.connection, a.value(0), true, QVariant()));
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const Titulo t = leTitulo(c.connection, a.value(0));
                             if (!t.existe)
                                 return QVariant();
                             return valorAberto(c.connection, a.value(0), dataOuHoje(c, a.value(1)), t);
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const Titulo t = leTitulo(c.connection, a.value(0));
                             if (!t.existe)
                                 return QVariant();
                             const QVariant data = dataOuHoje(c, a.value(1));
                             const double aberto = valorAberto(c.connection, a.value(0), data, t);
                             const QDate dia = data.toDateTime().date();
                             if (aberto <= 0 || !t.vencimento.isValid() || dia <= t.vencimento)
                                 return aberto;
                             const double dias = double(t.vencimento.daysTo(dia));
                             return arredonda2(aberto + aberto * t.multa / 100.0 + aberto * t.mora / 100.0 * dias);
                         });
}

} // namespace talvo::database
