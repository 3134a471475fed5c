// Selection and dispatch of the native window: the SEL marks of each list, the selection
// bar, the selected-document queries under key 1, the billing-date control, the buttons'
// facades to the family operations, and the enabling of the buttons around an operation.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_NativoRegras.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"

#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocNFeCancelamento.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

namespace talvo::edoc {

using namespace nativo;

namespace {

// A note of the window's own making: everything but a silent abort is logged in red.
template <class Work>
void comFalhaNoLog(TF_eDoc_Nativo& w, Work&& work)
{
    try {
        work();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        w.exibirLog(QString(), kCorLogErro);
        w.exibirLog(textoErro(e), kCorLogErro);
    }
}

// Declared at the start of an operation, it enables the buttons again on return, on refusal and on
// exception alike.
struct HabilitaNoFim {
    TF_eDoc_Nativo& w;
    ~HabilitaNoFim() { w.habilitaBotoes(true, false); }
};

} // namespace

// A tab counts when it is both the current one and visible in the tab bar.
bool TF_eDoc_Nativo::abaCarregada(QWidget* aba) const
{
    return PageControl1->currentWidget() == aba && PageControl1->isTabVisible(PageControl1->indexOf(aba));
}

bool TF_eDoc_Nativo::abaMDFeAtiva() const
{
    return abaCarregada(TabSheetMDFe);
}

// The CT-e tab needs to be the current one and nothing more, while the trip tab must also be
// visible. Both lead to the CT-e family.
bool TF_eDoc_Nativo::abaCTeAtiva() const
{
    return PageControl1->currentWidget() == TabSheetCTe || abaCarregada(TabSheetViagem);
}

bool TF_eDoc_Nativo::abaNFSeAtiva() const
{
    return abaCarregada(TabSheetNFSe);
}

// Gives null on any tab but the purchase order and the load, so the caller must test the result.
dataaware::TcxGridDBTableView* TF_eDoc_Nativo::gridAtiva()
{
    if (PageControl1->currentWidget() == TabSheetOrdemCompra)
        return DBTVOrdemCompra;
    if (PageControl1->currentWidget() == TabSheetRomaneio)
        return DBTVRomaneio;
    return nullptr;
}

// Adds the id of each marked row to the list under chave. It neither clears that list nor resets
// the redelivery counter: the caller does both first. The view must have the SEL and id columns; a
// missing REENTREGA column just counts nothing.
void TF_eDoc_Nativo::lerMarcas(dataaware::TcxGridDBTableView* grade, const QString& campoId, int chave, bool contarReentrega)
{
    db::DataSet* ds = grade->source().dataSet();
    if (!ds || !ds->Active())
        return;
    const int sel = grade->GetColumnByFieldName(QStringLiteral("SEL"))->Index();
    const int id = grade->GetColumnByFieldName(campoId)->Index();
    const auto* reentrega = contarReentrega ? grade->GetColumnByFieldName(QStringLiteral("REENTREGA")) : nullptr;
    for (int linha = 0; linha < grade->RowCount(); ++linha) {
        // Group rows carry no document. The mark is compared as displayed text, so the SEL column
        // has to show 1 for a marked row.
        if (grade->Rows(linha).IsGroup || grade->RowDisplayText(linha, sel) != QLatin1String("1"))
            continue;
        frame::InsereClausulaIn(chave, format::StrToFloat(grade->RowDisplayText(linha, id)));
        if (reentrega && grade->RowDisplayText(linha, reentrega->Index()) == QLatin1String("Sim"))
            ++V_QtdeReentradaSelecionado;
    }
}

// Fills the key lists from the current tab and reopens the query over them. The NF-e and NFS-e
// tabs give their current record, the purchase order and load tabs their marked rows, and any
// other tab leaves both lists empty. The returned query is the window's own, so the next call
// changes what an earlier caller still holds.
db::Query* TF_eDoc_Nativo::selecionarNFe()
{
    // Both lists are emptied before the tab is looked at; otherwise ids of an earlier selection
    // would stay in this one.
    frame::LimpaClausulaIn(1);
    frame::LimpaClausulaIn(10);
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabSheetNFe && temLinhas(Q_NFe)) {
        frame::InsereClausulaIn(1, Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
    } else if (atual == TabSheetNFSe && temLinhas(Q_NFSe)) {
        frame::InsereClausulaIn(1, Q_NFSe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
        // A service note without a receivable title puts none.
        if (!Q_NFSe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->IsNull())
            frame::InsereClausulaIn(10, Q_NFSe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
    } else if (atual == TabSheetOrdemCompra) {
        lerMarcas(DBTVOrdemCompra, QStringLiteral("ID_NOTA_FISCAL"), 1);
    } else if (atual == TabSheetRomaneio) {
        // lerMarcas only adds to the counter, so without this reset two calls over 3 marked
        // redeliveries would give 6.
        V_QtdeReentradaSelecionado = 0;
        lerMarcas(DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), 1, true);
    }
    // An open query would keep the rows of the former list; closing and opening it reads the list
    // just written.
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

// Takes the marked rows of the service note grid, unlike selecionarNFe, which takes the current
// record on that tab. It reuses Q_NFeSelecionada, so it replaces a selection made there, and it
// leaves key 10 as it was.
db::Query* TF_eDoc_Nativo::selecionarNFSe()
{
    frame::LimpaClausulaIn(1);
    lerMarcas(cxGridNFSeDBTb, QStringLiteral("ID_NOTA_FISCAL"), 1);
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

db::Query* TF_eDoc_Nativo::selecionarCTe()
{
    frame::LimpaClausulaIn(1);
    // Outside the CT-e tab the marks come from the trip grid, which matches the two tabs accepted
    // by abaCTeAtiva.
    lerMarcas(PageControl1->currentWidget() == TabSheetCTe ? cxGridDBTCTeAvulso : cxGridDBTViagem, QStringLiteral("ID_CTE"), 1);
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

db::Query* TF_eDoc_Nativo::selecionarMDFe()
{
    frame::LimpaClausulaIn(1);
    lerMarcas(cxGridDBTVMDFe, QStringLiteral("ID_MDFE"), 1);
    Q_MDFeSelecionado->Close();
    Q_MDFeSelecionado->Open();
    return Q_MDFeSelecionado;
}

// Each row of the view is its own record: the walk goes to it by position, so two notes
// of one number are each marked (locating by the number would mark the first twice).
void TF_eDoc_Nativo::marcarLista(db::Query* lista, dataaware::TcxGridDBTableView* grade, const QString&, int valor,
                                 bool perguntar50)
{
    if (!lista->Active())
        return;
    // The controls are held off for the load list alone; the other lists keep theirs on during the
    // walk.
    const bool controles = lista == Q_Romaneio;
    if (controles)
        lista->DisableControls();
    // Enables the controls again also when a post throws, and only if they were disabled here.
    struct Reabilita {
        db::Query* q;
        bool on;
        ~Reabilita()
        {
            if (on)
                q->EnableControls();
        }
    } reabilita{lista, controles};
    // The query is run again first, so the record positions taken below belong to the rows as they
    // now are.
    lista->Close();
    lista->Open();
    lista->First();
    grade->FullExpand();
    const std::vector<int> registros = grade->RecordsInDisplayOrder();
    int limite = int(registros.size());
    // The question appears from 51 rows on. With 120 rows, Yes sets all 120 marks to 0 and then
    // marks the first 50 in display order, while No marks the 120. With exactly 50 rows nothing is
    // asked.
    if (perguntar50 && registros.size() > 50
        && ui::showMessage(ui::boxMessage(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"),
                                          ui::MB_YESNO | ui::MB_ICONQUESTION))
            == ui::IDYES) {
        // Marks left from before could lie beyond the first 50, so the whole list is cleared
        // before the limit applies.
        for (lista->First(); !lista->Eof(); lista->Next()) {
            lista->Edit();
            lista->FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
            lista->Post();
        }
        limite = 50;
    }
    for (int i = 0; i < limite; ++i) {
        // The view numbers its records from 0 and the dataset from 1, so record 0 of the view is
        // RecNo 1.
        lista->SetRecNo(registros[i] + 1);
        lista->Edit();
        lista->FieldByName(QStringLiteral("SEL"))->SetAsInteger(valor);
        lista->Post();
    }
    lista->First();
}

// Turns each mark over. The list is not reopened as in marcarLista, because the marks it holds now
// are the input.
void TF_eDoc_Nativo::inverterLista(db::Query* lista, dataaware::TcxGridDBTableView* grade, const QString&)
{
    if (!lista->Active())
        return;
    const bool controles = lista == Q_Romaneio;
    if (controles)
        lista->DisableControls();
    struct Reabilita {
        db::Query* q;
        bool on;
        ~Reabilita()
        {
            if (on)
                q->EnableControls();
        }
    } reabilita{lista, controles};
    lista->First();
    grade->FullExpand();
    for (int registro : grade->RecordsInDisplayOrder()) {
        lista->SetRecNo(registro + 1);
        db::Field* sel = lista->FieldByName(QStringLiteral("SEL"));
        // Anything other than 1 counts as unmarked: 1 becomes 0, and 0 or another value becomes 1.
        // It is read before Edit, from the record just positioned.
        const int novo = sel->AsInteger() == 1 ? 0 : 1;
        lista->Edit();
        sel->SetAsInteger(novo);
        lista->Post();
    }
    lista->First();
}

// Tabs not named here, such as NF-e and NFS-e, do nothing. The load list is the one that may ask
// about the first 50. The field names passed along have no effect on the walk, which goes by
// position.
void TF_eDoc_Nativo::b_SelecionarTodosClick(QObject*)
{
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabSheetOrdemCompra)
        marcarLista(Q_OrdemCompra, DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), 1);
    else if (atual == TabSheetRomaneio)
        marcarLista(Q_Romaneio, DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), 1, true);
    else if (atual == TabSheetViagem)
        marcarLista(Q_Viagem, cxGridDBTViagem, QStringLiteral("NUMERO_DOCUMENTO"), 1);
    else if (atual == TabSheetCTe)
        marcarLista(Q_Cte, cxGridDBTCTeAvulso, QStringLiteral("NUMERO_DOCUMENTO"), 1);
    else if (atual == TabSheetMDFe)
        marcarLista(Q_MDFe, cxGridDBTVMDFe, QStringLiteral("NUMERO_MDFE"), 1);
}

// Same walk with the value 0. The 50-row question is left out, so the whole list is cleared,
// however long.
void TF_eDoc_Nativo::b_DesmarcarTodosClick(QObject*)
{
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabSheetOrdemCompra)
        marcarLista(Q_OrdemCompra, DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), 0);
    else if (atual == TabSheetRomaneio)
        marcarLista(Q_Romaneio, DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), 0);
    else if (atual == TabSheetViagem)
        marcarLista(Q_Viagem, cxGridDBTViagem, QStringLiteral("NUMERO_DOCUMENTO"), 0);
    else if (atual == TabSheetCTe)
        marcarLista(Q_Cte, cxGridDBTCTeAvulso, QStringLiteral("NUMERO_DOCUMENTO"), 0);
    else if (atual == TabSheetMDFe)
        marcarLista(Q_MDFe, cxGridDBTVMDFe, QStringLiteral("NUMERO_MDFE"), 0);
}

void TF_eDoc_Nativo::b_InverterSelecaoClick(QObject*)
{
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabSheetOrdemCompra)
        inverterLista(Q_OrdemCompra, DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"));
    else if (atual == TabSheetRomaneio)
        inverterLista(Q_Romaneio, DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"));
    else if (atual == TabSheetViagem)
        inverterLista(Q_Viagem, cxGridDBTViagem, QStringLiteral("NUMERO_DOCUMENTO"));
    else if (atual == TabSheetCTe)
        inverterLista(Q_Cte, cxGridDBTCTeAvulso, QStringLiteral("NUMERO_DOCUMENTO"));
    else if (atual == TabSheetMDFe)
        inverterLista(Q_MDFe, cxGridDBTVMDFe, QStringLiteral("NUMERO_MDFE"));
}

// The second loop runs after the first and wins: habilitar false with extras true leaves the five
// extra buttons enabled and the rest disabled. With habilitar true, extras changes nothing.
void TF_eDoc_Nativo::habilitaBotoes(bool habilitar, bool extras)
{
    for (QPushButton* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza,
                           btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                           btnObservacoesCompraGado, btnComprovante})
        b->setEnabled(habilitar);
    if (extras)
        for (QPushButton* b : {btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnObservacoesCompraGado, btnComprovante})
            b->setEnabled(true);
}

// Goes through the whole load list, marked or not and whichever tab is current, and stops the
// operation at the first note whose date is refused. It does nothing unless the parameter is 1 and
// the list is open.
void TF_eDoc_Nativo::verificaControleDataFaturamento()
{
    if (vParametroDataFaturamento != 1 || !Q_Romaneio->Active())
        return;
    // A text that is not in the dd/MM/yyyy form gives an invalid QDate, which goes on to
    // validaDataFaturamento as it is.
    const QDate faturamento = QDate::fromString(vDataFaturamento, QStringLiteral("dd/MM/yyyy"));
    db::Query controle;
    controle.SetDatabaseName(QStringLiteral("Data_Base"));
    controle.SQL().setLines({QStringLiteral("SELECT SITUACAO FROM TALVO_FIS.CONTROLE_DATA_FATURAMENTO"),
                             QStringLiteral(" WHERE DATA_FATURAMENTO = TO_DATE(:DATA_FATURAMENTO, 'DD/MM/YYYY')"),
                             QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    const db::Bookmark marca = Q_Romaneio->GetBookmark();
    Q_Romaneio->DisableControls();
    // Puts the user back on the row they were on, also when the check aborts. The move comes
    // before EnableControls, so the grid does not show the walk.
    struct Volta {
        db::Query* q;
        db::Bookmark b;
        ~Volta()
        {
            if (q->BookmarkValid(b))
                q->GotoBookmark(b);
            q->EnableControls();
        }
    } volta{Q_Romaneio, marca};
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        // Notes with another FORMA_EMISSAO are not held to the billing date.
        if (Q_Romaneio->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger() != 1)
            continue;
        const QDate saida = Q_Romaneio->FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA"))->AsDateTime().date();
        controle.Close();
        controle.ParamByName(QStringLiteral("DATA_FATURAMENTO"))->SetAsString(vDataFaturamento);
        controle.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(vCodigoEmpresa);
        controle.Open();
        // Tells the rule whether a control row exists for the date and company, and its SITUACAO
        // if so. An empty answer accepts the note; otherwise the answer is the message to show.
        const QString recusa = validaDataFaturamento(!controle.IsEmpty(), controle.IsEmpty() ? QString() : controle.Fields()[0]->AsString(),
                                                     saida, saida.toString(QStringLiteral("dd/MM/yyyy")), faturamento,
                                                     vDataFaturamento);
        if (!recusa.isEmpty()) {
            ui::MessageDlg(recusa, ui::mtError, {ui::mbOK});
            // The abort leaves through the click that called, so nothing after the check is run
            // there.
            ui::Abort();
        }
    }
}

// ---------------------------------------------------------------- buttons

void TF_eDoc_Nativo::btnEnviaClick(QObject*)
{
    if (FIs_NFCe) {
        avisar(QStringLiteral("Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!"));
        return;
    }
    // Comes before the buttons are disabled: HabilitaNoFim does not exist yet, so an abort here
    // must find them untouched.
    verificaControleDataFaturamento();
    habilitaBotoes(false, false);
    {
        // The inner block ends the guard before the mail and dispatch steps, so the buttons are
        // enabled again while those run.
        HabilitaNoFim fim{*this};
        enviarFacade();
    }
    // Asks whether the load tab is visible, not whether it is current. Each step builds the
    // selection anew, since both share one query.
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio))) {
        if (passosNativos().enviarEmailTransportadora)
            passosNativos().enviarEmailTransportadora(*this, selecionarNFe());
        if (passosNativos().enviarArquivoExpedicao)
            passosNativos().enviarArquivoExpedicao(*this, selecionarNFe());
    }
}

// Picks the family by tab. NF-e is the fallback, so it also serves the purchase order and load
// tabs. The selection is built only when the family has the operation registered; without it
// nothing happens.
void TF_eDoc_Nativo::enviarFacade()
{
    if (abaMDFeAtiva()) {
        if (familiaMDFe().enviar)
            familiaMDFe().enviar(*this, selecionarMDFe());
    } else if (abaCTeAtiva()) {
        if (familiaCTe().enviar)
            familiaCTe().enviar(*this, selecionarCTe());
    } else if (abaNFSeAtiva()) {
        if (familiaNFSe().enviar)
            familiaNFSe().enviar(*this, selecionarNFSe());
    } else if (familiaNFe().enviar) {
        familiaNFe().enviar(*this, selecionarNFe());
    }
}

// Same order as the sending: refusal of NFC-e, date check, then buttons off. No step follows the
// facade, so the guard lasts to the end of the method.
void TF_eDoc_Nativo::btnResolveClick(QObject*)
{
    if (FIs_NFCe) {
        avisar(QStringLiteral("Atenção! Operação não permitida. Resolver documento NFC-e deve ser feito pelo PDV!"));
        return;
    }
    verificaControleDataFaturamento();
    habilitaBotoes(false, false);
    HabilitaNoFim fim{*this};
    resolverFacade();
}

// Same choice of family as enviarFacade; a new tab or family must be added to both.
void TF_eDoc_Nativo::resolverFacade()
{
    if (abaMDFeAtiva()) {
        if (familiaMDFe().resolver)
            familiaMDFe().resolver(*this, selecionarMDFe());
    } else if (abaCTeAtiva()) {
        if (familiaCTe().resolver)
            familiaCTe().resolver(*this, selecionarCTe());
    } else if (abaNFSeAtiva()) {
        if (familiaNFSe().resolver)
            familiaNFSe().resolver(*this, selecionarNFSe());
    } else if (familiaNFe().resolver) {
        familiaNFe().resolver(*this, selecionarNFe());
    }
}

void TF_eDoc_Nativo::btnCancelaClick(QObject*)
{
    verificaControleDataFaturamento();
    cancelarFacade();
}

// Runs check, question, cancellation and follow-up steps for the family of the tab. Service notes
// have no branch of their own: they go through the NF-e family, where selecionarNFe gives the
// current NFS-e record.
void TF_eDoc_Nativo::cancelarFacade()
{
    HabilitaNoFim fim{*this};
    OperacoesFamiliaNativa* familia = &familiaNFe();
    // Kept as a function and not as a result, so the check, the cancellation and the refresh after
    // a failure each read the selection of their moment.
    std::function<db::Query*()> selecao = [this] { return selecionarNFe(); };
    QString pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?");
    if (abaMDFeAtiva()) {
        familia = &familiaMDFe();
        selecao = [this] { return selecionarMDFe(); };
        pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?");
    } else if (abaCTeAtiva()) {
        familia = &familiaCTe();
        selecao = [this] { return selecionarCTe(); };
        pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?");
    }
    // Outside the try, so an exception from the check goes to the caller and is not logged here.
    if (familia->verificaCancelamento && !familia->verificaCancelamento(*this, selecao()))
        return;
    try {
        if (!confirmar(pergunta))
            return;
        // The dialog below receives Q_ParametrosVendas, which is opened here for MDF-e and CT-e
        // only.
        if (familia != &familiaNFe())
            abrirParametrosVendas();
        std::unique_ptr<TF_eDocNFeCancelamento> dialogo(TF_eDocNFeCancelamento::create(
            nullptr, Q_NFeSelecionada, Q_ParametrosVendas, PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio)),
            [](QWidget*) {}));
        RichProgresso->clear();
        // The justification and the flag are emptied before the run, so the test at its end does
        // not act on a former cancellation.
        justificativa.clear();
        cancelamento_nota = false;
        habilitaBotoes(false, false);
        // For CT-e the registration step runs whether the cancellation returns or throws. Being
        // declared after the dialog, it is destroyed first, so the dialog still exists during the
        // step, and a failure is logged after it.
        struct Averba {
            TF_eDoc_Nativo& w;
            bool cte;
            ~Averba()
            {
                if (cte && passosNativos().processarAverbacaoCTe)
                    passosNativos().processarAverbacaoCTe(w, w.selecionarCTe());
            }
        } averba{*this, familia == &familiaCTe()};
        if (familia->cancelar)
            familia->cancelar(*this, selecao());
        // Reached only when the cancellation returned without an exception, so a failed one leaves
        // the monitoring integration as it is.
        if (familia == &familiaNFe() && utilizaSistemaMonitoramento && passosNativos().cancelarIntegracaoMonitoramento)
            passosNativos().cancelarIntegracaoMonitoramento(*this);
        if (familia == &familiaNFe() && cancelamento_nota && PageControl1->currentWidget() == TabSheetNFe)
            GroupCancelamento->show();
    } catch (const ui::SilentAbort&) {
        // A silent abort is passed on without a log line, as it is not a failure to show.
        throw;
    } catch (const std::exception& e) {
        try {
            if (familia->atualizarSelecao)
                familia->atualizarSelecao(*this, selecao());
        } catch (const std::exception&) {
            // the failure below is the one to show
        }
        exibirLog(QString(), kCorLogErro);
        exibirLog(textoErro(e), kCorLogErro);
    }
}

void TF_eDoc_Nativo::btnInutilizaClick(QObject*)
{
    RichProgresso->clear();
    inutilizarFacade();
}

// MDF-e and CT-e end in a message. The other tabs open the window, with type 1 for service notes
// and 0 for the rest.
void TF_eDoc_Nativo::inutilizarFacade()
{
    if (abaMDFeAtiva()) {
        avisar(QStringLiteral("Falta Desenvolver!"));
        return;
    }
    if (abaCTeAtiva()) {
        ui::MessageDlg(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção "
                                      "o serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001"),
                       ui::mtError, {ui::mbOK});
        return;
    }
    // The type is set on the class, so it has to be there before the window is built.
    TF_Inutilizacao_eDoc::setarTipoInutilizacao(abaNFSeAtiva() ? 1 : 0);
    TF_Inutilizacao_eDoc janela(this);
    janela.ShowModal();
}

void TF_eDoc_Nativo::btnExportaClick(QObject*)
{
    exportarXmlFacade();
}

// Has two paths: an imported destined note in an entry-note window goes to its own step, and
// everything else is exported by the family of the tab.
void TF_eDoc_Nativo::exportarXmlFacade()
{
    HabilitaNoFim fim{*this};
    // temLinhas is tested first, so the field is not read from a query without rows.
    const bool dfe = temLinhas(Q_NotasDestinadas) && Q_NotasDestinadas->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1
        && vIdentificador == kIdentificadorNotaEntrada;
    if (dfe) {
        // The step receives nothing but the window, so vTipo has to be set before the call.
        vTipo = QStringLiteral("Exportar");
        try {
            if (passosNativos().ProcessarNotaDestinada)
                passosNativos().ProcessarNotaDestinada(*this);
        } catch (const std::exception& e) {
            exibirLog(textoErro(e), kCorLogErro);
        }
        // The destined note never reaches the folder choice or the selection below.
        return;
    }
    OperacoesFamiliaNativa* familia = &familiaNFe();
    std::function<db::Query*()> selecao = [this] { return selecionarNFe(); };
    if (abaMDFeAtiva()) {
        familia = &familiaMDFe();
        selecao = [this] { return selecionarMDFe(); };
    } else if (abaCTeAtiva()) {
        familia = &familiaCTe();
        selecao = [this] { return selecionarCTe(); };
    }
    try {
        // Here the check is inside the try, unlike in cancelarFacade, so its failure is written to
        // the log in red.
        if (familia->verificaExportacao && !familia->verificaExportacao(*this, selecao()))
            return;
        if (!confirmar(QStringLiteral("Deseja realmente Exportar o XML?")))
            return;
        habilitaBotoes(false, false);
        QString pasta;
        // Giving up the folder choice returns with the buttons already disabled; the guard at the
        // top enables them.
        if (!ui::SelectDirectory(QString(), QString(), pasta))
            return;
        RichProgresso->clear();
        if (familia->exportar)
            familia->exportar(*this, selecao(), pasta);
        // A family reports failure by throwing: any normal return is logged as success with the
        // chosen folder.
        exibirLog(QString(), kCorLogSucesso);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, kCorLogSucesso);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QStringLiteral(" "), kCorLogErro);
        exibirLog(textoErro(e), kCorLogErro);
    }
}

void TF_eDoc_Nativo::btnReenviaClick(QObject*)
{
    // The facade returns nothing, so the two steps below also follow when the user answered No. An
    // exception from it skips them.
    reenviarEmailFacade();
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio))) {
        if (passosNativos().enviarEmailTransportadora)
            passosNativos().enviarEmailTransportadora(*this, selecionarNFe());
        if (passosNativos().enviarArquivoExpedicao)
            passosNativos().enviarArquivoExpedicao(*this, selecionarNFe());
    }
}

void TF_eDoc_Nativo::reenviarEmailFacade()
{
    HabilitaNoFim fim{*this};
    // One sequence for three families: check, question, empty log, buttons off, mail. There is no
    // try here, so a failure goes to the caller, and the guard above enables the buttons on the
    // way.
    auto reenviar = [this](OperacoesFamiliaNativa& f, const std::function<db::Query*()>& selecao, const QString& pergunta) {
        if (f.verificaReenvioEmail && !f.verificaReenvioEmail(*this, selecao()))
            return false;
        if (!confirmar(pergunta))
            return false;
        RichProgresso->clear();
        habilitaBotoes(false, false);
        if (f.reenviarEmail)
            f.reenviarEmail(*this, selecao());
        return true;
    };
    if (abaMDFeAtiva()) {
        reenviar(familiaMDFe(), [this] { return selecionarMDFe(); }, QStringLiteral("Deseja reenviar o email da MDFe?"));
    } else if (abaCTeAtiva()) {
        reenviar(familiaCTe(), [this] { return selecionarCTe(); }, QStringLiteral("Deseja reenviar o email da CTe?"));
    } else if (abaNFSeAtiva()) {
        // The service notes' mail asks its own question.
        if (familiaNFSe().reenviarEmail)
            familiaNFSe().reenviarEmail(*this, selecionarNFSe());
    } else {
        reenviar(familiaNFe(), [this] { return selecionarNFe(); },
                 QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"));
        // Asked whatever the answer about the note's mail was. confirmar stands last in the
        // condition, so the question appears only when the parameter is 1.
        if (temLinhas(Q_Parametros) && Q_Parametros->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO"))->AsInteger() == 1
            && confirmar(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))) {
            RichProgresso->clear();
            habilitaBotoes(false, false);
            if (passosNativos().gerarBoletosNotas)
                passosNativos().gerarBoletosNotas(*this, selecionarNFe());
        }
    }
}

} // namespace talvo::edoc
