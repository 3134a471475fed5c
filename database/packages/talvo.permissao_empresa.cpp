// TALVO.PERMISSAO_EMPRESA(empresa): 1 when the session's user may work with the
// company (it is among TALVO.EMPRESAS_PERMITIDAS), else 0.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPermissaoEmpresa(oracle::Registry& registry)
{
    registry.addFunction("TALVO.PERMISSAO_EMPRESA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant n = scalar(c.connection,
                                  "SELECT COUNT(*) FROM TALVO.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = ?1", {a.value(0)});
        return qlonglong(n.toLongLong() > 0 ? 1 : 0);
    });
}

} // namespace talvo::database
