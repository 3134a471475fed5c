/*
 * Prints through the shared ImprimeNotaAvulsaPadrao, handing it one constant record of rows,
 * columns and switches. The record is filled by position, so a value added or dropped shifts the
 * ones after it.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Lisbarro.h"

#include "layouts/standalone/NotaAvulsaPadrao.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const FormaPadrao kLisbarro{
    4, 106, comp12, true, 14, 18, 20, 21, 23, {26, 28, 29}, 34,
    TotaisAvulsa{61, 64, {23, 52, 83, 111, 141}, true, {68, 12}, {68, 99}, {68, 104}, {68, 133}, {71, 12}, {71, 87},
                 {71, 127}, {71, 133}, {73, 15}, {73, 28}, {73, 120}, {73, 141}, "###.000"},
    79, 78, 85, false, false};

} // namespace

void ImprimeNotaAvulsaLisbarro(void* owner, void* printer)
{
    ImprimeNotaAvulsaPadrao(owner, printer, kLisbarro);
}

} // namespace talvo::layouts
