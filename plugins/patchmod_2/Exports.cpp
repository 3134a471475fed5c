// The export table of patchmod_2: every entry point the host (or a configured
// print routine name) can reach. Nothing else of the library is exported.

#include "plugins/common/ExportMacros.h"
#include "plugins/common/Session.h"

using namespace talvo;

TALVO_EXPORT void DBSync(void*, void* hostSession, void*)
{
    ui::guarded([&] { plugin::setHostSession(hostSession); });
}

TALVO_EXPORT void LibExit()
{
    ui::guarded([] { plugin::setHostSession(nullptr); });
}

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable table({
        {"DBSync", ExportKind::Session, reinterpret_cast<void*>(&DBSync)},
        {"LibExit", ExportKind::Exit, reinterpret_cast<void*>(&LibExit)},
    });
    return table;
}

} // namespace talvo::plugin
