// The entry points both plug-ins share: the session hand-over and the tear-down.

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
