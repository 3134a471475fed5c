// TALVO.PKG_TALVO: the session's current company and the user's rights on the
// list windows.
//
// The rights functions take no window: they answer from the user's general row of
// TALVO.USUARIO_PERMISSAO, the one whose FORM is '*'. A user without it has every
// right (the functions answer null and the windows read NVL(...,0)).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

oracle::DbFunction right(const char* column)
{
    const std::string sql = std::string("SELECT ") + column + " FROM TALVO.USUARIO_PERMISSAO WHERE USERNAME = USER AND FORM = '*'";
    return [sql](oracle::CallContext& c, const QVariantList&) { return scalar(c.connection, sql); };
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
    registry.addFunction("TALVO.PKG_TALVO.GET_EMPRESA",
                         [](oracle::CallContext& c, const QVariantList&) { return QVariant(qlonglong(c.session.companyCode)); });
    registry.addFunction("TALVO.PKG_TALVO.GET_NO_INSERT", right("NO_INSERT"));
    registry.addFunction("TALVO.PKG_TALVO.GET_NO_UPDATE", right("NO_UPDATE"));
    registry.addFunction("TALVO.PKG_TALVO.GET_NO_DELETE", right("NO_DELETE"));
}

} // namespace talvo::database
