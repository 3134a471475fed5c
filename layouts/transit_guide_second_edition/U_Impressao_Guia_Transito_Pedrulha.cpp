#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Pedrulha.h"

#include "layouts/transit_guide_second_edition/GuiaGrande.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoPedrulha(void* janela)
{
    static const FormaGrande f{17, 14, 131, 1, 68, 86, 108,
        {33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83}, {40, 32},
        {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83}, {49, 123}};
    static const MembroGrande m = [] {
        MembroGrande r;
        r.naoComestivel = r.comestivel = f;
        r.pedrulha = true;
        r.anoFinal148 = false;
        return r;
    }();
    imprimeGuiaGrande(janela, m);
}

} // namespace talvo::layouts::guias2
