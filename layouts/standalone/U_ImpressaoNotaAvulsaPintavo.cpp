/*
 * Prints stand-alone invoices by passing one fixed table to ImprimeNotaAvulsaPadrao, which does
 * the printing.
 */
#include "layouts/standalone/U_ImpressaoNotaAvulsaPintavo.h"

#include "layouts/standalone/NotaAvulsaPadrao.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// The values are positional, so their order must follow the field order of FormaPadrao.
const FormaPadrao kPintavo{
    1, 127, expandido, false, 11, 15, 18, 18, 20, {23, 25, 26}, 31,
    TotaisAvulsa{58, 61, {23, 52, 83, 111, 141}, true, {65, 12}, {65, 102}, {65, 107}, {65, 133}, {67, 12}, {67, 87},
                 {67, 127}, {67, 133}, {70, 15}, {70, 28}, {70, 120}, {70, 141}, "###.000"},
    76, 75, 82, false, false};

} // namespace

void ImprimeNotaAvulsaPintavo(void* owner, void* printer)
{
    ImprimeNotaAvulsaPadrao(owner, printer, kPintavo);
}

} // namespace talvo::layouts
