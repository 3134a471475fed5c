/*
 * Binds the Vistral measurements to the shared standard form and passes owner on along with the
 * printer.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vistral.h"

#include "layouts/standalone/NotaAvulsaPadrao.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// Filled by position, so two neighbouring integers swapped here still compile and the mistake
// shows only on paper.
const FormaPadrao kVistral{
    7, 106, comp12, false, 13, 17, 19, 20, 22, {27, 29, 30}, 33,
    TotaisAvulsa{60, 63, {23, 52, 83, 111, 141}, true, {67, 12}, {67, 99}, {67, 104}, {67, 133}, {70, 12}, {70, 87},
                 {70, 127}, {70, 133}, {72, 15}, {72, 45}, {72, 120}, {72, 141}, "###.000"},
    79, 0, 0, true, true};

} // namespace

void ImprimeNotaAvulsaVistral(void* owner, void* printer)
{
    ImprimeNotaAvulsaPadrao(owner, printer, kVistral);
}

} // namespace talvo::layouts
