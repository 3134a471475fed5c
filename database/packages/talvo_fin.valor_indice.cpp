// TALVO_FIN.VALOR_INDICE(indice, data): the value of a currency index on a day, the
// one of the latest day up to the date in TALVO_FIN.COTACAO_INDICE. The national
// currency (MOEDA_NACIONAL of TALVO.CONFIG_TALVO) is worth 1 on a day without a row;
// another index without a value answers null. The day is compared with the bare
// column, so the key finds the latest day at once (the lists ask on every row).

#include "database/packages/CallMemo.h"
#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

QVariant valorIndice(oracle::CallContext& c, const QVariantList& a)
{
    const QVariant valor = scalar(c.connection,
                                  "SELECT V.VALOR FROM TALVO_FIN.COTACAO_INDICE V WHERE V.CODIGO_INDICE = ?1 "
                                  "AND V.DATA = (SELECT MAX(X.DATA) FROM TALVO_FIN.COTACAO_INDICE X "
                                  "WHERE X.CODIGO_INDICE = ?1 AND X.DATA < TRUNC(?2) + 1)",
                                  {a.value(0), a.value(1)});
    if (!valor.isNull())
        return valor;
    const QVariant nacional = scalar(c.connection,
                                     "SELECT COUNT(*) FROM TALVO.CONFIG_TALVO WHERE MOEDA_NACIONAL = ?1",
                                     {a.value(0)});
    return nacional.toLongLong() > 0 ? QVariant(qlonglong(1)) : QVariant();
}

} // namespace

void registerValorIndice(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.VALOR_INDICE", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        // The lists ask for the same index and day several times per row.
        thread_local CallMemo<QVariant> valores;
        return valores.get(c.connection, a, [&] { return valorIndice(c, a); });
    });
}

} // namespace talvo::database
