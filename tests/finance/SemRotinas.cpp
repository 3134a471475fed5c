// The slip generation tests run no bank's print routine: the library's export table
// is empty.

#include "platform/plugin/ExportTable.h"

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable nenhuma({});
    return nenhuma;
}

} // namespace talvo::plugin
