/*
 * Calls the shared ImprimeNotaLisbarro() with this layout's constant settings table, which is
 * built on the first call and reused afterwards.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Lisbarro.h"

#include "layouts/outgoing/NotaLisbarro.h"

namespace talvo::layouts {

void ImprimeNotaSaidaLisbarro(void* formVariable)
{
    static const FormaLisbarro kLisbarro{true, 4, 106, 14, 18, 21, 20, 23, 26, 28, 29, 34, 61, 64,
                                         68, 71, 73, 75, 23, 99, 104, 79, 78, 79, 85, 84};
    ImprimeNotaLisbarro(formVariable, kLisbarro);
}

} // namespace talvo::layouts
