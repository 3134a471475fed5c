// The NF-e tab of the manager window: the entry on one note (or a received document), the
// chosen notes, Envia and Resolve over FluxoNFe, the voiding window and the EPEC list's resolve.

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

// Brings a note's number, series and access key into the rows already loaded, so the window and
// the steps that read these queries see them without a new query.
void TF_eDoc::copiarNumeracaoNota(const NotaSelecionada& nota)
{
    // the list's row (a list that cannot be edited is reopened after the send anyway) and
    // the selection's row of the note
    for (db::Query* q : {documentoAtual(), Q_NFeSelecionada}) {
        // The tab may have no current document query, and a closed or read-only one cannot take
        // the edit; the loop then goes on to the other.
        if (!q || !q->Active() || !q->CanModify())
            continue;
        if (!q->Locate(QStringLiteral("ID_NOTA_FISCAL"), nota.id_nota_fiscal))
            continue;
        q->Edit();
        q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsString(nota.numero_documento);
        q->FieldByName(QStringLiteral("SERIE"))->SetAsString(nota.serie);
        q->FieldByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(nota.chave_acesso);
        q->Post();
    }
    // Lets the window repaint between two notes of a long send. It also delivers other waiting
    // events, so code running after this call cannot assume that nothing else has run.
    QCoreApplication::processEvents();
}

// Hands out the NF-e flow with the present mode, reason and tab written into it. Callers should
// ask again for each operation and not keep the reference, or a later change in the window would
// not reach the flow.
FluxoNFe& TF_eDoc::fluxo()
{
    fluxo_->forma = formaEmissaoAtual();
    fluxo_->motivoContingencia = motivoContingencia();
    fluxo_->aba = abaAtual();
    // The payment group takes the caption as shown and, without one, the manager's NFC-e status.
    fonteTX2_.ambiente = lblAmbiente->text();
    // Stored as a function, so the request to the manager is made when the environment is asked
    // for and not on each call of fluxo().
    fonteTX2_.ambienteManager = [this] {
        return ValidarStatusNFeParametros(manager.get(QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente;
    };
    return *fluxo_;
}

// Refreshes the current list after an operation and ticks the processed notes again. btnEnviaClick
// also calls it inside a catch block, with a null set if the choice itself failed, so null returns
// at once and errors are logged instead of thrown.
void TF_eDoc::remarcarSelecao(db::Query* processada)
{
    try {
        if (!processada)
            return;
        // The ids are gathered before the list is closed, and a set makes the test for each grid
        // row below cheap.
        QSet<int> ids;
        for (processada->First(); !processada->Eof(); processada->Next())
            ids.insert(processada->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
        if (db::Query* doc = documentoAtual()) {
            doc->Close();
            doc->Open();
            // The labels of the single-note tab are plain texts and not bound to the query, so
            // they have to be filled again after the reopening.
            preencherNFe();
        }
        // A note that left the list is simply not found.
        if (GradeSelecao* g = gradeAtiva ? gradeAtiva() : nullptr)
            for (int i = 0; i < g->linhas(); ++i)
                if (ids.contains(g->idNotaFiscal(i)))
                    g->definirSel(i, 1);
    } catch (const std::exception& e) {
        exibirLog(textoErro(e), kCorProgresso);
    }
}

std::vector<NotaSelecionada> TF_eDoc::notasSelecionadas(db::Query* q)
{
    return notasSelecionadasDe(q);
}

// Chooses the notes by the page in front. The NF-e tab contributes its one note, the load-list and
// purchase-order tabs the rows ticked in their grid, and the NFS-e page returns a selection of its
// own. On the first two roads the ids pass through key 1 and Q_NFeSelecionada is reopened to read
// them.
db::Query* TF_eDoc::selecionarNFe()
{
    // The keys are emptied before the page is looked at, so ids of an earlier choice cannot join
    // this one, even when nothing is inserted below.
    frame::LimpaClausulaIn(1);
    frame::LimpaClausulaIn(10);
    if (PageControl1->currentWidget() == TabSheetNFe && Q_NFe->Active() && !Q_NFe->IsEmpty()) {
        frame::InsereClausulaIn(1, Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
    } else if (telaNFSeAtiva()) {
        return selecionarNFSe();
    } else if (abaAtual() == AbaEdoc::Romaneio || abaAtual() == AbaEdoc::OrdemCompra) {
        // The grid's rows as displayed (filtered and sorted), not the query's order.
        V_QtdeReentradaSelecionado = 0;
        // The hook may be unset or return no grid; no id is inserted then.
        if (GradeSelecao* g = gradeAtiva ? gradeAtiva() : nullptr)
            for (int i = 0; i < g->linhas(); ++i) {
                if (g->sel(i) != 1)
                    continue;
                frame::InsereClausulaIn(1, g->idNotaFiscal(i));
                // Counted for load lists alone. The counter was set to zero above, so it holds the
                // number of ticked redeliveries of this choice and not a running total.
                if (abaAtual() == AbaEdoc::Romaneio && g->reentrega(i))
                    ++V_QtdeReentradaSelecionado;
            }
    }
    // Closing and opening makes the query read the ids just inserted; a set left open would still
    // show the former choice.
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->SetDatabase(&frame::Data_Base());
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

// Builds a new object for each call, tied to this window's log and to banco_ through callbacks
// that hold the window's pointer. It should not outlive the window. The checkout factory is
// replaced only if one was supplied.
VendasCartao TF_eDoc::vendasCartao()
{
    VendasCartao v([this](const QString& texto, const QColor& cor) { exibirLog(texto, cor); },
                   [this](int idNota) { banco_.setarSituacaoNFeProcessamento(idNota); });
    if (criarCheckout)
        v.criarCheckout = criarCheckout;
    return v;
}

// Sends what is chosen on the page in front. NFS-e, MDF-e and CT-e leave on their own roads in
// that order, and the rest is the NF-e road. The date check and the FSemControle refusal come
// before the buttons are turned off, so leaving there needs no restoring.
void TF_eDoc::btnEnviaClick(QObject*)
{
    ValidarDataFaturamentoRomaneio();
    if (FSemControle) {
        ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    if (telaNFSeAtiva()) {
        transmitirNFSe();
        return;
    }
    habilitaBotoes(false, false);
    if (paginaMDFeAtiva()) {
        // The guard turns the buttons on again even if choosing or sending throws, since this
        // branch has no catch of its own.
        const auto fim = qScopeGuard([this] { habilitaBotoes(true, false); });
        enviarMDFe(selecionarMDFe());
        return;
    }
    if (telaCTeAtiva()) {
        try {
            db::Query* selecao = selecionarCTe();
            fluxoCTe().transmitirCTe(ctesSelecionados(selecao));
        } catch (const std::exception& e) {
            exibirLog(textoErro(e), kCorErro);
        }
        habilitaBotoes(true, false);
        return;
    }
    // Declared outside the try because the catch block and the carrier step both need it. It stays
    // null if choosing the notes fails.
    db::Query* selecao = nullptr;
    bool enviou = false;
    try {
        selecao = selecionarNFe();
        const bool romaneio = abaAtual() == AbaEdoc::Romaneio;
        auto notas = notasSelecionadas(selecao);
        // The operation letter tells the check which action is meant: "E" here, "R" in the resolve
        // handlers. A refusal skips the whole block, including the follow-up steps, and enviou
        // stays false.
        if (fluxo().validarOperacaoNFe(notas, QStringLiteral("E"))) {
            RichProgresso->clear();
            if (romaneio) {
                // a failing pre-authorisation stops the send before anything goes
                supplierPayValidarPreAutorizacoes();
                // a note whose card pre-authorisation cannot pay for it waits in processing
                vendasCartao().consultarVendasCartao();
                // The card check can put notes into processing in the database, so the set is read
                // again. If 5 notes were chosen and one was moved, its situation is no longer "D"
                // and 4 remain to be sent.
                selecao->Close();
                selecao->Open();
                notas = notasSelecionadas(selecao);
                std::erase_if(notas, [](const NotaSelecionada& n) { return n.situacao != QLatin1String("D"); });
            }
            // The filter may leave no note at all. The batch is skipped then, but the billing,
            // slip and capture steps of the load list still run.
            if (!notas.empty())
                fluxo().enviarLoteNFe(notas);
            if (romaneio) {
                supplierPayEnviarFaturamento();
                supplierPaySolicitarBoletos();
                vendasCartao().capturarVendasCartao();
            }
            exibirLog(QString(), kCorProgresso);
            gerenciarBoletosAposEnvio(selecao);
            documentos_->valePalletAposEnvio(selecao);
            // Follows the slip and pallet steps, which are given the same set, and refreshes the
            // list with the situations the send has left.
            remarcarSelecao(selecao);
            if (utilizaSistemaMonitoramento)
                enviarXMLViagemMonitoramento();
            if (utilizaIntegracaoSafeTrace)
                enviarXMLSafeTrace();
            // The dispatched loads of layouts "T" and "A" (the hand-over reads the sales
            // parameters of each load's company).
            if (criarMonitoramentoViagem)
                enviarMonitoramentoViagem(vCodigoEmpresa, criarMonitoramentoViagem,
                                          [this](const QString& t, const QColor& c) { exibirLog(t, c); });
            // Set as the last step, so an exception in any step before it leaves the flag false
            // and nothing is sent to the carriers. For tabs other than the load list it is false
            // as well.
            enviou = romaneio;
        }
    } catch (const std::exception& e) {
        remarcarSelecao(selecao);
        exibirLog(QString(), kCorErro);
        exibirLog(textoErro(e), kCorErro);
    }
    // Has a try of its own: a failed e-mail or dispatch file is logged without repeating the
    // re-ticking done for a failed send. The flag also ensures that selecao is not null here.
    if (enviou) {
        try {
            // the notes as the send left them: only authorised ones reach the carriers
            selecao->Close();
            selecao->Open();
            EnviarEmailTransportadora(selecao);
            enviarArquivosExpedicao(selecao);
        } catch (const std::exception& e) {
            exibirLog(textoErro(e), kCorErro);
        }
    }
    habilitaBotoes(true, false);
}

// Takes the same roads as btnEnviaClick, in the same order. On the NF-e road the emission mode is
// tested before any note is chosen, so a refused mode leaves the selection keys untouched.
void TF_eDoc::btnResolveClick(QObject*)
{
    ValidarDataFaturamentoRomaneio();
    if (FSemControle) {
        ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    if (telaNFSeAtiva()) {
        resolverNFSeSelecionadas();
        return;
    }
    habilitaBotoes(false, false);
    if (paginaMDFeAtiva()) {
        const auto fim = qScopeGuard([this] { habilitaBotoes(true, false); });
        resolverMDFe(selecionarMDFe());
        return;
    }
    if (telaCTeAtiva()) {
        try {
            db::Query* selecao = selecionarCTe();
            fluxoCTe().resolverCTeSelecionados(ctesSelecionados(selecao));
        } catch (const std::exception& e) {
            exibirLog(textoErro(e), kCorErro);
        }
        habilitaBotoes(true, false);
        return;
    }
    db::Query* selecao = nullptr;
    try {
        RichProgresso->clear();
        const int forma = formaEmissaoAtual().codigo;
        // Codes 1 and 3 may go on; the rest get the warning and choose no notes.
        if (forma != 1 && forma != 3) {
            ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), ui::mtWarning, {ui::mbOK});
        } else {
            selecao = selecionarNFe();
            auto notas = notasSelecionadas(selecao);
            if (fluxo().validarOperacaoNFe(notas, QStringLiteral("R"))) {
                // The order matters: the notes are resolved first, and the billing, slip and
                // capture steps then work on the outcome. Cancelling the billing comes last, note
                // by note, over all the chosen ones.
                fluxo().resolverSelecao(notas);
                supplierPayEnviarFaturamento();
                supplierPaySolicitarBoletos();
                if (abaAtual() == AbaEdoc::Romaneio)
                    vendasCartao().capturarVendasCartao();
                for (const NotaSelecionada& n : notas)
                    supplierPayCancelarFaturamento(n.id_nota_fiscal);
            }
        }
    } catch (const std::exception& e) {
        exibirLog(textoErro(e), kCorErro);
    }
    // Also reached after a refused mode or a failed choice; selecao is null then and the call
    // returns without touching the list.
    remarcarSelecao(selecao);
    habilitaBotoes(true, false);
}

void TF_eDoc::btnInutilizaClick(QObject*)
{
    RichProgresso->clear();
    inutilizarFacade();
}

// Picks the voiding window by tab: the CT-e window for the CT-e and trip tabs, and the general one
// for the others, except MDF-e, which just gets a message.
void TF_eDoc::inutilizarFacade()
{
    const AbaEdoc aba = abaAtual();
    if (aba == AbaEdoc::MDFe) {
        ui::MessageDlg(QStringLiteral("Falta Desenvolver!"), ui::mtWarning, {ui::mbOK});
        return;
    }
    if (aba == AbaEdoc::CTe || aba == AbaEdoc::Viagem) {
        TF_Inutilizacao_CTe janela(this);
        janela.ShowModal();
        return;
    }
    // The type is set through the class and not the object, so it has to be in place before the
    // window is constructed on the next line: 1 for NFS-e, 0 otherwise.
    TF_Inutilizacao_eDoc::setarTipoInutilizacao(aba == AbaEdoc::NFSe ? 1 : 0);
    TF_Inutilizacao_eDoc janela(this);
    janela.ShowModal();
}

// Returns the set with its database assigned but does not open it. The caller has to open it,
// after filling the key it reads.
db::Query* TF_eDoc::selecaoNFe()
{
    Q_NFeSelecionada->SetDatabase(&frame::Data_Base());
    return Q_NFeSelecionada;
}

// Resolves the notes of a list supplied by the caller, one at a time. The check runs over
// Q_NFeSelecionada, while the work runs over lista, so both must be ready. A null lista does
// nothing beyond the refresh at the end. Unlike the button, this accepts only mode code 1.
void TF_eDoc::resolverNFeFacade(db::Query* lista)
{
    if (FSemControle) {
        ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    habilitaBotoes(false, false);
    try {
        RichProgresso->clear();
        if (formaEmissaoAtual().codigo != 1) {
            ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), ui::mtWarning, {ui::mbOK});
        } else if (lista && fluxo().validarOperacaoNFe(notasSelecionadas(Q_NFeSelecionada), QStringLiteral("R"))) {
            // Every note of the list from its row on; the caller counts the rows passed.
            while (!lista->Eof()) {
                // Each row becomes a selection of one note, and the list moves on after that note
                // is done. If one throws, the error is logged and the list stays on the failing
                // row.
                NotaSelecionada n;
                n.id_nota_fiscal = lista->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
                n.numero_documento = lista->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
                n.serie = lista->FieldByName(QStringLiteral("SERIE"))->AsString();
                n.situacao = lista->FieldByName(QStringLiteral("SITUACAO"))->AsString();
                n.chave_acesso = lista->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
                n.forma_emissao = lista->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsString();
                n.tipo_documento = lista->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->AsInteger();
                fluxo().resolverSelecao({n});
                lista->Next();
            }
        }
    } catch (const std::exception& e) {
        exibirLog(textoErro(e), kCorErro);
    }
    // What gets ticked again is the chosen set and not the caller's list, whose position is left
    // alone.
    remarcarSelecao(Q_NFeSelecionada);
    habilitaBotoes(true, false);
}

// Fills the labels of the single-note tab from the current row. Without a row the texts stay
// empty, so the values of an earlier note do not remain on screen.
void TF_eDoc::preencherNFe()
{
    const bool tem = Q_NFe->Active() && !Q_NFe->IsEmpty();
    for (const auto& [campo, rotulo] : camposNFe_) {
        QString texto;
        if (tem) {
            const db::Field* f = Q_NFe->FieldByName(campo);
            texto = f->AsString();
            // The amount is written the Brazilian way whatever the system's locale: 1234.5 becomes
            // 1.234,50. A null amount or date keeps the plain text of the field.
            if (campo == QLatin1String("VALOR_TOTAL") && !f->IsNull())
                texto = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(f->AsFloat(), 'f', 2);
            if (campo == QLatin1String("DATA_EMISSAO") && !f->IsNull())
                texto = f->Value().toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        }
        rotulo->setText(texto);
    }
    // The test of tem comes first, so the situation is not read from a closed or empty query.
    GroupCancelamento->setVisible(tem && Q_NFe->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("C"));
}

// Opens the window's data on one note without showing the window. An unknown id returns false
// before tabs, labels or manager are touched, though Q_NFe is then left open and empty.
bool TF_eDoc::abrirNFe(int id_nota_fiscal)
{
    Q_NFe->Close();
    Q_NFe->SetDatabase(&frame::Data_Base());
    Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(id_nota_fiscal);
    Q_NFe->Open();
    if (Q_NFe->IsEmpty())
        return false;
    mostrarSomente(TabSheetNFe);
    preencherNFe();
    configurarManager();
    // Without a server address the certificate check is skipped, as there is no manager to ask.
    if (!manager.ServerURL.isEmpty())
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
    // A hook already set by someone else is kept; this is just the default. It takes the window as
    // an argument and captures nothing.
    if (!carregarModoAtual)
        carregarModoAtual = [](TF_eDoc& w) { w.carregarModoAtualAbas(); };
    return true;
}

// Depends on Q_NotasDestinadas being opened beforehand. The order of the tests matters: the field
// is read only from an open query with a row.
bool TF_eDoc::modoNotaDestinada() const
{
    return vIdentificador == QLatin1String("Ex_F_Nota_Entrada_Novo") && Q_NotasDestinadas->Active()
           && !Q_NotasDestinadas->IsEmpty() && Q_NotasDestinadas->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1;
}

// Sets up tabs, panels, parameters and manager for one note, and reports which of three cases
// applies: a received document, nothing to show, or an own note. Showing the window and warning
// the user are left to gerenciarNFe.
TF_eDoc::EntradaNFe TF_eDoc::prepararGerenciarNFe(qint32 id_nota_fiscal)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == TabSheetNFe || PageControl1->widget(i) == TabSheetDFe);
    PageControl1->setCurrentWidget(TabSheetNFe);
    btnExportaRomaneioExcel->hide();
    Panel4->hide();
    btnComprovante->show();
    V_ExistGuiaRecolhimento = false;
    Q_NFe->Close();
    Q_NFe->SetDatabase(&frame::Data_Base());
    Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(id_nota_fiscal);
    Q_NFe->Open();
    // Closed in every case and reopened only for the incoming-note screen, so a received document
    // of an earlier call cannot influence modoNotaDestinada.
    Q_NotasDestinadas->Close();
    if (vIdentificador == QLatin1String("Ex_F_Nota_Entrada_Novo")) {
        Q_NotasDestinadas->SetDatabase(&frame::Data_Base());
        Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(id_nota_fiscal);
        Q_NotasDestinadas->Open();
    }
    // the company of the received document when the note itself is not one of ours
    double empresa = vCodigoEmpresa;
    if (!Q_NFe->IsEmpty())
        empresa = Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    else if (Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty())
        empresa = Q_NotasDestinadas->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    // Has to come before the flags below, which read the sales parameters, and after the company
    // is known. The note's company wins, then the received document's, then the window's.
    abrirParametrosEmpresa(empresa);
    // A company without a row of sales parameters counts as having each option off.
    const auto parametroVendas = [this](const char* campo) {
        return !Q_ParametrosVendas->IsEmpty() && Q_ParametrosVendas->FieldByName(QString::fromLatin1(campo))->AsInteger() == 1;
    };
    utilizaSistemaMonitoramento = parametroVendas("UTILIZA_MONITORAMENTO_VIAGEM");
    utilizaIntegracaoSafeTrace = parametroVendas("INTEGRA_SAFE_TRACE");
    const bool utilizaNFe = parametroVendas("UTILIZA_NFE");

    if (modoNotaDestinada()) {
        mostrarSomente(TabSheetDFe);
        comboModo->setEnabled(false);
        GroupBoxEdoc->hide();
        Panel1->show();
        GroupCancelamento->hide();
        pnlVerificaCertificado->hide();
        // of the operations only the three that work on a received document stay
        for (QPushButton* b : Panel1->findChildren<QPushButton*>())
            b->setVisible(b == btnPreview || b == btnImprime || b == btnExporta);
        // The document kind decides the captions of the print label and the tab. Upper-casing
        // accepts the code in either case.
        const bool cte = Q_NotasDestinadas->FieldByName(QStringLiteral("ESPECIE"))->AsString().toUpper() == QLatin1String("CTE");
        LblDanfeDacte->setText(cte ? QStringLiteral("DACTE") : QStringLiteral("DANFE"));
        PageControl1->setTabText(PageControl1->indexOf(TabSheetDFe), cte ? QStringLiteral(" CTe ") : QStringLiteral(" NFe "));
        if (utilizaNFe) {
            configurarManager();
            resize(width(), 531);
        }
        return EntradaNFe::Destinada;
    }
    // Tested after the received-document case, because such a document may have no row in Q_NFe
    // and would otherwise be reported as nothing to manage.
    if (Q_NFe->IsEmpty())
        return EntradaNFe::Vazia;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDFe), false);
    preencherNFe();
    GroupCancelamento->setVisible(Q_NFe->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("C"));
    // A company that does not use NF-e gets the printing panel in place of the operations, and no
    // manager is configured. The window shrinks by the hidden panel: with a Panel1 of 120 the
    // height becomes 607 - 120 = 487.
    if (!utilizaNFe) {
        Panel1->hide();
        pnlVerificaCertificado->hide();
        Pnl_Impressao->show();
        resize(width(), 607 - Panel1->height());
        btnImprimeNota->setEnabled(false);
    } else {
        configurarManager();
        if (!manager.ServerURL.isEmpty())
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
        pnlVerificaCertificado->show();
        carregarMotivosContingencia(Q_Parametros->IsEmpty()
                                        ? QString()
                                        : Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString());
        Panel1->show();
        Pnl_Impressao->hide();
        resize(width(), 605);
    }
    // Searched only for notes with origin "FE"; for others the flag keeps the false it was given
    // at the start.
    if (Q_NFe->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("FE"))
        V_ExistGuiaRecolhimento = guiaRecolhimentoDaNotaEntrada(Q_NFe->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->AsFloat(), empresa);
    if (!carregarModoAtual)
        carregarModoAtual = [](TF_eDoc& w) { w.carregarModoAtualAbas(); };
    return EntradaNFe::Nota;
}

// Runs the window modally on one note and returns the note's state afterwards. Nothing to manage,
// a received document, or a note no longer found gives back the default TNFe, so the caller has to
// expect an unfilled result.
TNFe TF_eDoc::gerenciarNFe(qint32 id_nota_fiscal)
{
    TNFe r;
    // The two flags apply to a single run of the window. The guard resets them on each way out,
    // the early returns and exceptions included.
    const auto fim = qScopeGuard([this] {
        V_ValidaSigSifApuracaoFechamentoAbate = false;
        V_ExistGuiaRecolhimento = false;
    });
    const EntradaNFe entrada = prepararGerenciarNFe(id_nota_fiscal);
    if (entrada == EntradaNFe::Vazia) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::mtWarning, {ui::mbOK});
        return r;
    }
    ShowModal();
    if (entrada == EntradaNFe::Destinada)
        return r;
    // The note may have been sent, resolved or cancelled while the window was open, so it is read
    // again. The parameter set during preparation still holds its id.
    Q_NFe->Close();
    Q_NFe->Open();
    if (!Q_NFe->IsEmpty()) {
        r.id_nota = id_nota_fiscal;
        r.situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        r.descricao_situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO_NOTA"))->AsString();
    }
    return r;
}

} // namespace talvo::edoc
