// The native window's paper panel (Pnl_Impressao): companies without NF-e print their
// notes on pre-printed forms with their categories' layouts and cancel printed notes,
// whole ("Integral") or the form only ("Formulário"). The work is NotaPapel's, shared
// with the manager window.

#include "edoc/U_eDocNotaPapel.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "platform/db/Field.h"
#include "platform/ui/Guard.h"

#include <QGroupBox>
#include <QScopeGuard>
#include <QTabWidget>

namespace talvo::edoc {



// Clicks run inside ui::guarded, so an exception leaving a handler ends there and not in Qt's
// event loop. Each handler gets its own button as the sender.
void TF_eDoc_Nativo::ligarPainelPapel()
{
    auto ligar = [this](QPushButton* b, void (TF_eDoc_Nativo::*h)(QObject*)) {
        connect(b, &QPushButton::clicked, this, [this, b, h] { ui::guarded([&] { (this->*h)(b); }); });
    };
    ligar(btnImprimeNota, &TF_eDoc_Nativo::btnImprimeNotaClick);
    ligar(BtnCancelaIntegral, &TF_eDoc_Nativo::BtnCancelaIntegralClick);
    ligar(BtnCancelaFormulario, &TF_eDoc_Nativo::BtnCancelaFormularioClick);
    // The form-only cancellation is offered on the Romaneio tab alone, and its state must be
    // worked out again on each tab change. It follows BtnCancelaIntegral, so a tab change during a
    // cancellation cannot enable it early.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (Pnl_Impressao->isVisibleTo(this))
            BtnCancelaFormulario->setEnabled(BtnCancelaIntegral->isEnabled()
                                             && PageControl1->currentWidget() == TabSheetRomaneio);
    });
}

// Built on first use and kept by the window. Its callbacks capture this window, so it must not
// outlive it.
NotaPapel& TF_eDoc_Nativo::notaPapel()
{
    if (!notaPapel_) {
        notaPapel_ = std::make_unique<NotaPapel>();
        notaPapel_->confirmarNumero = [this](double numero) {
            TF_eDocValidaNumeroNota confirmacao(this);
            confirmacao.v_numero_nota = numero;
            return confirmacao.ShowModal() == ui::mrOk;
        };
        // Gives an empty name when the preference query is missing, closed or without rows, or has
        // no IMPRESSORA column.
        notaPapel_->impressoraPreferida = [this] {
            db::Field* f = Q_UsuarioPreferencias && Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty()
                               ? Q_UsuarioPreferencias->FindField(QStringLiteral("IMPRESSORA"))
                               : nullptr;
            return f ? f->AsString() : QString();
        };
    }
    return *notaPapel_;
}

// Checks the rows Q_NFeSelecionada holds now. The marks are not read again here, so selecionarNFe
// must have run before.
bool TF_eDoc_Nativo::validaImpressaoFormulario()
{
    return notaPapel().verificaSelecaoImpressao(Q_NFeSelecionada);
}

void TF_eDoc_Nativo::btnImprimeNotaClick(QObject*)
{
    imprimeNotasFormulario(selecionarNFe());
}

void TF_eDoc_Nativo::imprimeNotasFormulario(db::Query* selecao)
{
    // whatever ended the print, the tab is refreshed and the selection marked again
    const auto fim = qScopeGuard([this, selecao] {
        // This runs in a scope guard's destructor, where an escaping exception would end the
        // program, so a failed refresh is dropped.
        try {
            if (familiaNFe().atualizarSelecao)
                familiaNFe().atualizarSelecao(*this, selecao);
        } catch (const std::exception&) {
        }
    });
    try {
        notaPapel().imprimeNotaLayout(selecao);
    } catch (const ui::SilentAbort&) {
    } catch (const std::exception& e) {
        // a print failure ends the run at that note; the earlier ones stay printed
        ui::MessageDlg(nativo::textoErro(e), ui::mtError, {ui::mbOK});
    }
}

// The current tab is the third input of the rule, because the form-only cancellation depends on
// it.
void TF_eDoc_Nativo::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    const BotoesPapel b =
        habilitacaoBotoesPapel(habilitar, habilitarCasoException, PageControl1->currentWidget() == TabSheetRomaneio);
    BtnCancelaIntegral->setEnabled(b.cancelaIntegral);
    BtnCancelaFormulario->setEnabled(b.cancelaFormulario);
    btnDocumentosPy->setEnabled(b.documentos);
    btnComprovantePy->setEnabled(b.comprovante);
}

void TF_eDoc_Nativo::BtnCancelaIntegralClick(QObject*)
{
    cancelarImpressao(0);
}

void TF_eDoc_Nativo::BtnCancelaFormularioClick(QObject*)
{
    cancelarImpressao(1);
}

// Shared by both cancel buttons: 0 cancels the note whole, 1 the form only. The order is check,
// question, flags, cancellation.
void TF_eDoc_Nativo::cancelarImpressao(int pImprime)
{
    // Covers each way out, including a refused check or a No to the question, so the reprint flag
    // never stays at 1 for a later cancellation.
    const auto fim = qScopeGuard([this] {
        imprimePapel = 0;
        habilitaControlesImpressao(true, false);
    });
    db::Query* selecao = selecionarNFe();
    // The check stands outside the try: an exception from it goes to the guarded click, not to the
    // log.
    if (familiaNFe().verificaCancelamento && !familiaNFe().verificaCancelamento(*this, selecao))
        return;
    try {
        if (!nativo::confirmar(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?")))
            return;
        // the dialog of the cancellation takes this as its reprint flag
        imprimePapel = pImprime;
        justificativa.clear();
        // Cleared before the cancellation, so the test after it sees what this run set and not the
        // result of an earlier one.
        cancelamento_nota = false;
        habilitaControlesImpressao(false, false);
        if (familiaNFe().cancelar)
            familiaNFe().cancelar(*this, selecionarNFe());
        if (cancelamento_nota && PageControl1->isTabVisible(PageControl1->indexOf(TabSheetNFe))) {
            GroupCancelamento->show();
            if (auto* protocolo = findChild<QWidget*>(QStringLiteral("PnlProtocolo")))
                protocolo->hide();
            // 50 holds the one row left; a larger font takes what the row needs
            GroupCancelamento->setFixedHeight(std::max(50, GroupCancelamento->minimumSizeHint().height()));
        }
    } catch (const ui::SilentAbort&) {
    } catch (const std::exception& e) {
        // A second failure while refreshing must not replace the first, which is still to be
        // logged below.
        try {
            if (familiaNFe().atualizarSelecao)
                familiaNFe().atualizarSelecao(*this, selecionarNFe());
        } catch (const std::exception&) {
        }
        exibirLog(QString(), kCorLogErro);
        exibirLog(nativo::textoErro(e), kCorLogErro);
    }
}

} // namespace talvo::edoc
