// TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS(categoria, cliente,
// produto): 1 when the IPI of the item enters the ICMS base. It does when the goods
// go to a final consumer: a customer that is not an ICMS taxpayer
// (TALVO_FIN.CLIENTE.CONTRIBUINTE_ICMS = 0). The category and product do not change
// the rule in these installations.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgItemNotaServico(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant contribuinte = scalar(
                                 c.connection, "SELECT NVL(CONTRIBUINTE_ICMS, 1) FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = ?1",
                                 {a.value(1)});
                             return qlonglong(!contribuinte.isNull() && contribuinte.toLongLong() == 0 ? 1 : 0);
                         });
}

} // namespace talvo::database
