/*
 * Chooses the form by the current return's company: two companies are handed to their plants'
 * entries, and any other prints through the shared Monteiva routine, driven by the table of cells
 * below.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva.h"

#include "layouts/return/DevolucaoMonteiva.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Casteno.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Morvale.h"

#include "platform/ui/Guard.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// Filled by position, pairs being row and column: swapping two pairs still compiles and prints a
// text in the wrong cell.
const FormaMonteiva kMonteiva{
    {86, 160, Oito, S20cpp}, {}, true,
    {6, 116}, {4, 117}, {12, 1}, comp17, {12, 51},
    {16, 1}, {16, 96}, {16, 140},
    {19, 1}, {19, 83}, {19, 112}, {19, 140},
    {21, 1}, {21, 61}, {21, 89}, {21, 96}, {21, 140},
    32, {1, 11, 60, 69, 76, 84, 97, 113, 135, 148}, 11, 135, 8,
    141, 11,
    56, {19, 50, 85, 115, 145}, 59, {19, 54, 85, 115, 145},
    {63, 2}, {63, 95}, {63, 100}, {63, 126}, {65, 2}, {65, 90}, {65, 120}, {65, 126},
    {68, 11}, {68, 20}, {68, 120}, {68, 146},
    72, 2, 78,
    {}, 0,
};

} // namespace

void ImprimeNotaDevolucaoMonteiva(void* owner, void* printer)
{
    // Companies 4 and 5 print the whole selection on their plants' forms.
    const double empresa = EmpresaDevolucaoCorrente(ContextoDevolucao(), false);
    if (empresa == 4 || empresa == 5) {
        if (empresa == 4)
            ImprimeNotaDevolucaoMonteivaMorvale(owner, printer);
        else
            ImprimeNotaDevolucaoMonteivaCasteno(owner, printer);
        // Control must leave here, or the same selection would print again on the general form
        // below.
        ui::Abort();
    }
    ImprimeDevolucaoMonteiva(printer, kMonteiva);
}

} // namespace talvo::layouts
