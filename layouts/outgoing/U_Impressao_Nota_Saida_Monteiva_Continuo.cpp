/*
 * Prints the selection on the continuous form by handing a default FormularioContinuo to the
 * shared ImprimeNotaContinuaMonteiva.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Continuo.h"

#include "layouts/outgoing/NotaContinuaMonteiva.h"

namespace talvo::layouts {

void ImprimeNotaSaidaMonteivaContinuo(void* formVariable)
{
    static const FormularioContinuo continuo;
    ImprimeNotaContinuaMonteiva(formVariable, continuo);
}

} // namespace talvo::layouts
