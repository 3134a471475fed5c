/*
 * Passes the form, one table of page figures and the Orvinha certificate's lower block to
 * totais::imprime; no printing step is written out here.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoOrvinha.h"

#include "layouts/certificates/CertificadoGuiaTotais.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

const totais::Membro kMembro{15, 22, {7, 93, 113, 130}, 120, 0, 0, 0, 0, 0, 150, 7, true, false, 0};

} // namespace

void ImprimeCertificadoAvulsoOrvinha(void* formVariable)
{
    totais::imprime(formaCertificado(formVariable), kMembro, ImprimeTotaisCertificadoSanitarioOrvinha);
}

} // namespace talvo::layouts::certificates
