// TALVO_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA(produto, tipo):
// 1 when the product is taxed once at its origin (fuels and lubricants) for that
// kind of tax ("PIS", "COFINS"), from TALVO_VEN.PRODUTO_ORIGEM_COMBUSTIVEL
// (SEQUENCIAL_PRODUTO, TIPO); 0 for every other product.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgProdutoOrigemCombustivel(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant n = scalar(c.connection,
                                                       "SELECT COUNT(*) FROM TALVO_VEN.PRODUTO_ORIGEM_COMBUSTIVEL "
                                                       "WHERE SEQUENCIAL_PRODUTO = ?1 AND UPPER(TIPO) = UPPER(?2)",
                                                       {a.value(0), a.value(1)});
                             return qlonglong(n.toLongLong() > 0 ? 1 : 0);
                         });
}

} // namespace talvo::database
