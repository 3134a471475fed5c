#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Morvale.h"

#include "layouts/outgoing/NotaPlantaMonteiva.h"

namespace talvo::layouts {

void ImprimeNotaSaidaMonteivaMorvale(void* formVariable)
{
    // The defaults are Morvale's form.
    ImprimeNotaPlantaMonteiva(formVariable, PlantaMonteiva{});
}

} // namespace talvo::layouts
