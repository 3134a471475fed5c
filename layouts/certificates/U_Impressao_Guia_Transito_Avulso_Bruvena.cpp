/*
 * Hands the window's form, one set of layout constants and the Bruvena totals routine to the
 * shared totais::imprime, which lays out the guide; no state is kept here.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Bruvena.h"

#include "layouts/certificates/CertificadoGuiaTotais.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

const totais::Membro kMembro{14, 10, {5, 70, 86, 110}, 122, 60, 97, 87, 74, 5, 119, 12, false, false, 0};

} // namespace

void ImprimeGuiaTransitoAvulsoBruvena(void* formVariable)
{
    totais::imprime(formaCertificado(formVariable), kMembro, ImprimeTotaisGuiaTransitoBruvena);
}

} // namespace talvo::layouts::certificates
