// The MDF-e page's cancellation, closing, driver, observation, e-mail and export on the
// manager window: the checks and questions of each over the MDF-e events core, which the
// window sets up with its manager, log, boxes and cancellation dialog.

#include "edoc/U_eDocMDFeEventosJanela.h"

#include "edoc/EditorObservacao.h"
#include "edoc/EstadoCancelamento.h"
#include "edoc/JanelaGerenciador.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocMDFeEventos.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"
#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QColor>
#include <QTextEdit>

#include <memory>

namespace talvo::edoc::paginaMDFe {

namespace {
// The dialog is used only to collect the justification, so it offers no selection of its own; the
// manifests are read by the events core afterwards.
class CancelamentoMDFe : public TF_eDocCancelamento {
public:
    using TF_eDocCancelamento::TF_eDocCancelamento;
    db::Query* selecionadas() const override { return nullptr; }
};
} // namespace

// The answer comes back through the shared estadoCancelamento, not from ShowModal. It is therefore
// reset before the dialog opens: closing the dialog without confirming then gives false and an
// empty text, not the values of an earlier run.
bool dialogoCancelamentoMDFe(QWidget* dono, QString& justificativa)
{
    auto dialogo = std::make_unique<CancelamentoMDFe>(dono);
    dialogo->MemoJustificativaCancelamento->clear();
    estadoCancelamento.justificativa.clear();
    estadoCancelamento.cancelamento_nota = false;
    dialogo->ShowModal();
    justificativa = estadoCancelamento.justificativa;
    return estadoCancelamento.cancelamento_nota;
}

namespace {
// Ends the whole action through ui::Abort once the core has given its warning. The checks that use
// it return true or do not return at all, which is why the facades below can ignore their result.
[[noreturn]] void recusar()
{
    ui::Abort();
}
} // namespace

bool verificaSelecaoCancelamentoMDFe(JanelaGerenciador& j)
{
    if (!j.eventosMDFe().verificaSelecaoCancelamentoMDFe(j.mdfeEscolhidos()))
        recusar();
    return true;
}

void gerenciaCancelamentoMDFe(JanelaGerenciador& j)
{
    j.eventosMDFe().gerenciaCancelamentoMDFe(j.mdfeEscolhidos());
}

// Does nothing, without a message, unless the MDF-e tab is the active one.
void encerrarFacade(JanelaGerenciador& j)
{
    if (!j.AbaMDFeAtiva())
        return;
    j.eventosMDFe().encerrarFacade();
}

void inserirCondutorMDFe(JanelaGerenciador& j)
{
    j.eventosMDFe().inserirCondutorMDFe();
}

// Opens the observation editor for the first chosen manifest, even when several are ticked. The
// selection is checked as a whole beforehand.
void observacaoMDFe(JanelaGerenciador& j)
{
    db::Query* selecao = j.mdfeEscolhidos();
    if (!j.eventosMDFe().verificaSelecaoObservacaoMDFe(selecao))
        recusar();
    // the ticks are turned into the chosen set once more; the first one is edited
    selecao = j.mdfeEscolhidos();
    selecao->First();
    const QString situacao = selecao->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString();
    db::Query* observacoes = j.observacoesMDFe();
    // The query is reused between calls, so it is closed before its database and manifest id
    // change and opened again for the new row.
    observacoes->Close();
    observacoes->SetDatabase(&frame::Data_Base());
    observacoes->ParamByName(QStringLiteral("ID_MDFE"))->SetAsFloat(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsFloat());
    observacoes->Open();
    // The editor comes from a replaceable factory; when none is set the action stops here with no
    // window.
    if (!criarEditorObservacao)
        return;
    auto editor = criarEditorObservacao(j.widgetJanela());
    editor->setSituacao(situacao);
    // A manifest with no observation yet gives an empty type, and the query is not read for a
    // field it has no row for.
    editor->setTipo(observacoes->IsEmpty() ? QString() : observacoes->FieldByName(QStringLiteral("TIPO"))->AsString());
    editor->setDatabase(observacoes);
    editor->setDataSource(observacoes);
    editor->setEdoc(&j.interfaceEdoc());
    editor->ShowModal();
}

bool verificaSelecaoReenviarEmailMDFe(JanelaGerenciador& j)
{
    if (!j.eventosMDFe().verificaSelecaoReenviarEmailMDFe(j.mdfeEscolhidos()))
        recusar();
    return true;
}

void reenviarEmailMDFe(JanelaGerenciador& j)
{
    j.eventosMDFe().gerenciaReenvioEmailsMDFe(j.mdfeEscolhidos());
}

bool verificaSelecaoExportaXMLMDFe(JanelaGerenciador& j)
{
    if (!j.eventosMDFe().verificaSelecaoExportaXMLMDFe(j.mdfeEscolhidos()))
        recusar();
    return true;
}

// The core raises on a failed export, so the loop stops at the first failure; files already
// written stay in the folder.
void exportarXMLMDFe(JanelaGerenciador& j, const QString& pasta)
{
    for (const nativo::MDFeSelecionado& m : nativo::mdfesDaSelecao(j.mdfeEscolhidos()))
        j.eventosMDFe().exportarXMLMDFe(m.chave_acesso, pasta);
}

namespace {
// Only an explicit Yes counts, so closing the box is the same as No.
bool confirmaMDFe(const QString& texto)
{
    return ui::MessageDlg(texto, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}
} // namespace

// Checks, asks, and only then clears the log and disables the buttons, so a refusal or a No leaves
// the page as it was.
void cancelarMDFeFacade(JanelaGerenciador& j)
{
    verificaSelecaoCancelamentoMDFe(j);
    if (!confirmaMDFe(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?")))
        return;
    j.limparLog();
    estadoCancelamento.justificativa.clear();
    estadoCancelamento.cancelamento_nota = false;
    j.habilitaBotoes(false, false);
    try {
        gerenciaCancelamentoMDFe(j);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        // An exception skips the re-ticking at the end of the core's run, so it is done here
        // before the error is shown.
        j.remarcarMDFeEscolhidos(j.mdfeEscolhidos());
        j.exibirLog(QString(), QColor(0, 0, 0));
        j.exibirLog(QString::fromUtf8(e.what()), QColor(255, 0, 0));
    }
}

// Has no handler of its own, since the core logs sending errors manifest by manifest.
void reenviarEmailMDFeFacade(JanelaGerenciador& j)
{
    verificaSelecaoReenviarEmailMDFe(j);
    if (!confirmaMDFe(QStringLiteral("Deseja reenviar o email da MDFe?")))
        return;
    j.limparLog();
    j.habilitaBotoes(false, false);
    reenviarEmailMDFe(j);
}

void exportarXMLMDFeFacade(JanelaGerenciador& j)
{
    verificaSelecaoExportaXMLMDFe(j);
    if (!confirmaMDFe(QStringLiteral("Deseja realmente Exportar o XML?")))
        return;
    j.habilitaBotoes(false, false);
    const QString pasta = j.escolherPasta();
    if (pasta.isEmpty())
        return;
    // Cleared only once a folder is chosen, so backing out of the picker keeps the earlier log
    // lines.
    j.limparLog();
    try {
        // The success line is written once, after the last file; a failure on the way goes to the
        // handler and skips it.
        exportarXMLMDFe(j, pasta);
        j.exibirLog(QString(), QColor(0, 0, 0));
        j.exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, QColor(0, 128, 0));
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        j.exibirLog(QString(), QColor(0, 0, 0));
        j.exibirLog(QString::fromUtf8(e.what()), QColor(255, 0, 0));
    }
}

} // namespace talvo::edoc::paginaMDFe
