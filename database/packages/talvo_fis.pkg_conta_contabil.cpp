// TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(conta, empresa): 1 when some ledger
// account of the company (any company when null) hangs below the account, else 0.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgContaContabil(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant n = scalar(c.connection,
                                                       "SELECT COUNT(*) FROM TALVO_FIS.CONTA_CONTABIL WHERE (CONTA_PAI = ?1 OR CODIGO_CONTA_PAI = ?1) "
                                                       "AND (CAST(?2 AS NUMBER) IS NULL OR CODIGO_EMPRESA = ?2)",
                                                       {a.value(0), a.value(1)});
                             return qlonglong(n.toLongLong() > 0 ? 1 : 0);
                         });
}

} // namespace talvo::database
