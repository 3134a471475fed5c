/*
 * Builds the native window that lists electronic documents in tabs, and holds what its document
 * families share: the kits, the queries, the parameters of the current company and the layout of
 * each tab. The constructor sets up the kits, creates the queries, binds the widgets to them and
 * then runs FormCreate, and each of these steps relies on the ones before it. Button clicks reach
 * the family units through registries that registrarEdocNativo fills before it installs the window
 * factory. Showing the window or changing its tab adapts buttons, modes and height to the lists
 * that have rows. Two global pointers lead to the live window, and the destructor clears them.
 */
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_CTe.h"
#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "edoc/native/U_eDoc_Nativo_Cupom.h"
#include "edoc/native/U_eDoc_Nativo_Email.h"
#include "edoc/native/U_eDoc_Nativo_Impressao.h"
#include "edoc/native/U_eDoc_Nativo_NFe.h"
#include "edoc/native/U_eDoc_Nativo_Expedicao.h"
#include "edoc/native/U_eDoc_Nativo_NFSe.h"
#include "edoc/native/U_eDoc_Nativo_Boletos.h"
#include "edoc/native/U_eDoc_Nativo_Desfazer.h"
#include "edoc/native/U_eDoc_Nativo_Servicos.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"
#include "edoc/native/U_eDoc_NativoRegras.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_Viagem.h"

#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocNFeCancelamento.h"
#include "frame/U_ConexaoPDV.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

#include "edoc/native/U_eDoc_Nativo_Listas.inc"

const QColor kCorLogProgresso(0, 0, 0);
const QColor kCorLogSucesso(0, 0x80, 0);
const QColor kCorLogErro(0xFF, 0, 0);
// Tag compared with vIdentificador. The destined notes count as the active list, and FormShow
// takes its short path for them, only while the window carries this tag.
const QString kIdentificadorNotaEntrada = QStringLiteral("Ex_F_Nota_Entrada_Novo");

// Set by the factory in registrarEdocNativo, not by the constructor, so a window built directly
// does not appear here. The destructor resets it, which keeps it from dangling when the window is
// deleted elsewhere.
TF_eDoc_Nativo* F_eDoc_Nativo = nullptr;

namespace {

// A family's actions before its unit registers them: a button pressed then says in the
// log that nothing can run, rather than coming back as if it had done its work.
OperacoesFamiliaNativa semRegistro(const QString& familia)
{
    // Works in two stages: the outer call fixes the action name, the inner lambda is what the
    // button runs. Both names are captured by value because the result lives in a static registry
    // long after semRegistro has returned. For the family "NF-e" and the action "Envia" the log
    // line begins with NF-e: a operação "Envia" não está registrada.
    const auto falta = [familia](const QString& acao) {
        return [familia, acao](TF_eDoc_Nativo& janela) {
            janela.exibirLog(QStringLiteral("%1: a operação \"%2\" não está registrada nesta instalação; nada foi feito.")
                                 .arg(familia, acao),
                             kCorLogErro);
        };
    };
    // Adapts the placeholder to the signature that also takes a query, which it ignores. The
    // reference capture is used only while semRegistro runs; the lambda handed out keeps its own
    // copy of f.
    const auto operacao = [&](const char* acao) -> OperacoesFamiliaNativa::Operacao {
        auto f = falta(QString::fromUtf8(acao));
        return [f](TF_eDoc_Nativo& janela, db::Query*) { f(janela); };
    };
    OperacoesFamiliaNativa f;
    f.enviar = operacao("Envia");
    f.resolver = operacao("Resolve");
    f.cancelar = operacao("Cancela");
    f.reenviarEmail = operacao("Reenvia Email");
    const auto exporta = falta(QStringLiteral("Exporta"));
    // Export has a signature of its own, with a text argument besides the query, so it is wrapped
    // by hand. The two members after it take just the window and accept the placeholder directly.
    f.exportar = [exporta](TF_eDoc_Nativo& janela, db::Query*, const QString&) { exporta(janela); };
    f.atualizarStatus = falta(QStringLiteral("Atualiza Status"));
    f.visualizar = falta(QStringLiteral("Visualiza"));
    return f;
}

} // namespace

// The registry is built at the first call, so it exists whenever a unit asks for it, whatever
// order the program's static objects are set up in. The returned reference is writable: a unit
// registers by assigning members, and a member it does not assign keeps the placeholder that
// reports to the log. The three functions below work the same way for their families.
OperacoesFamiliaNativa& familiaNFe()
{
    static OperacoesFamiliaNativa f = semRegistro(QStringLiteral("NF-e"));
    return f;
}
OperacoesFamiliaNativa& familiaCTe()
{
    static OperacoesFamiliaNativa f = semRegistro(QStringLiteral("CT-e"));
    return f;
}
OperacoesFamiliaNativa& familiaMDFe()
{
    static OperacoesFamiliaNativa f = semRegistro(QStringLiteral("MDF-e"));
    return f;
}
OperacoesFamiliaNativa& familiaNFSe()
{
    static OperacoesFamiliaNativa f = semRegistro(QStringLiteral("NFS-e"));
    return f;
}
// Unlike the families, these steps get no placeholder when the registry is created. The monitoring
// and undo buttons therefore test their step before they run it.
PassosNativos& passosNativos()
{
    static PassosNativos p;
    return p;
}

using namespace nativo;

// The other three kits are members of the window, but this one is made anew at each call and
// belongs to the caller. The company's parameters are loaded first, then the general settings are
// placed on the kit, and the configuration from the given folder comes last, so it can replace
// what was set before it.
std::unique_ptr<fiscalkit::KitNFCe> CriarComponenteNFCe(double codigoEmpresa, const QString& pasta)
{
    CarregarParametrosEdoc(codigoEmpresa);
    auto kit = std::make_unique<fiscalkit::KitNFCe>();
    kit->DiagnosticMode = true;
    kit->CaracteresRemoverAcentos = QString::fromUtf8(fiscalkit::AcentosPadrao);
    ConfigurarSpdNFCe(*kit, pasta);
    return kit;
}

// ---------------------------------------------------------------- creation

TF_eDoc_Nativo::TF_eDoc_Nativo(QWidget* parent, const QString& pastaPrograma, const QString& pastaTemporaria)
    : TF_Single_Form5(parent)
    , pastaPrograma_(pastaPrograma)
    , pastaTemporaria_(pastaTemporaria)
{
    setObjectName(QStringLiteral("F_eDoc_Nativo"));
    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    resize(997, 607);

    // The kit's design settings the window relies on.
    for (fiscalkit::KitComponent* k : std::initializer_list<fiscalkit::KitComponent*>{&spdNFe, &spdCTe, &spdMDFe}) {
        // These are starting values for the three kits. Environment and mode begin as homologation
        // and normal, so a kit that nothing has configured yet does not start out pointing at
        // production.
        k->AtualizarArquivoServidores = false;
        k->DiagnosticMode = true;
        k->Ambiente = fiscalkit::akHomologacao;
        k->ModoOperacao = fiscalkit::moNormal;
        k->CaracteresRemoverAcentos = QString::fromUtf8(fiscalkit::AcentosPadrao);
    }
    spdNFe.TipoCertificado = fiscalkit::ckMemory;
    spdNFe.MaxSizeLoteEnvio = 500;
    spdNFe.AnexarDanfePDF = true;
    spdNFe.EntregaXML = fiscalkit::exEmail;
    spdNFe.DanfeSettings.FraseContingencia = QStringLiteral("Danfe em contingência - Impresso em decorrência de problemas técnicos");
    spdNFe.DanfeSettings.FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    spdNFe.DanfeSettings.QtdeCopias = 1;
    spdNFe.DanfeSettings.LineDelimiter = QStringLiteral("|");
    spdNFe.DanfeSettings.InfCplMaxCol = 68;
    spdNFe.DanfeSettings.InfCplMaxRow = 7;
    spdNFe.DanfeSettings.ImprimirDuplicata = true;
    spdNFe.DanfeSettings.ImprimirLocalRetiradaEntrega = true;
    spdNFe.DanfeSettings.ImprimirVolume = false;
    spdNFe.DanfeSettings.ImprimirUnidadeTributada = false;
    spdNFe.DanfeSettings.ImprimirObsCont = false;
    spdCTe.TipoCertificado = fiscalkit::ckFile;
    spdCTe.UF = QStringLiteral("SP");
    // State abbreviations with their two-digit IBGE codes, the ones fiscal documents use to name a
    // state: 26 states and the Federal District, for instance SP with 35. Only the CT-e kit
    // receives the table here.
    const QList<QPair<const char*, const char*>> estados{
        {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
        {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
        {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
        {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
    for (const auto& [uf, codigo] : estados)
        spdCTe.LocalList.insert(QString::fromLatin1(uf), QString::fromLatin1(codigo));
    spdCTe.MappingFileName = QStringLiteral("MappingCTe.txt");
    spdCTe.MaxSizeLoteEnvio = 500;
    spdCTe.AnexarDactePDF = true;
    spdCTe.DacteSettings.ModeloRetrato = QStringLiteral("retrato.rtm");
    spdCTe.DacteSettings.ModeloPaisagem = QStringLiteral("paisagem.rtm");
    spdCTe.DacteSettings.ModeloRetratoSimplificado = QStringLiteral("retratosimplificado.rtm");
    spdCTe.DacteSettings.ModeloPaisagemSimplificado = QStringLiteral("paisagemsimplificado.rtm");
    spdCTe.DacteSettings.ModeloRTMCCe = QStringLiteral("modeloCCe.rtm");
    spdCTe.DacteSettings.FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    spdCTe.DacteSettings.FraseContingencia = QStringLiteral("DACTE em Contingência - impresso em decorrência de problemas técnicos");
    spdCTe.DacteSettings.QtdeCopias = 1;
    spdMDFe.TipoCertificado = fiscalkit::ckMemory;
    spdMDFe.ValidarEsquemaAntesEnvio = false;
    spdMDFe.MaxSizeLoteEnvio = 2048;
    spdMDFe.DAMDFESettings.QtdeCopias = 1;
    spdMDFe.DAMDFESettings.LineDelimiter = QStringLiteral("|");
    spdMDFe.DAMDFESettings.ImprimirComposicaoCarga = false;
    spdMDFe.DAMDFESettings.ImprimirUFsPercurso = false;

    // The queries must exist before the screen, because montarTela hands them to the grids' data
    // sources. The other direction is harmless: the hooks set on the queries touch labels, but
    // they run only when a list opens or scrolls, and by then montarTela has created those labels.
    montarListas();
    montarTela();

    // With the interval in milliseconds, as for a TTimer, 180000 is three minutes and the standby
    // timer's 60000 is one minute. The handler of the first timer switches it off again, so each
    // start gives a single tick. The second is switched off right here and waits until something
    // enables it.
    TimerAtualizaStatus = new ui::TTimer(QStringLiteral("TimerAtualizaStatus"), 180000, this);
    TimerAtualizaStatus->OnTimer = [this](QObject* s) { TimerAtualizaStatusTimer(s); };
    TimerStandBy = new ui::TTimer(QStringLiteral("TimerStandBy"), 60000, this);
    TimerStandBy->SetEnabled(false);
    TimerStandBy->OnTimer = [this](QObject* s) { TimerStandByTimer(s); };

    OnShow = [this](QObject* s) { FormShow(s); };
    // The close action is received but not passed on, so FormClose has no say in whether the
    // window hides or is freed.
    OnClose = [this](QObject* s, framework::TCloseAction&) { FormClose(s); };
    // Called by hand once all queries and widgets exist, since it clears the printer combo and
    // looks up a tab. The steps after it publish the window to other units, so it is already
    // complete when they can reach it.
    FormCreate(this);
    nativo::montarViagemCargaDocumentos(*this);
    finance::EDoc().F_eDoc_Nativo = this;
    nativo::registrarInutilizacaoNativa(this);
}

// Each pointer is cleared only if it still names this window. If window B was built while window A
// was alive, finance::EDoc() already points at B, and deleting A must leave that alone. The
// cancelled-range registration made at the end of the constructor is withdrawn here too, as it was
// given this window's address.
TF_eDoc_Nativo::~TF_eDoc_Nativo()
{
    if (finance::EDoc().F_eDoc_Nativo == this)
        finance::EDoc().F_eDoc_Nativo = nullptr;
    if (F_eDoc_Nativo == this)
        F_eDoc_Nativo = nullptr;
    nativo::retirarInutilizacaoNativa(this);
}

// Creates each query closed and attaches the hooks that run when it opens. No statement runs here;
// the parameters are filled in and the lists opened later, by the entry points and by methods such
// as abrirParametros.
void TF_eDoc_Nativo::montarListas()
{
    // Makes one query owned by the window, so Qt deletes it together with the window. The last
    // argument separates the lists, whose rows the user can mark, from the queries that are merely
    // read or that get their own update rules afterwards.
    auto novaQuery = [this](const char* nome, const QStringList& sql, bool lista) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().setLines(sql);
        if (lista) {
            // The marks live in memory: an update object that is never applied.
            q->SetUpdateObject(new db::UpdateSQL(q));
            q->SetCachedUpdates(true);
        }
        return q;
    };
    Q_NFe = novaQuery("Q_NFe", sql_nativo::kNFe, true);
    Q_Romaneio = novaQuery("Q_Romaneio", sql_nativo::kRomaneio, true);
    Q_OrdemCompra = novaQuery("Q_OrdemCompra", sql_nativo::kOrdemCompra, true);
    Q_Cte = novaQuery("Q_Cte", sql_nativo::kCte, true);
    Q_Viagem = novaQuery("Q_Viagem", sql_nativo::kViagem, true);
    Q_NFSe = novaQuery("Q_NFSe", sql_nativo::kNFSe, true);
    Q_MDFe = novaQuery("Q_MDFe", sql_nativo::kMDFe, true);
    Q_NotasDestinadas = novaQuery("Q_NotasDestinadas", sql_nativo::kNotasDestinadas, true);
    Q_Parametros = novaQuery("Q_Parametros", sql_nativo::kParametros, false);
    Q_ParametrosVendas = novaQuery("Q_ParametrosVendas", sql_nativo::kParametrosVendas, false);
    Q_UsuarioPreferencias = novaQuery("Q_UsuarioPreferencias", sql_nativo::kUsuarioPreferencias, false);
    // Here the cached changes do reach the database, unlike the marks of the lists: this query
    // gets an update object with real statements, and its AfterPost hook applies them.
    Q_UsuarioPreferencias->SetCachedUpdates(true);
    {
        // OLD_ before a field name gives the value the row had when it was read, so the update
        // finds its row by the original key. A change writes just the print option and the
        // printer; the link to the entity is written once, on insert.
        auto* u = new db::UpdateSQL(Q_UsuarioPreferencias);
        u->ModifySQL().setLines({QStringLiteral("UPDATE TALVO.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC,"),
                                 QStringLiteral("       IMPRESSORA = :IMPRESSORA"),
                                 QStringLiteral(" WHERE ID_USUARIO_PREFERENCIAS = :OLD_ID_USUARIO_PREFERENCIAS")});
        u->InsertSQL().setLines({QStringLiteral("INSERT INTO TALVO.USUARIO_PREFERENCIAS"),
                                 QStringLiteral("  (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)"),
                                 QStringLiteral("VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)")});
        Q_UsuarioPreferencias->SetUpdateObject(u);
    }
    // The key is drawn from the sequence as soon as a new row starts, so the INSERT statement
    // above finds its :ID_USUARIO_PREFERENCIAS filled when the row is posted.
    Q_UsuarioPreferencias->AfterInsert = [this](db::DataSet& ds) {
        ds.FieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS"))
            ->SetValue(frame::ProximoValorSequencia(QStringLiteral("TALVO.SQ_USUARIO_PREFERENCIAS")));
        (void)this;
    };
    // A post is made permanent at once, and the order matters. ApplyUpdates sends the statement,
    // CommitUpdates clears the cached change so that it is not sent again, and Commit ends the
    // transaction. That transaction belongs to the shared Data_Base connection, so other work
    // pending on it is committed as well.
    Q_UsuarioPreferencias->AfterPost = [](db::DataSet& ds) {
        ds.ApplyUpdates();
        ds.CommitUpdates();
        frame::Data_Base().Commit();
    };
    // Its statement comes with the load's bank slips.
    Q_ParametrosPlugBoleto = novaQuery("Q_ParametrosPlugBoleto", {}, false);
    // The selected-document queries are made like the lists, with cached changes that stay in
    // memory.
    Q_NFeSelecionada = novaQuery("Q_NFeSelecionada", sql_nativo::kNFeSelecionada, true);
    Q_CTeSelecionado = novaQuery("Q_CTeSelecionado", sql_nativo::kCTeSelecionado, true);
    Q_MDFeSelecionado = novaQuery("Q_MDFeSelecionado", sql_nativo::kMDFeSelecionado, true);
    Q_Observacoes = novaQuery("Q_Observacoes", sql_nativo::kObservacoes, false);
    Q_Observacoes->SetCachedUpdates(true);

    // Display formats after each list opens.
    auto formatos = [](db::DataSet& ds, const QList<QPair<const char*, const char*>>& campos) {
        // FindField gives null for a column the list does not have, and such an entry is simply
        // skipped. That is why a list of masks may name fields that its statement does not return.
        // With "#,0.00" the value 1234.5 is shown with a thousands separator and two decimals.
        for (const auto& [campo, mascara] : campos)
            if (db::Field* f = ds.FindField(QString::fromLatin1(campo)))
                f->SetDisplayFormat(QString::fromLatin1(mascara));
    };
    // The hooks take formatos by value because they run long after montarListas has returned; a
    // reference to the local lambda would be dead by then.
    Q_OrdemCompra->AfterOpen = [formatos](db::DataSet& ds) { formatos(ds, {{"VALOR_TOTAL", "#,0.00"}}); };
    // The one-document tabs follow their note: a send, resolve or cancellation reopens the
    // list, and the tab shows the note as it now is.
    Q_NFe->AfterOpen = [this, formatos](db::DataSet& ds) {
        formatos(ds, {{"VALOR_TOTAL", "#,0.00"}});
        preencherRotulosNFe();
    };
    // Opening covers the first row and scrolling each later one, so the labels follow the current
    // note without a call from whoever moves the cursor.
    Q_NFe->AfterScroll = [this](db::DataSet&) { preencherRotulosNFe(); };
    Q_NotasDestinadas->AfterOpen = [this](db::DataSet&) { preencherRotulosNFe(); };
    Q_NotasDestinadas->AfterScroll = Q_NotasDestinadas->AfterOpen;
    // Besides the formats, opening the load list records the number found in its first row. An
    // empty result writes 0, so the number of an earlier load list does not survive a reopening
    // that finds nothing.
    Q_Romaneio->AfterOpen = [this, formatos](db::DataSet& ds) {
        formatos(ds, {{"VALOR_TOTAL", "#,0.00"}, {"PESO_BRUTO", "#,0.000"}});
        v_sequencial_romaneio_selecionado = ds.IsEmpty() ? 0 : ds.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger();
    };
    Q_Cte->AfterOpen = [formatos](db::DataSet& ds) {
        formatos(ds, {{"VALOR_PREST_SERVICO_TOTAL", "#,0.00"}, {"VALOR_PRESTACAO_SERVICO_TOTAL", "#,0.00"}, {"VALOR_TOTAL_CARGA", "#,0.00"}});
    };
    Q_Viagem->AfterOpen = [formatos](db::DataSet& ds) {
        formatos(ds, {{"VALOR_TOTAL_CARGA", "#,0.00"}, {"VALOR_PRESTACAO_SERVICO_TOTAL", "#,0.00"}});
    };
    Q_NFSe->AfterOpen = [formatos](db::DataSet& ds) { formatos(ds, {{"VALOR_TOTAL", "#,0.00"}}); };
}

// Builds the window from top to bottom: alert, certificate warning, tabs, selection buttons, then
// the electronic panel Panel1 and the paper panel Pnl_Impressao. The last two are alternatives,
// and modoPapelOuEletronico shows one of them. Signals are connected at the very end on purpose:
// adding the first tab or the first combo item already changes the current index, and the handlers
// would otherwise run on a half-built window.
void TF_eDoc_Nativo::montarTela()
{
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);

    pnlAlerta = new QWidget(corpo);
    pnlAlerta->setObjectName(QStringLiteral("pnlAlerta"));
    {
        auto* l = new QHBoxLayout(pnlAlerta);
        l->setContentsMargins(0, 0, 0, 0);
        btnContingencia = botao(pnlAlerta, "btnContingencia", QStringLiteral("!"),
                                QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
        lblTextoDocumentosPendentes = rotulo(pnlAlerta, "lblTextoDocumentosPendentes", kFormatoPendentes);
        lblTextoDocumentosPendentes->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        l->addWidget(btnContingencia);
        l->addWidget(lblTextoDocumentosPendentes, 1);
    }
    v->addWidget(pnlAlerta);
    pnlVerificaCertificado = new QWidget(corpo);
    pnlVerificaCertificado->setObjectName(QStringLiteral("pnlVerificaCertificado"));
    {
        auto* l = new QHBoxLayout(pnlVerificaCertificado);
        l->setContentsMargins(0, 0, 0, 0);
        lblInfoCertificado = rotulo(pnlVerificaCertificado, "lblInfoCertificado", QString());
        lblInfoCertificado->setAlignment(Qt::AlignCenter);
        lblInfoCertificado->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        l->addWidget(lblInfoCertificado, 1);
    }
    v->addWidget(pnlVerificaCertificado);

    Panel2 = new QWidget(corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Panel2, 1);

    PageControl1 = new QTabWidget(Panel2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // No fixed minimum height: one would let the layout press the note's labels together;
    // they hold the tabs as high as they need, the cancellation group's included.
    auto aba = [this](const char* nome, const QString& titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, titulo);
        return w;
    };
    // The order of these calls is the order of the tabs on screen. The rest of the code finds a
    // tab by its widget, through indexOf or a pointer comparison, and not by number, so tabs can
    // be moved here without touching that code.
    TabSheetNFe = aba("TabSheetNFe", QStringLiteral("NFe"));
    TabSheetCTe = aba("TabSheetCTe", QStringLiteral("CTe"));
    TabSheetNFSe = aba("TabSheetNFSe", QStringLiteral("NFSe"));
    TabSheetRomaneio = aba("TabSheetRomaneio", QStringLiteral("Romaneio"));
    TabSheetOrdemCompra = aba("TabSheetOrdemCompra", QStringLiteral("Ordem de Compra"));
    TabSheetViagem = aba("TabSheetViagem", QStringLiteral("Viagem"));
    TabSheetMDFe = aba("TabSheetMDFe", QStringLiteral("MDFe"));
    TabSheetDFe = aba("TabSheetDFe", QStringLiteral(" DFe "));

    // The two one-document tabs: captions bound to fields.
    auto rotulosDe = [](QWidget* aba, const QList<QPair<QString, QString>>& campos, QList<QPair<QString, QLabel*>>& destino,
                        const QString& sufixo, QLabel*& chave, QGroupBox** cancelamento,
                        const QList<QPair<QString, QString>>& camposCancelamento) {
        // Builds one caption and value row per field and adds each field name with its label to
        // destino, the list from which the labels can later be filled. The object name is made
        // from the suffix and the upper-case field: "situacao" with the suffix "DFe_" gives
        // DBText_DFe_SITUACAO. The suffix keeps the names of the two tabs apart.
        auto* f = new QFormLayout(aba);
        f->setVerticalSpacing(2);
        for (const auto& [titulo, campo] : campos) {
            auto* valor = new QLabel(aba);
            valor->setObjectName(QStringLiteral("DBText_") + sufixo + campo.toUpper());
            valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
            f->addRow(titulo, valor);
            destino << qMakePair(campo, valor);
            // The key label is recognised by its field name, which differs between the two tabs.
            // Each field list has to contain one of the two names, because the caller uses the
            // pointer right after the call to rename the label and to watch its clicks.
            if (campo.toUpper() == QLatin1String("CHAVE_ACESSO") || campo.toUpper() == QLatin1String("CHAVE_ACESSO_NFE"))
                chave = valor;
        }
        // The destined notes' tab passes null here and gets no cancellation group.
        if (cancelamento) {
            auto* g = new QGroupBox(QStringLiteral("Cancelamento"), aba);
            g->setObjectName(QStringLiteral("GroupCancelamento"));
            auto* gv = new QVBoxLayout(g);
            gv->setSpacing(f->verticalSpacing());
            // One panel per row, the protocol's first: the paper cancellation hides it alone.
            int larguraTitulo = 0;
            // Each cancellation row has a form layout of its own, so the layouts cannot line up
            // their captions between them. The widest caption is measured first and given to all
            // of them as minimum width, which puts the values under one another.
            for (const auto& par : camposCancelamento)
                larguraTitulo = std::max(larguraTitulo, g->fontMetrics().horizontalAdvance(par.first));
            bool primeira = true;
            for (const auto& [titulo, campo] : camposCancelamento) {
                auto* painel = new QWidget(g);
                // Only the first panel gets the name, so the protocol has to stay first in
                // camposCancelamento; with another order a different row would be hidden.
                if (primeira)
                    painel->setObjectName(QStringLiteral("PnlProtocolo"));
                primeira = false;
                auto* pf = new QFormLayout(painel);
                pf->setContentsMargins(0, 0, 0, 0);
                auto* rotuloTitulo = new QLabel(titulo, painel);
                rotuloTitulo->setMinimumWidth(larguraTitulo);
                auto* valor = new QLabel(painel);
                valor->setObjectName(QStringLiteral("DBText_") + campo);
                pf->addRow(rotuloTitulo, valor);
                gv->addWidget(painel);
                // Cancellation values join the same list as the note's other labels, so one pass
                // over destino covers both.
                destino << qMakePair(campo, valor);
            }
            f->addRow(g);
            // shown for a cancelled note only
            g->hide();
            *cancelamento = g;
        }
    };
    rotulosDe(TabSheetNFe,
              {{"ID", "ID_NOTA_FISCAL"}, {"Tipo", "TIPO"}, {"Documento", "NUMERO_DOCUMENTO"}, {"Chave de Acesso", "CHAVE_ACESSO"},
               {"Entidade", "ID_ENTIDADE_DEST"}, {"Razão Social", "NOME_DEST"}, {"Data Emissão", "DATA_EMISSAO"},
               {"Valor", "VALOR_TOTAL"}, {"Situação", "SITUACAO_NOTA"}, {"Modo", "MODO"}, {"Protocolo", "PROTOCOLO"},
               {"Feito por", "USUARIO_CRIACAO"}},
              rotulosNFe_, QString(), DBText4, &GroupCancelamento,
              {{"Protocolo", "PROTOCOLO_CANCELAMENTO"}, {"Feito por", "USUARIO_CANCELAMENTO"}});
    rotulosDe(TabSheetDFe,
              {{"ID", "ID_NOTA_FISCAL"}, {"Tipo", "especie"}, {"Documento", "nota_entrada"}, {"Chave de Acesso", "chave_acesso_nfe"},
               {"Entidade", "codigo_cliente_fornecedor"}, {"Razão Social", "nome_cliente_fornecedor"},
               {"Data Emissão", "data_emissao"}, {"Valor", "valor_total"}, {"Situação", "situacao"}, {"Modo", "modo"},
               {"Protocolo", "protocolo"}, {"Feito por", "usuario"}},
              rotulosDFe_, QStringLiteral("DFe_"), DBText18, nullptr, {});
    // Replaces the names generated in rotulosDe, DBText_CHAVE_ACESSO and
    // DBText_DFe_CHAVE_ACESSO_NFE. This has to follow both calls, since they are what sets the two
    // pointers.
    DBText4->setObjectName(QStringLiteral("DBText4"));
    DBText18->setObjectName(QStringLiteral("DBText18"));
    ppChaveAcesso = new QMenu(this);
    ppChaveAcesso->setObjectName(QStringLiteral("ppChaveAcesso"));
    CopiarChaveAcesso1 = ppChaveAcesso->addAction(QStringLiteral("Copiar Chave Acesso"));
    CopiarChaveAcesso1->setObjectName(QStringLiteral("CopiarChaveAcesso1"));
    // A QLabel has no clicked signal, so eventFilter catches the mouse release on the two key
    // labels.
    for (QLabel* l : {DBText4, DBText18})
        l->installEventFilter(this);
    // Watched for its Show event: the group takes extra height inside a tab, and the window has to
    // grow for it.
    GroupCancelamento->installEventFilter(this);

    // The list tabs: a grid and the tab's own buttons.
    auto grade = [this](QWidget* aba, const char* nome, db::Query* lista, const std::vector<dataaware::ColumnSpec>& cols,
                        std::initializer_list<QPushButton**> botoes, std::initializer_list<std::pair<const char*, QString>> nomes) {
        // Gives a tab its own data source, grid and optional row of buttons. The source is also
        // kept in fontes_. Extended selection lets the user pick several rows with Ctrl and Shift.
        auto* l = new QVBoxLayout(aba);
        l->setContentsMargins(2, 2, 2, 2);
        auto* fonte = new dataaware::DataSource(this);
        fonte->SetDataSet(lista);
        fontes_ << fonte;
        auto* g = new dataaware::TcxGridDBTableView(aba);
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSource(fonte);
        g->SetColumns(cols);
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->addWidget(g, 1);
        if (botoes.size()) {
            auto* h = new QHBoxLayout;
            auto it = nomes.begin();
            // Buttons and names are walked in step, so both lists must have the same length and
            // order; a missing name would make the iterator run past the end. Each entry is the
            // address of a member pointer, and the new button is stored through it: on the trip
            // tab the second name, btnObservacoesViagem, lands in the second member given.
            for (QPushButton** b : botoes) {
                *b = botao(aba, it->first, it->second);
                h->addWidget(*b);
                ++it;
            }
            h->addStretch(1);
            l->addLayout(h);
        }
        return g;
    };
    cxGridDBTCTeAvulso = grade(TabSheetCTe, "cxGridDBTCTeAvulso", Q_Cte,
                               colunas({{"MODELO_DOCUMENTO_FISCAL", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"},
                                        {"NUMERO_DOCUMENTO", "Documento"}, {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"},
                                        {"DESCRICAO_TIPO_CTE", "Tipo Cte"}, {"NUMERO_AVERBACAO", "Averbação"},
                                        {"SITUACAO_AVERBACAO", "Sit"}, {"DESTINATARIO_ID_ENTIDADE", "Destinatário"},
                                        {"DESTINATARIO_RAZAO_SOCIAL", "Razão Social"}, {"DATA_EMISSAO", "Emissão"},
                                        {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total"}, {"USUARIO_CRIACAO", "Usuário Criação"},
                                        {"ID_NOTA_FISCAL", "ID"}, {"ID_CTE", "ID_CTE"}, {"CHAVE_ACESSO", "Chave Acesso"}},
                                       {QStringLiteral("DESTINATARIO_ID_ENTIDADE")}),
                               {&btnAverbarSeguroManual}, {{"btnAverbarSeguroManual", QStringLiteral("Averbar Seguro")}});
    esconderColunas(cxGridDBTCTeAvulso, {QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_CTE")});
    cxGridNFSeDBTb = grade(TabSheetNFSe, "cxGridNFSeDBTb", Q_NFSe,
                           colunas({{"MODELO_DOCUMENTO_FISCAL", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"},
                                    {"NUMERO_DOCUMENTO", "Documento"}, {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"},
                                    {"CODIGO_ENTIDADE_DEST", "Destinatário"}, {"NOME_DEST", "Razão Social"},
                                    {"DATA_EMISSAO", "Emissão"}, {"VALOR_TOTAL", "Valor Total"},
                                    {"USUARIO_CRIACAO", "Usuário Criação"}, {"ID_NOTA_FISCAL", "ID"},
                                    {"CHAVE_ACESSO", "Chave Acesso"}},
                                   {QStringLiteral("CODIGO_ENTIDADE_DEST")}),
                           {}, {});
    esconderColunas(cxGridNFSeDBTb, {QStringLiteral("ID_NOTA_FISCAL")});
    DBTVRomaneio = grade(TabSheetRomaneio, "DBTVRomaneio", Q_Romaneio,
                         colunas({{"MODELO", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"},
                                  {"SEQUENCIAL_ROMANEIO", "Romaneio"}, {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"},
                                  {"SEQUENCIAL_PEDIDO", "Pedido"}, {"REENTREGA", "Reentrega"},
                                  {"CODIGO_ENTIDADE_DEST", "Destinatário"}, {"NOME_DEST", "Razão Social"},
                                  {"DATA_EMISSAO", "Emissão"}, {"DATA_SAIDA_ENTRADA", "Movimento"},
                                  {"VALOR_TOTAL", "Valor Total"}, {"ESPECIE_COBRANCA", "Esp. Cob"}, {"BANCO", "Banco"},
                                  {"CATEGORIA", "Categoria"}, {"CRIACAO", "Usuário Criação"}, {"ID_NOTA_FISCAL", "ID"},
                                  {"CHAVE_ACESSO", "Chave de Acesso"}, {"PESO_BRUTO", "Peso Bruto"},
                                  {"NOME_TRANSPORTADORA", "Transportadora"}}),
                         {&btnObservacoesRomaneio, &btnDesfazer},
                         {{"btnObservacoesRomaneio", QStringLiteral("Observações")},
                          {"btnDesfazer", QStringLiteral("Desfazer Faturamento")}});
    esconderColunas(DBTVRomaneio, {QStringLiteral("ID_NOTA_FISCAL")});
    DBTVOrdemCompra = grade(TabSheetOrdemCompra, "DBTVOrdemCompra", Q_OrdemCompra,
                            colunas({{"TIPO", "Tipo"}, {"MODELO", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"},
                                     {"NUMERO_DOCUMENTO", "Documento"}, {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"},
                                     {"CATEGORIA", "Categoria"}, {"ID_ENTIDADE_DEST", "Fornecedor"},
                                     {"NOME_DEST", "Razão Social"}, {"DATA_EMISSAO", "Emissão"},
                                     {"DATA_SAIDA_ENTRADA", "Movimento"}, {"VALOR_TOTAL", "Valor Total"},
                                     {"CRIACAO", "Usuário Criação"}, {"ID_NOTA_FISCAL", "ID_NOTA_FISCAL"},
                                     {"CHAVE_ACESSO", "Chave Acesso"}}),
                            {&btnObservacoesCompraGado}, {{"btnObservacoesCompraGado", QStringLiteral("Observações")}});
    cxGridDBTViagem = grade(TabSheetViagem, "cxGridDBTViagem", Q_Viagem,
                            colunas({{"MODELO_DOCUMENTO_FISCAL", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"},
                                     {"NUMERO_DOCUMENTO", "Documento"}, {"ID_CTE_VIAGEM", "Viagem"}, {"SITUACAO_NOTA", "Situação"},
                                     {"MODO", "Modo"}, {"ID_CATEGORIA_CTE", "Cat"}, {"NUMERO_AVERBACAO", "Averbação"},
                                     {"SITUACAO_AVERBACAO", "Sit"}, {"DESTINATARIO_ID_ENTIDADE", "Destinatário"},
                                     {"DESTINATARIO_RAZAO_SOCIAL", "Razão Social"}, {"DATA_EMISSAO", "Emissão"},
                                     {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total"}, {"USUARIO_CRIACAO", "Usuário Criação"},
                                     {"ID_NOTA_FISCAL", "ID"}, {"ID_CTE", "ID_CTE"}, {"CHAVE_ACESSO", "Chave Acesso"}},
                                    {QStringLiteral("DESTINATARIO_ID_ENTIDADE")}),
                            {&btnDesfazerFaturamentoCTe, &btnObservacoesViagem, &btnAverbarSeguro},
                            {{"btnDesfazerFaturamentoCTe", QStringLiteral("Desfazer Manifestação")},
                             {"btnObservacoesViagem", QStringLiteral("Observações")},
                             {"btnAverbarSeguro", QStringLiteral("Averbar Seguro")}});
    esconderColunas(cxGridDBTViagem, {QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_CTE")});
    cxGridDBTVMDFe = grade(TabSheetMDFe, "cxGridDBTVMDFe", Q_MDFe,
                           colunas({{"MODELO_CODIGO_DOCUMENTO", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"},
                                    {"NUMERO_MDFE", "Documento"}, {"ID_MDFE", "MDFe"}, {"DESCRICAO_SITUACAO", "Situação"},
                                    {"MODO", "Modo"}, {"DESCRICAO_TIPO_EMITENTE", "Tipo MDFe"},
                                    {"EMITENTE_ID_ENTIDADE", "EMITENTE_ID_ENTIDADE"}, {"EMITENTE_RAZAO_SOCIAL", "Emitente"},
                                    {"VEICULO1_PLACA", "Placa"}, {"DATA_EMISSAO", "Emissão"},
                                    {"TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga"}, {"USUARIO_CRIACAO", "Usuário Criação"},
                                    {"TOTAL_QUANTIDADE_DOC", "Qtd Doc."}, {"USUARIO_CANCELAMENTO", "Usuário Cancelamento"},
                                    {"DATA_CANCELAMENTO", "Data Cancelamento"}, {"CHAVE_ACESSO", "Chave Acesso"}},
                                   {QStringLiteral("VEICULO1_PLACA"), QStringLiteral("TOTAL_QUANTIDADE_DOC"),
                                    QStringLiteral("USUARIO_CANCELAMENTO"), QStringLiteral("DATA_CANCELAMENTO")}),
                           {&btnObservacaoMDFe, &btnInserirCondutor},
                           {{"btnObservacaoMDFe", QStringLiteral("Observações")},
                            {"btnInserirCondutor", QStringLiteral("Inserir Condutor")}});
    esconderColunas(cxGridDBTVMDFe, {QStringLiteral("ID_MDFE"), QStringLiteral("EMITENTE_ID_ENTIDADE")});
    p2->addWidget(PageControl1, 1);

    Panel4 = new QWidget(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    {
        auto* l = new QHBoxLayout(Panel4);
        l->setContentsMargins(0, 0, 0, 0);
        b_InverterSelecao = botao(Panel4, "b_InverterSelecao", QStringLiteral("Inverter Seleção"));
        b_DesmarcarTodos = botao(Panel4, "b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"));
        b_SelecionarTodos = botao(Panel4, "b_SelecionarTodos", QStringLiteral("Selecionar Todos"));
        btnExportaRomaneioExcel = botao(Panel4, "btnExportaRomaneioExcel", QStringLiteral("Exportar para Excel"));
        btnExportaRomaneioExcel->hide();
        l->addWidget(b_SelecionarTodos);
        l->addWidget(b_DesmarcarTodos);
        l->addWidget(b_InverterSelecao);
        l->addWidget(btnExportaRomaneioExcel);
        l->addStretch(1);
    }
    p2->addWidget(Panel4);

    Panel1 = new QWidget(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    {
        auto* l = new QVBoxLayout(Panel1);
        l->setContentsMargins(0, 0, 0, 0);
        auto* ops = new QWidget(Panel1);
        ops->setObjectName(QStringLiteral("pnlOperacoes"));
        // The children of this panel are placed by hand, so no layout works out its size. The
        // lowest buttons start at 50 and are 25 high, which ends them at 75, and the minimum of 90
        // keeps them from being cut off when the window is low.
        ops->setMinimumHeight(90);
        Label15 = rotulo(ops, "Label15", QStringLiteral("Operações"));
        LblDanfeDacte = rotulo(ops, "LblDanfeDacte", QStringLiteral("DANFE"));
        Label17 = rotulo(ops, "Label17", QStringLiteral("Extras"));
        btnEnvia = botao(ops, "btnEnvia", QStringLiteral("Envia"));
        btnResolve = botao(ops, "btnResolve", QStringLiteral("Resolve"));
        btnCancela = botao(ops, "btnCancela", QStringLiteral("Cancela"));
        btnInutiliza = botao(ops, "btnInutiliza", QStringLiteral("Inutiliza"));
        btnImprime = botao(ops, "btnImprime", QStringLiteral("Imprime"));
        btnPreview = botao(ops, "btnPreview", QStringLiteral("Preview"));
        btnReenvia = botao(ops, "btnReenvia", QStringLiteral("Reenvia Email"));
        btnExporta = botao(ops, "btnExporta", QStringLiteral("Exporta XML"));
        btnDocumentos = botao(ops, "btnDocumentos", QStringLiteral("Documentos"));
        BtnCertificados = botao(ops, "BtnCertificados", QStringLiteral("Certificados"));
        btnComprovante = botao(ops, "btnComprovante", QStringLiteral("Comprovantes"));
        btnEncerra = botao(ops, "btnEncerra", QStringLiteral("Encerra"));
        BtnMonitoramento = botao(ops, "BtnMonitoramento", QStringLiteral("Monitoramento"));
        btnTermoCompromisso = botao(ops, "btnTermoCompromisso", QStringLiteral("Termo Compromisso"));
        btnEncerra->hide();
        // Fixed positions, as the print buttons follow the DANFE label's left.
        Label15->setGeometry(14, 2, 120, 16);
        LblDanfeDacte->setGeometry(273, 2, 70, 16);
        Label17->setGeometry(520, 2, 80, 16);
        btnEnvia->setGeometry(11, 20, 80, 25);
        btnResolve->setGeometry(94, 20, 80, 25);
        btnCancela->setGeometry(177, 20, 80, 25);
        btnInutiliza->setGeometry(11, 50, 80, 25);
        btnExporta->setGeometry(94, 50, 80, 25);
        btnReenvia->setGeometry(177, 50, 90, 25);
        // Same place as btnInutiliza. The two are never meant to be seen together: ajustarAba
        // shows this one on the MDF-e tab and hides the other, and does the reverse on the trip
        // and load list tabs.
        btnEncerra->setGeometry(11, 50, 80, 25);
        btnDocumentos->setGeometry(520, 20, 95, 25);
        BtnCertificados->setGeometry(618, 20, 95, 25);
        btnComprovante->setGeometry(716, 20, 95, 25);
        BtnMonitoramento->setGeometry(520, 50, 95, 25);
        btnTermoCompromisso->setGeometry(618, 50, 125, 25);
        // Starts from the label's own left edge, 273, and places the two print buttons under it.
        posicionarBotoesImpressao(273);
        l->addWidget(ops);

        pnlGerenciador = new QWidget(Panel1);
        pnlGerenciador->setObjectName(QStringLiteral("pnlGerenciador"));
        auto* g = new QHBoxLayout(pnlGerenciador);
        g->setContentsMargins(0, 0, 0, 0);
        pnlStatusComunicacaoManager = new QWidget(pnlGerenciador);
        pnlStatusComunicacaoManager->setObjectName(QStringLiteral("pnlStatusComunicacaoManager"));
        {
            auto* ml = new QVBoxLayout(pnlStatusComunicacaoManager);
            MemoMensagemFalhaComunicacao = new QTextEdit(pnlStatusComunicacaoManager);
            MemoMensagemFalhaComunicacao->setObjectName(QStringLiteral("MemoMensagemFalhaComunicacao"));
            MemoMensagemFalhaComunicacao->setReadOnly(true);
            ml->addWidget(MemoMensagemFalhaComunicacao);
        }
        pnlStatusComunicacaoManager->hide();
        g->addWidget(pnlStatusComunicacaoManager, 1);
        GroupBoxProgresso = new QGroupBox(QStringLiteral("Progresso"), pnlGerenciador);
        GroupBoxProgresso->setObjectName(QStringLiteral("GroupBoxProgresso"));
        {
            auto* pl = new QVBoxLayout(GroupBoxProgresso);
            RichProgresso = new QTextEdit(GroupBoxProgresso);
            RichProgresso->setObjectName(QStringLiteral("RichProgresso"));
            RichProgresso->setReadOnly(true);
            pl->addWidget(RichProgresso);
        }
        g->addWidget(GroupBoxProgresso, 1);
        GroupBoxEdoc = new QGroupBox(QStringLiteral("Gerenciador e-Doc"), pnlGerenciador);
        GroupBoxEdoc->setObjectName(QStringLiteral("GroupBoxEdoc"));
        {
            auto* el = new QGridLayout(GroupBoxEdoc);
            lblAmbiente = rotulo(GroupBoxEdoc, "lblAmbiente", QString());
            comboModo = new QComboBox(GroupBoxEdoc);
            comboModo->setObjectName(QStringLiteral("comboModo"));
            comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SCAN"), QStringLiteral("EPEC")});
            btnAtualizaStatus = botao(GroupBoxEdoc, "btnAtualizaStatus", QStringLiteral("Atualiza"),
                                      QStringLiteral("Consulta e Atualiza Status Serviço"));
            lblSefaz = rotulo(GroupBoxEdoc, "lblSefaz", QString());
            Label22 = rotulo(GroupBoxEdoc, "Label22", QStringLiteral("Situação SCAN"));
            lblScan = rotulo(GroupBoxEdoc, "lblScan", QString());
            GroupBoxMotivoContingencia = new QGroupBox(QStringLiteral("Motivo Contingência"), GroupBoxEdoc);
            GroupBoxMotivoContingencia->setObjectName(QStringLiteral("GroupBoxMotivoContingencia"));
            ComboBoxMotivoContingencia = new QComboBox(GroupBoxMotivoContingencia);
            ComboBoxMotivoContingencia->setObjectName(QStringLiteral("ComboBoxMotivoContingencia"));
            (new QVBoxLayout(GroupBoxMotivoContingencia))->addWidget(ComboBoxMotivoContingencia);
            cmbImpressoras = new QComboBox(GroupBoxEdoc);
            cmbImpressoras->setObjectName(QStringLiteral("cmbImpressoras"));
            el->addWidget(new QLabel(QStringLiteral("Ambiente"), GroupBoxEdoc), 0, 0);
            el->addWidget(lblAmbiente, 0, 1);
            el->addWidget(new QLabel(QStringLiteral("Modo"), GroupBoxEdoc), 1, 0);
            el->addWidget(comboModo, 1, 1);
            el->addWidget(btnAtualizaStatus, 1, 2);
            el->addWidget(new QLabel(QStringLiteral("Situação SEFAZ"), GroupBoxEdoc), 2, 0);
            el->addWidget(lblSefaz, 2, 1, 1, 2);
            el->addWidget(Label22, 3, 0);
            el->addWidget(lblScan, 3, 1, 1, 2);
            el->addWidget(GroupBoxMotivoContingencia, 4, 0, 1, 3);
            el->addWidget(new QLabel(QStringLiteral("Impressoras"), GroupBoxEdoc), 5, 0);
            el->addWidget(cmbImpressoras, 5, 1, 1, 2);
        }
        g->addWidget(GroupBoxEdoc);
        l->addWidget(pnlGerenciador, 1);
    }
    p2->addWidget(Panel1, 1);

    Pnl_Impressao = new QWidget(Panel2);
    Pnl_Impressao->setObjectName(QStringLiteral("Pnl_Impressao"));
    {
        auto* l = new QGridLayout(Pnl_Impressao);
        l->addWidget(rotulo(Pnl_Impressao, "Label_Operacoes_Py", QStringLiteral("Operações")), 0, 0);
        l->addWidget(rotulo(Pnl_Impressao, "Label_Cancelamento_Py", QStringLiteral("Cancelamento")), 0, 1, 1, 2);
        l->addWidget(rotulo(Pnl_Impressao, "Label_Extras_Py", QStringLiteral("Extras")), 0, 3, 1, 2);
        btnImprimeNota = botao(Pnl_Impressao, "btnImprimeNota", QStringLiteral("Imprime"));
        BtnCancelaIntegral = botao(Pnl_Impressao, "BtnCancelaIntegral", QStringLiteral("Integral"));
        BtnCancelaFormulario = botao(Pnl_Impressao, "BtnCancelaFormulario", QStringLiteral("Formulário"));
        btnComprovantePy = botao(Pnl_Impressao, "btnComprovantePy", QStringLiteral("Comprovante"));
        btnDocumentosPy = botao(Pnl_Impressao, "btnDocumentosPy", QStringLiteral("Documentos"));
        l->addWidget(btnImprimeNota, 1, 0);
        l->addWidget(BtnCancelaIntegral, 1, 1);
        l->addWidget(BtnCancelaFormulario, 1, 2);
        l->addWidget(btnComprovantePy, 1, 3);
        l->addWidget(btnDocumentosPy, 1, 4);
        lbdDataCertificado = rotulo(Pnl_Impressao, "lbdDataCertificado", QStringLiteral("Data Certificado"));
        lblInfoDataCertificado = rotulo(Pnl_Impressao, "lblInfoDataCertificado", QString());
        lblInfoDataCertificado->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
        l->addWidget(lbdDataCertificado, 2, 0);
        l->addWidget(lblInfoDataCertificado, 2, 1, 1, 2);
        l->setRowStretch(3, 1);
    }
    Pnl_Impressao->hide();
    p2->addWidget(Pnl_Impressao, 1);
    formLayout()->addWidget(corpo, 1);
    // The entry points set the window's height (605, 600, 531 or the paper mode's).
    if (layout())
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // By default a layout imposes its minimum size on the window, which would override the heights
    // given to resize. With the constraint off the requested height holds, and redimensionarAltura
    // does the growing where it is wanted.
    formLayout()->setSizeConstraint(QLayout::SetNoConstraint);

    // Events. The family buttons run through the dispatch; the print ones come with printing.
    auto ligar = [this](QPushButton* b, void (TF_eDoc_Nativo::*h)(QObject*)) {
        // Hands the clicked button to the handler as sender, which allows one handler to serve two
        // buttons, as with the insurance and the receipt buttons below. Qt does not support
        // exceptions that leave a slot, so the handler runs inside ui::guarded.
        connect(b, &QPushButton::clicked, this, [this, b, h] { ui::guarded([&] { (this->*h)(b); }); });
    };
    ligar(btnEnvia, &TF_eDoc_Nativo::btnEnviaClick);
    ligar(btnResolve, &TF_eDoc_Nativo::btnResolveClick);
    ligar(btnCancela, &TF_eDoc_Nativo::btnCancelaClick);
    ligarPainelPapel();
    ligar(btnInutiliza, &TF_eDoc_Nativo::btnInutilizaClick);
    ligar(btnExporta, &TF_eDoc_Nativo::btnExportaClick);
    ligar(btnReenvia, &TF_eDoc_Nativo::btnReenviaClick);
    ligar(btnAverbarSeguro, &TF_eDoc_Nativo::btnAverbarSeguroClick);
    ligar(btnAverbarSeguroManual, &TF_eDoc_Nativo::btnAverbarSeguroClick);
    ligar(b_SelecionarTodos, &TF_eDoc_Nativo::b_SelecionarTodosClick);
    ligar(b_DesmarcarTodos, &TF_eDoc_Nativo::b_DesmarcarTodosClick);
    ligar(b_InverterSelecao, &TF_eDoc_Nativo::b_InverterSelecaoClick);
    ligar(btnAtualizaStatus, &TF_eDoc_Nativo::btnAtualizaStatusClick);
    ligar(btnContingencia, &TF_eDoc_Nativo::btnContingenciaClick);
    ligar(btnComprovante, &TF_eDoc_Nativo::btnComprovanteClick);
    ligar(btnComprovantePy, &TF_eDoc_Nativo::btnComprovanteClick);
    connect(btnPreview, &QPushButton::clicked, this, [this] { ui::guarded([this] { nativo::previewFacade(*this); }); });
    connect(btnImprime, &QPushButton::clicked, this, [this] { ui::guarded([this] { nativo::imprimeFacade(*this); }); });
    connect(btnObservacoesRomaneio, &QPushButton::clicked, this, [this] { ui::guarded([this] { observacoes(); }); });
    connect(btnObservacoesCompraGado, &QPushButton::clicked, this, [this] { ui::guarded([this] { observacoes(); }); });
    // The step is looked up at each click and not when the signal is connected, so a unit may
    // register it after the window was built. While none is registered, the click does nothing and
    // writes nothing to the log.
    connect(BtnMonitoramento, &QPushButton::clicked, this, [this] {
        ui::guarded([this] {
            if (passosNativos().BtnMonitoramentoClick)
                passosNativos().BtnMonitoramentoClick(*this);
        });
    });
    connect(btnDesfazer, &QPushButton::clicked, this, [this] {
        ui::guarded([this] {
            if (passosNativos().btnDesfazerClick)
                passosNativos().btnDesfazerClick(*this);
        });
    });
    connect(btnEncerra, &QPushButton::clicked, this, [this] { ui::guarded([this] { nativo::encerrarMDFe(*this); }); });
    connect(btnInserirCondutor, &QPushButton::clicked, this, [this] { ui::guarded([this] { nativo::inserirCondutorMDFe(*this); }); });
    connect(btnObservacaoMDFe, &QPushButton::clicked, this, [this] { ui::guarded([this] { nativo::observacoesMDFe(*this); }); });
    // The two signals differ. currentIndexChanged also fires when code moves the index, as
    // ajustarAba does with setCurrentIndex(0); activated fires only for a choice made by the user.
    // Work that must follow a deliberate choice therefore belongs in comboModoCloseUp.
    connect(comboModo, &QComboBox::currentIndexChanged, this, [this] { comboModoChange(comboModo); });
    connect(comboModo, &QComboBox::activated, this, [this] { ui::guarded([this] { comboModoCloseUp(comboModo); }); });
    // Only the user's choice is connected, so filling the combo in FormCreate does not run the
    // handler.
    connect(cmbImpressoras, &QComboBox::activated, this, [this] { ui::guarded([this] { cmbImpressorasCloseUp(cmbImpressoras); }); });
    // This fires for a change made by code as well, including the one Qt makes by itself when the
    // current tab is hidden.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ui::guarded([this] { PageControl1Change(PageControl1); }); });
    connect(CopiarChaveAcesso1, &QAction::triggered, this, [this] { CopiarChaveAcesso1Click(CopiarChaveAcesso1); });
}

// The folder given to the constructor wins; without one the settings are read beside the
// executable. A caller can thus run the window against another nfeConfig.ini.
QString TF_eDoc_Nativo::arquivoNfeConfig() const
{
    const QString pasta = pastaPrograma_.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma_;
    return QDir(pasta).filePath(QStringLiteral("nfeConfig.ini"));
}

// Same rule as above, with the temporary folder as the fallback. A constructor folder /tmp/x gives
// /tmp/x/eDOC.ini.
QString TF_eDoc_Nativo::arquivoEdocIni() const
{
    const QString pasta = pastaTemporaria_.isEmpty() ? GetNomeDiretorioTemp() : pastaTemporaria_;
    return QDir(pasta).filePath(QStringLiteral("eDOC.ini"));
}

// Puts the window's state at its starting values and reads the settings files. It runs once per
// window, from the constructor, so anything that must be fresh at each opening belongs in
// FormShow.
void TF_eDoc_Nativo::FormCreate(QObject*)
{
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    // The destined notes' tab starts hidden and appears once it is asked for, for example through
    // mostrarSomenteAbas.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDFe), false);
    cmbImpressoras->clear();
    const QStringList impressoras = textprint::TRDprint::systemPrinters();
    cmbImpressoras->addItems(impressoras);
    // Adds a blank entry after the real printers, so that the combo can also stand on no printer.
    // A machine without printers gets an empty list and not a lone blank line.
    if (!impressoras.isEmpty())
        cmbImpressoras->addItem(QString());
    const ConfigConsultaNFe c = lerConfigConsultaNFe(arquivoNfeConfig());
    FIntervaloConsultaSefaz = c.IntervaloConsulta;
    FNumeroTentativas = c.NumeroTentativas;
    FNomeImpressora = lerImpressoraEdoc(arquivoEdocIni());
    // Comes last because by now both the printer list and the name read from eDOC.ini are in
    // place.
    selecionarImpressoraPadrao();
}

// Prepares the window each time it is shown. It depends on work the entry point has already done:
// the lists must be open, the wanted tab current and the sales parameters read, since visibility
// is decided from them here.
void TF_eDoc_Nativo::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    pnlAlerta->hide();
    pnlAlerta->setEnabled(false);
    // The row test comes first, so the field is read only when the list has a current row. All
    // three conditions must hold: rows, a note already imported, and the incoming note window's
    // tag.
    const bool dfe = temLinhas(Q_NotasDestinadas) && Q_NotasDestinadas->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1
        && vIdentificador == kIdentificadorNotaEntrada;
    abrirPreferenciasUsuario();
    if (dfe) {
        // An imported destined note is only looked at: the mode and status box goes away, and the
        // method ends before the buttons, the contingency watch and the height adjustment.
        GroupBoxEdoc->hide();
        return;
    }
    QWidget* atual = PageControl1->currentWidget();
    BtnCertificados->setVisible(atual == TabSheetNFe && notaComCertificado(*Q_NFe));
    btnDocumentos->setVisible(atual == TabSheetNFe || atual == TabSheetRomaneio || atual == TabSheetViagem
                              || atual == TabSheetCTe || atual == TabSheetNFSe);
    btnTermoCompromisso->setVisible(atual == TabSheetRomaneio);
    abrirPreferenciasUsuario();
    btnImprimeNota->setEnabled(true);
    // The flag is whatever abrirParametrosVendas last read, so that method has to run before the
    // window is shown for the button to appear.
    BtnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    // Only the silent abort is absorbed. Any other exception still leaves FormShow and skips the
    // steps below.
    try {
        HabilitarControleContingenciaEPEC(true);
    } catch (const ui::SilentAbort&) {
        // the warning was shown; the window opens without the watch
    }
    TrataIndicadoresContingencia(modoAtualNFe());
    // Read again at each show, for the company of the active list.
    vPermiteContigenciaFSDA = permiteContingenciaFSDA();
    // the entry point's height, grown to what the panels need once the show has settled them
    QMetaObject::invokeMethod(this, [this] { redimensionarAltura(height()); }, Qt::QueuedConnection);
}

// Empties the log, so a window shown again does not begin with the messages of its previous run.
void TF_eDoc_Nativo::FormClose(QObject*)
{
    RichProgresso->clear();
}

bool TF_eDoc_Nativo::eventFilter(QObject* alvo, QEvent* evento)
{
    // The cancellation group shown on a window already sized: the window grows to it once
    // the panels that show with it are settled.
    if (alvo == GroupCancelamento && evento->type() == QEvent::Show && isVisible())
        QMetaObject::invokeMethod(this, [this] { redimensionarAltura(height()); }, Qt::QueuedConnection);
    // Both key labels share one handler, which gets the clicked label as sender. Any mouse button
    // counts, and returning true keeps the release from reaching the label. The Show event above
    // is not consumed and goes on to the base class.
    if ((alvo == DBText4 || alvo == DBText18) && evento->type() == QEvent::MouseButtonRelease) {
        DBText4Click(alvo);
        return true;
    }
    return TF_Single_Form5::eventFilter(alvo, evento);
}

// ---------------------------------------------------------------- shared operations

db::Query* TF_eDoc_Nativo::queryAtiva()
{
    // The order of this list is a priority: the first list with rows wins, whichever tab is in
    // front. If both Q_NFe and Q_Romaneio have rows, the answer is Q_NFe. A new list needs a
    // deliberate place here, because the company used for all parameters follows from it.
    for (db::Query* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe})
        if (temLinhas(q))
            return q;
    // The destined notes come last and count only under their tag; with no list to offer the
    // result is null, and callers must be ready for that.
    if (temLinhas(Q_NotasDestinadas) && vIdentificador == kIdentificadorNotaEntrada)
        return Q_NotasDestinadas;
    return nullptr;
}

// The company of the active list's current row goes before the one given to the window. With a row
// of company 3 and vCodigoEmpresa at 1, parameters are read for company 3; the window's own value
// serves only while no list has rows.
QVariant TF_eDoc_Nativo::empresaDaChamada()
{
    if (db::Query* q = queryAtiva())
        return q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    return vCodigoEmpresa;
}

// Reads the company's parameters afresh and renews what is derived from them. The query is closed
// first so that the new company value takes effect when it opens.
void TF_eDoc_Nativo::abrirParametros()
{
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresaDaChamada());
    Q_Parametros->Open();
    // The parameters may now belong to another company, so an earlier configuration of the manager
    // no longer counts.
    manager_configurado_ = false;
    // The reply rule splits at the company's delimiter before any request is made.
    IdHTTP1.delimitador = temLinhas(Q_Parametros) ? Q_Parametros->FieldByName(QStringLiteral("EDOC_DELIMITADOR"))->AsString() : QString();
    // Without a parameter row the values become empty and do not keep those of the company read
    // before.
    Caminho_Logo = temLinhas(Q_Parametros) ? Q_Parametros->FieldByName(QStringLiteral("ARQUIVO_LOGO"))->AsString() : QString();
    Caminho_RTM = temLinhas(Q_Parametros) ? Q_Parametros->FieldByName(QStringLiteral("ARQUIVO_RTM"))->AsString() : QString();
    // A company without a template of its own falls back to the kit's portrait one. The folder and
    // the relative path are joined without a separator, so the kit's folder has to end with one.
    if (Caminho_RTM.isEmpty()) {
        try {
            Caminho_RTM = spdNFe.GetDiretorioTemplates() + QStringLiteral("Danfe/retrato.rtm");
        } catch (const std::exception&) {
            // a kit without its settings has no template folder; printing says so later
        }
    }
}

void TF_eDoc_Nativo::abrirParametrosVendas()
{
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresaDaChamada());
    Q_ParametrosVendas->Open();
    // Both flags are recomputed at each call and are false when the company has no row. The row
    // test stands before the field access, so a field is never read from an empty result.
    utilizaSistemaMonitoramento = temLinhas(Q_ParametrosVendas)
        && Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsInteger() == 1;
    utilizaIntegracaoSafeTrace = temLinhas(Q_ParametrosVendas)
        && Q_ParametrosVendas->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE"))->AsInteger() == 1;
}

void TF_eDoc_Nativo::carregarMotivosContingencia(const QString& motivos)
{
    ComboBoxMotivoContingencia->clear();
    ComboBoxMotivoContingencia->addItems(motivosContingencia(motivos));
    // Adding items to an empty combo selects the first of them. Clearing the selection makes the
    // reason something the user has to choose, and keeps the first one from being taken by
    // default.
    ComboBoxMotivoContingencia->setCurrentIndex(-1);
}

// Asks the database directly and leaves the open parameter queries alone. A null setting counts as
// 1, so it permits the mode; a setting of 0 or a company without a row does not.
bool TF_eDoc_Nativo::permiteContingenciaFSDA()
{
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines({QStringLiteral("SELECT NVL(PERMITE_CONTIGENCIA_FSDA, 1) PERMITE FROM TALVO_VEN.PARAMETROS"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresaDaChamada());
    q.Open();
    return !q.IsEmpty() && q.Fields()[0]->AsInteger() == 1;
}

// Decides between the electronic and the paper layout in modoPapelOuEletronico. A company without
// a parameter row counts as not using NF-e and so gets the paper layout.
bool TF_eDoc_Nativo::utilizaNFe()
{
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines({QStringLiteral("SELECT UTILIZA_NFE FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresaDaChamada());
    q.Open();
    return !q.IsEmpty() && q.Fields()[0]->AsInteger() == 1;
}

// Switches between the two alternative panels according to the company. The arguments matter only
// on the electronic path; the paper path works out its own height and hides the certificate
// warning whatever was asked.
void TF_eDoc_Nativo::modoPapelOuEletronico(int alturaEletronico, bool mostrarCertificado)
{
    if (!utilizaNFe()) {
        Panel1->hide();
        pnlVerificaCertificado->hide();
        Pnl_Impressao->show();
        // 607 is the full height the constructor gives the window, and the hidden panel's share is
        // taken off: a Panel1 of 250 leaves 357.
        resize(width(), 607 - Panel1->height());
        BtnCancelaFormulario->setEnabled(false);
        return;
    }
    // False leaves the warning as it is; it does not hide it.
    if (mostrarCertificado)
        pnlVerificaCertificado->show();
    Panel1->show();
    Pnl_Impressao->hide();
    resize(width(), alturaEletronico);
}

void TF_eDoc_Nativo::redimensionarAltura(int altura)
{
    // Never below what the shown panels need, or their labels run into each other; grown no
    // further than the screen. A panel shown inside the tabs leaves the sizes the outer
    // layouts keep of their panels stale, so each panel with a layout is measured again.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->layout())
            w->updateGeometry();
    // Done after the panels, so that the minimum asked for next is computed from their fresh sizes
    // and not from a cached one.
    if (layout())
        layout()->invalidate();
    const int minimo = minimumSizeHint().height();
    int h = altura;
    if (minimo > h) {
        h = minimo;
        // The frame's title bar and borders are taken off the space on the screen. With 531 asked
        // for, 580 needed, 1040 available and a frame of 40, the result is 580. With just 560
        // available the limit is 520, and the outer max brings the height back to 531: the height
        // asked for is never reduced.
        if (const QScreen* tela = screen())
            h = std::max(altura, std::min(h, tela->availableGeometry().height() - (frameGeometry().height() - height())));
    }
    resize(width(), h);
}

// Moves the print label and buttons to a new left edge. The print button takes the second row at
// 50 under a shown preview button, or the preview's own place at 20 when that one is hidden.
void TF_eDoc_Nativo::posicionarBotoesImpressao(int esquerda)
{
    LblDanfeDacte->move(esquerda, LblDanfeDacte->y());
    btnPreview->setGeometry(esquerda, 20, 75, 25);
    // isVisibleTo looks only as far as the parent, so the answer is right even while the window
    // itself is not on screen yet. A caller must show or hide btnPreview before this call, as
    // ajustarAba does.
    if (btnPreview->isVisibleTo(btnPreview->parentWidget()))
        btnImprime->setGeometry(esquerda, 50, 75, 25);
    else
        btnImprime->setGeometry(esquerda, 20, 75, 25);
}

void TF_eDoc_Nativo::mostrarMotivoSe(bool mostrar)
{
    GroupBoxMotivoContingencia->setVisible(mostrar);
}

void TF_eDoc_Nativo::PageControl1Change(QObject*)
{
    ajustarAba();
}

// Fits the buttons, the print label, the parameters and the modes to the current tab. Only the
// trip, load list and MDF-e tabs have a branch; on the others everything stays as the previous tab
// or the entry point left it. In each branch the buttons are switched first, because
// posicionarBotoesImpressao depends on whether the preview is shown.
void TF_eDoc_Nativo::ajustarAba()
{
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabSheetViagem) {
        // A trip tab reached from a load list is read again for that load list's number; with 0
        // the list stays as the entry point opened it. The parameter is looked up with FindParam
        // because the statement in use may not have it, and then the list is simply reopened.
        if (v_sequencial_romaneio_viagem != 0) {
            Q_Viagem->Close();
            if (db::Param* p = Q_Viagem->Params().FindParam(QStringLiteral("SEQUENCIAL_ROMANEIO")))
                p->SetValue(v_sequencial_romaneio_viagem);
            Q_Viagem->Open();
        }
        // A trip list without rows changes nothing, so the buttons and modes of the tab before
        // remain.
        if (temLinhas(Q_Viagem)) {
            for (QPushButton* b : {btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados})
                b->hide();
            for (QPushButton* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza})
                b->show();
            LblDanfeDacte->setText(QStringLiteral("DACTE"));
            posicionarBotoesImpressao(273);
            // Must come before the modes are listed, so that they are built with the parameters of
            // the right company.
            abrirParametros();
            listarModosCTe();
            // Back to the first mode. If the index really changes, this also runs comboModoChange,
            // but not the handler for a user's choice. The contingency reason is then shown
            // according to the kit's own mode, not the combo's position.
            comboModo->setCurrentIndex(0);
            mostrarMotivoSe(spdCTe.GetModoOperacao() != fiscalkit::moNormal);
        }
    } else if (atual == TabSheetRomaneio) {
        for (QPushButton* b : {btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
            b->show();
        btnEncerra->hide();
        BtnCertificados->hide();
        LblDanfeDacte->setText(QStringLiteral("DANFE"));
        posicionarBotoesImpressao(273);
        abrirParametros();
        listarModosNFe();
        comboModo->setCurrentIndex(0);
        mostrarMotivoSe(spdNFe.GetModoOperacao() != fiscalkit::moNormal);
    } else if (atual == TabSheetMDFe) {
        // Queried again at each visit, so the tab shows the documents as they now stand in the
        // database.
        Q_MDFe->Close();
        Q_MDFe->Open();
        for (QPushButton* b : {btnInserirCondutor, btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza,
                               BtnCertificados})
            b->hide();
        btnEncerra->show();
        btnExporta->show();
        LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
        // The preview was hidden just above, so the print button moves up to the first row, at 350
        // by 20.
        posicionarBotoesImpressao(350);
        // Parameters, reasons and modes are loaded only for a list with rows; the buttons above
        // have already changed either way.
        if (temLinhas(Q_MDFe)) {
            abrirParametros();
            carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
            carregarModosMDFe();
            comboModo->setCurrentIndex(0);
            mostrarMotivoSe(spdMDFe.GetModoOperacao() != fiscalkit::moNormal);
        }
    }
}

// Shows exactly the given tabs and hides the rest. If the current tab is among the hidden ones, Qt
// moves to another, and that change runs ajustarAba through currentChanged.
void TF_eDoc_Nativo::mostrarSomenteAbas(std::initializer_list<QWidget*> abas)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, std::find(abas.begin(), abas.end(), PageControl1->widget(i)) != abas.end());
}

// Closing first makes Open run the statement again with the parameters as they now are, and it
// also fires the list's AfterOpen hook, which renews formats and labels.
void TF_eDoc_Nativo::abrirLista(db::Query* lista)
{
    lista->Close();
    lista->Open();
}

// Tells whether the tab is offered, not whether it is in front: a visible tab behind another one
// still gives true.
bool TF_eDoc_Nativo::TabSheetNFeVisivel() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetNFe));
}

bool TF_eDoc_Nativo::TabSheetNFSeVisivel() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetNFSe));
}

// Gives the status button back and stops its own timer, so a start of the timer amounts to one
// pause after which the button can be used again.
void TF_eDoc_Nativo::TimerAtualizaStatusTimer(QObject*)
{
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
}

// ---------------------------------------------------------------- factory hook

void registrarEdocNativo()
{
    // The units register before the factory is installed, so a window made by it finds their
    // operations in the registries and not the placeholders. A new family unit has to add its call
    // here; otherwise its buttons would only write to the log that the operation is not
    // registered.
    nativo::registrarNFeNativa();
    nativo::registrarCTeNativa();
    nativo::registrarMDFeNativa();
    nativo::registrarExpedicaoNativa();
    nativo::registrarNFSeNativa();
    nativo::registrarBoletosNativos();
    nativo::registrarDesfazerNativo();
    nativo::registrarServicosNativos();
    nativo::registrarEmailExportacaoNativa();
    nativo::registrarViagemNativa();
    criarEdocNativo = [] {
        // One window at a time: the previous call's window is done with.
        delete F_eDoc_Nativo;
        // Created without a parent, so no other widget deletes it; it lives until the next call of
        // this factory or an explicit delete.
        F_eDoc_Nativo = new TF_eDoc_Nativo();
        EdocNativo r;
        r.edoc = F_eDoc_Nativo;
        // These point at members of the window and not at separate objects. The caller must not
        // delete them, and they become invalid together with the window, at the latest when the
        // factory is called again.
        r.spdNFe = &F_eDoc_Nativo->spdNFe;
        r.spdCTe = &F_eDoc_Nativo->spdCTe;
        r.spdMDFe = &F_eDoc_Nativo->spdMDFe;
        return r;
    };
}

} // namespace talvo::edoc
