/*
 * Prints this plant's invoice by handing a fixed table of form positions to the shared
 * ImprimeFormaVorlena; no layout logic of its own.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ostrova.h"

#include "layouts/standalone/NotaAvulsaVorlena.h"

namespace talvo::layouts {

namespace {

// The values match the members of FormaVorlena by order alone, so one added or dropped shifts the
// rest.
const FormaVorlena kForma{
    166, 14, 20, 33, 54, {63, 86}, false, false, false, false, true, 50, 54, 56, 64, "#####.0", 0, 1,
    {4, 60}, {4, 86}, {9, 2}, {9, 30}, {12, 2}, {12, 62}, {12, 86}, {14, 2}, {14, 52}, {14, 73}, {14, 86}, {16, 2},
    {16, 37}, {16, 56}, {16, 62}, {0, 0},
    {{42, 8}, {42, 24}, {42, 50}, {42, 70}, {42, 82}, {44, 8}, {44, 24}, {44, 50}, {44, 70}, {44, 82}, {47, 4},
     {47, 55}, {47, 59}, {47, 75}, {49, 4}, {49, 48}, {49, 70}, {49, 75}, {51, 10}, {51, 20}, {51, 67}, {51, 84}},
};

} // namespace

void ImprimeNotaAvulsaOstrova(void*, void* printer)
{
    ImprimeFormaVorlena(kForma, printer);
}

} // namespace talvo::layouts
