// The outgoing-invoice layouts: kind A, the address of the invoiced-notes window's
// variable; the stand-alone service invoice, kind B.

#include "plugins/patchmod_2/LayoutExports.h"

#include "layouts/outgoing/U_NotaSaidaDunavel.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts;

TALVO_PRINT_EXPORT_A(ex_ImpressaoNotaSaidaDunavel, ImprimeNotaSaidaDunavel)

namespace talvo::plugin {

std::vector<ExportEntry> entradasNotaSaida()
{
    return {
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaSaidaDunavel, PrintA, ImprimeNotaSaidaDunavel),
    };
}

} // namespace talvo::plugin
