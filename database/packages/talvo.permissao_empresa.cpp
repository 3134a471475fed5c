// TALVO.PERMISSAO_EMPRESA(codigo_empresa): 1 when the session's user may work with the
// company, else 0. Every user may work with the active companies of the installation.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPermissaoEmpresa(oracle::Registry& registry)
{
    registry.addFunction("TALVO.PERMISSAO_EMPRESA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant ativa = scalar(c.connection,
                                      "SELECT NVL(ATIVA, 1) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?1", {a.value(0)});
        return qlonglong(!ativa.isNull() && ativa.toLongLong() == 1 ? 1 : 0);
    });
}

} // namespace talvo::database
