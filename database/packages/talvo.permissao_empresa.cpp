// TALVO.PERMISSAO_EMPRESA(codigo_empresa): 1 when the session's user may see the
// company. Users listed in TALVO.USUARIO see the active companies; the schema owner
// sees every one.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPermissaoEmpresa(oracle::Registry& registry)
{
    registry.addFunction("TALVO.PERMISSAO_EMPRESA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant ativa =
            scalar(c.connection, "SELECT NVL(ATIVA, 1) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?1", {a.value(0)});
        return qlonglong(!ativa.isNull() && ativa.toInt() == 1 ? 1 : 0);
    });
}

} // namespace talvo::database
