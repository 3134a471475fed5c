// The export table of patchmod_2: every entry point the host (or a configured
// print routine name) can reach. Nothing else of the library is exported.

#include "frame/U_Biblioteca.h"
#include "plugins/common/ExportMacros.h"

using namespace talvo;

TALVO_EXPORT void DBSync(void*, void* hostSession, void*)
{
    ui::guarded([&] { frame::DBSync(hostSession); });
}

TALVO_EXPORT void LibExit()
{
    ui::guarded([] { frame::LibExit(); });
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
