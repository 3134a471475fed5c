// The MDF-e family of the native window: its core gets the window's kit, log, mode list,
// grid and status button.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocNFeCancelamento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"
#include "edoc/native/U_eDoc_Nativo_MDFeTX2.h"
#include "frame/U_Desktop.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Timer.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

namespace talvo::edoc::nativo {

// Wires the window into a new core through callbacks. The lambdas that take [&j] keep a reference
// to the window, so the core must not outlive it. In this file each caller uses the returned
// pointer within one statement, which means a core lives for a single action and state that must
// last longer has to sit in the window or in spdMDFe.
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
    // A builder is made for each manifest. The null database makes it fall back to the frame's
    // own, and the environment caption is read from the label at that moment rather than when the
    // core was built.
    n->montarTX2MDFe = [&j](TMDFe& mdfe, double lote) {
        MontadorTX2MDFe montador(nullptr, j.lblAmbiente->text());
        montador.montarTX2MDFe(mdfe, lote);
    };
    // Gives the manifest numbers in the order the grid shows them. Groups are expanded first and
    // group header rows are then skipped, so the list holds manifests alone; without a NUMERO_MDFE
    // column it is empty.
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
    n->habilitarBotoes = [&j](bool on) { j.habilitaBotoes(on, false); };
    n->manager = [&j]() -> ManagerEdoc& { return j.managerConfigurado(); };
    // The answer travels through the window: the dialog's callback passes its inputs to
    // dadosCancelamento, and once the modal call returns the reason and the decision are read from
    // the window's fields. The sales parameters are opened first because the dialog receives that
    // query.
    n->dialogoCancelamento = [&j](QString& justificativa) {
        j.abrirParametrosVendas();
        std::unique_ptr<TF_eDocNFeCancelamento> dialogo(TF_eDocNFeCancelamento::create(
            &j, j.Q_MDFeSelecionado, j.Q_ParametrosVendas, false, [&j](QWidget* sender) {
                if (auto* d = qobject_cast<TF_eDocNFeCancelamento*>(sender))
                    j.dadosCancelamento(d->MemoJustificativaCancelamento->Text(), d->vMotivoCancelamento, d->vReimprime,
                                        d->vRecepcaoFisica, d->vPedidoDestino, d->vCancelar);
            }));
        dialogo->MemoJustificativaCancelamento->clear();
        dialogo->validaReimpressao(QStringLiteral("0"));
        dialogo->ShowModal();
        justificativa = j.justificativa;
        return j.cancelamento_nota;
    };
    n->mesclarPDF = [](const QStringList& arquivos, const QString& nome) { return frame::MesclaPDF(arquivos, nome); };
    n->abrirArquivo = [](const QString& arquivo) { return frame::AbreArquivo(arquivo); };
    n->agora = [] { return QDateTime::currentDateTime(); };
    // Uses the shared search window when one exists; otherwise a local one serves this single
    // search and is destroyed on return. Both paths pass the same arguments and should be changed
    // together.
    n->pesquisarCondutor = [&j](const QString& sql) {
        if (framework::F_PesquisaGlobal5)
            return framework::F_PesquisaGlobal5->Open(sql, 1, 3, 2, framework::pgWordSearch, QString());
        framework::TF_PesquisaGlobal5 pesquisa(&j);
        return pesquisa.Open(sql, 1, 3, 2, framework::pgWordSearch, QString());
    };
    n->botaoStatusHabilitado = [&j] { return j.btnAtualizaStatus->isEnabled(); };
    n->habilitarBotaoStatus = [&j](bool on) { j.btnAtualizaStatus->setEnabled(on); };
    n->statusServicoMDFe = [&j] { j.statusServicoMDFe(); };
    n->dataServidor = [] { return frame::DataServidor(); };
    n->iniciarTimerStatus = [&j] { j.TimerAtualizaStatus->SetEnabled(true); };
    return n;
}

// Fills the family's handler table. The handlers that receive a query turn it into a list of
// manifests before calling the core, and registering again simply replaces them with equal ones.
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
        // A refused check leaves through ui::Abort, so true is the one value this handler returns.
        // The export and cancellation checks follow the same pattern.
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
    familiaMDFe().verificaCancelamento = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        if (!nucleoMDFe(j)->verificaSelecaoCancelamentoMDFe(mdfesDaSelecao(selecao)))
            ui::Abort();
        return true;
    };
    familiaMDFe().cancelar = [](TF_eDoc_Nativo& j, db::Query* selecao) {
        nucleoMDFe(j)->gerenciaCancelamentoMDFe(mdfesDaSelecao(selecao));
    };
    familiaMDFe().atualizarStatus = [](TF_eDoc_Nativo& j) { nucleoMDFe(j)->atualizarStatusMDFe(); };
    familiaMDFe().visualizar = [](TF_eDoc_Nativo& j) { previewMDFe(j); };
}

void encerrarMDFe(TF_eDoc_Nativo& j)
{
    // Without this test a core would be built and the kit's facade closed even while another
    // document's tab is active.
    if (!j.abaMDFeAtiva())
        return;
    nucleoMDFe(j)->encerrarFacade();
}

void previewMDFe(TF_eDoc_Nativo& j)
{
    nucleoMDFe(j)->previewMDFe();
}

void inserirCondutorMDFe(TF_eDoc_Nativo& j)
{
    // The selection is made before the core runs; its return value is not needed here.
    j.selecionarMDFe();
    nucleoMDFe(j)->inserirCondutorMDFe();
}

void observacoesMDFe(TF_eDoc_Nativo& j)
{
    // The list is kept in a variable because its first manifest supplies both the id and the
    // status used further down, so it must hold at least one entry by then.
    const std::vector<MDFeSelecionado> selecao = mdfesDaSelecao(j.selecionarMDFe());
    if (!nucleoMDFe(j)->verificaSelecaoObservacaoMDFe(selecao))
        ui::Abort();
    db::Query* obs = j.Q_Observacoes;
    // The query accepts three kinds of document id. It is closed before its parameters change, and
    // the two other ids are cleared so that a value from an earlier use cannot take part in the
    // search.
    obs->Close();
    obs->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->Clear();
    obs->ParamByName(QStringLiteral("ID_CTE"))->Clear();
    obs->ParamByName(QStringLiteral("ID_MDFE"))->SetAsInteger(selecao.front().id_mdfe);
    obs->Open();
    // The editor comes from a replaceable factory. When none is set, the method ends here with the
    // observations query already open.
    if (!criarEditorObservacao)
        return;
    auto editor = criarEditorObservacao(&j);
    editor->setSituacao(selecao.front().situacao_mdfe);
    // A manifest with no observation yet has no row to read, so the type is passed as an empty
    // string.
    editor->setTipo(obs->IsEmpty() ? QString() : obs->FieldByName(QStringLiteral("TIPO"))->AsString());
    editor->setDatabase(obs);
    editor->setDataSource(obs);
    editor->setEdoc(&j);
    editor->ShowModal();
}

} // namespace talvo::edoc::nativo
