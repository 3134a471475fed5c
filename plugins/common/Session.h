#pragma once
// The host's session handle as the plug-in received it in DBSync.

namespace talvo::plugin {

void setHostSession(void* handle);
void* hostSession();

} // namespace talvo::plugin
