/*
 * Prints the certificate by giving the shared pequeno Layout two tables: kMembro when the Layout
 * is built, and kDados through the callback handed to imprime. The figures are kept here and the
 * printing steps are not.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoLunardo.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

using namespace pequeno;

const Membro kMembro{false, "SELECT /*PRG#8990*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 12, 11, {7, 75, 95, 120}, 130, 7, 125, 0, 25, 34, nullptr, 0};

// The third to fifth positions repeat columns 75, 95 and 120 of kMembro, so a column changed in
// one table has to change in the other.
const PosicoesDados kDados{{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32}, {28, 88},
                           {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64}, {}, {34, 87}, {34, 95}, {34, 132}};

void ImprimeDadosCertificadoAvulsoLunardo(Layout& l)
{
    imprimeDados(l, kDados);
}

} // namespace

void ImprimeCertificadoAvulsoLunardo(void* formVariable)
{
    Layout(formaCertificado(formVariable), kMembro).imprime(ImprimeDadosCertificadoAvulsoLunardo);
}

} // namespace talvo::layouts::certificates
