#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Tremora_Vevovo.h"

#include "layouts/transit_guide_second_edition/GuiaMedia.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoTremoraVevovo(void* janela)
{
    imprimeGuiaMedia(janela, PlantaMedia::TremoraVevovo);
}

} // namespace talvo::layouts::guias2
