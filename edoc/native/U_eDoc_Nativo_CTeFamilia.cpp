// The CT-e family of the native window: the send, resolve and cancellation buttons of the
// CT-e and trip tabs reach the authority through the window's kit.

#include "edoc/U_eDocNFeCancelamento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_CTe.h"
#include "edoc/native/U_eDoc_Nativo_CTeSaidas.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Field.h"

#include <QTabWidget>
#include <QTextEdit>

namespace talvo::edoc::nativo {

namespace {

const QColor kPreto(0, 0, 0);

// Reopens the active list and marks the selection's CT-e again (cached; nothing is written).
void atualizarSelecaoCTe(TF_eDoc_Nativo& janela, const std::vector<CTeSelecionado>& selecao)
{
    // A failure here is only logged, so a refresh that goes wrong does not undo or hide the result
    // of the operation before it.
    try {
        db::Query* lista = janela.queryAtiva();
        if (!lista)
            return;
        lista->Close();
        lista->Open();
        for (const CTeSelecionado& c : selecao) {
            // A CT-e may no longer be in the reopened list, for instance when its new status falls
            // outside the filter; it is skipped and the others are still marked.
            if (!lista->Locate(QStringLiteral("ID_CTE"), c.id_cte))
                continue;
            lista->Edit();
            lista->FieldByName(QStringLiteral("SEL"))->SetAsString(QStringLiteral("1"));
            lista->Post();
        }
    } catch (const std::exception& e) {
        janela.exibirLog(textoErro(e), kPreto);
    }
}

// The native CT-e wired to the window.
struct CTeDaJanela {
    // Built anew for each click and kept on the handler's stack. The callbacks capture this, so
    // the object must be neither copied nor moved once constructed.
    TF_eDoc_Nativo& janela;
    std::vector<CTeSelecionado> selecao;
    CTeNativo cte;
    // Declared before envioNFe, whose constructor receives it.
    RetornoNFeNativo retornoNFe;
    EnvioNFeNativo envioNFe;

    CTeDaJanela(TF_eDoc_Nativo& w, db::Query* consulta)
        : janela(w)
        , selecao(ctesDaSelecao(consulta))
        , cte(w.spdCTe)
        , envioNFe(w.spdNFe, retornoNFe)
    {
        cte.exibirLog = [this](const QString& t, const QColor& c) { janela.exibirLog(t, c); };
        // Copies the callback just set, so it must follow that assignment.
        cte.retorno.exibirLog = cte.exibirLog;
        cte.avisar = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
        cte.erro = [](const QString& t) { ui::MessageDlg(t, ui::mtError, {ui::mbOK}); };
        cte.limparLog = [this] { janela.RichProgresso->clear(); };
        cte.modoCTe = [this] { return janela.modoCTe(); };
        cte.motivoContingencia = [this] { return janela.motivoContingencia(); };
        cte.codigoModoNFe = [this] { return int(janela.modoAtualNFe().codigo); };
        cte.validaException = [this](const QString& r) { janela.validaException(r); };
        cte.agora = [this] { return janela.ServerDate(); };
        // Copied once at construction, like the justification and cancellation flag below, whereas
        // the modes and the server date are asked for through callbacks at each use.
        cte.banco.sequencialRomaneio = janela.v_sequencial_romaneio_selecionado;
        cte.numerosNaOrdemDaGrade = [this] {
            const bool viagem = janela.PageControl1->currentWidget() == janela.TabSheetViagem;
            dataaware::TcxGridDBTableView* grade = viagem ? janela.cxGridDBTViagem : janela.cxGridDBTCTeAvulso;
            QStringList numeros;
            // Groups are opened first so that their rows are counted. Group and footer rows are
            // then left out: a group heading with two CT-e under it adds two numbers.
            grade->FullExpand();
            for (int i = 0; i < grade->RowCount(); ++i)
                if (!grade->Rows(i).IsGroup && !grade->Rows(i).IsFooter)
                    numeros << grade->RowDisplayText(i, 4);
            return numeros;
        };
        cte.atualizarSelecao = [this] { atualizarSelecaoCTe(janela, selecao); };
        // Stays empty when no insurance step is registered, so the callback can be tested before
        // use. When set, it asks the window for the selection again instead of using the copy held
        // here.
        cte.processarAverbacao = passosNativos().processarAverbacaoCTe
                                     ? std::function<void()>([this] { passosNativos().processarAverbacaoCTe(janela, janela.selecionarCTe()); })
                                     : std::function<void()>();
        cte.enviarEmailsAutorizados = [this] { enviarEmailsAutorizadosCTe(janela); };
        cte.verificarVinculoMDFe = [this](double id, QString& descricao) {
            return envioNFe.verificarVinculoMDFe(static_cast<int>(id), 0, descricao);
        };
        cte.justificativa = janela.justificativa;
        cte.cancelamento_nota = janela.cancelamento_nota;
    }
};

// Shows the dialog, whose answer reaches the window through the callback, and goes on only if the
// window's cancellation flag is set afterwards. The CT-e are cancelled one by one in selection
// order; an exception leaving one of them ends the loop before the rest and before the refresh.
void gerenciaCancelamentoCTe(TF_eDoc_Nativo& janela, db::Query* consulta)
{
    std::unique_ptr<TF_eDocNFeCancelamento> dialogo(TF_eDocNFeCancelamento::create(
        &janela, janela.Q_NFeSelecionada, janela.Q_ParametrosVendas,
        janela.PageControl1->isTabVisible(janela.PageControl1->indexOf(janela.TabSheetRomaneio)), [&janela](QWidget* sender) {
            auto* d = qobject_cast<TF_eDocNFeCancelamento*>(sender);
            if (!d)
                return;
            janela.dadosCancelamento(d->MemoJustificativaCancelamento->Text(), d->vMotivoCancelamento, d->vReimprime,
                                     d->vRecepcaoFisica, d->vPedidoDestino, d->vCancelar);
        }));
    dialogo->MemoJustificativaCancelamento->clear();
    dialogo->ShowModal();
    if (!janela.cancelamento_nota)
        return;
    // Must come after the dialog, because the constructor copies the justification and the flag
    // the user has just given.
    CTeDaJanela c(janela, consulta);
    for (const CTeSelecionado& s : c.selecao)
        c.cte.cancelarCTe(s.id_cte);
    atualizarSelecaoCTe(janela, c.selecao);
}

void processarAverbacaoCTe(TF_eDoc_Nativo& janela, db::Query* consulta)
{
    AverbacaoCTeNativa a;
    a.exibirLog = [&janela](const QString& t, const QColor& c) { janela.exibirLog(t, c); };
    // The open result does not follow changes to key 1, so the query has to be closed and opened
    // to show them.
    a.reabrirSelecao = [&janela] {
        janela.Q_CTeSelecionado->Close();
        janela.Q_CTeSelecionado->Open();
    };
    a.atualizarSelecao = [&janela](const std::vector<CTeSelecionado>& s) { atualizarSelecaoCTe(janela, s); };
    a.processarAverbacaoCTe(ctesDaSelecao(consulta));
}

} // namespace

// Has to run before the CT-e buttons are used, since it fills the table of steps they go through.
// Each handler builds its own CTeDaJanela, so the selection is the one at the click, and it is
// held as a copy that survives the reopening of the lists.
void registrarCTeNativa()
{
    passosNativos().processarAverbacaoCTe = processarAverbacaoCTe;
    registrarSaidasCTeNativas();
    familiaCTe().enviar = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        CTeDaJanela c(janela, selecao);
        c.cte.enviarCTeFacade(c.selecao);
    };
    familiaCTe().resolver = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        CTeDaJanela c(janela, selecao);
        c.cte.resolverCTeFacade(c.selecao);
    };
    familiaCTe().verificaCancelamento = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        CTeDaJanela c(janela, selecao);
        // Only answers whether the selection may be cancelled; the dialog and the cancellation
        // itself belong to the entry below.
        return c.cte.verificaSelecaoCancelamentoCTe(c.selecao);
    };
    familiaCTe().cancelar = gerenciaCancelamentoCTe;
    familiaCTe().atualizarSelecao = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        atualizarSelecaoCTe(janela, ctesDaSelecao(selecao));
    };
}

} // namespace talvo::edoc::nativo

namespace talvo::edoc {

// Clears the log and runs the registration on the current selection. If no step is registered,
// only the starting line appears. The selection is read inside the try block too, so a failure
// there does not leave the click handler either.
void TF_eDoc_Nativo::btnAverbarSeguroClick(QObject*)
{
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), QColor(0, 0, 0));
        if (passosNativos().processarAverbacaoCTe)
            passosNativos().processarAverbacaoCTe(*this, selecionarCTe());
    } catch (...) {
        // the button's run stays silent; the steps log their own failures
    }
}

} // namespace talvo::edoc
