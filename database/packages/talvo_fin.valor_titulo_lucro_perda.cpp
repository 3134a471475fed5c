// TALVO_FIN.VALOR_TITULO_LUCRO_PERDA(titulo, data): the title's profit-or-loss value
// (VALOR_LUCRO_PERDA, kept in the index CODIGO_INDICE_LUCRO_PERDA) in national
// currency at that date: times the index's latest rate up to the date, or as it
// stands when the index has no rate.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

void registerValorTituloLucroPerda(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.VALOR_TITULO_LUCRO_PERDA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        auto st = c.connection.prepare("SELECT VALOR_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA FROM TALVO_FIN.TITULO_RECEBER "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = ?1");
        st->bind(1, a.value(0));
        if (!st->step() || st->value(0).isNull())
            return QVariant();
        const double valor = st->value(0).toDouble();
        const QVariant taxa = scalar(c.connection,
                                     "SELECT VALOR FROM TALVO_FIN.VALOR_INDICE WHERE CODIGO_INDICE = ?1 AND DATA = "
                                     "(SELECT MAX(DATA) FROM TALVO_FIN.VALOR_INDICE WHERE CODIGO_INDICE = ?1 "
                                     "AND TRUNC(DATA) <= TRUNC(NVL(CAST(?2 AS DATE), SYSDATE)))",
                                     {st->value(1), a.value(1)});
        const double v = taxa.isNull() ? valor : valor * taxa.toDouble();
        return std::round(v * 100.0) / 100.0;
    });
}

} // namespace talvo::database
