// The MDF-e family of the native window: its core gets the window's kit, log, mode list,
// grid and status button.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"
#include "edoc/native/U_eDoc_Nativo_MDFeTX2.h"
#include "platform/ui/Timer.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

namespace talvo::edoc::nativo {

std::unique_ptr<MDFeNativo> nucleoMDFe(TF_eDoc_Nativo& j)
{
    auto n = std::make_unique<MDFeNativo>(j.spdMDFe);
    n->exibirLog = [&j](const QString& t, const QColor& c) { j.exibirLog(t, c); };
    n->aviso = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
    n->erro = [](const QString& t) { ui::MessageDlg(t, ui::mtError, {ui::mbOK}); };
    n->confirmar = [](const QString& t) { return confirmar(t); };
    n->limparLog = [&j] { j.RichProgresso->clear(); };
    n->posicaoModo = [&j] { return j.comboModo->currentIndex(); };
    n->motivoContingencia = [&j] { return j.motivoContingencia(); };
    n->validaException = [&j](const QString& r) { j.validaException(r); };
    n->montarTX2MDFe = [&j](TMDFe& mdfe, double lote) {
        MontadorTX2MDFe montador(nullptr, j.lblAmbiente->text());
        montador.montarTX2MDFe(mdfe, lote);
    };
    n->ordemGrade = [&j] {
        QStringList r;
        dataaware::TcxGridDBTableView* g = j.cxGridDBTVMDFe;
        g->FullExpand();
        dataaware::TcxGridColumn* col = g->GetColumnByFieldName(QStringLiteral("NUMERO_MDFE"));
        if (!col)
            return r;
        for (int i = 0; i < g->RowCount(); ++i)
            if (!g->Rows(i).IsGroup)
                r << g->RowDisplayText(i, col->Index());
        return r;
    };
    n->listaAtiva = [&j] { return j.queryAtiva(); };
    n->selecionarMDFe = [&j] { return mdfesDaSelecao(j.selecionarMDFe()); };
    n->pastaTemporaria = [] { return TF_eDoc_Nativo::GetNomeDiretorioTemp(); };
    n->habilitaBotoes = [&j] { j.habilitaBotoes(true, false); };
    n->botaoStatusHabilitado = [&j] { return j.btnAtualizaStatus->isEnabled(); };
    n->habilitarBotaoStatus = [&j](bool on) { j.btnAtualizaStatus->setEnabled(on); };
    n->statusServicoMDFe = [&j] { j.statusServicoMDFe(); };
    n->dataServidor = [] { return frame::DataServidor(); };
    n->iniciarTimerStatus = [&j] { j.TimerAtualizaStatus->SetEnabled(true); };
    return n;
}

void registrarMDFeNativa()
{
    familiaMDFe().enviar = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        nucleoMDFe(j)->enviarMDFeFacade(mdfesDaSelecao(selecao));
    };
    familiaMDFe().resolver = [](TF_eDoc_Nativo& j, db::Query* selecao) { nucleoMDFe(j)->resolverMDFe(mdfesDaSelecao(selecao)); };
    familiaMDFe().atualizarSelecao = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        nucleoMDFe(j)->atualizarSelecaoMDFe(mdfesDaSelecao(selecao));
    };
    familiaMDFe().verificaReenvioEmail = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        if (!nucleoMDFe(j)->verificaSelecaoReenviarEmailMDFe(mdfesDaSelecao(selecao), false))
            ui::Abort();
        return true;
    };
    familiaMDFe().reenviarEmail = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        nucleoMDFe(j)->gerenciaReenvioEmailsMDFe(mdfesDaSelecao(selecao), false);
    };
    familiaMDFe().verificaExportacao = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        if (!nucleoMDFe(j)->verificaSelecaoExportaXMLMDFe(mdfesDaSelecao(selecao)))
            ui::Abort();
        return true;
    };
    familiaMDFe().atualizarStatus = [](TF_eDoc_Nativo& j) { nucleoMDFe(j)->atualizarStatusMDFe(); };
}

} // namespace talvo::edoc::nativo
