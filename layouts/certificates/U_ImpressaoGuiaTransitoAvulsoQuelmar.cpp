/*
 * Prints the guide by building the shared pequeno Layout from kMembro and passing it a callback
 * that holds the positions of kDados.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoQuelmar.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

using namespace pequeno;

// NVL counts a missing COMESTIVEL as 0, so such a product is treated like one marked 0.
const Membro kMembro{true, "SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 15, 10, {4, 76, 96, 113}, 133, 4, 124, 139, 0, 0, "SIF 7305", 149};

// The first row repeats columns 76, 96 and 113 of kMembro, and the two tables must stay in step.
const PosicoesDados kDados{{26, 19}, {26, 52}, {26, 76}, {26, 96}, {26, 113}, {28, 33}, {28, 89}, {29, 33}, {29, 89}, {30, 33}, {30, 89},
                           {31, 33}, {31, 89}, {32, 33}, {32, 89}, {34, 69}, {}, {36, 94}, {36, 107}, {36, 130}};

void ImprimeDadosGuiaTransitoAvulsoQuelmar(Layout& l)
{
    imprimeDados(l, kDados);
}

} // namespace

void ImprimeGuiaTransitoAvulsoQuelmar(void* formVariable)
{
    Layout(formaCertificado(formVariable), kMembro).imprime(ImprimeDadosGuiaTransitoAvulsoQuelmar);
}

} // namespace talvo::layouts::certificates
