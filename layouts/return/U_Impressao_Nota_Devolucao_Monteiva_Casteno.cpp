/*
 * Supplies the cell table of one plant's form and passes it to the shared Monteiva routine, which
 * does the printing.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Casteno.h"

#include "layouts/return/DevolucaoMonteiva.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// Values go by position, so the empty braces and zeros must stay: dropping one shifts every later
// cell into the wrong member.
const FormaMonteiva kCasteno{
    {96, 150, Oito, S20cpp}, QStringLiteral("/*PRG#7920*/"), false,
    {2, 85}, {2, 120}, {7, 5}, {}, {7, 47},
    {10, 5}, {11, 88}, {11, 123},
    {12, 5}, {13, 81}, {13, 103}, {13, 123},
    {14, 5}, {15, 61}, {15, 81}, {15, 92}, {15, 123},
    20, {6, 16, 72, 0, 83, 87, 91, 100, 118, 133}, 16, 122, 16,
    122, 16,
    39, {21, 46, 75, 101, 126}, 41, {21, 46, 75, 101, 126},
    {44, 5}, {45, 89}, {45, 91}, {45, 120}, {46, 5}, {47, 74}, {47, 102}, {47, 120},
    {48, 11}, {48, 32}, {49, 100}, {49, 120},
    51, 5, 60,
    {66, 118}, 0,
};

} // namespace

void ImprimeNotaDevolucaoMonteivaCasteno(void* /*owner*/, void* printer)
{
    ImprimeDevolucaoMonteiva(printer, kCasteno);
}

} // namespace talvo::layouts
