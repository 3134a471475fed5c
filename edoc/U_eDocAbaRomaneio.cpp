// The load-list and cattle purchase-order tabs of the manager window: their lists and
// grids, the entries, the billing-date control, the Excel export and the undo of a billing.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocJanelaApoio.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDocImpressao.h"
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocExpedicao.h"
#include "edoc/U_eDocTransportadora.h"
#include "edoc/U_eDocServicos.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTextCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include "finance/receivables/slips/JanelasEDoc.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

using namespace janela;

// The edoc:: prefix is required. Without it the name would resolve to this member first, and the
// function would call itself without end.
bool TF_eDoc::apuracaoSigSifFechada(qint32 idOrdemCompraGado)
{
    return edoc::apuracaoSigSifFechada(idOrdemCompraGado);
}

// Shows the load-list tab, runs its query and fits the window to the company. Returns false on an
// empty list, by which time the tab, the grid and the company parameters are already set but the
// panels are not.
bool TF_eDoc::abrirRomaneio()
{
    mostrarSomente(TabSheetRomaneio);
    btnExportaRomaneioExcel->show();
    Panel4->show();
    btnComprovante->show();
    // The grid wrapper is built the first time and reused when the window opens another list.
    if (!gradeRomaneio_)
        gradeRomaneio_ = gradeDaLista(cxGrid2, Q_Romaneio, "ID_NOTA_FISCAL", true);
    // Replaces the callback set by whichever tab was opened before. It answers null while the
    // load-list tab is hidden, so callers must allow for no active grid.
    gradeAtiva = [this]() -> GradeSelecao* {
        return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio)) ? gradeRomaneio_.get() : nullptr;
    };
    Q_Romaneio->Close();
    Q_Romaneio->SetDatabase(&frame::Data_Base());
    Q_Romaneio->Open();
    // An empty list has no row to name the company, so the window's own code is used and the
    // parameters can still be loaded.
    const double empresa = Q_Romaneio->IsEmpty() ? vCodigoEmpresa : Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    abrirParametrosEmpresa(empresa);
    // Without a parameter row, both integration flags come out false; otherwise the column must be
    // exactly 1.
    utilizaSistemaMonitoramento = !Q_ParametrosVendas->IsEmpty()
                                  && Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsInteger() == 1;
    utilizaIntegracaoSafeTrace = !Q_ParametrosVendas->IsEmpty()
                                 && Q_ParametrosVendas->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE"))->AsInteger() == 1;
    if (Q_Romaneio->IsEmpty())
        return false;
    const bool utilizaNFe = !Q_ParametrosVendas->IsEmpty()
                            && Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() == 1;
    if (!utilizaNFe) {
        Panel1->hide();
        pnlVerificaCertificado->hide();
        Pnl_Impressao->show();
        // The window shrinks by the height of the hidden panel: with Panel1 at 107, the new height
        // is 507 less 7, that is 500.
        resize(width(), 607 - Panel1->height());
        btnImprimeNota->setEnabled(false);
    } else {
        pnlVerificaCertificado->show();
        configurarManager();
        // The certificate's expiry is checked once the manager is configured and has a server
        // address; with none, the check is skipped.
        if (!manager.ServerURL.isEmpty())
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
        carregarMotivosContingencia(Q_Parametros->IsEmpty()
                                        ? QString()
                                        : Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
        Panel1->show();
        Pnl_Impressao->hide();
        resize(width(), 600);
    }
    // The early return above guarantees a row here. The load number is then handed to the two trip
    // callbacks, each of which is optional.
    const double romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
    if (carregarViagemRomaneio)
        carregarViagemRomaneio(*this, romaneio);
    if (carregarViagemMDFe)
        carregarViagemMDFe(*this, romaneio, true);
    // A default for when nothing was installed; a callback set earlier is kept.
    if (!carregarModoAtual)
        carregarModoAtual = [](TF_eDoc& w) { w.carregarModoAtualAbas(); };
    return true;
}

void TF_eDoc::gerenciarRomaneio()
{
    // Created before the list is opened, so the cleanup also runs when the list is empty or an
    // exception leaves the method.
    const auto fim = qScopeGuard([this] {
        try {
            // The guard runs this from its destructor, where an escaping exception would end the
            // program. Catching it also lets the form's queries be closed afterwards.
            frame::LimpaClausulaIn(14);
        } catch (const std::exception&) {
            // the window closes all the same
        }
        frame::FechaConsultasForm(this);
    });
    if (!abrirRomaneio())
        return;
    ShowModal();
    // After the window closes, the list goes into edit mode if it is still open and has rows. The
    // modes are loaded in either case.
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        Q_Romaneio->Edit();
    carregarModosRomaneio();
}

// Runs when the parameter is 1 and checks the rows whose FORMA_EMISSAO is "1". The first error is
// shown and aborts, which is how a caller of this void method learns of the refusal. The walk
// moves the list's cursor and does not restore it.
void TF_eDoc::ValidarDataFaturamentoRomaneio()
{
    if (vParametroDataFaturamento != 1)
        return;
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        if (Q_Romaneio->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsString() != QLatin1String("1"))
            continue;
        const QString erro = validaDataFaturamento(
            vDataFaturamento, Q_Romaneio->FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA"))->AsString(), vCodigoEmpresa);
        if (!erro.isEmpty()) {
            ui::MessageDlg(erro, ui::mtError, {ui::mbOK});
            ui::Abort();
        }
    }
}

void TF_eDoc::btnExportaRomaneioExcelClick(QObject*)
{
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        frame::ExportaGridExcel(cxGrid2);
}

// Undoes the billing in two passes. The selected notes are first checked and confirmed; then the
// ticked rows of Q_Romaneio, which carry the load, order and outgoing-note numbers, are handed to
// the undo.
void TF_eDoc::btnDesfazerClick(QObject*)
{
    db::Query* selecao = selecionarNFe();
    std::vector<LinhaFaturamento> linhas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        LinhaFaturamento l;
        l.idNotaFiscal = selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        l.situacao = selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        l.cteImportadoTerceiro = selecao->FieldByName(QStringLiteral("CTE_IMPORTADO_TERCEIRO"))->AsInteger() == 1;
        // The redelivery mark is read from the load list, so its cursor is moved to the same note.
        // A note not found there keeps the default of the field.
        if (Q_Romaneio->Locate(QStringLiteral("ID_NOTA_FISCAL"), l.idNotaFiscal))
            l.reentrega = Q_Romaneio->FieldByName(QStringLiteral("REENTREGA"))->AsString() == QLatin1String("Sim");
        linhas.push_back(l);
    }
    // The check answers with the text of the refusal; an empty text means the selection may go on.
    const QString recusa = verificaSelecaoFaturamento(linhas, AbaFaturamento::NFe, pedidoFaturadoNota);
    if (!recusa.isEmpty()) {
        ui::MessageDlg(recusa, ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    if (ui::MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    // The Locate calls above moved the cursor, and the redelivery count is read from the first
    // row.
    Q_Romaneio->First();
    const int reentregas = Q_Romaneio->IsEmpty() ? 0 : Q_Romaneio->FieldByName(QStringLiteral("QTDE_REENTREGA"))->AsInteger();
    // Asks when the load has redeliveries and their count differs from the number selected: 3
    // against 2 asks, while 3 against 3, or a load with 0, goes straight on.
    if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado
        && ui::MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. "
                                         "Deseja continuar?"),
                          ui::mtConfirmation, {ui::mbYes, ui::mbNo})
               != ui::mrYes)
        return;
    // Disabled after the last question, so the earlier returns have nothing to restore.
    habilitaBotoes(false, false);
    // The rows of the list ticked, in its order.
    std::vector<LinhaFaturamento> desfazer;
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        if (Q_Romaneio->FieldByName(QStringLiteral("SEL"))->AsInteger() != 1)
            continue;
        LinhaFaturamento l;
        l.idNotaFiscal = Q_Romaneio->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        l.sequencialRomaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
        l.sequencialPedido = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
        l.sequencialNotaSaida = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
        l.situacao = Q_Romaneio->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        l.reentrega = Q_Romaneio->FieldByName(QStringLiteral("REENTREGA"))->AsString() == QLatin1String("Sim");
        desfazer.push_back(l);
    }
    try {
        // A factory, when installed, supplies the object that does the undo; otherwise the
        // standard one is created.
        auto passos = criarDesfazerFaturamento ? criarDesfazerFaturamento() : std::make_unique<DesfazerFaturamento>();
        passos->executar(desfazer);
    } catch (...) {
        // Catches everything, whatever its type, so the buttons and marks come back before the
        // error moves on to the caller.
        habilitaBotoes(true, false);
        remarcarSelecao(selecao);
        throw;
    }
    ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::mtInformation, {ui::mbOK});
    remarcarSelecao(selecao);
    habilitaBotoes(true, false);
}

// The other origins open their own tabs, which come with their workflows.
bool TF_eDoc::abrirOrdemCompra(qint32 id_ordem_compra)
{
    mostrarSomente(TabSheetOrdemCompra);
    Panel4->show();
    btnExportaRomaneioExcel->hide();
    btnComprovante->hide();
    // The id column is hidden if the grid has it; the selection below still uses that field as its
    // key.
    if (dataaware::TcxGridColumn* id = cxGridOrdemCompra->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL")))
        id->SetVisible(false);
    if (!gradeOrdemCompra_)
        gradeOrdemCompra_ = gradeDaLista(cxGridOrdemCompra, Q_OrdemCompra, "ID_NOTA_FISCAL", true);
    gradeAtiva = [this]() -> GradeSelecao* {
        return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetOrdemCompra)) ? gradeOrdemCompra_.get() : nullptr;
    };
    // Closed first so that the new order number takes effect: the query is reopened with the
    // parameter already set.
    Q_OrdemCompra->Close();
    Q_OrdemCompra->SetDatabase(&frame::Data_Base());
    Q_OrdemCompra->ParamByName(QStringLiteral("id_ordem_compra_gado"))->SetAsInteger(id_ordem_compra);
    Q_OrdemCompra->Open();
    // Cleared before the empty-list return, so an order without documents cannot keep the answers
    // of the one opened before. The real values are worked out at the end, once the company is
    // known.
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    if (Q_OrdemCompra->IsEmpty())
        return false;
    const double empresa = Q_OrdemCompra->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    Q_Parametros->Close();
    Q_Parametros->SetDatabase(&frame::Data_Base());
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(empresa);
    Q_Parametros->Open();
    configurarManager();
    if (!manager.ServerURL.isEmpty())
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
    carregarMotivosContingencia(Q_Parametros->IsEmpty()
                                    ? QString()
                                    : Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
    V_ValidaSigSifApuracaoFechamentoAbate = apuracaoSigSifFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento = existeGuiaRecolhimento(id_ordem_compra, empresa);
    return true;
}

void TF_eDoc::gerenciarOrdemCompra(qint32 id_ordem_compra)
{
    // Both flags describe the order being managed and are reset on every way out, so they hold
    // true answers no longer than this call.
    const auto fim = qScopeGuard([this] {
        V_ValidaSigSifApuracaoFechamentoAbate = false;
        V_ExistGuiaRecolhimento = false;
    });
    // Unlike the load list, which returns silently, an order with no documents gets a warning and
    // the window is not shown.
    if (!abrirOrdemCompra(id_ordem_compra)) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::mtWarning, {ui::mbOK});
        return;
    }
    ShowModal();
    if (Q_OrdemCompra->Active() && !Q_OrdemCompra->IsEmpty())
        Q_OrdemCompra->Edit();
    carregarModosRomaneio();
}

} // namespace talvo::edoc
