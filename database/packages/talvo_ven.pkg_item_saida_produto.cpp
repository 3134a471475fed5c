// TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA(item): the purchase batches of an outgoing
// item, its distinct batch texts in order joined by ", "; null when it has none.

#include "database/packages/PackageSupport.h"

#include <QStringList>

namespace talvo::database {

void registerPkgItemSaidaProduto(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             auto st = c.connection.prepare(
                                 "SELECT DISTINCT LOTE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE "
                                 "WHERE ID_ITEM_SAIDA_PRODUTO = ?1 AND LOTE IS NOT NULL ORDER BY LOTE");
                             st->bind(1, a.value(0));
                             QStringList lotes;
                             while (st->step())
                                 lotes << st->value(0).toString();
                             return lotes.isEmpty() ? QVariant() : QVariant(lotes.join(QStringLiteral(", ")));
                         });
}

} // namespace talvo::database
