/*
 * Runs the shared pequeno Layout over this form's own figures: kMembro sets the Layout up, and a
 * small callback brings in the cell positions of kDados.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoPendrix.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

using namespace pequeno;

// NVL makes a product with no COMESTIVEL value read as 0, and DISTINCT leaves one row for each
// different value.
const Membro kMembro{false, "SELECT /*PRG#8938*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 14, 10, {5, 78, 95, 111}, 132, 5, 125, 0, 25, 0, nullptr, 0};

// Positions three to five stand in columns 78, 95 and 111, the same as in kMembro; keep the two in
// step.
const PosicoesDados kDados{{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28}, {28, 93},
                           {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61}, {}, {33, 95}, {33, 105}, {33, 134}};

void ImprimeDadosCertificadoAvulsoPendrix(Layout& l)
{
    imprimeDados(l, kDados);
}

} // namespace

void ImprimeCertificadoAvulsoPendrix(void* formVariable)
{
    Layout(formaCertificado(formVariable), kMembro).imprime(ImprimeDadosCertificadoAvulsoPendrix);
}

} // namespace talvo::layouts::certificates
