/*
 * Prints the guide through the shared pequeno Layout, with one set of figures and one callback for
 * both kinds of product. No SQL line is given in kMembro, and layout_comestivel is not read here.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoLunardo.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

using namespace pequeno;

// Either value of layout_comestivel prints these same cells.
const Membro kMembro{true, nullptr, 12, 12, {13, 75, 95, 119}, 125, 13, 125, 125, 0, 34, nullptr, 137};

// Columns 75, 95 and 119 of the first row are those of kMembro. All twenty positions are filled,
// while the Lunardo certificate leaves the seventeenth empty.
const PosicoesDados kDados{{24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119}, {25, 36}, {25, 100}, {26, 34},
                           {26, 104}, {27, 44}, {27, 102}, {28, 36}, {28, 97}, {29, 45}, {29, 101}, {30, 87},
                           {33, 38}, {33, 84}, {33, 95}, {33, 132}};

void ImprimeDadosGuiaTransitoAvulsoLunardo(Layout& l)
{
    imprimeDados(l, kDados);
}

} // namespace

void ImprimeGuiaTransitoAvulsoLunardo(void* formVariable)
{
    Layout(formaCertificado(formVariable), kMembro).imprime(ImprimeDadosGuiaTransitoAvulsoLunardo);
}

} // namespace talvo::layouts::certificates
