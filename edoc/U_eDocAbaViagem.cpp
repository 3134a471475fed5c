// The trip tab of the manager-mode window: the trip entry, the load list's trip, the
// tab switching, the undo of a trip CT-e's invoicing, the trip observations and the trip
// and load prints (freight letters, fuelling vouchers, delivery receipts' stub list).

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocAbaCTe.h"
#include "edoc/GanchoBiblioteca.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

// Hook for the transport-document print. While it is empty, documentosTransporteClick skips that
// step and goes straight on to geraNotaEntradaCartaFrete.
std::function<void(TF_eDoc&)> mostrarImpressaoDocumentos TALVO_GANCHO;

namespace {

const QColor kVermelho(Qt::red);

} // namespace

// Builds the tab's query, grid and buttons, then wires the events. Q_Romaneio, PageControl1 and
// btnComprovante are used as they stand, so they must exist before this runs. Q_Viagem gets its
// first SQL here but is not opened; abrirViagem and habilitaEdoc_Nfe_Cte do that, each putting in
// its own text.
void TF_eDoc::montarAbaViagem()
{
    Q_Viagem = new db::Query(this);
    Q_Viagem->setObjectName(QStringLiteral("Q_Viagem"));
    Q_Viagem->SQL().setLines(sqlViagem());
    // the mark lives in the cached rows only
    auto* upd = new db::UpdateSQL(Q_Viagem);
    upd->setObjectName(QStringLiteral("Upd_Viagem"));
    Q_Viagem->SetUpdateObject(upd);
    Q_Viagem->SetCachedUpdates(true);
    // Q_Viagem is reopened with two different SQL texts, so the formats and the mark's handler are
    // put on by name after each open, and a column the current SQL lacks is skipped. With this
    // format 1234.5 shows grouped by thousands and with two decimals.
    Q_Viagem->AfterOpen = [this](db::DataSet& ds) {
        for (const char* c : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
            if (db::Field* f = ds.FindField(QString::fromLatin1(c)))
                f->SetDisplayFormat(QStringLiteral("#,0.00"));
        if (db::Field* sel = ds.FindField(QStringLiteral("SEL")))
            sel->OnChange = [this](db::Field&) { cxGridDBTViagemSelPropertiesEditValueChanged(); };
    };
    DS_Viagem = new dataaware::DataSource(this);
    DS_Viagem->setObjectName(QStringLiteral("DS_Viagem"));
    DS_Viagem->SetDataSet(Q_Viagem);

    cxGridDBTViagem = new dataaware::TcxGridDBTableView(TabSheetViagem);
    cxGridDBTViagem->setObjectName(QStringLiteral("cxGridDBTViagem"));
    cxGridDBTViagem->SetDataSource(DS_Viagem);
    std::vector<dataaware::ColumnSpec> colunas = colunasComMarca({
        {"ID_CTE_VIAGEM", QStringLiteral("Viagem")},
        {"ESPECIE", QStringLiteral("Esp.")},
        {"SERIE", QStringLiteral("Série")},
        {"NUMERO_DOCUMENTO", QStringLiteral("Documento")},
        {"SITUACAO", QStringLiteral("Situação")},
        {"MODO", QStringLiteral("Modo")},
        {"DESTINATARIO_RAZAO_SOCIAL", QStringLiteral("Destinatário")},
        {"DATA_EMISSAO", QStringLiteral("Emissão")},
        {"VALOR_TOTAL_CARGA", QStringLiteral("Valor Carga")},
        {"VALOR_PRESTACAO_SERVICO_TOTAL", QStringLiteral("Valor Prestação")},
        {"NUMERO_AVERBACAO", QStringLiteral("Averbação")},
        {"SITUACAO_AVERBACAO", QStringLiteral("Sit. Averbação")},
        {"CHAVE_ACESSO", QStringLiteral("Chave de Acesso")},
        {"ID_CTE", QStringLiteral("ID")},
    });
    cxGridDBTViagem->SetColumns(colunas);

    auto* v = new QVBoxLayout(TabSheetViagem);
    v->addWidget(cxGridDBTViagem, 1);
    auto* linha = new QHBoxLayout;
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, TabSheetViagem);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    btnObservacoesViagem = botao("btnObservacoesViagem", QStringLiteral("Observações"));
    btnDesfazerFaturamentoCTe = botao("btnDesfazerFaturamentoCTe", QStringLiteral("Desfazer Manifestação"));
    btnComprovantePy = botao("btnComprovantePy", QStringLiteral("Comprovante"));
    btnComprovantePy->hide();
    linha->addWidget(btnObservacoesViagem);
    linha->addWidget(btnDesfazerFaturamentoCTe);
    linha->addWidget(btnComprovantePy);
    linha->addStretch(1);
    v->addLayout(linha);
    connect(btnObservacoesViagem, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnObservacoesViagemClick(btnObservacoesViagem); }); });
    connect(btnDesfazerFaturamentoCTe, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnDesfazerFaturamentoCTeClick(btnDesfazerFaturamentoCTe); }); });
    // Both receipt buttons share one handler and go without ui::guarded, because
    // btnComprovanteClick catches std::exception itself; the two handlers above let their errors
    // out.
    connect(btnComprovantePy, &QPushButton::clicked, this, [this] { btnComprovanteClick(btnComprovantePy); });
    connect(btnComprovante, &QPushButton::clicked, this, [this] { btnComprovanteClick(btnComprovante); });
    // the user's page changes only: the entries change pages on their own
    connect(PageControl1, &QTabWidget::tabBarClicked, this, [this](int indice) {
        if (indice < 0 || indice == PageControl1->currentIndex())
            return;
        PageControl1->setCurrentIndex(indice);
        ui::guarded(this, [this] { PageControl1Change(); });
    });

    carregarViagemRomaneio = [](TF_eDoc& w, double romaneio) { w.carregarViagemRomaneioPadrao(romaneio); };
    Q_Romaneio->AfterScroll = [this](db::DataSet&) { Q_RomaneioAfterScroll(); };
}

// Opens the trip list and prepares the CT-e side of the window for it. False means the list came
// back empty and the user was told so; gerenciarViagem then does not show the window.
bool TF_eDoc::abrirViagem()
{
    mostrarSomente(TabSheetViagem);
    for (QWidget* b : {static_cast<QWidget*>(btnExportaRomaneioExcel), static_cast<QWidget*>(BtnCertificados),
                       static_cast<QWidget*>(btnTermoCompromisso), static_cast<QWidget*>(btnComprovante)})
        b->hide();
    Panel4->show();
    btnDocumentos->show();
    LblDanfeDacte->setText(QStringLiteral("DACTE"));
    Q_Viagem->Close();
    // The SQL is set again because habilitaEdoc_Nfe_Cte may have left the load's text, with its
    // SEQUENCIAL_ROMANEIO parameter, in this same query.
    Q_Viagem->SQL().setLines(sqlViagem());
    Q_Viagem->SetDatabase(&frame::Data_Base());
    Q_Viagem->Open();
    if (Q_Viagem->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), ui::mtWarning, {ui::mbOK});
        return false;
    }
    // The manager is set up with the CNPJ of the row the query stands on after opening, so the
    // empty check has to come before this.
    configurarManager(Q_Viagem->FieldByName(QStringLiteral("CNPJ"))->Value());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                    ? Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString()
                                    : QString());
    carregarModosCTe();
    carregarModoAtual = [](TF_eDoc& w) { w.carregarModoAtualAbas(); };
    auto grade = criarGradeCTe(cxGridDBTViagem, Q_Viagem);
    // The lambda holds its own copy of the grade pointer, which keeps the selection object alive
    // as long as gradeAtiva does. It answers null while no CT-e page is active, so callers have to
    // test the result.
    gradeAtiva = [this, grade]() -> GradeSelecao* { return telaCTeAtiva() ? grade.get() : nullptr; };
    // The last argument tells the hook what the number is: false goes with a trip id here, true
    // with a load number in Q_RomaneioAfterScroll.
    if (carregarViagemMDFe)
        carregarViagemMDFe(*this, Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsFloat(), false);
    return true;
}

void TF_eDoc::gerenciarViagem()
{
    if (abrirViagem())
        ShowModal();
}

// Loads the trip and the MDF-e data of the load the cursor moved to. The load's number is stored
// before the hooks run, so a repeated scroll on the same load, even one raised while they work,
// returns at once.
void TF_eDoc::Q_RomaneioAfterScroll()
{
    if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty())
        return;
    const int romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger();
    if (romaneio == v_sequencial_romaneio_selecionado)
        return;
    v_sequencial_romaneio_selecionado = romaneio;
    if (carregarViagemRomaneio)
        carregarViagemRomaneio(*this, romaneio);
    if (carregarViagemMDFe)
        carregarViagemMDFe(*this, romaneio, true);
}

// An answer of 0 from viagemDoRomaneio means that the load has no trip, and nothing is opened.
// Otherwise the load number is kept: it later makes configurarAbaAtiva reopen the query by load
// and desfazerFaturamentoCTe check whether the undo goes by load.
void TF_eDoc::carregarViagemRomaneioPadrao(double sequencial_romaneio)
{
    const double viagem = viagemDoRomaneio(sequencial_romaneio);
    if (viagem == 0)
        return;
    v_id_viagem_romaneio = viagem;
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

// Swaps Q_Viagem to the SQL that goes by load. That text must be in place before ParamByName,
// since the parameter belongs to it. The tab is made visible only when the load brought rows.
void TF_eDoc::habilitaEdoc_Nfe_Cte(double sequencial_romaneio)
{
    Q_Viagem->Close();
    Q_Viagem->SQL().setLines(sqlViagemCteNfe());
    Q_Viagem->SetDatabase(&frame::Data_Base());
    Q_Viagem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(sequencial_romaneio);
    Q_Viagem->Open();
    if (!Q_Viagem->IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetViagem), true);
}

void TF_eDoc::PageControl1Change()
{
    configurarAbaAtiva();
}

// Sets up buttons, manager and modes for the page now shown. The trip and load branches state both
// what is hidden and what is shown, since the page before may have left a button the other way
// round. Pages other than these three change nothing.
void TF_eDoc::configurarAbaAtiva()
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == TabSheetViagem) {
        // The number comes from carregarViagemRomaneioPadrao, which also puts in the SQL that has
        // this parameter, so the list can be read afresh. With 0 the rows already open stay as
        // they are, marks included.
        if (v_sequencial_romaneio_viagem != 0) {
            Q_Viagem->Close();
            Q_Viagem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(v_sequencial_romaneio_viagem);
            Q_Viagem->Open();
        }
        // Without trip rows there is no CNPJ to read, so the buttons, the active grade and the
        // manager stay as the page before left them.
        if (!Q_Viagem->Active() || Q_Viagem->IsEmpty())
            return;
        for (QWidget* b : {static_cast<QWidget*>(btnComprovante), static_cast<QWidget*>(btnTermoCompromisso),
                           static_cast<QWidget*>(btnEncerra), static_cast<QWidget*>(BtnCertificados)})
            b->hide();
        for (QWidget* b : {static_cast<QWidget*>(btnDocumentos), static_cast<QWidget*>(btnPreview),
                           static_cast<QWidget*>(btnExporta), static_cast<QWidget*>(btnInutiliza)})
            b->show();
        LblDanfeDacte->setText(QStringLiteral("DACTE"));
        LblDanfeDacte->move(273, LblDanfeDacte->y());
        btnImprime->move(274, btnImprime->y());
        auto grade = criarGradeCTe(cxGridDBTViagem, Q_Viagem);
        gradeAtiva = [this, grade]() -> GradeSelecao* { return telaCTeAtiva() ? grade.get() : nullptr; };
        configurarManager(Q_Viagem->FieldByName(QStringLiteral("CNPJ"))->Value());
        carregarModosCTe();
        consultarStatusServicoCTe();
    } else if (aba == TabSheetRomaneio) {
        for (QWidget* b : {static_cast<QWidget*>(btnComprovante), static_cast<QWidget*>(btnDocumentos),
                           static_cast<QWidget*>(btnTermoCompromisso), static_cast<QWidget*>(btnPreview),
                           static_cast<QWidget*>(btnExporta), static_cast<QWidget*>(btnInutiliza)})
            b->show();
        btnEncerra->hide();
        BtnCertificados->hide();
        LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
        LblDanfeDacte->move(273, LblDanfeDacte->y());
        btnImprime->move(274, btnImprime->y());
        configurarManager();
        carregarModosRomaneio();
    } else if (aba == TabSheetMDFe) {
        configurarAbaMDFe();
    }
}

// Undoes the invoicing of the marked CT-es after the permission, the selection check and the
// question. A refusal ends in ui::Abort and a No in a plain return, both before anything has been
// undone.
void TF_eDoc::btnDesfazerFaturamentoCTeClick(QObject*)
{
    frame::VerificaPermissaoManifestarCTe();
    db::Query* selecao = selecionarCTe();
    std::vector<LinhaFaturamento> linhas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        LinhaFaturamento l;
        l.idNotaFiscal = selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        l.situacao = selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        l.cteImportadoTerceiro = selecao->FieldByName(QStringLiteral("CTE_IMPORTADO_TERCEIRO"))->AsInteger() == 1;
        linhas.push_back(l);
    }
    const QString recusa = verificaSelecaoFaturamento(linhas, AbaFaturamento::CTe, pedidoFaturadoNota);
    if (!recusa.isEmpty()) {
        ui::MessageDlg(recusa, ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    if (ui::MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    // The marks are noted before the undo and put back on success and on failure alike, so the
    // user finds the same CT-es marked afterwards.
    const std::vector<CTeSelecionado> marcados = ctesSelecionados(selecao);
    habilitaBotoes(false, false);
    try {
        db::Query* lista = documentoAtual();
        // The id pairs are collected first and the undo runs after the walk, so nothing it does to
        // the list can disturb the cursor. Three rows with SEL 1, 0, 1 give two pairs, in list
        // order.
        std::vector<std::pair<double, double>> desfazer;
        if (lista)
            for (lista->First(); !lista->Eof(); lista->Next())
                if (lista->FieldByName(QStringLiteral("SEL"))->AsInteger() == 1)
                    desfazer.emplace_back(lista->FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsFloat(),
                                          lista->FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
        for (const auto& [viagem, cte] : desfazer)
            desfazerFaturamentoCTe(viagem, cte);
    } catch (...) {
        habilitaBotoes(true, false);
        remarcarSelecaoCTe(marcados);
        throw;
    }
    ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::mtInformation, {ui::mbOK});
    remarcarSelecaoCTe(marcados);
    habilitaBotoes(true, false);
}

// porRomaneio is true only when a load was kept and viagemDoRomaneio still finds its trip; with 0
// the lookup is not made. The edoc:: prefix is needed because this method hides the free function
// of the same name.
void TF_eDoc::desfazerFaturamentoCTe(double id_cte_viagem, double id_cte)
{
    const bool porRomaneio = v_sequencial_romaneio_viagem != 0 && viagemDoRomaneio(v_sequencial_romaneio_viagem) != 0;
    edoc::desfazerFaturamentoCTe(id_cte_viagem, id_cte, porRomaneio);
}

// A refusal is shown and ends in ui::Abort, so btnObservacoesViagemClick has no result to test.
void TF_eDoc::verificaSelecaoObservacoesCTe(db::Query* selecao)
{
    QStringList situacoes;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        situacoes << selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    const QString recusa = edoc::verificaSelecaoObservacoesCTe(situacoes);
    if (!recusa.isEmpty()) {
        ui::MessageDlg(recusa, ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
}

void TF_eDoc::btnObservacoesViagemClick(QObject*)
{
    db::Query* selecao = selecionarCTe();
    verificaSelecaoObservacoesCTe(selecao);
    // The check has walked the selection past its last row, so the cursor must go back before the
    // id is read. If several CT-es are let through, the editor opens for the first.
    selecao->First();
    Q_Observacoes->Close();
    Q_Observacoes->SetDatabase(&frame::Data_Base());
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(selecao->FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
    Q_Observacoes->Open();
    // the CT-e's own row, should a note share its id
    Q_Observacoes->Locate(QStringLiteral("TIPO"), QStringLiteral("ct"));
    if (!criarEditorObservacao)
        return;
    auto editor = criarEditorObservacao(this);
    // the NF-e selection is empty on this tab: the text stays editable
    editor->setSituacao(QString());
    editor->setTipo(Q_Observacoes->IsEmpty() ? QString() : Q_Observacoes->FieldByName(QStringLiteral("TIPO"))->AsString());
    editor->setDatabase(Q_Observacoes);
    editor->setDataSource(Q_Observacoes);
    editor->setEdoc(this);
    editor->ShowModal();
}

// True means that the report went to the printer. print() stands first in the condition, so a
// preview is shown as well, but the second operand makes its answer false. When enviarRelatorio is
// set it does the whole job and its answer counts.
bool TF_eDoc::enviar(report::Report& relatorio, bool imprimir)
{
    if (enviarRelatorio)
        return enviarRelatorio(relatorio, imprimir);
    relatorio.deviceType = imprimir ? report::DeviceType::Printer : report::DeviceType::Screen;
    relatorio.showPrintDialog = false;
    return relatorio.print() && imprimir;
}

// Built at first use and kept. CartaFrete is made from the database and report objects, so those
// two are created before it, and the window holds them for later prints.
CartaFrete& TF_eDoc::cartaFrete()
{
    if (!cartaFrete_) {
        bancoCartaFrete_ = std::make_unique<BancoCartaFreteOracle>();
        relatorioCartaFrete_ = std::make_unique<RelatorioCartaFrete>();
        cartaFrete_ = std::make_unique<CartaFrete>(*bancoCartaFrete_, *relatorioCartaFrete_);
        // the watermarks start hidden; a reprint leaves them as it set them
        relatorioCartaFrete_->exibirSemValor(false);
        cartaFrete_->enviar = [this](report::Report& r, bool imprimir) { return enviar(r, imprimir); };
    }
    return *cartaFrete_;
}

// Prints the selection's freight letters in two groups: clause 5 gets the CT-es separarCartasFrete
// returns as printed, clause 6 the new ones, and each list is read back by its clause number. Both
// are cleared first, or ids from an earlier print would come along.
void TF_eDoc::imprimeCartaFrete(bool print)
{
    frame::LimpaClausulaIn(5);
    frame::LimpaClausulaIn(6);
    habilitaBotoes(false, false);
    // Gives the buttons back on every way out, the abort on an empty selection included.
    const auto fim = qScopeGuard([this] { habilitaBotoes(true, false); });
    db::Query* selecao = selecionarCTe();
    if (selecao->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    std::vector<CTeCartaFrete> ctes;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        ctes.push_back({selecao->FieldByName(QStringLiteral("ID_CTE"))->AsFloat(),
                        selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(),
                        selecao->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger(),
                        selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString(),
                        selecao->FieldByName(QStringLiteral("IMPRESSA"))->AsInteger() == 1});
    const SelecaoCartaFrete separadas = separarCartasFrete(ctes);
    for (const QString& aviso : separadas.avisos)
        ui::MessageDlg(aviso, ui::mtWarning, {ui::mbOK});
    for (double id : separadas.impressas)
        frame::InsereClausulaIn(5, id);
    for (double id : separadas.novas)
        frame::InsereClausulaIn(6, id);
    CartaFrete& cartas = cartaFrete();
    // The loop above ended past the last row, so the cursor must return before the issuer is read;
    // the first CT-e's issuer is used for the whole run.
    selecao->First();
    cartas.emitenteIdEntidade = selecao->FieldByName(QStringLiteral("EMITENTE_ID_ENTIDADE"))->AsFloat();
    cartas.Q_CartaFreteImpressa = lerCartasFrete(5);
    cartas.Q_CartaFrete = lerCartasFrete(6);
    cartas.imprimeCartasNovas(print);
    cartas.reimprimeCartaFrete(print);
}

// Prints or previews the fuelling vouchers. It shares clause 5 with imprimeCartaFrete, so the
// clause is cleared here, then filled, and the SQL is read after that.
void TF_eDoc::previewAbastecimentoViagem(bool print)
{
    frame::LimpaClausulaIn(5);
    try {
        db::Query* selecao = selecionarCTe();
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            frame::InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
    } catch (const std::exception&) {
        // a selection that cannot be read leaves what went in
    }
    const std::vector<QVariantMap> linhas = lerLinhas(sqlViagemAbastecimento());
    if (linhas.empty()) {
        ui::MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), ui::mtWarning, {ui::mbOK});
        return;
    }
    if (!relatorioAbastecimento_)
        relatorioAbastecimento_ = std::make_unique<RelatorioAbastecimento>();
    relatorioAbastecimento_->carregar(linhas);
    if (print) {
        enviar(relatorioAbastecimento_->ppRViagemAbastecimento, true);
        return;
    }
    habilitaBotoes(false, false);
    const auto fim = qScopeGuard([this] { habilitaBotoes(true, false); });
    enviar(relatorioAbastecimento_->ppRViagemAbastecimento, false);
}

// Works on the NF-e selection, not the CT-e one. After the checks the dialog gets two actions, the
// receipts and the stub list, each told whether to preview. An abort is not logged, since its
// message has already been shown.
void TF_eDoc::btnComprovanteClick(QObject*)
{
    try {
        db::Query* selecao = selecionarNFe();
        if (selecao->IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"), ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
        const QString recusa = verificaNotasComprovante(lerNotasComprovante(*selecao));
        if (!recusa.isEmpty()) {
            ui::MessageDlg(recusa, ui::mtWarning, {ui::mbOK});
            return;
        }
        frame::LimpaClausulaIn(13);
        TF_eDoc_Impressao_Comprovantes::perguntar(
            this, [this](bool visualiza) { imprimeComprovante(13, visualiza); },
            [this](bool visualiza) { imprimirRelacaoCanhotos(visualiza); });
    } catch (const std::exception& e) {
        // the receipts never stop the window, but what went wrong is shown
        if (!dynamic_cast<const ui::SilentAbort*>(&e))
            exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
}

// preview is the opposite of enviar's imprimir: true here becomes false there and goes to the
// screen. The payment-receipt switch is read at each run, so the reused report does not keep an
// old setting.
void TF_eDoc::imprimeComprovante(int linhas, bool preview)
{
    const std::vector<BlocoComprovante> blocos = lerQuebrasComprovante(linhas);
    if (!relatorioComprovante_)
        relatorioComprovante_ = std::make_unique<RelatorioComprovante>();
    relatorioComprovante_->imprimeReciboPagamento = imprimeReciboPagamento(Q_ParametrosVendas);
    relatorioComprovante_->carregar(blocos);
    enviar(relatorioComprovante_->ppComprovante, !preview);
}

// Reads Q_NFeSelecionada without making a new selection, so the NF-e selection must be in place.
// With nothing to list it returns without a message.
void TF_eDoc::imprimirRelacaoCanhotos(bool preview)
{
    const std::vector<QVariantMap> linhas = lerCanhotos(*Q_NFeSelecionada);
    if (linhas.empty())
        return;
    if (!relatorioCanhotos_)
        relatorioCanhotos_ = std::make_unique<RelatorioCanhotos>();
    relatorioCanhotos_->carregar(linhas);
    enviar(relatorioCanhotos_->ppCanhotos, !preview);
}

} // namespace talvo::edoc

namespace talvo::edoc {

// Clause 16 must be filled before the hook runs, as the hook is handed the window alone and no
// ids.
void TF_eDoc::documentosTransporteClick()
{
    frame::LimpaClausulaIn(16);
    try {
        db::Query* selecao = selecionarCTe();
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            frame::InsereClausulaIn(16, selecao->FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
    } catch (const std::exception&) {
        // what went in is printed
    }
    if (mostrarImpressaoDocumentos)
        mostrarImpressaoDocumentos(*this);
    geraNotaEntradaCartaFrete();
}

} // namespace talvo::edoc

namespace talvo::edoc {

// Sends the query to the active page's service. The trip page shares the CT-e flow, and pages not
// named here fall to the NF-e one, where id is cut to an int. A missing MDF-e hook throws, since a
// plain return would leave resultado looking like an answer.
void TF_eDoc::consultarDocumento(const QString& chave, TRetornoManager& resultado, double id)
{
    switch (abaAtual()) {
    case AbaEdoc::MDFe:
        if (!consultarMDFe)
            throw ErroManager(QStringLiteral("Consulta de MDF-e indisponível."));
        resultado = consultarMDFe(*this, chave, id);
        return;
    case AbaEdoc::CTe:
    case AbaEdoc::Viagem:
        resultado = fluxoCTe().consultarCTe(chave, id);
        return;
    default:
        resultado = fluxo().consultarNFe(chave, int(id));
    }
}

} // namespace talvo::edoc
