/*
 * Prints the certificate through the shared totals printer, handing it the form, the totals
 * routine and one of two column tables; the billing method is asked on each call, so no choice is
 * kept between jobs.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Ormelo.h"

#include "layouts/certificates/CertificadoGuiaTotais.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

const totais::Membro kMetodoC{13, 10, {5, 66, 87, 103}, 115, 115, 115, 115, 70, 5, 126, 5, false, false, 0};
const totais::Membro kOutro{12, 10, {15, 76, 97, 113}, 125, 125, 125, 125, 70, 15, 126, 15, false, false, 0};

} // namespace

void ImprimeCertificadoAvulsoOrmelo(void* formVariable)
{
    totais::imprime(formaCertificado(formVariable), totais::metodoC() ? kMetodoC : kOutro,
                    ImprimeTotaisCertificadoSanitario);
}

} // namespace talvo::layouts::certificates
