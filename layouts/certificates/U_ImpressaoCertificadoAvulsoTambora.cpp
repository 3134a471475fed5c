/*
 * Sets up the shared pequeno Layout with kMembro and lets it print with a callback that supplies
 * kDados, so a change to the form's positions is made in these two tables.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoTambora.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

using namespace pequeno;

const Membro kMembro{false, "SELECT /*PRG#8938*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 14, 16, {5, 76, 97, 110}, 132, 5, 125, 0, 33, 0, "SIF 6084", 136};

// The first sixteen positions equal those of the Tambora transit guide. Columns 76, 97 and 110
// also appear in kMembro and must agree with it.
const PosicoesDados kDados{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34}, {36, 90},
                           {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {}, {44, 76}, {44, 100}, {44, 120}};

void ImprimeDadosCertificadoAvulsoTambora(Layout& l)
{
    imprimeDados(l, kDados);
}

} // namespace

void ImprimeCertificadoAvulsoTambora(void* formVariable)
{
    Layout(formaCertificado(formVariable), kMembro).imprime(ImprimeDadosCertificadoAvulsoTambora);
}

} // namespace talvo::layouts::certificates
