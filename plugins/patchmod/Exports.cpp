// The export table of patchmod: every entry point the host (or a configured
// print routine name) can reach. Nothing else of the library is exported.

#include "platform/plugin/ExportMacros.h"

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable table({
        TALVO_SESSION_ENTRIES,
    });
    return table;
}

} // namespace talvo::plugin
