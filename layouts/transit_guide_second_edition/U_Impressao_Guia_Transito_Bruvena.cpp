#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Bruvena.h"

#include "layouts/transit_guide_second_edition/GuiaMedia.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoBruvena(void* janela)
{
    imprimeGuiaMedia(janela, PlantaMedia::Bruvena);
}

} // namespace talvo::layouts::guias2
