// The freight letters reached from the native window.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_CTeCartaFrete.h"
#include "platform/ui/Dialogs.h"

namespace talvo::edoc::nativo {

struct CartaFreteDaJanela {
    BancoCartaFreteOracle banco;
    RelatorioCartaFrete relatorio;
    // Has to stay below banco and relatorio: members are built in declaration order, and this one
    // is constructed from both.
    CartaFreteNativa carta{banco, relatorio};
};

} // namespace talvo::edoc::nativo

namespace talvo::edoc {

namespace {

nativo::CartaFreteDaJanela& cartaFreteDaJanela(TF_eDoc_Nativo& janela, std::shared_ptr<nativo::CartaFreteDaJanela>& c)
{
    // Created on first use and then kept by the window, so printing and the incoming notes work on
    // the same object and its lists. The callbacks hold the window by reference, so the object
    // must not be used after the window is gone.
    if (!c) {
        c = std::make_shared<nativo::CartaFreteDaJanela>();
        c->carta.avisar = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
        c->carta.habilitaBotoes = [&janela](bool h, bool e) { janela.habilitaBotoes(h, e); };
        c->carta.selecionarCTe = [&janela] { return nativo::ctesCartaFreteDaSelecao(janela.selecionarCTe()); };
    }
    return *c;
}

} // namespace

void TF_eDoc_Nativo::imprimeCartaFrete(bool p_imprimir)
{
    cartaFreteDaJanela(*this, cartaFrete_).carta.imprimeCartaFrete(p_imprimir);
}

void TF_eDoc_Nativo::geraNotaEntradaCartaFrete()
{
    cartaFreteDaJanela(*this, cartaFrete_).carta.geraNotaEntradaCartaFrete();
}

} // namespace talvo::edoc
