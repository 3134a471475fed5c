// The sanitary-certificate layouts among patchmod_2's exports: each takes the address
// of the print-parameter window's variable.

#include "plugins/patchmod_2/ExportsCertificados.h"

#include "layouts/certificates/U_ImpressaoCertificadoAvulsoQuelmar.h"
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Monteiva.h"
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Vorlena.h"
#include "layouts/certificates/U_Impressao_Certificado_Guia_Familia.h"
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Tremora.h"
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Vorlena.h"
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoQuelmar.h"
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoTambora.h"
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoTambora.h"
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoPendrix.h"
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoPendrix.h"
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoLunardo.h"
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoLunardo.h"
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoOrvinha.h"
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoOrvinha.h"
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Ormelo.h"
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Bruvena.h"
#include "layouts/certificates/U_impressaoGuiaTransitoAvulsoRudessa.h"
#include "layouts/certificates/U_impressaoGuiaTransitoAvulsoRudessaPeravel.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts::certificates;

TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_monteiva, ImprimeCertificadoAvulsoMonteiva)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_monteiva_praxedo, ImprimeCertificadoAvulsoMonteivaPraxedo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_monteiva_ruvel, ImprimeCertificadoAvulsoMonteivaRuvel)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_vorlena, ImprimeCertificadoAvulsoVorlena)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_vorlenanorte, ImprimeCertificadoAvulsoVorlenaNorte)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_ostrova, ImprimeCertificadoAvulsoOstrova)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_quelmar, ImprimeCertificadoAvulsoQuelmar)
TALVO_PRINT_EXPORT_A(ex_ImpressaoCertificadoSanitarioMonteivaLavrin, ImprimeCertificadoAvulsoMonteivaLavrin)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_jurevo, ImprimeCertificadoAvulsoJurevo)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_pedrulha, ImprimeGuiaTransitoAvulsoPedrulha)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_monteiva, ImprimeGuiaTransitoAvulsoMonteiva)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_monteiva_praxedo, ImprimeGuiaTransitoAvulsoMonteivaPraxedo)
TALVO_PRINT_EXPORT_A(ex_ImpressaoGuiaTransitoMonteivaLavrin, ImprimeGuiaTransitoAvulsoMonteivaLavrin)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_lavrin, ImprimeGuiaTransitoAvulsoLavrin)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_tremora, ImprimeCertificadoAvulsoTremora)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_ferraldo, ImprimeCertificadoAvulsoFerraldo)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_vorlena, ImprimeGuiaTransitoAvulsoVorlena)
TALVO_PRINT_EXPORT_A(ex_ImpressaoGuiaTransitoQuelmar, ImprimeGuiaTransitoAvulsoQuelmar)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_tambora, ImprimeCertificadoAvulsoTambora)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_tambora, ImprimeGuiaTransitoAvulsoTambora)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_avulso_pendrix, ImprimeCertificadoAvulsoPendrix)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_avulso_pendrix, ImprimeGuiaTransitoAvulsoPendrix)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_lunardo, ImprimeCertificadoAvulsoLunardo)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_lunardo, ImprimeGuiaTransitoAvulsoLunardo)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_orvinha, ImprimeCertificadoAvulsoOrvinha)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_orvinha, ImprimeGuiaTransitoAvulsoOrvinha)
TALVO_PRINT_EXPORT_A(ex_impressao_certificado_sanitario_ormelo, ImprimeCertificadoAvulsoOrmelo)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_bruvena, ImprimeGuiaTransitoAvulsoBruvena)
TALVO_PRINT_EXPORT_A(ex_impressaoGuiaTransitoRudessa, ImprimeGuiaTransitoAvulsoRudessa)
TALVO_PRINT_EXPORT_A(ex_impressao_guia_transito_rudessa_peravel, ImprimeGuiaTransitoAvulsoRudessaPeravel)

namespace talvo::plugin {

std::vector<ExportEntry> exportsCertificados()
{
    return {
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_monteiva, PrintA, ImprimeCertificadoAvulsoMonteiva),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_monteiva_praxedo, PrintA, ImprimeCertificadoAvulsoMonteivaPraxedo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_monteiva_ruvel, PrintA, ImprimeCertificadoAvulsoMonteivaRuvel),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_vorlena, PrintA, ImprimeCertificadoAvulsoVorlena),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_vorlenanorte, PrintA, ImprimeCertificadoAvulsoVorlenaNorte),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_ostrova, PrintA, ImprimeCertificadoAvulsoOstrova),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_quelmar, PrintA, ImprimeCertificadoAvulsoQuelmar),
        TALVO_PRINT_ENTRY(ex_ImpressaoCertificadoSanitarioMonteivaLavrin, PrintA, ImprimeCertificadoAvulsoMonteivaLavrin),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_jurevo, PrintA, ImprimeCertificadoAvulsoJurevo),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_pedrulha, PrintA, ImprimeGuiaTransitoAvulsoPedrulha),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_monteiva, PrintA, ImprimeGuiaTransitoAvulsoMonteiva),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_monteiva_praxedo, PrintA, ImprimeGuiaTransitoAvulsoMonteivaPraxedo),
        TALVO_PRINT_ENTRY(ex_ImpressaoGuiaTransitoMonteivaLavrin, PrintA, ImprimeGuiaTransitoAvulsoMonteivaLavrin),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_lavrin, PrintA, ImprimeGuiaTransitoAvulsoLavrin),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_tremora, PrintA, ImprimeCertificadoAvulsoTremora),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_ferraldo, PrintA, ImprimeCertificadoAvulsoFerraldo),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_vorlena, PrintA, ImprimeGuiaTransitoAvulsoVorlena),
        TALVO_PRINT_ENTRY(ex_ImpressaoGuiaTransitoQuelmar, PrintA, ImprimeGuiaTransitoAvulsoQuelmar),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_tambora, PrintA, ImprimeCertificadoAvulsoTambora),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_tambora, PrintA, ImprimeGuiaTransitoAvulsoTambora),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_avulso_pendrix, PrintA, ImprimeCertificadoAvulsoPendrix),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_avulso_pendrix, PrintA, ImprimeGuiaTransitoAvulsoPendrix),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_lunardo, PrintA, ImprimeCertificadoAvulsoLunardo),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_lunardo, PrintA, ImprimeGuiaTransitoAvulsoLunardo),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_orvinha, PrintA, ImprimeCertificadoAvulsoOrvinha),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_orvinha, PrintA, ImprimeGuiaTransitoAvulsoOrvinha),
        TALVO_PRINT_ENTRY(ex_impressao_certificado_sanitario_ormelo, PrintA, ImprimeCertificadoAvulsoOrmelo),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_bruvena, PrintA, ImprimeGuiaTransitoAvulsoBruvena),
        TALVO_PRINT_ENTRY(ex_impressaoGuiaTransitoRudessa, PrintA, ImprimeGuiaTransitoAvulsoRudessa),
        TALVO_PRINT_ENTRY(ex_impressao_guia_transito_rudessa_peravel, PrintA, ImprimeGuiaTransitoAvulsoRudessaPeravel),
    };
}

} // namespace talvo::plugin
