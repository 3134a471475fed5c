/*
 * Describes one plant's form as a table of cells and has the shared Monteiva routine print the
 * returns with it.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Morvale.h"

#include "layouts/return/DevolucaoMonteiva.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// Values go by position and pairs are row and column, so a cell is moved by changing its pair in
// place, without adding or removing an entry.
const FormaMonteiva kMorvale{
    {96, 150, Oito, S20cpp}, {}, true,
    {3, 100}, {3, 120}, {8, 5}, {}, {8, 48},
    {11, 5}, {11, 92}, {11, 123},
    {13, 5}, {13, 81}, {13, 104}, {13, 123},
    {15, 5}, {15, 61}, {15, 83}, {15, 92}, {15, 123},
    21, {6, 16, 68, 0, 78, 82, 91, 104, 122, 134}, 16, 122, 16,
    122, 16,
    43, {21, 46, 75, 101, 126}, 45, {21, 46, 75, 101, 126},
    {48, 5}, {48, 89}, {48, 92}, {48, 120}, {50, 5}, {50, 74}, {50, 102}, {50, 120},
    {52, 11}, {52, 32}, {52, 100}, {52, 120},
    55, 5, 60,
    {66, 118}, 71,
};

} // namespace

void ImprimeNotaDevolucaoMonteivaMorvale(void* /*owner*/, void* printer)
{
    ImprimeDevolucaoMonteiva(printer, kMorvale);
}

} // namespace talvo::layouts
