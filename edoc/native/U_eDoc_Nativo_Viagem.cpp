// The native window's trip tab: the MDF-e check of a trip or load, the buttons the marks
// of the CT-e grids set, the trip observations, the undo of a CT-e's invoicing and the
// fuelling orders of the selected CT-e's trips.

#include "edoc/native/U_eDoc_Nativo_Viagem.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocRomaneio.h"
#include "edoc/templates/U_eDocImpressaoDocumentos.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QPushButton>
#include <QTabWidget>

namespace talvo::edoc {

#include "edoc/native/U_eDoc_Nativo_Listas.inc"

using namespace nativo;

namespace {

// Q_VerificaFatVia_MDFe: any manifest of the load's master load or of the trip.
const QStringList kVerificaFatViaMDFe{
    QStringLiteral("SELECT M.ID_MDFE FROM TALVO_FIS.MDFE M"),
    QStringLiteral(" WHERE M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("                                  FROM TALVO_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("UNION"),
    QStringLiteral("SELECT M.ID_MDFE FROM TALVO_FIS.MDFE M WHERE M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM"),
};

// Q_MDFeRomaneioViagem: the closed manifests of the same two, in the MDF-e list's columns.
const QStringList kMDFeRomaneioViagem{
    QStringLiteral("SELECT /*9038*/ X.* FROM ("),
    QStringLiteral("SELECT 0 SEL, " COLUNAS_MDFE),
    QStringLiteral("  FROM TALVO_FIS.MDFE M"),
    QStringLiteral(" WHERE M.SITUACAO_FECHAMENTO = 'F'"),
    QStringLiteral("   AND M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("                                  FROM TALVO_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("UNION"),
    QStringLiteral("SELECT 0 SEL, " COLUNAS_MDFE),
    QStringLiteral("  FROM TALVO_FIS.MDFE M"),
    QStringLiteral(" WHERE M.SITUACAO_FECHAMENTO = 'F'"),
    QStringLiteral("   AND M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM"),
    QStringLiteral(") X ORDER BY X.NUMERO_MDFE"),
};

// Creates a query with the window as its owner, so nobody deletes it by hand. It is left closed;
// whoever uses it fills the parameters and opens it.
db::Query* novaConsulta(TF_eDoc_Nativo& j, const char* nome, const QStringList& sql)
{
    auto* q = new db::Query(&j);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().setLines(sql);
    return q;
}

// The grids' tick is a user's change of one row; the reaction comes once the row is posted.
void reagirMarca(db::Query* lista, const std::function<void()>& reacao)
{
    // Shared by the two handlers below, which go on living in the query after this function
    // returns.
    auto marcada = std::make_shared<bool>(false);
    // The earlier AfterOpen is kept and called first, so the list's own handling of an opening is
    // not lost. AfterPost, in contrast, is replaced.
    const db::DataSet::NotifyEvent aberta = lista->AfterOpen;
    lista->AfterOpen = [aberta, marcada](db::DataSet& ds) {
        if (aberta)
            aberta(ds);
        // Hooked again at each opening, on the field the query has at that time. A list without a
        // SEL column simply never reacts.
        if (db::Field* sel = ds.FindField(QStringLiteral("SEL")))
            sel->OnChange = [marcada](db::Field&) { *marcada = true; };
    };
    // Changing SEL only raises the flag; the reaction waits for the post, when the tick is already
    // in the row. Posts that did not touch SEL pass without effect.
    lista->AfterPost = [marcada, reacao](db::DataSet&) {
        if (!*marcada)
            return;
        *marcada = false;
        // The flag is already down, so a post made during the reaction does not start it again.
        reacao();
    };
}

} // namespace

// The transport documents window, owned by this window, which prints the letters and fuelling.
std::function<void(TF_eDoc_Nativo&)> nativo::mostrarImpressaoDocumentosNativo = [](TF_eDoc_Nativo& j) {
    DocumentosTransporteDe<TF_eDoc_Nativo> origem(j);
    abreImpressaoDocumentos(&j, origem);
};

// Checks the manifests of the trip the cursor lands on. It runs at every move in the list, hence
// the early exits before any query.
void TF_eDoc_Nativo::Q_ViagemAfterScroll(db::DataSet& DataSet)
{
    // While the load tab is visible, moving through the trips starts no check from here.
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio)))
        return;
    if (!DataSet.Active() || DataSet.IsEmpty())
        return;
    const int viagem = DataSet.FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsInteger();
    // A trip has a row for each of its CT-es. Moving over rows of trips 7, 7 and 9 runs the check
    // when 7 is first reached and again at 9, not between the two rows of 7.
    if (viagem == v_sequencial_viagem_selecionada)
        return;
    v_sequencial_viagem_selecionada = viagem;
    // The load goes as 0, so this search is by the trip.
    verificarMDFeViagem(0, viagem);
}

// First asks whether the load or trip has any manifest, and only then loads the MDF-e list. With
// none found, the list keeps the rows it had.
void TF_eDoc_Nativo::verificarMDFeViagem(int sequencial_romaneio, int id_cte_viagem)
{
    Q_VerificaFatVia_MDFe->Close();
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencial_romaneio);
    Q_VerificaFatVia_MDFe->ParamByName(QStringLiteral("ID_CTE_VIAGEM"))->SetAsInteger(id_cte_viagem);
    Q_VerificaFatVia_MDFe->Open();
    // This test also accepts manifests that are not closed, while the list takes closed ones only,
    // so it can pass and the list still come out empty.
    if (!Q_VerificaFatVia_MDFe->IsEmpty())
        habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

// Loads the closed manifests into the window's MDF-e list and shows its tab if there are any. An
// empty result does not hide a tab already visible.
void TF_eDoc_Nativo::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem)
{
    Q_MDFe->Close();
    // Q_MDFeRomaneioViagem only lends its text here; the rows go into Q_MDFe, the query the tab
    // works with. The parameters are set after the swap because they belong to the new text.
    Q_MDFe->SQL().setLines(Q_MDFeRomaneioViagem->SQL().lines());
    Q_MDFe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(sequencial_romaneio);
    Q_MDFe->ParamByName(QStringLiteral("ID_CTE_VIAGEM"))->SetAsInteger(id_cte_viagem);
    Q_MDFe->Open();
    if (!Q_MDFe->IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetMDFe), true);
}

// Gathers the CT-es ticked in the trip grid under key 1 and hands back the selection query without
// reopening it; a caller that needs fresh rows closes and opens it, as botoesPelaMarca does.
db::Query* TF_eDoc_Nativo::selecionarCTeViagem()
{
    frame::LimpaClausulaIn(1);
    lerMarcas(cxGridDBTViagem, QStringLiteral("ID_CTE"), 1);
    return Q_CTeSelecionado;
}

db::Query* TF_eDoc_Nativo::selecionarCTeAvulso()
{
    // The trip grid uses the same key 1, so whichever grid was read last replaces the other's
    // selection.
    frame::LimpaClausulaIn(1);
    lerMarcas(cxGridDBTCTeAvulso, QStringLiteral("ID_CTE"), 1);
    return Q_CTeSelecionado;
}

namespace {

// Sets the buttons from the ticked CT-es. When several are ticked, the last row of the selection
// decides for all of them.
void botoesPelaMarca(TF_eDoc_Nativo& j)
{
    db::Query* q = j.Q_CTeSelecionado;
    // The query may still hold the rows of the previous ticks; closing and opening it reads the
    // current ones.
    q->Close();
    q->Open();
    q->Last();
    // the species as typed ("CTe", "CTE")
    const QString especie = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("ESPECIE"))->AsString().trimmed().toUpper();
    // The text is trimmed and upper-cased above, so "CTe" matches here. The paper kind, "CT", is a
    // separate value and takes the next branch.
    if (especie == QLatin1String("CTE")) {
        j.habilitaBotoes(true, true);
    } else if (especie == QLatin1String("CT")) {
        // a paper CT-e only prints
        j.btnImprime->setEnabled(true);
        j.btnPreview->setEnabled(true);
        for (QPushButton* b : {j.btnEnvia, j.btnResolve, j.btnCancela, j.btnEncerra, j.btnReenvia, j.btnExporta, j.btnInutiliza,
                               j.btnDocumentos, j.BtnCertificados})
            b->setEnabled(false);
        j.btnTermoCompromisso->hide();
    } else {
        // Also the road when nothing is ticked, since the species is then empty.
        j.habilitaBotoes(false, false);
    }
    // a category issued outside the system is cancelled in the database only
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA"))->AsInteger() == 1)
        j.btnCancela->setEnabled(true);
}

} // namespace

void TF_eDoc_Nativo::cxGridDBTViagemSelPropertiesEditValueChanged(QObject*)
{
    // Has to run before the buttons are set, as they are decided from the selection it writes.
    selecionarCTeViagem();
    botoesPelaMarca(*this);
}

void TF_eDoc_Nativo::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject*)
{
    selecionarCTeAvulso();
    botoesPelaMarca(*this);
}

// Collects the situation of each selected CT-e and lets the shared rule decide. A refusal warns
// and aborts, so the caller goes on only with an accepted selection.
void TF_eDoc_Nativo::verificaSelecaoObservacoesCTe(db::Query* query)
{
    QStringList situacoes;
    for (query->First(); !query->Eof(); query->Next())
        situacoes << query->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    // The edoc:: prefix is needed: without it the name would find this method, which takes a query
    // and not a list.
    const QString recusa = edoc::verificaSelecaoObservacoesCTe(situacoes);
    if (!recusa.isEmpty()) {
        avisar(recusa);
        ui::Abort();
    }
}

void TF_eDoc_Nativo::btnObservacoesViagemClick(QObject*)
{
    verificaSelecaoObservacoesCTe(selecionarCTe());
    // The check above walked the selection to its end, so it is fetched again and put on its first
    // row; the observations are those of that CT-e.
    db::Query* selecao = selecionarCTe();
    selecao->First();
    Q_Observacoes->Close();
    // The query serves notes, manifests and CT-es. Clearing the other two ids keeps a value from
    // an earlier use out of this search.
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->Clear();
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE"))->Clear();
    Q_Observacoes->ParamByName(QStringLiteral("ID_CTE"))->SetValue(selecao->FieldByName(QStringLiteral("ID_CTE"))->Value());
    Q_Observacoes->Open();
    // The editor comes from a factory that may be unset; the observations are then open but no
    // window appears.
    if (!criarEditorObservacao)
        return;
    std::unique_ptr<IEditorObservacao> editor = criarEditorObservacao(this);
    editor->setSituacao(selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString());
    // Without an observation yet there is no row to read the type from, so the editor starts with
    // an empty one.
    editor->setTipo(Q_Observacoes->IsEmpty() ? QString() : Q_Observacoes->FieldByName(QStringLiteral("TIPO"))->AsString());
    editor->setDatabase(Q_Observacoes);
    editor->setDataSource(Q_Observacoes);
    editor->setEdoc(this);
    editor->ShowModal();
}

// Undoes the invoicing of the ticked CT-es after three gates: the user's permission, the shared
// rule over the selection, and a confirmation. Nothing is changed before all three are passed.
void TF_eDoc_Nativo::btnDesfazerFaturamentoCTeClick(QObject*)
{
    frame::VerificaPermissaoManifestarCTe();
    db::Query* selecao = selecionarCTe();
    std::vector<LinhaFaturamento> linhas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // The rule works on plain values, so each row is reduced to the fields it needs.
        LinhaFaturamento l;
        l.situacao = selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        l.cteImportadoTerceiro = selecao->FieldByName(QStringLiteral("CTE_IMPORTADO_TERCEIRO"))->AsInteger() == 1;
        linhas.push_back(l);
    }
    const QString recusa = verificaSelecaoFaturamento(linhas, AbaFaturamento::CTe, pedidoFaturadoNota);
    if (!recusa.isEmpty()) {
        avisar(recusa);
        ui::Abort();
    }
    if (!confirmar(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?")))
        ui::Abort();
    // The buttons stay disabled while the work runs; the success and the failure roads each enable
    // them again.
    habilitaBotoes(false, false);
    // The trip and CT-e numbers are copied before anything is undone, so the loop below does not
    // depend on the cursor or the ticks of Q_Viagem.
    std::vector<std::pair<int, int>> marcados;
    for (Q_Viagem->First(); !Q_Viagem->Eof(); Q_Viagem->Next())
        if (Q_Viagem->FieldByName(QStringLiteral("SEL"))->AsInteger() == 1)
            marcados.emplace_back(Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsInteger(),
                                  Q_Viagem->FieldByName(QStringLiteral("ID_CTE"))->AsInteger());
    try {
        for (const auto& [viagem, cte] : marcados)
            desfazerFaturamentoCTe(viagem, cte);
    } catch (...) {
        // what was undone before the failure stays undone
        habilitaBotoes(true, false);
        if (familiaCTe().atualizarSelecao)
            familiaCTe().atualizarSelecao(*this, selecionarCTe());
        // Passed on after the buttons are back, so the click's guard still receives the failure.
        throw;
    }
    ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::mtInformation, {ui::mbOK});
    if (familiaNFe().atualizarSelecao)
        familiaNFe().atualizarSelecao(*this, selecionarNFe());
    habilitaBotoes(true, false);
}

void TF_eDoc_Nativo::desfazerFaturamentoCTe(int id_cte_viagem, int id_cte)
{
    // a CT-e of a load's invoicing goes back through its load, the others through their trip
    const bool porRomaneio = Q_VerificaFat_NFe_CTe->Active() && !Q_VerificaFat_NFe_CTe->IsEmpty();
    edoc::desfazerFaturamentoCTe(id_cte_viagem, id_cte, porRomaneio);
}

// Prints the fuelling orders of the selected CT-es, or shows them on screen. The CT-e numbers go
// under key 5, the query is reopened and its rows are copied into the report.
void TF_eDoc_Nativo::previewAbastecimentoViagem(bool p_imprimir)
{
    // Emptied first, so numbers from an earlier print do not enter this one.
    frame::LimpaClausulaIn(5);
    try {
        db::Query* selecao = selecionarCTe();
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            frame::InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("ID_CTE"))->AsInteger());
    } catch (const std::exception&) {
        // what went in so far stays
    }
    db::Query* q = Q_CTE_Viagem_Abastecimento;
    // Reopened on each call, because the numbers under key 5 have just changed.
    q->Close();
    q->Open();
    if (q->IsEmpty()) {
        avisar(QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
        return;
    }
    std::vector<QVariantMap> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        // One map per row, keyed by the field's name in capitals, so the report finds a column
        // whatever case the database returns.
        QVariantMap m;
        for (int i = 0; i < q->FieldCount(); ++i)
            m.insert(q->Fields()[i]->FieldName().toUpper(), q->Fields()[i]->Value());
        linhas.push_back(m);
    }
    RelatorioAbastecimento& r = abaViagem_->abastecimento;
    r.carregar(linhas);
    report::Report& relatorio = r.ppRViagemAbastecimento;
    // Direct printing goes out without the print dialog and returns before the buttons are
    // touched.
    if (p_imprimir) {
        relatorio.deviceType = report::DeviceType::Printer;
        relatorio.showPrintDialog = false;
        relatorio.print();
        return;
    }
    relatorio.deviceType = report::DeviceType::Screen;
    habilitaBotoes(false, false);
    // The destructor enables the buttons when the preview ends, also when print() raises; a plain
    // call after it would be skipped in that case.
    struct Reabilita {
        TF_eDoc_Nativo& j;
        ~Reabilita() { j.habilitaBotoes(true, false); }
    } reabilita{*this};
    relatorio.print();
}

// Builds the trip tab's queries and wires its events. The lists Q_Viagem, Q_Romaneio and Q_Cte and
// the buttons must already exist, as they are used here directly.
void nativo::montarViagemCargaDocumentos(TF_eDoc_Nativo& j)
{
    j.abaViagem_ = std::make_shared<AbaViagemDaJanela>();
    j.Q_VerificaFatVia_MDFe = novaConsulta(j, "Q_VerificaFatVia_MDFe", kVerificaFatViaMDFe);
    j.Q_MDFeRomaneioViagem = novaConsulta(j, "Q_MDFeRomaneioViagem", kMDFeRomaneioViagem);
    j.Q_VerificaFat_NFe_CTe = novaConsulta(j, "Q_VerificaFat_NFe_CTe", sqlVerificaFatNFeCTe());
    // the trip list's columns, for the trips of the load's notes
    QStringList viagemCteNfe = sql_nativo::kViagem;
    // Swaps the filter by ticked trips for one by load, keeping the columns the same as the trip
    // list's. The replacement matches the text exactly and within a single line: if that condition
    // in kViagem is reworded or split, the filter stays by key 14.
    for (QString& l : viagemCteNfe)
        l.replace(QStringLiteral("V.ID_CTE_VIAGEM IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14)"),
                  QStringLiteral("V.ID_CTE_VIAGEM IN (SELECT VP2.ID_CTE_VIAGEM FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP2, TALVO_MAT.NOTA_SAIDA NS2"
                                 " WHERE VP2.SEQUENCIAL_NOTA_SAIDA = NS2.SEQUENCIAL_NOTA_SAIDA"
                                 " AND NS2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    j.Q_ViagemCteNfe = novaConsulta(j, "Q_ViagemCteNfe", viagemCteNfe);
    j.Q_CTE_Viagem_Abastecimento = novaConsulta(j, "Q_CTE_Viagem_Abastecimento", sqlOrdensAbastecimento());

    j.Q_Viagem->AfterScroll = [&j](db::DataSet& ds) { j.Q_ViagemAfterScroll(ds); };
    j.Q_Romaneio->AfterScroll = [&j](db::DataSet& ds) { j.Q_RomaneioAfterScroll(ds); };
    // The tick is hooked in AfterOpen, so the reaction works from the list's next opening on.
    reagirMarca(j.Q_Viagem, [&j] { j.cxGridDBTViagemSelPropertiesEditValueChanged(j.cxGridDBTViagem); });
    reagirMarca(j.Q_Cte, [&j] { j.cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(j.cxGridDBTCTeAvulso); });

    // Connects a button to a method of the window. The guard surrounds each click, so what a
    // handler raises, an Abort included, stops there. The window is the connection's context, so
    // the link ends with it.
    const auto ligar = [&j](QPushButton* b, void (TF_eDoc_Nativo::*h)(QObject*)) {
        QObject::connect(b, &QPushButton::clicked, &j, [&j, b, h] { ui::guarded([&] { (j.*h)(b); }); });
    };
    ligar(j.btnObservacoesViagem, &TF_eDoc_Nativo::btnObservacoesViagemClick);
    ligar(j.btnDesfazerFaturamentoCTe, &TF_eDoc_Nativo::btnDesfazerFaturamentoCTeClick);
    ligar(j.btnExportaRomaneioExcel, &TF_eDoc_Nativo::btnExportaRomaneioExcelClick);
    ligar(j.btnTermoCompromisso, &TF_eDoc_Nativo::btnTermoCompromissoClick);
    ligar(j.btnDocumentos, &TF_eDoc_Nativo::btnDocumentosClick);
    // Shares the handler of btnDocumentos; the button itself is passed as the argument, so the
    // method can tell which one was clicked.
    ligar(j.btnDocumentosPy, &TF_eDoc_Nativo::btnDocumentosClick);
    ligar(j.BtnCertificados, &TF_eDoc_Nativo::BtnCertificadosClick);
}

// Puts the two trip checks among the window's steps, so that other units reach them through
// passosNativos. Calling it again just sets the same functions.
void nativo::registrarViagemNativa()
{
    passosNativos().verificaViagemRomaneio = [](TF_eDoc_Nativo& j, int romaneio) { j.verificaViagemRomaneio(romaneio); };
    passosNativos().verificarMDFeViagem = [](TF_eDoc_Nativo& j, int romaneio, int viagem) { j.verificarMDFeViagem(romaneio, viagem); };
}

} // namespace talvo::edoc
