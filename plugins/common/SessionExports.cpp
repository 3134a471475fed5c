// The entry points both plug-ins share: the session hand-over and the tear-down.

#include "frame_windows/U_Biblioteca.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo;

TALVO_EXPORT void DBSync(void*, void* hostSession, void*)
{
    ui::guarded(ui::ownLibrary(), [&] { frame::DBSync(hostSession); });
}

TALVO_EXPORT void LibExit()
{
    ui::guarded(ui::ownLibrary(), [] { frame::LibExit(); });
}
