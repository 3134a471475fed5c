#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Zoltara.h"

#include "layouts/transit_guide_second_edition/GuiaMedia.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoZoltara(void* janela)
{
    imprimeGuiaMedia(janela, PlantaMedia::Zoltara);
}

} // namespace talvo::layouts::guias2
