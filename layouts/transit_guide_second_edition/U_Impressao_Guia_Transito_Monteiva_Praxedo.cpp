#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Monteiva_Praxedo.h"

#include "layouts/transit_guide_second_edition/GuiaGrande.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoMonteivaPraxedo(void* janela)
{
    static const FormaGrande f{17, 12, 120, 8, 85, 106, 130,
        {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107}, {37, 40},
        {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 64}, {47, 101}, {47, 117}, {47, 150}};
    static const MembroGrande m = [] {
        MembroGrande r;
        r.naoComestivel = r.comestivel = f;
        r.placaVeiculo = true;
        r.placasNaQuebraInedivel = 37;
        return r;
    }();
    imprimeGuiaGrande(janela, m);
}

} // namespace talvo::layouts::guias2
