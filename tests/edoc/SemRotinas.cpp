// The document window tests print nothing through the export table: an empty one.

#include "platform/plugin/ExportTable.h"

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable nenhuma({});
    return nenhuma;
}

} // namespace talvo::plugin
