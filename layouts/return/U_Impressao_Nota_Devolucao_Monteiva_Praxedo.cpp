/*
 * Describes a form whose items may run over several pages and leaves the printing, with its page
 * carry-over, to the shared routine.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Praxedo.h"

#include "layouts/return/DevolucaoMonteivaTransporte.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// The 24 item lines start below row 27 and take rows 28 to 51, so the carry-over line falls on row
// 52, just above the totals row 53. The asterisk entries for rows 53 and 56 repeat the totals'
// columns, so a total that moves takes its asterisks along.
const FormaMonteivaTransporte kPraxedo{
    24, 27,
    {3, 112}, {1, 147}, {81, 147}, {9, 2}, comp20, {9, 48},
    {13, 3}, {13, 104}, {13, 150},
    {16, 3}, {16, 90}, {16, 119}, {16, 150},
    {19, 3}, {19, 66}, {19, 95}, {19, 103}, {19, 150},
    {1, 10, 53, 64, 70, 75, 79, 88, 110, 132}, 10, 10,
    53, {18, 45, 80, 110, 145}, 56, {19, 45, 80, 110, 145},
    {60, 3}, {60, 92}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 119}, {62, 133},
    {65, 11}, {65, 23}, {65, 117}, {65, 145},
    {},
    68, 77,
    {
        {53, 18, "********"}, {53, 45, "********"}, {53, 80, "********"}, {53, 110, "********"}, {53, 145, "********"},
        {56, 19, "********"}, {56, 45, "********"}, {56, 80, "********"}, {56, 110, "********"}, {56, 145, "********"},
        {60, 2, "********"}, {60, 92, "*"}, {60, 98, "********"}, {60, 133, "********"},
        {62, 3, "********"}, {62, 80, "********"}, {62, 119, "**"}, {62, 133, "********"},
        {65, 5, "********"}, {65, 23, "********"}, {65, 117, "********"}, {65, 145, "********"},
    },
};

} // namespace

void ImprimeNotaDevolucaoMonteivaPraxedo(void* owner, void* printer)
{
    ImprimeDevolucaoMonteivaTransporte(owner, printer, kPraxedo);
}

} // namespace talvo::layouts
