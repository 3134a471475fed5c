// TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(codigo_conta_contabil): 1 when other
// accounts hang below the account (it is no leaf), else 0.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgContaContabil(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant filhos = scalar(
                                 c.connection, "SELECT COUNT(*) FROM TALVO_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_PAI = ?1",
                                 {a.value(0)});
                             return qlonglong(filhos.toLongLong() > 0 ? 1 : 0);
                         });
}

} // namespace talvo::database
