/*
 * Prints the guide by handing the shared totals routine the window, a column set and the routine
 * for the lower block. The billing method chooses between the two sets on each call, so a column
 * change may be needed in both.
 */
#include "layouts/certificates/U_impressaoGuiaTransitoAvulsoRudessa.h"

#include "layouts/certificates/CertificadoGuiaTotais.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

const totais::Membro kMetodoC{11, 12, {10, 71, 92, 108}, 120, 120, 120, 120, 70, 10, 126, 10, false, false, 0};
// The observation runs to column 140 on the guide's 136 columns.
const totais::Membro kOutro{12, 12, {15, 76, 97, 113}, 125, 125, 125, 125, 70, 15, 126, 15, false, false, 140};

} // namespace

void ImprimeGuiaTransitoAvulsoRudessa(void* formVariable)
{
    totais::imprime(formaCertificado(formVariable), totais::metodoC() ? kMetodoC : kOutro,
                    ImprimeTotaisGuiaTransitoRudessa);
}

} // namespace talvo::layouts::certificates
