/*
 * Describes a large guide as data and leaves the printing to imprimeGuiaGrande. One set of
 * positions serves both the edible and the non-edible form; the edible one also gets its own
 * continuation date row.
 */
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoMonteivaLavrin.h"

#include "layouts/transit_guide_second_edition/GuiaGrande.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoMonteivaLavrin(void* janela)
{
    static const FormaGrande f{16, 18, 120, 8, 80, 103, 122,
        {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
        {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}};
    // Built once, on the first call, and reused for later windows, so nothing that depends on
    // `janela` may go in here.
    static const MembroGrande m = [] {
        MembroGrande r;
        r.naoComestivel = r.comestivel = f;
        r.programa = QStringLiteral("/*PRG# 8273*/");
        r.linhaDataContinuacaoComestivel = 51;
        return r;
    }();
    imprimeGuiaGrande(janela, m);
}

} // namespace talvo::layouts::guias2
