// The layout tests call the layouts' procedures themselves: no export table.

#include "platform/plugin/ExportTable.h"

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable nenhuma({});
    return nenhuma;
}

} // namespace talvo::plugin
