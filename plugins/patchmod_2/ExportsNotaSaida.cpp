// The outgoing-invoice layouts: kind A, the address of the invoiced-notes window's
// variable; the stand-alone invoices, kind B.

#include "plugins/patchmod_2/LayoutExports.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Brandoa.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Zoltara.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Caldessa.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Ferraldo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Lisbarro.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Tremora.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_TremoraDuo.h"
#include "layouts/outgoing/U_ImpressaoNotaSaidaPintavo.h"
#include "layouts/outgoing/U_NotaSaidaDunavel.h"
#include "layouts/outgoing/U_NotaSaidaVorlena.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Casteno.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Morvale.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Continuo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Praxedo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Ruvel.h"
#include "layouts/standalone/U_ImpressaoNotaSaidaAvulsaServicoCalvesa.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaDunavel.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ostrova.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Gelvari.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Brandoa.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pluvessa.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vorlena.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_VorlenaNorte.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaCalvesaTirolim.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Continuo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Praxedo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Ruvel.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Tremora.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_TremoraDuo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Bermuno.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Ormelo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Vistral.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Salvira.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Quebral.h"
#include "platform/plugin/ExportMacros.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Zoltara.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaZoltaraNovo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Lisbarro.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaPintavo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vistral.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ferraldo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Caldessa.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Salvira.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Tintrava.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ormelo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Quebral.h"

using namespace talvo::layouts;

TALVO_PRINT_EXPORT_A(ex_ImpressaoNotaSaidaDunavel, ImprimeNotaSaidaDunavel)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_vorlena, ImprimeNotaSaidaVorlena)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_vorlenanorte, ImprimeNotaSaidaVorlenaNorte)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_brandoa, ImprimeNotaSaidaBrandoa)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_zoltara, ImprimeNotaSaidaZoltara)
TALVO_PRINT_EXPORT_A(ex_ImpressaoNotaSaidaZoltaraNovo, ImprimeNotaSaidaZoltaraNovo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_saida_avulsa_servico_Calvesa, ImprimeNotaSaidaAvulsaServicoCalvesa)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_monteiva_morvale, ImprimeNotaSaidaMonteivaMorvale)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_monteiva_casteno, ImprimeNotaSaidaMonteivaCasteno)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_monteiva, ImprimeNotaSaidaMonteiva)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_monteiva, ImprimeNotaAvulsaMonteiva)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_monteiva_morvale, ImprimeNotaAvulsaMonteivaMorvale)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_monteiva_casteno, ImprimeNotaAvulsaMonteivaCasteno)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaAvulsaDunavel, ImprimeNotaAvulsaDunavel)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_monteiva_continuo, ImprimeNotaAvulsaMonteivaContinuo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_monteiva_praxedo, ImprimeNotaAvulsaMonteivaPraxedo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_monteiva_ruvel, ImprimeNotaAvulsaMonteivaRuvel)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaAvulsaCalvesaTirolim, ImprimeNotaAvulsaCalvesaTirolim)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_tremora, ImprimeNotaAvulsaTremora)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_tremoraduo, ImprimeNotaAvulsaTremoraDuo)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_monteiva_continuo, ImprimeNotaSaidaMonteivaContinuo)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_praxedo, ImprimeNotaSaidaMonteivaPraxedo)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_monteiva_ruvel, ImprimeNotaSaidaMonteivaRuvel)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_caldessa, ImprimeNotaSaidaCaldessa)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_lisbarro, ImprimeNotaSaidaLisbarro)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_tremora, ImprimeNotaSaidaTremora)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_tremoraduo, ImprimeNotaSaidaTremoraDuo)
TALVO_PRINT_EXPORT_A(ex_ImpressaoNotaSaidaPintavo, ImprimeNotaSaidaPintavo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_vorlena, ImprimeNotaAvulsaVorlena)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_vorlenanorte, ImprimeNotaAvulsaVorlenaNorte)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_ostrova, ImprimeNotaAvulsaOstrova)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_gelvari, ImprimeNotaAvulsaGelvari)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_brandoa, ImprimeNotaAvulsaBrandoa)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_pluvessa, ImprimeNotaAvulsaPluvessa)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_bermuno, ImprimeNotaSaidaBermuno)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_ormelo, ImprimeNotaSaidaOrmelo)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_vistral, ImprimeNotaSaidaVistral)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_salvira, ImprimeNotaSaidaSalvira)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_quebral, ImprimeNotaSaidaQuebral)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_zoltara, ImprimeNotaAvulsaZoltara)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaAvulsaZoltaraNovo, ImprimeNotaAvulsaZoltaraNovo)
TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_ferraldo, ImprimeNotaSaidaFerraldo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_lisbarro, ImprimeNotaAvulsaLisbarro)
TALVO_PRINT_EXPORT_B(ex_ImpressaoNotaAvulsaPintavo, ImprimeNotaAvulsaPintavo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_vistral, ImprimeNotaAvulsaVistral)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_ferraldo, ImprimeNotaAvulsaFerraldo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_caldessa, ImprimeNotaAvulsaCaldessa)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_salvira, ImprimeNotaAvulsaSalvira)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_tintrava, ImprimeNotaAvulsaTintrava)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_ormelo, ImprimeNotaAvulsaOrmelo)
TALVO_PRINT_EXPORT_B(ex_impressao_nota_avulsa_quebral, ImprimeNotaAvulsaQuebral)

namespace talvo::plugin {

std::vector<ExportEntry> entradasNotaSaida()
{
    return {
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaSaidaDunavel, PrintA, ImprimeNotaSaidaDunavel),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_vorlena, PrintA, ImprimeNotaSaidaVorlena),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_vorlenanorte, PrintA, ImprimeNotaSaidaVorlenaNorte),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_brandoa, PrintA, ImprimeNotaSaidaBrandoa),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_zoltara, PrintA, ImprimeNotaSaidaZoltara),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaSaidaZoltaraNovo, PrintA, ImprimeNotaSaidaZoltaraNovo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_avulsa_servico_Calvesa, PrintB, ImprimeNotaSaidaAvulsaServicoCalvesa),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_monteiva_morvale, PrintA, ImprimeNotaSaidaMonteivaMorvale),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_monteiva_casteno, PrintA, ImprimeNotaSaidaMonteivaCasteno),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_monteiva, PrintA, ImprimeNotaSaidaMonteiva),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_monteiva, PrintB, ImprimeNotaAvulsaMonteiva),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_monteiva_morvale, PrintB, ImprimeNotaAvulsaMonteivaMorvale),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_monteiva_casteno, PrintB, ImprimeNotaAvulsaMonteivaCasteno),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaAvulsaDunavel, PrintB, ImprimeNotaAvulsaDunavel),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_monteiva_continuo, PrintB, ImprimeNotaAvulsaMonteivaContinuo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_monteiva_praxedo, PrintB, ImprimeNotaAvulsaMonteivaPraxedo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_monteiva_ruvel, PrintB, ImprimeNotaAvulsaMonteivaRuvel),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaAvulsaCalvesaTirolim, PrintB, ImprimeNotaAvulsaCalvesaTirolim),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_tremora, PrintB, ImprimeNotaAvulsaTremora),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_tremoraduo, PrintB, ImprimeNotaAvulsaTremoraDuo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_monteiva_continuo, PrintA, ImprimeNotaSaidaMonteivaContinuo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_praxedo, PrintA, ImprimeNotaSaidaMonteivaPraxedo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_monteiva_ruvel, PrintA, ImprimeNotaSaidaMonteivaRuvel),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_caldessa, PrintA, ImprimeNotaSaidaCaldessa),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_lisbarro, PrintA, ImprimeNotaSaidaLisbarro),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_tremora, PrintA, ImprimeNotaSaidaTremora),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_tremoraduo, PrintA, ImprimeNotaSaidaTremoraDuo),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaSaidaPintavo, PrintA, ImprimeNotaSaidaPintavo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_vorlena, PrintB, ImprimeNotaAvulsaVorlena),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_vorlenanorte, PrintB, ImprimeNotaAvulsaVorlenaNorte),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_ostrova, PrintB, ImprimeNotaAvulsaOstrova),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_gelvari, PrintB, ImprimeNotaAvulsaGelvari),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_brandoa, PrintB, ImprimeNotaAvulsaBrandoa),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_pluvessa, PrintB, ImprimeNotaAvulsaPluvessa),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_bermuno, PrintA, ImprimeNotaSaidaBermuno),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_ormelo, PrintA, ImprimeNotaSaidaOrmelo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_vistral, PrintA, ImprimeNotaSaidaVistral),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_salvira, PrintA, ImprimeNotaSaidaSalvira),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_quebral, PrintA, ImprimeNotaSaidaQuebral),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_zoltara, PrintB, ImprimeNotaAvulsaZoltara),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaAvulsaZoltaraNovo, PrintB, ImprimeNotaAvulsaZoltaraNovo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_saida_ferraldo, PrintA, ImprimeNotaSaidaFerraldo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_lisbarro, PrintB, ImprimeNotaAvulsaLisbarro),
        TALVO_PRINT_ENTRY(ex_ImpressaoNotaAvulsaPintavo, PrintB, ImprimeNotaAvulsaPintavo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_vistral, PrintB, ImprimeNotaAvulsaVistral),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_ferraldo, PrintB, ImprimeNotaAvulsaFerraldo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_caldessa, PrintB, ImprimeNotaAvulsaCaldessa),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_salvira, PrintB, ImprimeNotaAvulsaSalvira),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_tintrava, PrintB, ImprimeNotaAvulsaTintrava),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_ormelo, PrintB, ImprimeNotaAvulsaOrmelo),
        TALVO_PRINT_ENTRY(ex_impressao_nota_avulsa_quebral, PrintB, ImprimeNotaAvulsaQuebral),
    };
}

} // namespace talvo::plugin
