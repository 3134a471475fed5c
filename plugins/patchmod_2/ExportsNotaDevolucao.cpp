// The return-invoice layouts: kind B, the return-notes window and its print component.

#include "plugins/patchmod_2/LayoutExports.h"

#include "layouts/return/U_ImpressaoNotaDevolucaoDunavel.h"
#include "layouts/return/U_ImpressaoNotaDevolucaoZoltaraNovo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Ferraldo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Lisbarro.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_VorlenaNorte.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Zoltara.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts;

TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_zoltara, ImprimeNotaDevolucaoZoltara)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaDevolucaoZoltaraNovo, ImprimeNotaDevolucaoZoltaraNovo)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaDevolucaoDunavel, ImprimeNotaDevolucaoDunavel)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_vorlenanorte, ImprimeNotaDevolucaoVorlenaNorte)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_lisbarro, ImprimeNotaDevolucaoLisbarro)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_ferraldo, ImprimeNotaDevolucaoFerraldo)

namespace talvo::plugin {

std::vector<ExportEntry> entradasNotaDevolucao()
{
    return {
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_zoltara, PrintB, ImprimeNotaDevolucaoZoltara),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaDevolucaoZoltaraNovo, PrintB, ImprimeNotaDevolucaoZoltaraNovo),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaDevolucaoDunavel, PrintB, ImprimeNotaDevolucaoDunavel),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_vorlenanorte, PrintB, ImprimeNotaDevolucaoVorlenaNorte),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_lisbarro, PrintB, ImprimeNotaDevolucaoLisbarro),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_ferraldo, PrintB, ImprimeNotaDevolucaoFerraldo),
    };
}

} // namespace talvo::plugin
