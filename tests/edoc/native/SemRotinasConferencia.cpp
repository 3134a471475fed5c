// The preview tests run no print routine of a library: the export table is empty.

#include "platform/plugin/ExportTable.h"

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable nenhuma({});
    return nenhuma;
}

} // namespace talvo::plugin
