/*
 * Prints the guide with the shared pequeno Layout, which gets its general figures from kMembro and
 * its cell positions through the callback.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoTambora.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

using namespace pequeno;

const Membro kMembro{true, "SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 14, 16, {5, 76, 97, 110}, 132, 5, 125, 125, 0, 0, "SIF 6084", 136};

// Only the last four positions differ from the Tambora certificate, which leaves the first of them
// empty. Columns 76, 97 and 110 come from kMembro.
const PosicoesDados kDados{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34}, {36, 90},
                           {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130}};

void ImprimeDadosGuiaTransitoAvulsoTambora(Layout& l)
{
    imprimeDados(l, kDados);
}

} // namespace

void ImprimeGuiaTransitoAvulsoTambora(void* formVariable)
{
    Layout(formaCertificado(formVariable), kMembro).imprime(ImprimeDadosGuiaTransitoAvulsoTambora);
}

} // namespace talvo::layouts::certificates
