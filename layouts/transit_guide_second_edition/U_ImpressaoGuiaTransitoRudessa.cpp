/*
 * Runs the small guide in its memo form, GuiaPequena::modeloA, with the items' consignee in place
 * of the window's. The foot callback picks its data block each time a page foot is printed.
 */
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoRudessa.h"

#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"

namespace talvo::layouts::guias2 {

namespace {

// The consignee is always the items', whatever the edit says.
class GuiaRudessa : public GuiaPequena {
public:
    using GuiaPequena::GuiaPequena;

protected:
    void tomaDados() override
    {
        GuiaPequena::tomaDados();
        consignatario = certificados2::coluna(j(), QStringLiteral("CONSIGNATARIO"));
    }
};

} // namespace

void ImprimeGuiaTransitoRudessa(void* janela)
{
    int colunas[4] = {10, 68, 92, 108};
    GuiaRudessa g(janela, 11, colunas);
    // The 73 asterisks from column 8 end at column 80; the memo wraps at the default 60
    // characters.
    g.modeloA(12, 12, 73, 8, linhasMemo(certificados2::texto(g.j(), QStringLiteral("Memo1"))), [&] {
        if (usaBlocoLacre(g.j()))
            ImprimeDadosGuiaTransitoLacre(g.j());
        else
            ImprimeDadosGuiaTransitoRudessa(g.j());
    });
}

} // namespace talvo::layouts::guias2
