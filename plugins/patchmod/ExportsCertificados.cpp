// The certificate layouts among patchmod's exports: each takes the address of the
// host's certificate window variable.

#include "plugins/patchmod/ExportsCertificados.h"

#include "layouts/certificates2/U_CertificadosGrandes.h"
#include "layouts/certificates2/U_CertificadosMedios.h"
#include "layouts/certificates2/U_CertificadosOstrova.h"
#include "layouts/certificates2/U_CertificadosPequenos.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts::certificados2;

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
    };
}

} // namespace talvo::plugin
