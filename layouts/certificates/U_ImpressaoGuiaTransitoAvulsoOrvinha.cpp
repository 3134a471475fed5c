/*
 * Hands the form, the guide's page figures and the Orvinha guide's own lower block to
 * totais::imprime, which is shared with the Orvinha certificate.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoOrvinha.h"

#include "layouts/certificates/CertificadoGuiaTotais.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

const totais::Membro kMembro{15, 22, {7, 93, 113, 130}, 120, 120, 0, 0, 0, 0, 150, 7, true, true, 0};

} // namespace

void ImprimeGuiaTransitoAvulsoOrvinha(void* formVariable)
{
    totais::imprime(formaCertificado(formVariable), kMembro, ImprimeTotaisGuiaTransitoOrvinha);
}

} // namespace talvo::layouts::certificates
