// TALVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(nota_entrada): the
// purchase orders an entry invoice delivered, their numbers joined by ", " in
// ascending order; null when there is none.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgOrdemCompraEntregue(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           "SELECT LISTAGG(X.ID_ORDEM_COMPRA, ', ') WITHIN GROUP (ORDER BY X.ID_ORDEM_COMPRA) "
                                           "FROM (SELECT DISTINCT O.ID_ORDEM_COMPRA FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE O "
                                           "WHERE O.SEQUENCIAL_NOTA_ENTRADA = ?1) X",
                                           {a.value(0)});
                         });
}

} // namespace talvo::database
