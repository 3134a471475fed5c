/*
 * Holds the one shared HostContexts object, created on first call.
 */
#include "platform/plugin/HostContexts.h"

namespace talvo::plugin {

HostContexts& hostContexts()
{
    static HostContexts contexts;
    return contexts;
}

} // namespace talvo::plugin
