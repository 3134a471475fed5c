/*
 * Runs the shared Vorlena printing routine on the VorlenaNorte measurements and ignores owner.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_VorlenaNorte.h"

#include "layouts/standalone/NotaAvulsaVorlena.h"

namespace talvo::layouts {

namespace {

// Filled by position, so the order is the only link to the members. The unnamed namespace lets
// another source file use the name kForma for its own measurements.
const FormaVorlena kForma{
    166, 11, 22, 34, 53, {61, 86}, false, false, true, false, false, 51, 55, 57, 65, "#####.00", 0, 2,
    {2, 61}, {2, 88}, {7, 2}, {7, 31}, {10, 2}, {10, 62}, {10, 86}, {12, 2}, {12, 53}, {12, 73}, {12, 86}, {14, 2},
    {14, 37}, {14, 57}, {14, 62}, {14, 86},
    {{40, 14}, {40, 30}, {40, 55}, {40, 70}, {40, 82}, {42, 14}, {42, 30}, {42, 55}, {42, 70}, {42, 82}, {45, 4},
     {45, 57}, {45, 59}, {45, 75}, {47, 4}, {47, 48}, {47, 70}, {47, 75}, {49, 10}, {49, 20}, {49, 67}, {49, 84}},
};

} // namespace

void ImprimeNotaAvulsaVorlenaNorte(void*, void* printer)
{
    ImprimeFormaVorlena(kForma, printer);
}

} // namespace talvo::layouts
