#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_VorlenaNorte.h"

#include "layouts/transit_guide_second_edition/GuiaMedia.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoVorlenaNorte(void* janela)
{
    imprimeGuiaMedia(janela, PlantaMedia::VorlenaNorte);
}

} // namespace talvo::layouts::guias2
