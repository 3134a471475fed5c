#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Ormelo.h"

#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoOrmelo(void* janela)
{
    int colunas[4] = {10, 71, 92, 108};
    GuiaPequena g(janela, 13, colunas);
    g.modeloA(9, 9, 73, 8, linhasMemo(certificados2::texto(g.j(), QStringLiteral("Memo1"))), [&] {
        if (usaBlocoLacre(g.j()))
            ImprimeDadosGuiaTransitoLacre(g.j());
        else
            ImprimeDadosGuiaTransitoOrmelo(g.j());
    });
}

} // namespace talvo::layouts::guias2
