// The trade bills: kind A, the address of the invoiced-notes window's variable.

#include "plugins/patchmod_2/LayoutExports.h"

#include "layouts/tradebill/U_Impressao_Duplicata_Bermuno.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Ormelo.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Ostrova.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Quebral.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Zoltara.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts;

TALVO_PRINT_EXPORT_A(ex_impressao_duplicata_ostrova, ImprimeDuplicataOstrova)
TALVO_PRINT_EXPORT_A(ex_impressao_duplicata_ormelo, ImprimeDuplicataOrmelo)
TALVO_PRINT_EXPORT_A(ex_impressao_duplicata_bermuno, ImprimeDuplicataBermuno)
TALVO_PRINT_EXPORT_A(ex_impressao_duplicata_zoltara, ImprimeDuplicataZoltara)
TALVO_PRINT_EXPORT_A(ex_impressao_duplicata_quebral, ImprimeDuplicataQuebral)

namespace talvo::plugin {

std::vector<ExportEntry> entradasDuplicatas()
{
    return {
        TALVO_PRINT_ENTRY(ex_impressao_duplicata_ostrova, PrintA, ImprimeDuplicataOstrova),
        TALVO_PRINT_ENTRY(ex_impressao_duplicata_ormelo, PrintA, ImprimeDuplicataOrmelo),
        TALVO_PRINT_ENTRY(ex_impressao_duplicata_bermuno, PrintA, ImprimeDuplicataBermuno),
        TALVO_PRINT_ENTRY(ex_impressao_duplicata_zoltara, PrintA, ImprimeDuplicataZoltara),
        TALVO_PRINT_ENTRY(ex_impressao_duplicata_quebral, PrintA, ImprimeDuplicataQuebral),
    };
}

} // namespace talvo::plugin
