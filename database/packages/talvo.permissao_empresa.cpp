// TALVO.PERMISSAO_EMPRESA(empresa): 1 when the session's user may work with the
// company, else 0. A user listed in TALVO.USUARIO_EMPRESA may work with the companies
// listed there; a user without rows with every active company.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPermissaoEmpresa(oracle::Registry& registry)
{
    registry.addFunction("TALVO.PERMISSAO_EMPRESA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant empresa = a.value(0);
        if (empresa.isNull())
            return qlonglong(0);
        const QString usuario = c.session.user.toUpper();
        const qlonglong linhas =
            scalar(c.connection, "SELECT COUNT(*) FROM TALVO.USUARIO_EMPRESA WHERE UPPER(USERNAME) = ?1", {usuario})
                .toLongLong();
        const char* sql = linhas > 0 ? "SELECT COUNT(*) FROM TALVO.USUARIO_EMPRESA WHERE UPPER(USERNAME) = ?2 "
                                       "AND CODIGO_EMPRESA = ?1"
                                     : "SELECT COUNT(*) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?1 "
                                       "AND NVL(ATIVA, 1) <> 0";
        const QVariantList binds = linhas > 0 ? QVariantList{empresa, usuario} : QVariantList{empresa};
        return qlonglong(scalar(c.connection, sql, binds).toLongLong() > 0 ? 1 : 0);
    });
}

} // namespace talvo::database
