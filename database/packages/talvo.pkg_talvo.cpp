// TALVO.PKG_TALVO: the session's current company and user, and the user's rights on
// the list windows.
//
// The rights functions answer for the session's user from TALVO.USUARIO_PERMISSAO:
// without an argument (as the list windows call them) from the user's general row,
// the one whose FORM is '*'; given a window name, from that window's row, or the
// general row when the window has none. A user without a row has every right (the
// functions answer null and the windows read NVL(...,0)).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

oracle::DbFunction right(const char* column)
{
    // the window's own row first, then the general one
    const std::string sql = std::string("SELECT ") + column + " FROM TALVO.USUARIO_PERMISSAO WHERE USERNAME = USER "
        "AND FORM IN (?1, '*') ORDER BY CASE FORM WHEN '*' THEN 1 ELSE 0 END";
    return [sql](oracle::CallContext& c, const QVariantList& args) {
        const QVariant form = args.value(0);
        return scalar(c.connection, sql, {form.isNull() ? QVariant(QStringLiteral("*")) : form});
    };
}

} // namespace

void registerPkgTalvo(oracle::Registry& registry)
{
    registry.addProcedure("TALVO.PKG_TALVO.SET_EMPRESA", [](oracle::CallContext& c, QVariantList& args) {
        const QVariant code = args.value(0);
        if (code.isNull())
            throw oracle::makeError(20001, "PKG_TALVO.SET_EMPRESA: empresa não informada");
        c.session.companyCode = int(code.toDouble());
    });
    // The user the packages record in their logs and rows for this session; the
    // windows set it to USER before the cancelling routines run.
    // The user the session acts for (audit columns); a call without one is refused.
    registry.addProcedure("TALVO.PKG_TALVO.SET_USUARIO", [](oracle::CallContext& c, QVariantList& args) {
        const QVariant user = args.value(0);
        if (user.isNull() || user.toString().trimmed().isEmpty())
            throw oracle::makeError(20001, "PKG_TALVO.SET_USUARIO: usuário não informado");
        c.session.applicationUser = user.toString().trimmed().toUpper();
    });
    registry.addFunction("TALVO.PKG_TALVO.GET_EMPRESA",
                         [](oracle::CallContext& c, const QVariantList&) { return QVariant(qlonglong(c.session.companyCode)); });
    registry.addFunction("TALVO.PKG_TALVO.GET_NO_INSERT", right("NO_INSERT"));
    registry.addFunction("TALVO.PKG_TALVO.GET_NO_UPDATE", right("NO_UPDATE"));
    registry.addFunction("TALVO.PKG_TALVO.GET_NO_DELETE", right("NO_DELETE"));
}

} // namespace talvo::database
