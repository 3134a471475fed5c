// The certificate layouts among patchmod's exports: each takes the address of the
// host's certificate window variable.

#include "plugins/patchmod/ExportsCertificados.h"

#include "layouts/certificates2/U_CertificadosGrandes.h"
#include "layouts/certificates2/U_CertificadosMedios.h"
#include "layouts/certificates2/U_CertificadosOstrova.h"
#include "layouts/certificates2/U_CertificadosPequenos.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Ormelo.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoRudessa.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoRudessaPeravel.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Lavrin.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoQuelmar.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoOrvinha.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoPendrix.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoLunardo.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Avulso_Ostrova.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Ostrova.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Monteiva.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Monteiva_Praxedo.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoMonteivaLavrin.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Pedrulha.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_VorlenaNorte.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Zoltara.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Bruvena.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Tremora.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Tremora_Vevovo.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Vorlena.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts::certificados2;
using namespace talvo::layouts::guias2;

TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_monteiva, ImprimeCertificadoSanitarioMonteiva)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_monteiva_praxedo, ImprimeCertificadoSanitarioMonteivaPraxedo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_monteiva_ruvel, ImprimeCertificadoSanitarioMonteivaRuvel)
TALVO_PRINT_EXPORT_A(ex_ImpressaoCertificadoSanitarioMonteivaLavrin, ImprimeCertificadoSanitarioMonteivaLavrin)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_jurevo, ImprimeCertificadoSanitarioJurevo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_vistral, ImprimeCertificadoSanitarioVistral)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_quelmar, ImprimeCertificadoSanitarioQuelmar)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_pendrix, ImprimeCertificadoSanitarioPendrix)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_lunardo, ImprimeCertificadoSanitarioLunardo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_ormelo, ImprimeCertificadoSanitarioOrmelo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_orvinha, ImprimeCertificadoSanitarioOrvinha)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_tremora, ImprimeCertificadoSanitarioTremora)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_tremora_vevovo, ImprimeCertificadoSanitarioTremoraVevovo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_ferraldo, ImprimeCertificadoSanitarioFerraldo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_vorlena, ImprimeCertificadoSanitarioVorlena)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_avulso_ostrova, ImprimeCertificadoSanitarioAvulsoOstrova)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_ostrova, ImprimeCertificadoSanitarioOstrova)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_vorlenanorte, ImprimeCertificadoSanitarioVorlenaNorte)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_ormelo, ImprimeGuiaTransitoOrmelo)
TALVO_PRINT_EXPORT_A(ex_ImpressaoGuiaTransitoRudessa, ImprimeGuiaTransitoRudessa)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_rudessa_peravel, ImprimeGuiaTransitoRudessaPeravel)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_lavrin, ImprimeGuiaTransitoLavrin)
TALVO_PRINT_EXPORT_A(ex_ImpressaoGuiaTransitoQuelmar, ImprimeGuiaTransitoQuelmar)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_orvinha, ImprimeGuiaTransitoOrvinha)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_pendrix, ImprimeGuiaTransitoPendrix)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_lunardo, ImprimeGuiaTransitoLunardo)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_avulso_ostrova, ImprimeGuiaTransitoAvulsoOstrova)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_ostrovabeef, ImprimeGuiaTransitoOstrova)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_monteiva, ImprimeGuiaTransitoMonteiva)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_monteiva_praxedo, ImprimeGuiaTransitoMonteivaPraxedo)
TALVO_PRINT_EXPORT_A(ex_ImpressaoGuiaTransitoMonteivaLavrin, ImprimeGuiaTransitoMonteivaLavrin)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_pedrulha, ImprimeGuiaTransitoPedrulha)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_vorlenanorte, ImprimeGuiaTransitoVorlenaNorte)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_zoltara, ImprimeGuiaTransitoZoltara)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_bruvena, ImprimeGuiaTransitoBruvena)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_tremora, ImprimeGuiaTransitoTremora)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_tremora_vevovo, ImprimeGuiaTransitoTremoraVevovo)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_vorlena, ImprimeGuiaTransitoVorlena)

namespace talvo::plugin {

std::vector<ExportEntry> exportsCertificadosJanela()
{
    return {
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_monteiva, PrintA, ImprimeCertificadoSanitarioMonteiva),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_monteiva_praxedo, PrintA, ImprimeCertificadoSanitarioMonteivaPraxedo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_monteiva_ruvel, PrintA, ImprimeCertificadoSanitarioMonteivaRuvel),
        TALVO_PRINT_ENTRY(ex_ImpressaoCertificadoSanitarioMonteivaLavrin, PrintA, ImprimeCertificadoSanitarioMonteivaLavrin),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_jurevo, PrintA, ImprimeCertificadoSanitarioJurevo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_vistral, PrintA, ImprimeCertificadoSanitarioVistral),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_quelmar, PrintA, ImprimeCertificadoSanitarioQuelmar),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_pendrix, PrintA, ImprimeCertificadoSanitarioPendrix),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_lunardo, PrintA, ImprimeCertificadoSanitarioLunardo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_ormelo, PrintA, ImprimeCertificadoSanitarioOrmelo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_orvinha, PrintA, ImprimeCertificadoSanitarioOrvinha),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_tremora, PrintA, ImprimeCertificadoSanitarioTremora),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_tremora_vevovo, PrintA, ImprimeCertificadoSanitarioTremoraVevovo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_ferraldo, PrintA, ImprimeCertificadoSanitarioFerraldo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_vorlena, PrintA, ImprimeCertificadoSanitarioVorlena),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_avulso_ostrova, PrintA, ImprimeCertificadoSanitarioAvulsoOstrova),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_ostrova, PrintA, ImprimeCertificadoSanitarioOstrova),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_vorlenanorte, PrintA, ImprimeCertificadoSanitarioVorlenaNorte),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_ormelo, PrintA, ImprimeGuiaTransitoOrmelo),
        TALVO_PRINT_ENTRY(ex_ImpressaoGuiaTransitoRudessa, PrintA, ImprimeGuiaTransitoRudessa),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_rudessa_peravel, PrintA, ImprimeGuiaTransitoRudessaPeravel),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_lavrin, PrintA, ImprimeGuiaTransitoLavrin),
        TALVO_PRINT_ENTRY(ex_ImpressaoGuiaTransitoQuelmar, PrintA, ImprimeGuiaTransitoQuelmar),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_orvinha, PrintA, ImprimeGuiaTransitoOrvinha),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_pendrix, PrintA, ImprimeGuiaTransitoPendrix),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_lunardo, PrintA, ImprimeGuiaTransitoLunardo),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_avulso_ostrova, PrintA, ImprimeGuiaTransitoAvulsoOstrova),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_ostrovabeef, PrintA, ImprimeGuiaTransitoOstrova),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_monteiva, PrintA, ImprimeGuiaTransitoMonteiva),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_monteiva_praxedo, PrintA, ImprimeGuiaTransitoMonteivaPraxedo),
        TALVO_PRINT_ENTRY(ex_ImpressaoGuiaTransitoMonteivaLavrin, PrintA, ImprimeGuiaTransitoMonteivaLavrin),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_pedrulha, PrintA, ImprimeGuiaTransitoPedrulha),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_vorlenanorte, PrintA, ImprimeGuiaTransitoVorlenaNorte),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_zoltara, PrintA, ImprimeGuiaTransitoZoltara),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_bruvena, PrintA, ImprimeGuiaTransitoBruvena),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_tremora, PrintA, ImprimeGuiaTransitoTremora),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_tremora_vevovo, PrintA, ImprimeGuiaTransitoTremoraVevovo),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_vorlena, PrintA, ImprimeGuiaTransitoVorlena),
    };
}

} // namespace talvo::plugin
