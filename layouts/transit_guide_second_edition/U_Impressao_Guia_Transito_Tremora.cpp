#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Tremora.h"

#include "layouts/transit_guide_second_edition/GuiaMedia.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoTremora(void* janela)
{
    imprimeGuiaMedia(janela, PlantaMedia::Tremora);
}

} // namespace talvo::layouts::guias2
