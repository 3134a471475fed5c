// The MDF-e page's document body, events and small services on TF_eDoc: the core gets the
// window's manager, log, boxes, cancellation dialog and the page's hooks.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocMDFeTX2.h"
#include "frame/U_DataModule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

namespace {
class CancelamentoMDFe : public TF_eDocCancelamento {
public:
    using TF_eDocCancelamento::TF_eDocCancelamento;
    db::Query* selecionadas() const override { return nullptr; }
};
} // namespace

void TF_eDoc::montarEventosMDFe()
{
    // the page puts both buttons in its own bar
    if (!btnObservacaoMDFe) {
        btnObservacaoMDFe = new QPushButton(QStringLiteral("Observações"), TabSheetMDFe);
        btnObservacaoMDFe->setObjectName(QStringLiteral("btnObservacaoMDFe"));
    }
    if (!btnInserirCondutor) {
        btnInserirCondutor = new QPushButton(QStringLiteral("Inserir Condutor"), TabSheetMDFe);
        btnInserirCondutor->setObjectName(QStringLiteral("btnInserirCondutor"));
    }
    // Kept hidden by the page; its handler works.
    btnInserirCondutor->hide();
    connect(btnObservacaoMDFe, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnObservacaoMDFeClick(btnObservacaoMDFe); }); });
    connect(btnInserirCondutor, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnInserirCondutorClick(btnInserirCondutor); }); });
    connect(btnEncerra, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnEncerraClick(btnEncerra); }); });
    // The page's own routines and the frames of Cancela, Reenvia Email and Exporta XML.
    selecaoMDFe = [](TF_eDoc& j) { return j.selecionarMDFe(); };
    statusServicoMDFe = [](TF_eDoc& j) { j.consultarStatusServicoMDFe(); };
    reselecaoMDFe = [](TF_eDoc& j, db::Query* selecao) { j.reselecionarMDFe(selecao); };
    resultadoMDFe = [](TF_eDoc& j, const TRetornoManager& r) { j.fluxoMDFe().exibirResultadoMDFe(r); };
    gerarTX2MDFePagina = [](TF_eDoc& j, TMDFe& mdfe, double idLote) { j.gerarTX2MDFe(mdfe, idLote); };
    cancelarMDFePagina = [](TF_eDoc& j) { j.cancelarMDFeFacade(); };
    reenviarEmailMDFePagina = [](TF_eDoc& j) { j.reenviarEmailMDFeFacade(); };
    exportarXMLMDFePagina = [](TF_eDoc& j) { j.exportarXMLMDFeFacade(); };
    Q_ObservacoesMDFe = new db::Query(this);
    Q_ObservacoesMDFe->setObjectName(QStringLiteral("Q_ObservacoesMDFe"));
    // The editor writes the MDF-e row of the data source's ID_MDFE.
    Q_ObservacoesMDFe->SQL().setLines({QStringLiteral("SELECT 'mdf' TIPO, INFORMACAO_COMPLEMENTAR OBSERVACOES, ID_MDFE"),
                                       QStringLiteral("  FROM TALVO_FIS.MDFE WHERE ID_MDFE = :ID_MDFE")});
}

void TF_eDoc::gerarTX2MDFe(TMDFe& mdfe, double idLote)
{
    edoc::gerarTX2MDFe(mdfe, idLote, lblAmbiente->text());
}

void TF_eDoc::setarTX2MDFe(const TMDFe& mdfe)
{
    edoc::setarTX2MDFe(mdfe);
}

MDFeEventosManager& TF_eDoc::eventosMDFe()
{
    if (eventosMDFe_)
        return *eventosMDFe_;
    eventosMDFe_ = std::make_unique<MDFeEventosManager>(manager);
    MDFeEventosManager& e = *eventosMDFe_;
    e.exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    e.aviso = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
    e.erro = [](const QString& t) { ui::MessageDlg(t, ui::mtError, {ui::mbOK}); };
    e.confirmar = [](const QString& t) { return ui::MessageDlg(t, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes; };
    e.limparLog = [this] { RichProgresso->clear(); };
    e.habilitarBotoes = [this](bool on) { habilitaBotoes(on, false); };
    e.selecionarMDFe = [this]() -> db::Query* { return selecaoMDFe ? selecaoMDFe(*this) : nullptr; };
    e.statusServico = [this] {
        if (statusServicoMDFe)
            statusServicoMDFe(*this);
    };
    e.reselecionar = [this](db::Query* s) {
        if (reselecaoMDFe)
            reselecaoMDFe(*this, s);
    };
    e.consultar = [this](const QString& chave, double id) {
        if (!consultarMDFe)
            throw ErroManager(QStringLiteral("Consulta do MDFe não disponível"));
        return consultarMDFe(*this, chave, id);
    };
    e.exibirResultado = [this](const TRetornoManager& r) {
        if (resultadoMDFe)
            resultadoMDFe(*this, r);
    };
    e.pesquisarCondutor = [this](const QString& sql) {
        if (pesquisarCondutorMDFe)
            return pesquisarCondutorMDFe(*this, sql);
        if (framework::F_PesquisaGlobal5)
            return framework::F_PesquisaGlobal5->Open(sql, 1, 2, 3, framework::pgWordSearch, QString());
        framework::TF_PesquisaGlobal5 pesquisa(this);
        return pesquisa.Open(sql, 1, 2, 3, framework::pgWordSearch, QString());
    };
    // The shared dialog over no note: its reader-order panels belong to outgoing notes.
    e.dialogoCancelamento = [this](QString& justificativa) {
        auto dialogo = std::make_unique<CancelamentoMDFe>(this);
        dialogo->MemoJustificativaCancelamento->clear();
        estadoCancelamento.justificativa.clear();
        estadoCancelamento.cancelamento_nota = false;
        dialogo->ShowModal();
        justificativa = estadoCancelamento.justificativa;
        return estadoCancelamento.cancelamento_nota;
    };
    return e;
}

namespace {
[[noreturn]] void recusar()
{
    ui::Abort();
}
} // namespace

bool TF_eDoc::verificaSelecaoCancelamentoMDFe()
{
    if (!eventosMDFe().verificaSelecaoCancelamentoMDFe(selecaoMDFe ? selecaoMDFe(*this) : nullptr))
        recusar();
    return true;
}

void TF_eDoc::gerenciaCancelamentoMDFe()
{
    eventosMDFe().gerenciaCancelamentoMDFe(selecaoMDFe ? selecaoMDFe(*this) : nullptr);
}

void TF_eDoc::btnEncerraClick(QObject*)
{
    encerrarFacade();
}

void TF_eDoc::encerrarFacade()
{
    if (!AbaMDFeAtiva())
        return;
    eventosMDFe().encerrarFacade();
}

void TF_eDoc::btnInserirCondutorClick(QObject*)
{
    eventosMDFe().inserirCondutorMDFe();
}

void TF_eDoc::btnObservacaoMDFeClick(QObject*)
{
    db::Query* selecao = selecaoMDFe ? selecaoMDFe(*this) : nullptr;
    if (!eventosMDFe().verificaSelecaoObservacaoMDFe(selecao))
        recusar();
    // the ticks are turned into the chosen set once more; the first one is edited
    selecao = selecaoMDFe(*this);
    selecao->First();
    const QString situacao = selecao->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString();
    Q_ObservacoesMDFe->Close();
    Q_ObservacoesMDFe->SetDatabase(&frame::Data_Base());
    Q_ObservacoesMDFe->ParamByName(QStringLiteral("ID_MDFE"))->SetAsFloat(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsFloat());
    Q_ObservacoesMDFe->Open();
    if (!criarEditorObservacao)
        return;
    auto editor = criarEditorObservacao(this);
    editor->setSituacao(situacao);
    editor->setTipo(Q_ObservacoesMDFe->IsEmpty() ? QString() : Q_ObservacoesMDFe->FieldByName(QStringLiteral("TIPO"))->AsString());
    editor->setDatabase(Q_ObservacoesMDFe);
    editor->setDataSource(Q_ObservacoesMDFe);
    editor->setEdoc(this);
    editor->ShowModal();
}

bool TF_eDoc::verificaSelecaoReenviarEmailMDFe()
{
    if (!eventosMDFe().verificaSelecaoReenviarEmailMDFe(selecaoMDFe ? selecaoMDFe(*this) : nullptr))
        recusar();
    return true;
}

void TF_eDoc::reenviarEmailMDFe()
{
    eventosMDFe().gerenciaReenvioEmailsMDFe(selecaoMDFe ? selecaoMDFe(*this) : nullptr);
}

bool TF_eDoc::verificaSelecaoExportaXMLMDFe()
{
    if (!eventosMDFe().verificaSelecaoExportaXMLMDFe(selecaoMDFe ? selecaoMDFe(*this) : nullptr))
        recusar();
    return true;
}

void TF_eDoc::exportarXMLMDFe(const QString& pasta)
{
    for (const nativo::MDFeSelecionado& m : nativo::mdfesDaSelecao(selecaoMDFe ? selecaoMDFe(*this) : nullptr))
        eventosMDFe().exportarXMLMDFe(m.chave_acesso, pasta);
}

namespace {
bool confirmaMDFe(const QString& texto)
{
    return ui::MessageDlg(texto, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}
} // namespace

void TF_eDoc::cancelarMDFeFacade()
{
    verificaSelecaoCancelamentoMDFe();
    if (!confirmaMDFe(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?")))
        return;
    RichProgresso->clear();
    estadoCancelamento.justificativa.clear();
    estadoCancelamento.cancelamento_nota = false;
    habilitaBotoes(false, false);
    try {
        gerenciaCancelamentoMDFe();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (reselecaoMDFe)
            reselecaoMDFe(*this, selecaoMDFe ? selecaoMDFe(*this) : nullptr);
        exibirLog(QString(), QColor(0, 0, 0));
        exibirLog(QString::fromUtf8(e.what()), QColor(255, 0, 0));
    }
}

void TF_eDoc::reenviarEmailMDFeFacade()
{
    verificaSelecaoReenviarEmailMDFe();
    if (!confirmaMDFe(QStringLiteral("Deseja reenviar o email da MDFe?")))
        return;
    RichProgresso->clear();
    habilitaBotoes(false, false);
    gerenciaReenvioEmailsMDFe();
}

void TF_eDoc::exportarXMLMDFeFacade()
{
    verificaSelecaoExportaXMLMDFe();
    if (!confirmaMDFe(QStringLiteral("Deseja realmente Exportar o XML?")))
        return;
    habilitaBotoes(false, false);
    QString pasta;
    if (selecionarPasta) {
        pasta = selecionarPasta(*this);
    } else {
        ui::FolderDialog siSelecionaPasta(this);
        if (siSelecionaPasta.Execute())
            pasta = siSelecionaPasta.Directory();
    }
    if (pasta.isEmpty())
        return;
    RichProgresso->clear();
    try {
        exportarXMLMDFe(pasta);
        exibirLog(QString(), QColor(0, 0, 0));
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, QColor(0, 128, 0));
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString(), QColor(0, 0, 0));
        exibirLog(QString::fromUtf8(e.what()), QColor(255, 0, 0));
    }
}

} // namespace talvo::edoc
