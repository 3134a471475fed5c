// The CT-e outputs reached from the native window's buttons and after a send.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_CTeSaidas.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/U_eDocConferencia.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"

namespace talvo::edoc::nativo {

namespace {

// Binds one SaidasCTeNativas to a window for a single operation. The callbacks hold references to
// the window, so this object must not outlive it. No database is passed, so the mail query runs on
// frame::Data_Base().
struct SaidasDaJanela {
    SaidasCTeNativas saidas;

    explicit SaidasDaJanela(TF_eDoc_Nativo& janela)
        : saidas(janela.spdCTe)
    {
        saidas.avisar = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
        saidas.exibirLog = [&janela](const QString& t, const QColor& c) { janela.exibirLog(t, c); };
        saidas.habilitaBotoes = [&janela](bool h, bool e) { janela.habilitaBotoes(h, e); };
        // Runs when previewCTe asks for it, not when this object is built, so the marks are read
        // at that moment.
        saidas.selecionarCTe = [&janela] { return ctesSaidaDaSelecao(janela.selecionarCTe()); };
        // Replaces the local clock, so file names carry the server's time.
        saidas.agora = [&janela] { return janela.ServerDate(); };
        saidas.pastaTemporaria = janela.pastaArquivosTemporarios();
        saidas.mostrarConferencia = [this, &janela](int manual) {
            mostrarDacteConferencia(
                frame::Data_Base(), manual, conferenciaDacteDe(&janela), saidas.contadorPagina,
                [] {
                    auto logo = frame::LogotipoEmpresa();
                    return logo ? *logo : QImage();
                },
                [&janela](bool h) { janela.habilitaBotoes(h, false); });
        };
    }
    // The conference callback captures this, and a copy would keep pointing to the original
    // object.
    SaidasDaJanela(const SaidasDaJanela&) = delete;
    SaidasDaJanela& operator=(const SaidasDaJanela&) = delete;
};

} // namespace

// Passing true limits the mailing to CT-e with status A and keeps the step messages out of the
// log.
void enviarEmailsAutorizadosCTe(TF_eDoc_Nativo& janela)
{
    SaidasDaJanela s(janela);
    s.saidas.gerenciaReenvioEmailsCte(ctesSaidaDaSelecao(janela.selecionarCTe()), true);
}

void registrarSaidasCTeNativas()
{
    // The temporary lives until the end of the full expression, so its callbacks stay valid
    // throughout previewCTe.
    familiaCTe().visualizar = [](TF_eDoc_Nativo& janela) { SaidasDaJanela(janela).saidas.previewCTe(); };
    // A refused selection leaves through the abort, so true is returned just when the check
    // passed.
    familiaCTe().verificaReenvioEmail = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        SaidasDaJanela(janela).saidas.verificaSelecaoReenviarEmailCTe(ctesSaidaDaSelecao(selecao), false);
        return true;
    };
    familiaCTe().reenviarEmail = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        SaidasDaJanela(janela).saidas.gerenciaReenvioEmailsCte(ctesSaidaDaSelecao(selecao), false);
    };
    familiaCTe().verificaExportacao = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        SaidasDaJanela(janela).saidas.verificaSelecaoExportaXMLCTe(ctesSaidaDaSelecao(selecao));
        return true;
    };
}

} // namespace talvo::edoc::nativo
