// TALVO.PKG_RPL: the session's replication mode. A change that crosses the local
// database and the master one (through the link MASTER) runs between
// ENABLE_REPLICATION_MODE and DISABLE_REPLICATION_MODE on each side, so that the
// replication between the two does not carry it back; called through a link, the
// procedures set the flag of that side's session.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgRpl(oracle::Registry& registry)
{
    registry.addProcedure("TALVO.PKG_RPL.ENABLE_REPLICATION_MODE",
                          [](oracle::CallContext& c, QVariantList&) { c.session.replicationMode = true; });
    registry.addProcedure("TALVO.PKG_RPL.DISABLE_REPLICATION_MODE",
                          [](oracle::CallContext& c, QVariantList&) { c.session.replicationMode = false; });
}

} // namespace talvo::database
