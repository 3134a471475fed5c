/*
 * Chooses between two complete designs by the window's layout_comestivel and prints the chosen one
 * through the shared pequeno Layout. Each design is a pair, a Membro and the callback that brings
 * in its positions, and the two halves must not be mixed.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoPendrix.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/RotinasCertificado.h"

namespace talvo::layouts::certificates {

namespace {

using namespace pequeno;

const Membro kComestivel{true, nullptr, 16, 12, {8, 70, 90, 114}, 128, 8, 125, 125, 0, 0, nullptr, 0};
const Membro kNaoComestivel{true, nullptr, 15, 9, {8, 70, 90, 110}, 128, 8, 125, 125, 0, 0, nullptr, 0};

// The first row uses columns 70, 90 and 114 from kComestivel. The positions go down to row 49,
// which would not fit the 44-row form of the other design.
const PosicoesDados kDadosComestivel{{29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114}, {31, 27}, {31, 98},
                                     {33, 26}, {33, 103}, {35, 35}, {35, 102}, {37, 28}, {37, 97}, {39, 36},
                                     {39, 100}, {41, 75}, {49, 50}, {49, 92}, {49, 103}, {49, 134}};
// Here the last item column is 110, as in kNaoComestivel, and the positions end at row 36.
const PosicoesDados kDadosNaoComestivel{{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92},
                                        {28, 30}, {28, 97}, {29, 37}, {29, 95}, {31, 30}, {31, 90}, {32, 39},
                                        {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}};

void ImprimeDadosGuiaTransitoAvulsoPendrixComestivel(Layout& l)
{
    imprimeDados(l, kDadosComestivel);
}

void ImprimeDadosGuiaTransitoAvulsoPendrixNaoComestivel(Layout& l)
{
    imprimeDados(l, kDadosNaoComestivel);
}

} // namespace

// Reads the window's stored answer rather than running the check again, so the design agrees with
// the page set-up already made. Zero gives the inedible design and any other number the edible
// one.
void ImprimeGuiaTransitoAvulsoPendrix(void* formVariable)
{
    plugin::PrintForm& forma = formaCertificado(formVariable);
    // The window has asked the edible check before choosing this guide's set-up.
    if (forma.field(QStringLiteral("layout_comestivel")).toInt() != 0)
        Layout(forma, kComestivel).imprime(ImprimeDadosGuiaTransitoAvulsoPendrixComestivel);
    else
        Layout(forma, kNaoComestivel).imprime(ImprimeDadosGuiaTransitoAvulsoPendrixNaoComestivel);
}

} // namespace talvo::layouts::certificates
