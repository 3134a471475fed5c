/*
 * Hands the shared Lisbarro printing routine one constant layout, whose values are positional and
 * must follow the member order of `FormaLisbarro`.
 */
#include "layouts/outgoing/U_ImpressaoNotaSaidaPintavo.h"

#include "layouts/outgoing/NotaLisbarro.h"

namespace talvo::layouts {

void ImprimeNotaSaidaPintavo(void* formVariable)
{
    static const FormaLisbarro kPintavo{false, 1, 127, 11, 15, 18, 18, 20, 23, 24, 26, 31, 58, 61,
                                        65, 67, 70, 71, 43, 102, 107, 76, 75, 76, 82, 81};
    ImprimeNotaLisbarro(formVariable, kPintavo);
}

} // namespace talvo::layouts
