// The MDF-e page of the manager-mode window: its list (key 16, or a load list's and trip's
// manifests), the ticks and the chosen set of key 1, the entry, the page change, the mode
// combo and the service status of the MDF-e service, and the buttons' MDF-e branch over
// FluxoMDFe.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDocMDFe.h"
#include "edoc/native/U_eDoc_Nativo_MDFeTX2.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/CodificaURL.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

namespace {

// An ErroManager holds its message as a QString, so it is taken as it is. The pointer form of
// dynamic_cast yields null for other exceptions instead of throwing, and their what() is read as
// UTF-8.
QString textoErroMDFe(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// The list's columns, shared by the key-16 list and its load-list and trip variant.
QStringList colunasMDFe(const QString& sel)
{
    // The value of sel is pasted in as the SEL column: "1" makes the list open with its manifests
    // ticked, "0" with them unticked. The text stops at FROM so that each caller can add its own
    // WHERE and ORDER BY. NVL keeps the total alive when a count is null: 3 CT-e with null in the
    // other three columns gives 3, not null.
    return {QStringLiteral("SELECT /*9038*/ ") + sel + QStringLiteral(" SEL, 'MDF' ESPECIE, M.*,"),
            QStringLiteral("       SUBSTR(TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,"),
            QStringLiteral("       SUBSTR(TALVO_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,"),
            QStringLiteral("       TALVO_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE) DESCRICAO_TIPO_EMITENTE,"),
            QStringLiteral("       NVL(M.QUANTIDADE_CTE, 0) + NVL(M.QUANTIDADE_NFE, 0) + NVL(M.QUANTIDADE_NF, 0)"),
            QStringLiteral("         + NVL(M.QUANTIDADE_MDFE, 0) TOTAL_QUANTIDADE_DOC"),
            QStringLiteral("  FROM TALVO_FIS.MDFE M")};
}

// The query belongs to dono and gets its text here but no database, so SetDatabase has to come
// before its first Open, as reabrir and the handlers below do.
db::Query* novaConsulta(QObject* dono, const char* nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SQL().setLines(sql);
    return q;
}

// Closing first makes Open run the SELECT again, so ticks that stand only in the loaded rows are
// lost. Whoever wants to keep them must collect the ids before calling this.
void reabrir(db::Query* q)
{
    q->Close();
    q->SetDatabase(&frame::Data_Base());
    q->Open();
}

} // namespace

// Builds the page's queries, its grid and the hooks through which the rest of the window reaches
// it. TabSheetMDFe and Q_Viagem must exist beforehand, since both are used here, and the other
// methods of this page use the queries created here.
void TF_eDoc::montarAbaMDFe()
{
    QStringList lista = colunasMDFe(QStringLiteral("1"));
    lista << QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 16)")
          << QStringLiteral("   AND M.SITUACAO_FECHAMENTO = 'F'") << QStringLiteral(" ORDER BY M.NUMERO_MDFE");
    Q_MDFe = novaConsulta(this, "Q_MDFe", lista);
    // the ticks live in the cached rows only: nothing of them reaches the server
    auto* upd = new db::UpdateSQL(Q_MDFe);
    upd->setObjectName(QStringLiteral("UpdMDFe"));
    Q_MDFe->SetUpdateObject(upd);
    Q_MDFe->SetCachedUpdates(true);
    Q_MDFe->AfterOpen = [this](db::DataSet&) { Q_MDFeAfterOpen(); };
    DS_MDFe = new dataaware::DataSource(this);
    DS_MDFe->setObjectName(QStringLiteral("DS_MDFe"));
    DS_MDFe->SetDataSet(Q_MDFe);

    // This query serves as a holder of SQL text: habilitaEdocViagem copies its lines into Q_MDFe.
    // The NVL goes from a load list to its master: if load list 20 has master 10, the manifests of
    // 10 are found, and without a master those of 20 itself.
    QStringList viagem = colunasMDFe(QStringLiteral("0"));
    viagem << QStringLiteral(" WHERE M.SITUACAO_FECHAMENTO = 'F'")
           << QStringLiteral("   AND (M.SEQUENCIAL_ROMANEIO IN (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)")
           << QStringLiteral("                                   FROM TALVO_VEN.ROMANEIO R")
           << QStringLiteral("                                  WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)")
           << QStringLiteral("        OR M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM)") << QStringLiteral(" ORDER BY M.NUMERO_MDFE");
    Q_MDFeRomaneioViagem = novaConsulta(this, "Q_MDFeRomaneioViagem", viagem);

    // The set that the operations work on, read from the ids selecionarMDFe puts under key 1.
    // DATA_HORA_EVENTO swaps the blank between day and time for a T, which gives the ISO 8601 form
    // without a zone.
    Q_MDFeSelecionado = novaConsulta(
        this, "Q_MDFeSelecionado",
        {QStringLiteral("SELECT M.*,"),
         QStringLiteral("       SUBSTR(TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,"),
         QStringLiteral("       SUBSTR(TALVO_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,"),
         QStringLiteral("       REPLACE(TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') DATA_HORA_EVENTO"),
         QStringLiteral("  FROM TALVO_FIS.MDFE M"),
         QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
         QStringLiteral(" ORDER BY M.NUMERO_MDFE")});

    // Asks whether a load list or trip has a manifest at all. It does not filter on
    // SITUACAO_FECHAMENTO as the trip list does, so a hit here can still lead to an empty list
    // there; habilitaEdocViagem tests for that again.
    Q_VerificaFatVia_MDFe = novaConsulta(
        this, "Q_VerificaFatVia_MDFe",
        {QStringLiteral("SELECT M.ID_MDFE FROM TALVO_FIS.MDFE M"),
         QStringLiteral(" WHERE M.SEQUENCIAL_ROMANEIO IN (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"),
         QStringLiteral("                                   FROM TALVO_VEN.ROMANEIO R"),
         QStringLiteral("                                  WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"),
         QStringLiteral("UNION"), QStringLiteral("SELECT M.ID_MDFE FROM TALVO_FIS.MDFE M"),
         QStringLiteral(" WHERE M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM")});

    // a live manifest comes before a typed or cancelled one of the same document
    Q_MDFeDocumentos = novaConsulta(
        this, "Q_MDFeDocumentos",
        {QStringLiteral("SELECT M.ID_MDFE, M.SITUACAO_MDFE,"),
         QStringLiteral("       SUBSTR(TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO"),
         QStringLiteral("  FROM TALVO_FIS.MDFE M, TALVO_FIS.MDFE_DOCUMENTO D"),
         QStringLiteral(" WHERE D.ID_MDFE = M.ID_MDFE"),
         QStringLiteral("   AND ((:ID_CTE = 0 AND D.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)"),
         QStringLiteral("     OR (:ID_NOTA_FISCAL = 0 AND D.ID_CTE = :ID_CTE))"),
         QStringLiteral(" ORDER BY DECODE(M.SITUACAO_MDFE, 'D', 1, 'C', 1, 0), M.NUMERO_MDFE")});

    cxGridMDFe = new QWidget(TabSheetMDFe);
    cxGridMDFe->setObjectName(QStringLiteral("cxGridMDFe"));
    cxGridDBTVMDFe = new dataaware::TcxGridDBTableView(cxGridMDFe);
    cxGridDBTVMDFe->setObjectName(QStringLiteral("cxGridDBTVMDFe"));
    cxGridDBTVMDFe->SetDataSource(DS_MDFe);
    std::vector<dataaware::ColumnSpec> colunas = colunasComMarca({
        {"MODELO_CODIGO_DOCUMENTO", QStringLiteral("Mod")},
        {"ESPECIE", QStringLiteral("Esp")},
        {"SERIE", QStringLiteral("Série")},
        {"NUMERO_MDFE", QStringLiteral("Documento")},
        {"ID_MDFE", QStringLiteral("MDFe")},
        {"DESCRICAO_SITUACAO", QStringLiteral("Situação")},
        {"MODO", QStringLiteral("Modo")},
        {"DESCRICAO_TIPO_EMITENTE", QStringLiteral("Tipo MDFe")},
        {"EMITENTE_ID_ENTIDADE", QStringLiteral("EMITENTE_ID_ENTIDADE")},
        {"EMITENTE_RAZAO_SOCIAL", QStringLiteral("Emitente")},
        {"VEICULO1_PLACA", QStringLiteral("Placa")},
        {"DATA_EMISSAO", QStringLiteral("Emissão")},
        {"TOTAL_VALOR_MERCADORIA_TRANSP", QStringLiteral("Valor Carga")},
        {"USUARIO_CRIACAO", QStringLiteral("Usuário Criação")},
        {"TOTAL_QUANTIDADE_DOC", QStringLiteral("Qtd Doc.")},
        {"USUARIO_CANCELAMENTO", QStringLiteral("Usuário Cancelamento")},
        {"DATA_CANCELAMENTO", QStringLiteral("Data Cancelamento")},
        {"CHAVE_ACESSO", QStringLiteral("Chave Acesso")},
    });
    cxGridDBTVMDFe->SetColumns(colunas);
    // Hiding the column does not take the field from the query: ID_MDFE is still read from the
    // rows for ticking and choosing.
    for (const char* oculta : {"ID_MDFE", "EMITENTE_ID_ENTIDADE"})
        cxGridDBTVMDFe->GetColumnByFieldName(QString::fromLatin1(oculta))->SetVisible(false);
    auto* g = new QVBoxLayout(cxGridMDFe);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(cxGridDBTVMDFe);

    btnObservacaoMDFe = new QPushButton(QStringLiteral("Observações"), TabSheetMDFe);
    btnObservacaoMDFe->setObjectName(QStringLiteral("btnObservacaoMDFe"));
    btnInserirCondutor = new QPushButton(QStringLiteral("Inserir Condutor"), TabSheetMDFe);
    btnInserirCondutor->setObjectName(QStringLiteral("btnInserirCondutor"));
    btnInserirCondutor->hide();
    auto* v = new QVBoxLayout(TabSheetMDFe);
    v->addWidget(cxGridMDFe, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnObservacaoMDFe);
    botoes->addWidget(btnInserirCondutor);
    botoes->addStretch(1);
    v->addLayout(botoes);

    // These hooks receive the window as an argument and capture nothing. Because fluxoMDFe() is
    // called inside, each use picks up the emission mode of that moment.
    consultarMDFe = [](TF_eDoc& w, const QString& chave, double id) { return w.fluxoMDFe().consultarMDFe(chave, id); };
    // One number arrives with a flag that tells its kind, and the other kind goes on as 0:
    // document 57 with romaneio true becomes (57, 0), with false (0, 57). The double is cut to an
    // int, so the id must fit one.
    carregarViagemMDFe = [](TF_eDoc& w, double documento, bool romaneio) {
        w.verificaMDFeViagem(romaneio ? int(documento) : 0, romaneio ? 0 : int(documento));
    };
    Q_Viagem->AfterScroll = [this](db::DataSet&) { Q_ViagemAfterScroll(); };
}

// Runs on every opening rather than once at set-up, because the list is closed and reopened often
// and habilitaEdocViagem even replaces its SQL. A column absent from the result is passed over.
// With these formats 1234.5 shows a thousands separator and two decimals, and a quantity shows
// none.
void TF_eDoc::Q_MDFeAfterOpen()
{
    if (db::Field* f = Q_MDFe->FindField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")))
        f->SetDisplayFormat(QStringLiteral("#,0.00"));
    if (db::Field* f = Q_MDFe->FindField(QStringLiteral("TOTAL_QUANTIDADE_DOC")))
        f->SetDisplayFormat(QStringLiteral("#,0"));
}

// Prepares the window for manifests alone and tells whether there is something to show;
// gerenciarMDFe opens the window on true. The empty list is refused before the manager is
// configured, because that step reads the issuer from a row.
bool TF_eDoc::abrirMDFe()
{
    mostrarSomente(TabSheetMDFe);
    for (QWidget* b : {static_cast<QWidget*>(Panel4), static_cast<QWidget*>(btnEncerra), static_cast<QWidget*>(btnPreview),
                       static_cast<QWidget*>(btnExporta)})
        b->show();
    for (QWidget* b : {static_cast<QWidget*>(btnInserirCondutor), static_cast<QWidget*>(btnComprovante),
                       static_cast<QWidget*>(btnInutiliza), static_cast<QWidget*>(btnDocumentos),
                       static_cast<QWidget*>(btnTermoCompromisso), static_cast<QWidget*>(BtnCertificados)})
        b->hide();
    LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
    // Only the horizontal positions change. Preview stays visible on this road, so it takes 351
    // and print stands to its right at 429; configurarAbaMDFe hides preview and gives 351 to
    // print.
    LblDanfeDacte->move(350, LblDanfeDacte->y());
    btnPreview->move(351, btnPreview->y());
    btnImprime->move(429, btnImprime->y());
    reabrir(Q_MDFe);
    if (Q_MDFe->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::mtWarning, {ui::mbOK});
        return false;
    }
    // The manager is set up with the issuer of the row the list stands on, ahead of the steps that
    // depend on that issuer.
    configurarManager(Q_MDFe->FieldByName(QStringLiteral("EMITENTE_CNPJ"))->Value());
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    // The parameters query may be closed or have no row at this point. The reasons are then loaded
    // from an empty text instead of from a field that cannot be read.
    carregarMotivosContingencia(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                    ? Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString()
                                    : QString());
    carregarModosMDFe();
    return true;
}

// Both conditions count: the tab must be shown and be the current page. The send and resolve
// buttons ask this to decide whether to leave the NF-e road.
bool TF_eDoc::paginaMDFeAtiva() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetMDFe)) && PageControl1->currentWidget() == TabSheetMDFe;
}

void TF_eDoc::gerenciarMDFe()
{
    if (abrirMDFe())
        ShowModal();
}

// The counterpart of abrirMDFe for a change of page inside an open window. It reopens the list, so
// ticks go back to what the query gives, shows no warning for an empty list, and ends by asking
// for the service status. An error of that request passes on to the caller.
void TF_eDoc::configurarAbaMDFe()
{
    reabrir(Q_MDFe);
    for (QWidget* b : {static_cast<QWidget*>(btnInserirCondutor), static_cast<QWidget*>(btnComprovante),
                       static_cast<QWidget*>(btnDocumentos), static_cast<QWidget*>(btnTermoCompromisso),
                       static_cast<QWidget*>(btnPreview), static_cast<QWidget*>(btnInutiliza),
                       static_cast<QWidget*>(BtnCertificados)})
        b->hide();
    btnEncerra->show();
    btnExporta->show();
    LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
    LblDanfeDacte->move(350, LblDanfeDacte->y());
    btnImprime->move(351, btnImprime->y());
    // With no row there is no issuer to configure. The buttons are already arranged, but the
    // manager, the contingency reasons and the mode combo stay as they were.
    if (Q_MDFe->IsEmpty())
        return;
    configurarManager(Q_MDFe->FieldByName(QStringLiteral("EMITENTE_CNPJ"))->Value());
    carregarMotivosContingencia(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                    ? Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString()
                                    : QString());
    carregarModosMDFe();
    // Comes last because the answer selects an item of the mode combo, which carregarModosMDFe has
    // just filled, and because the request goes to the manager configured above.
    consultarStatusServicoMDFe();
}

// Turns the grid's ticks into an open query: key 1 is emptied, the ticked ids are inserted, and
// the query over that key is reopened. Skipping the clearing would mix in ids of an earlier
// choice. With nothing ticked the result is open but empty, not null. The query belongs to the
// window and is refilled by the next call.
db::Query* TF_eDoc::selecionarMDFe()
{
    frame::LimpaClausulaIn(1);
    if (Q_MDFe->Active()) {
        const int sel = Q_MDFe->FieldByName(QStringLiteral("SEL"))->Index();
        const int id = Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->Index();
        // The tick is compared as text, which works whatever numeric type the SEL column comes
        // back with. The ids go in by display order, yet the chosen set comes out by NUMERO_MDFE,
        // as its own query sorts it.
        for (int registro : cxGridDBTVMDFe->RecordsInDisplayOrder())
            if (Q_MDFe->rowValue(registro, sel).toString() == QLatin1String("1"))
                frame::InsereClausulaIn(1, Q_MDFe->rowValue(registro, id).toDouble());
    }
    reabrir(Q_MDFeSelecionado);
    Q_MDFeSelecionado->First();
    return Q_MDFeSelecionado;
}

namespace {

// The displayed rows' ids, every group expanded first.
QList<double> idsDaGrade(dataaware::TcxGridDBTableView* grade, db::Query* lista)
{
    // Collecting the ids before anything is changed lets the callers move the query's row and post
    // edits while they walk a list that stays fixed.
    grade->FullExpand();
    QList<double> ids;
    const int id = lista->FieldByName(QStringLiteral("ID_MDFE"))->Index();
    for (int registro : grade->RecordsInDisplayOrder())
        ids << lista->rowValue(registro, id).toDouble();
    return ids;
}

// Found by the manifest's id: one number may stand in two series.
void definirSel(db::Query* lista, double id, const std::function<int(int atual)>& valor)
{
    if (!lista->Locate(QStringLiteral("ID_MDFE"), id))
        return;
    // The present value is handed to the callback, which returns the new one. Inverting needs it,
    // 1 becoming 0 and 0 becoming 1; setting a fixed tick ignores it. An id not in the list has
    // already returned without opening an edit.
    const int atual = lista->FieldByName(QStringLiteral("SEL"))->AsInteger();
    lista->Edit();
    lista->FieldByName(QStringLiteral("SEL"))->SetAsInteger(valor(atual));
    lista->Post();
}

} // namespace

// Ticks with 1 and clears with 0. The list is reopened first, so this also works on a closed list
// and on fresh rows; earlier ticks need no saving, since each displayed row is set anew.
void TF_eDoc::marcarTodosMDFe(int valor)
{
    reabrir(Q_MDFe);
    Q_MDFe->First();
    for (double id : idsDaGrade(cxGridDBTVMDFe, Q_MDFe))
        definirSel(Q_MDFe, id, [valor](int) { return valor; });
}

void TF_eDoc::inverterSelecaoMDFe()
{
    // Inverting depends on the ticks now in the rows, so the list is not reopened here as
    // marcarTodosMDFe does; a closed list has nothing to invert.
    if (!Q_MDFe->Active())
        return;
    for (double id : idsDaGrade(cxGridDBTVMDFe, Q_MDFe))
        definirSel(Q_MDFe, id, [](int atual) { return atual == 1 ? 0 : 1; });
}

// The ids are read completely before remarcarMDFe reopens the list. A null or closed set gives no
// ids but still refreshes the list, while a failure in reading is logged and leaves the list as it
// stands.
void TF_eDoc::reselecionarMDFe(db::DataSet* conjunto)
{
    QList<double> ids;
    try {
        if (conjunto && conjunto->Active())
            for (conjunto->First(); !conjunto->Eof(); conjunto->Next())
                ids << conjunto->FieldByName(QStringLiteral("ID_MDFE"))->AsFloat();
    } catch (const std::exception& e) {
        exibirLog(textoErroMDFe(e), kCorProgresso);
        return;
    }
    remarcarMDFe(ids);
}

// Refreshes the list after an operation and ticks the given manifests. Errors of the refresh end
// in the log and are not thrown, so they do not pass for a failure of the operation that has just
// run.
void TF_eDoc::remarcarMDFe(const QList<double>& ids)
{
    try {
        reabrir(Q_MDFe);
        // A transaction still open on the list's connection is rolled back here. Work that has to
        // survive must therefore be committed before the re-ticking is called.
        if (Q_MDFe->GetDatabase() && Q_MDFe->GetDatabase()->InTransaction())
            Q_MDFe->GetDatabase()->Rollback();
        try {
            for (double id : ids)
                definirSel(Q_MDFe, id, [](int) { return 1; });
        } catch (const std::exception&) {
            // a manifest that left the list ends the re-ticking quietly
        }
    } catch (const std::exception& e) {
        exibirLog(textoErroMDFe(e), kCorProgresso);
    }
}

void TF_eDoc::formaEmissaoMDFe(TFormaEmissao& forma)
{
    // The edoc:: qualifier is needed: inside the class the bare name would find this member, not
    // the free function that maps the combo's index to a form. The reason typed in the window is
    // added afterwards.
    forma = edoc::formaEmissaoMDFe(comboModo->currentIndex());
    forma.MotivoContingencia = motivoContingencia();
}

void TF_eDoc::carregarModosMDFe()
{
    // The index is read before clear() resets it. Index 1 is kept; 0, or -1 of a combo without a
    // choice, becomes 0, Normal.
    const int atual = comboModo->currentIndex();
    // Emptying and refilling the combo would otherwise send change signals, as if the user had
    // picked another mode.
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("Contingência")});
    comboModo->setCurrentIndex(atual == 1 ? 1 : 0);
}

// Asks the manager for the state of the MDF-e service and shows it. The enabled state of the
// refresh button doubles as a lock: a call that arrives while it is off returns at once, without a
// request or a message.
void TF_eDoc::consultarStatusServicoMDFe()
{
    if (!btnAtualizaStatus->isEnabled())
        return;
    try {
        btnAtualizaStatus->setEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), kCorProgresso);
        const QString retorno = manager.get(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
        // An expired certificate ends the query here, before the answer is validated or read as a
        // status.
        if (verificarCertificadoVencido(retorno))
            return;
        // hiding the failure panel turns the buttons on; the gate stays shut until the timer
        btnAtualizaStatus->setEnabled(false);
        manager.validaException(retorno);
        lerStatusServicoMDFe(retorno);
        RichProgresso->clear();
        TimerAtualizaStatus->SetEnabled(true);
    } catch (const std::exception& e) {
        // Whatever failed leaves as an ErroManager with readable text. setarModoManagerMDFe
        // catches it and logs it; configurarAbaMDFe lets it through.
        throw ErroManager(textoErroMDFe(e));
    }
}

void TF_eDoc::lerStatusServicoMDFe(const QString& retorno)
{
    const StatusServicoMDFe st = edoc::lerStatusServicoMDFe(retorno);
    lblAmbiente->setText(st.ambiente);
    {
        // The index comes from the manager's answer and not from the user, so the combo must not
        // announce it as a change of mode. The block ends with these braces.
        const QSignalBlocker b(comboModo);
        comboModo->setCurrentIndex(st.itemModo);
    }
    GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() == 1);
    lblSefaz->setText(st.sefaz);
}

// Requests the mode change, and touches the reason box only once the answer has been validated.
// The mode travels in the query string and is therefore URL-encoded. The comparison ignores case:
// "normal" and "NORMAL" take the Normal branch, and other texts count as contingency.
void TF_eDoc::setarModoManagerMDFe(const QString& modo)
{
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), kCorProgresso);
        const QString retorno = manager.get(QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + framework::CodificaURL(modo));
        exibirLog(QStringLiteral("recuperando retorno ..."), kCorProgresso);
        manager.validaException(retorno);
        exibirLog(textoRetornoModo(retorno, manager.delimitador), kCorProgresso);
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            GroupBoxMotivoContingencia->show();
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + QStringLiteral("\r")
                               + QStringLiteral("Informe o Motivo da Contingência."),
                           ui::mtInformation, {ui::mbOK});
        } else {
            GroupBoxMotivoContingencia->hide();
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), ui::mtInformation, {ui::mbOK});
        }
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!")
                           + QStringLiteral("\r") + textoErroMDFe(e),
                       ui::mtError, {ui::mbOK});
        // The combo may already show the mode that was refused, so the status is read again to
        // bring it back to the one the manager reports. A second failure is just logged, which
        // keeps it from leaving the handler.
        try {
            consultarStatusServicoMDFe();
        } catch (const std::exception& e2) {
            exibirLog(textoErroMDFe(e2), kCorErro);
        }
    }
}

// A caller that knows one of the two ids passes 0 for the other. The page's list is replaced only
// when this search finds something; otherwise it keeps its present query.
void TF_eDoc::verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem)
{
    Q_VerificaFatVia_MDFe->Close();
    Q_VerificaFatVia_MDFe->SetDatabase(&frame::Data_Base());
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencial_romaneio);
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("ID_CTE_VIAGEM"))->SetAsInteger(id_cte_viagem);
    Q_VerificaFatVia_MDFe->Open();
    if (!Q_VerificaFatVia_MDFe->IsEmpty())
        habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem)
{
    // from now on the list is the load list's and trip's
    Q_MDFe->Close();
    // The new text must be in place before the parameters are set, because the key-16 text has
    // none of them. Later calls of reabrir run this text again with the same values, so refreshing
    // and ticking stay on this load list or trip.
    Q_MDFe->SQL().setLines(Q_MDFeRomaneioViagem->SQL().lines());
    Q_MDFe->SetDatabase(&frame::Data_Base());
    Q_MDFe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencial_romaneio);
    Q_MDFe->ParamByName(QStringLiteral("ID_CTE_VIAGEM"))->SetAsInteger(id_cte_viagem);
    Q_MDFe->Open();
    // The tab is made visible when there are rows and is left as it was when there are none.
    if (!Q_MDFe->IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetMDFe), true);
}

// Follows the current trip of Q_Viagem. Nothing happens while the load-list tab is shown, since
// the manifests are not taken from the trip then.
void TF_eDoc::Q_ViagemAfterScroll()
{
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio)) || !Q_Viagem->Active() || Q_Viagem->IsEmpty())
        return;
    const int viagem = Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsInteger();
    // Scrolling can land on the same trip again, for instance after a reopening; remembering the
    // last one spares the two queries and keeps the ticks already made.
    if (viagem == v_sequencial_viagem_selecionada)
        return;
    v_sequencial_viagem_selecionada = viagem;
    verificaMDFeViagem(0, viagem);
}

// One id is given and the other is 0, which picks the branch of the query: (0, 812) searches by
// invoice and (45, 0) by CT-e. With both above zero neither branch matches and the answer is
// false.
bool TF_eDoc::mdfeVinculadoAtivo(double idCte, double idNotaFiscal)
{
    Q_MDFeDocumentos->Close();
    Q_MDFeDocumentos->SetDatabase(&frame::Data_Base());
    Q_MDFeDocumentos->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
    Q_MDFeDocumentos->ParamByName(QStringLiteral("ID_CTE"))->SetAsFloat(idCte);
    Q_MDFeDocumentos->Open();
    if (Q_MDFeDocumentos->IsEmpty())
        return false;
    // Reading the first row is enough. The query sorts situations D and C behind the rest, so if
    // the first row is one of them, no other manifest of the document is live.
    const QString s = Q_MDFeDocumentos->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString();
    return s != QLatin1String("D") && s != QLatin1String("C");
}

// The flow object is created on first use and kept, with callbacks that hold this window's
// pointer; the window owns it through fluxoMDFe_. Get it through this method each time, since the
// call also renews the mode and the reason.
FluxoMDFe& TF_eDoc::fluxoMDFe()
{
    if (!fluxoMDFe_) {
        fluxoMDFe_ = std::make_unique<FluxoMDFe>(manager);
        fluxoMDFe_->exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
        fluxoMDFe_->avisar = [](const QString& t) { ui::MessageDlg(t, ui::mtWarning, {ui::mbOK}); };
        fluxoMDFe_->limparLog = [this] { RichProgresso->clear(); };
        fluxoMDFe_->consultarStatusServico = [this] { consultarStatusServicoMDFe(); };
        // Only the ids are carried over, because remarcarMDFe finds the rows again in the reopened
        // list.
        fluxoMDFe_->reselecionar = [this](const std::vector<MDFeSelecionado>& s) {
            QList<double> ids;
            for (const MDFeSelecionado& m : s)
                ids << m.id_mdfe;
            remarcarMDFe(ids);
        };
        fluxoMDFe_->numeroMDFeAtual = [this] {
            return Q_MDFe->Active() && !Q_MDFe->IsEmpty() ? Q_MDFe->FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString()
                                                          : QString();
        };
        fluxoMDFe_->reconfigurarManager = [this] { configurarManager(); };
        fluxoMDFe_->gerarTX2MDFe = [this](TMDFe& mdfe, double lote) {
            // A page routine, if one is set, takes the place of the standard builder. Otherwise a
            // builder is made for each call, with the environment caption as the window shows it
            // then.
            if (gerarTX2MDFePagina) {
                gerarTX2MDFePagina(*this, mdfe, lote);
                return;
            }
            MontadorTX2MDFe(nullptr, lblAmbiente->text()).montarTX2MDFe(mdfe, lote);
        };
    }
    // Stands outside the creation block on purpose: a mode chosen after the first use must reach
    // the flow as well.
    TFormaEmissao forma;
    formaEmissaoMDFe(forma);
    fluxoMDFe_->forma = forma;
    fluxoMDFe_->motivoContingencia = forma.MotivoContingencia;
    return *fluxoMDFe_;
}

void TF_eDoc::enviarMDFe(db::Query* selecao)
{
    fluxoMDFe().enviarMDFe(nativo::mdfesDaSelecao(selecao));
}

void TF_eDoc::resolverMDFe(db::Query* selecao)
{
    fluxoMDFe().resolverMDFe(nativo::mdfesDaSelecao(selecao));
}

} // namespace talvo::edoc
