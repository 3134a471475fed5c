// TALVO_FIN.PARCELA(titulo): the instalment number of a receivable title among the
// titles of its note (or of its order, for titles related to the order only), in
// order of due date and id; 1 for a title related to no document.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerParcela(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PARCELA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return QVariant();
        const QVariant n = scalar(
            c.connection,
            "SELECT COUNT(*) FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER O, "
            "TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TITULO_RECEBER P "
            "WHERE R.SEQUENCIAL_TITULO_RECEBER = ?1 AND P.SEQUENCIAL_TITULO_RECEBER = ?1 "
            "AND (O.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA "
            "     OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND O.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO)) "
            "AND T.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_RECEBER "
            "AND (T.DATA_VENCIMENTO < P.DATA_VENCIMENTO OR (T.DATA_VENCIMENTO = P.DATA_VENCIMENTO "
            "     AND T.SEQUENCIAL_TITULO_RECEBER <= P.SEQUENCIAL_TITULO_RECEBER))",
            {a.value(0)});
        const qlonglong parcela = n.toLongLong();
        return parcela > 0 ? parcela : 1;
    });
}

} // namespace talvo::database
