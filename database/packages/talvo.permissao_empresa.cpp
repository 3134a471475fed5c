// TALVO.PERMISSAO_EMPRESA(codigo_empresa): 1 when the session's user may work with the
// company, else 0. The companies a user may use are those of TALVO.EMPRESAS_PERMITIDAS
// (the user's rows of TALVO.USUARIO_EMPRESA; a user without rows may use every company).

#include "database/packages/CallMemo.h"
#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPermissaoEmpresa(oracle::Registry& registry)
{
    registry.addFunction("TALVO.PERMISSAO_EMPRESA", [](oracle::CallContext& c, const QVariantList& args) -> QVariant {
        const QVariant company = args.value(0);
        if (company.isNull())
            return qlonglong(0);
        // A list asks it on every row, for the few companies its titles belong to; the
        // answer depends on the session's user.
        thread_local CallMemo<QVariant> permissoes;
        return permissoes.get(c.connection, {company, c.session.user}, [&] {
            const QVariant found = scalar(c.connection,
                                          "SELECT COUNT(*) FROM TALVO.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = ?1",
                                          {company});
            return QVariant(qlonglong(found.toLongLong() > 0 ? 1 : 0));
        });
    });
    registry.setParameterNames("TALVO.PERMISSAO_EMPRESA", {"P_CODIGO_EMPRESA"});
}

} // namespace talvo::database
