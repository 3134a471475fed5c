// The return-invoice layouts: kind B, the return-notes window and its print component.

#include "plugins/patchmod_2/LayoutExports.h"

#include "layouts/return/U_ImpressaoNotaDevolucaoDunavel.h"
#include "layouts/return/U_ImpressaoNotaDevolucaoZoltaraNovo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Ferraldo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Lisbarro.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_VorlenaNorte.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Zoltara.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Casteno.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Continuo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Morvale.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Praxedo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Ruvel.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Tremora.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_TremoraDuo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Brandoa.h"
#include "layouts/return/U_ImpressaoNotaDevolucaoPintavo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Ormelo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Quebral.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Salviras.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Caldessa.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts;

TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_zoltara, ImprimeNotaDevolucaoZoltara)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaDevolucaoZoltaraNovo, ImprimeNotaDevolucaoZoltaraNovo)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaDevolucaoDunavel, ImprimeNotaDevolucaoDunavel)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_vorlenanorte, ImprimeNotaDevolucaoVorlenaNorte)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_lisbarro, ImprimeNotaDevolucaoLisbarro)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_ferraldo, ImprimeNotaDevolucaoFerraldo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_monteiva_morvale, ImprimeNotaDevolucaoMonteivaMorvale)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_monteiva_cesteno, ImprimeNotaDevolucaoMonteivaCasteno)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_monteiva_continuo, ImprimeNotaDevolucaoMonteivaContinuo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_monteiva, ImprimeNotaDevolucaoMonteiva)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_monteiva_praxedo, ImprimeNotaDevolucaoMonteivaPraxedo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_monteiva_ruvel, ImprimeNotaDevolucaoMonteivaRuvel)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_tremora, ImprimeNotaDevolucaoTremora)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_tremoraduo, ImprimeNotaDevolucaoTremoraDuo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_brandoa, ImprimeNotaDevolucaoBrandoa)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaDevolucaoPintavo, ImprimeNotaDevolucaoPintavo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_ormelo, ImprimeNotaDevolucaoOrmelo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_quebral, ImprimeNotaDevolucaoQuebral)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_salviras, ImprimeNotaDevolucaoSalviras)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_devolucao_caldessa, ImprimeNotaDevolucaoCaldessa)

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
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_monteiva_morvale, PrintB, ImprimeNotaDevolucaoMonteivaMorvale),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_monteiva_cesteno, PrintB, ImprimeNotaDevolucaoMonteivaCasteno),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_monteiva_continuo, PrintB, ImprimeNotaDevolucaoMonteivaContinuo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_monteiva, PrintB, ImprimeNotaDevolucaoMonteiva),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_monteiva_praxedo, PrintB, ImprimeNotaDevolucaoMonteivaPraxedo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_monteiva_ruvel, PrintB, ImprimeNotaDevolucaoMonteivaRuvel),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_tremora, PrintB, ImprimeNotaDevolucaoTremora),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_tremoraduo, PrintB, ImprimeNotaDevolucaoTremoraDuo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_brandoa, PrintB, ImprimeNotaDevolucaoBrandoa),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaDevolucaoPintavo, PrintB, ImprimeNotaDevolucaoPintavo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_ormelo, PrintB, ImprimeNotaDevolucaoOrmelo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_quebral, PrintB, ImprimeNotaDevolucaoQuebral),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_salviras, PrintB, ImprimeNotaDevolucaoSalviras),
        TALVO_PRINT_ENTRY(ex_impressao_nota_devolucao_caldessa, PrintB, ImprimeNotaDevolucaoCaldessa),
    };
}

} // namespace talvo::plugin
