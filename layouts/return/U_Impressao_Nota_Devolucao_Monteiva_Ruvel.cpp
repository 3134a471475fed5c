/*
 * Describes a form whose items may run over several pages and hands it to the shared routine that
 * prints and carries over. The table holds each closing cell twice, once for its value on the last
 * page and once for the asterisks on a page carried over, so the two must be changed together.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Ruvel.h"

#include "layouts/return/DevolucaoMonteivaTransporte.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// One line fewer than the form's 25, so a full page's "A TRANSPORTAR" line falls on row
// 51, above the totals row the asterisks fill.
const FormaMonteivaTransporte kRuvel{
    24, 26,
    {2, 115}, {3, 147}, {83, 147}, {9, 3}, comp17, {9, 55},
    {12, 3}, {12, 104}, {12, 150},
    {14, 3}, {14, 90}, {14, 119}, {14, 150},
    {16, 3}, {16, 64}, {16, 93}, {16, 103}, {16, 150},
    {2, 14, 61, 71, 79, 89, 100, 120, 140, 153}, 14, 11,
    52, {19, 50, 85, 115, 145}, 54, {19, 50, 85, 115, 145},
    {58, 3}, {58, 99}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 126}, {60, 133},
    {62, 11}, {62, 23}, {62, 125}, {62, 149},
    {69, 108},
    64, 77,
    {
        {52, 19, "********"}, {52, 50, "********"}, {52, 85, "********"}, {52, 115, "********"}, {52, 145, "********"},
        {54, 19, "********"}, {54, 50, "********"}, {54, 85, "********"}, {54, 115, "********"}, {54, 145, "********"},
        {58, 3, "********"}, {58, 99, "*"}, {58, 107, "********"}, {58, 133, "********"},
        {60, 3, "********"}, {60, 96, "********"}, {60, 126, "**"}, {60, 133, "********"},
        {62, 11, "*****"}, {62, 23, "*****"}, {62, 125, "********"}, {62, 149, "********"},
    },
};

} // namespace

void ImprimeNotaDevolucaoMonteivaRuvel(void* owner, void* printer)
{
    // The owner goes along because the shared routine may hand the job to another plant's form,
    // whose entry takes it too.
    ImprimeDevolucaoMonteivaTransporte(owner, printer, kRuvel);
}

} // namespace talvo::layouts
