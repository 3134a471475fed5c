// The manager window's side of the MDF-e page's events and small services: the page's
// buttons and hooks, the events core set up with the window's manager, log, boxes and
// dialogs, and the members that hand the page's routines (U_eDocMDFeEventosJanela) the window.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocMDFeEventosJanela.h"
#include "edoc/U_eDocMDFeTX2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace talvo::edoc {

// Call this once per window, after the page has built btnEncerra and TabSheetMDFe. The two buttons
// are created only when missing, but the connects and the query creation run on each call, so a
// second call would make one click run its handler twice.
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
    // A Qt slot must not let an exception escape into the event loop, so the click reaches its
    // handler through ui::guarded instead of being connected to it directly.
    connect(btnObservacaoMDFe, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnObservacaoMDFeClick(btnObservacaoMDFe); }); });
    connect(btnInserirCondutor, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnInserirCondutorClick(btnInserirCondutor); }); });
    connect(btnEncerra, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnEncerraClick(btnEncerra); }); });
    // The page's own routines and the frames of Cancela, Reenvia Email and Exporta XML.
    selecaoMDFe = [](TF_eDoc& j) { return j.selecionarMDFe(); };
    // These hooks receive the window as an argument and capture nothing. The events core and the
    // window's own members test some of them for emptiness when they call, so a hook replaced
    // later takes effect without rebuilding anything.
    statusServicoMDFe = [](TF_eDoc& j) { j.consultarStatusServicoMDFe(); };
    reselecaoMDFe = [](TF_eDoc& j, db::Query* selecao) { j.reselecionarMDFe(selecao); };
    resultadoMDFe = [](TF_eDoc& j, const TRetornoManager& r) { j.fluxoMDFe().exibirResultadoMDFe(r); };
    gerarTX2MDFePagina = [](TF_eDoc& j, TMDFe& mdfe, double idLote) { j.gerarTX2MDFe(mdfe, idLote); };
    cancelarMDFePagina = [](TF_eDoc& j) { j.cancelarMDFeFacade(); };
    reenviarEmailMDFePagina = [](TF_eDoc& j) { j.reenviarEmailMDFeFacade(); };
    exportarXMLMDFePagina = [](TF_eDoc& j) { j.exportarXMLMDFeFacade(); };
    // The query is created with the window as parent and only gets its text here. :ID_MDFE has to
    // be bound before it is opened.
    Q_ObservacoesMDFe = new db::Query(this);
    Q_ObservacoesMDFe->setObjectName(QStringLiteral("Q_ObservacoesMDFe"));
    // The editor writes the MDF-e row of the data source's ID_MDFE.
    Q_ObservacoesMDFe->SQL().setLines({QStringLiteral("SELECT 'mdf' TIPO, INFORMACAO_COMPLEMENTAR OBSERVACOES, ID_MDFE"),
                                       QStringLiteral("  FROM TALVO_FIS.MDFE WHERE ID_MDFE = :ID_MDFE")});
}

// The text shown in lblAmbiente is an input to the generated TX2, not just decoration: changing
// that label changes what the writer receives.
void TF_eDoc::gerarTX2MDFe(TMDFe& mdfe, double idLote)
{
    edoc::gerarTX2MDFe(mdfe, idLote, lblAmbiente->text());
}

void TF_eDoc::setarTX2MDFe(const TMDFe& mdfe)
{
    // The namespace qualifier is required. Inside this member the plain name finds the member
    // itself, so the call would recurse without end.
    edoc::setarTX2MDFe(mdfe);
}

// Builds the events core on first use and hands out the same object afterwards. The callbacks
// capture this window, which is sound because the window holds the core in eventosMDFe_. Page
// hooks are looked up when a callback runs, not here, so the order of this call and of the hook
// assignments does not matter.
MDFeEventosManager& TF_eDoc::eventosMDFe()
{
    if (eventosMDFe_)
        return *eventosMDFe_;
    eventosMDFe_ = std::make_unique<MDFeEventosManager>(manager);
    MDFeEventosManager& e = *eventosMDFe_;
    e.exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    e.aviso = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
    e.erro = [](const QString& t) { ui::MessageDlg(t, ui::mtError, {ui::mbOK}); };
    // Only an explicit Yes confirms; any other way of leaving the box counts as a refusal.
    e.confirmar = [](const QString& t) { return ui::MessageDlg(t, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes; };
    e.limparLog = [this] { RichProgresso->clear(); };
    e.habilitarBotoes = [this](bool on) { habilitaBotoes(on, false); };
    // Without a selection hook the core gets a null query, so whoever uses the result has to allow
    // for null.
    e.selecionarMDFe = [this]() -> db::Query* { return selecaoMDFe ? selecaoMDFe(*this) : nullptr; };
    e.statusServico = [this] {
        if (statusServicoMDFe)
            statusServicoMDFe(*this);
    };
    e.reselecionar = [this](db::Query* s) {
        if (reselecaoMDFe)
            reselecaoMDFe(*this, s);
    };
    // Status, reselection and result display are skipped quietly when their hook is unset. A
    // consult has to return an answer, so here a missing hook raises ErroManager instead of
    // passing an empty result off as a real one.
    e.consultar = [this](const QString& chave, double id) {
        if (!consultarMDFe)
            throw ErroManager(QStringLiteral("Consulta do MDFe não disponível"));
        return consultarMDFe(*this, chave, id);
    };
    e.exibirResultado = [this](const TRetornoManager& r) {
        if (resultadoMDFe)
            resultadoMDFe(*this, r);
    };
    // Three sources are tried in order: the page's own hook, the shared search form when one
    // exists, and last a search form created for this call alone and destroyed on return.
    e.pesquisarCondutor = [this](const QString& sql) {
        if (pesquisarCondutorMDFe)
            return pesquisarCondutorMDFe(*this, sql);
        if (framework::F_PesquisaGlobal5)
            return framework::F_PesquisaGlobal5->Open(sql, 1, 2, 3, framework::pgWordSearch, QString());
        framework::TF_PesquisaGlobal5 pesquisa(this);
        return pesquisa.Open(sql, 1, 2, 3, framework::pgWordSearch, QString());
    };
    e.dialogoCancelamento = [this](QString& justificativa) { return paginaMDFe::dialogoCancelamentoMDFe(this, justificativa); };
    return e;
}


// ---- what the page's routines use of the window

db::Query* TF_eDoc::mdfeEscolhidos()
{
    return selecaoMDFe ? selecaoMDFe(*this) : nullptr;
}

void TF_eDoc::remarcarMDFeEscolhidos(db::Query* selecao)
{
    if (reselecaoMDFe)
        reselecaoMDFe(*this, selecao);
}

// A selecionarPasta hook replaces the folder dialog entirely. An empty string means the user chose
// no folder, so callers must test for it before writing files.
QString TF_eDoc::escolherPasta()
{
    if (selecionarPasta)
        return selecionarPasta(*this);
    ui::FolderDialog siSelecionaPasta(this);
    if (siSelecionaPasta.Execute())
        return siSelecionaPasta.Directory();
    return QString();
}

// ---- the page's routines

bool TF_eDoc::verificaSelecaoCancelamentoMDFe()
{
    return paginaMDFe::verificaSelecaoCancelamentoMDFe(*this);
}

void TF_eDoc::gerenciaCancelamentoMDFe()
{
    paginaMDFe::gerenciaCancelamentoMDFe(*this);
}

void TF_eDoc::btnEncerraClick(QObject*)
{
    encerrarFacade();
}

// The closing button and direct callers both come through here, so they run the same routine.
void TF_eDoc::encerrarFacade()
{
    paginaMDFe::encerrarFacade(*this);
}

void TF_eDoc::btnInserirCondutorClick(QObject*)
{
    paginaMDFe::inserirCondutorMDFe(*this);
}

void TF_eDoc::btnObservacaoMDFeClick(QObject*)
{
    paginaMDFe::observacaoMDFe(*this);
}

bool TF_eDoc::verificaSelecaoReenviarEmailMDFe()
{
    return paginaMDFe::verificaSelecaoReenviarEmailMDFe(*this);
}

void TF_eDoc::reenviarEmailMDFe()
{
    paginaMDFe::reenviarEmailMDFe(*this);
}

bool TF_eDoc::verificaSelecaoExportaXMLMDFe()
{
    return paginaMDFe::verificaSelecaoExportaXMLMDFe(*this);
}

void TF_eDoc::exportarXMLMDFe(const QString& pasta)
{
    paginaMDFe::exportarXMLMDFe(*this, pasta);
}

// The hook cancelarMDFePagina ends in this member, which passes the window on to the page's
// routine. The e-mail and XML facades below follow the same path: hook, member, then the function
// in paginaMDFe.
void TF_eDoc::cancelarMDFeFacade()
{
    paginaMDFe::cancelarMDFeFacade(*this);
}

void TF_eDoc::reenviarEmailMDFeFacade()
{
    paginaMDFe::reenviarEmailMDFeFacade(*this);
}

void TF_eDoc::exportarXMLMDFeFacade()
{
    paginaMDFe::exportarXMLMDFeFacade(*this);
}

} // namespace talvo::edoc
