#include "plugins/common/Session.h"

namespace talvo::plugin {

namespace {
void* g_hostSession = nullptr;
}

void setHostSession(void* handle) { g_hostSession = handle; }
void* hostSession() { return g_hostSession; }

} // namespace talvo::plugin
