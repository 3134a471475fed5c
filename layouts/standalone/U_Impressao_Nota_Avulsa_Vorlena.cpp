/*
 * Binds one constant set of measurements to the shared Vorlena printing routine and ignores owner.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vorlena.h"

#include "layouts/standalone/NotaAvulsaVorlena.h"

namespace talvo::layouts {

namespace {

// Values go by position: a number swapped with its neighbour still compiles. The last block must
// keep its 22 row and column pairs in order.
const FormaVorlena kForma{
    96, 14, 19, 34, 53, {61, 86}, true, true, true, true, false, 51, 55, 57, 65, "#####.00", 18, 1,
    {3, 60}, {3, 86}, {8, 2}, {8, 30}, {11, 2}, {11, 62}, {11, 85}, {13, 2}, {13, 53}, {13, 73}, {13, 85}, {15, 2},
    {15, 38}, {15, 57}, {15, 62}, {14, 86},
    {{41, 8}, {41, 24}, {41, 50}, {41, 70}, {41, 82}, {43, 8}, {43, 24}, {43, 50}, {43, 70}, {43, 82}, {46, 2},
     {46, 56}, {46, 59}, {46, 75}, {48, 2}, {48, 48}, {48, 71}, {48, 75}, {50, 10}, {50, 20}, {50, 67}, {50, 84}},
};

} // namespace

void ImprimeNotaAvulsaVorlena(void*, void* printer)
{
    ImprimeFormaVorlena(kForma, printer);
}

} // namespace talvo::layouts
