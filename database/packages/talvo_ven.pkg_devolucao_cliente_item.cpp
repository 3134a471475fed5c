// TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(item): the lots a returned item goes
// back to, its distinct lot numbers in order joined by ", "; null when it has none.

#include "database/packages/PackageSupport.h"

#include <QStringList>

namespace talvo::database {

void registerPkgDevolucaoClienteItem(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             auto st = c.connection.prepare(
                                 "SELECT DISTINCT NUMERO_LOTE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE "
                                 "WHERE ID_DEVOLUCAO_CLIENTE_ITEM = ?1 AND NUMERO_LOTE IS NOT NULL ORDER BY NUMERO_LOTE");
                             st->bind(1, a.value(0));
                             QStringList lotes;
                             while (st->step())
                                 lotes << st->value(0).toString();
                             return lotes.isEmpty() ? QVariant() : QVariant(lotes.join(QStringLiteral(", ")));
                         });
    registry.setParameterNames("TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", {"P_ID_DEVOLUCAO_CLIENTE_ITEM"});
}

} // namespace talvo::database
