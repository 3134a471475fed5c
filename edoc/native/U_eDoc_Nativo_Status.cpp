// Service status, emission modes and the EPEC watch of the native window. The mode lists
// and what each entry stamps are the rules of U_eDoc_NativoRegras; here they meet the
// combo, the status labels and the kit components.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_NativoRegras.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"

#include "edoc/U_eDocContingenciaEPEC.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>

namespace talvo::edoc {

using namespace nativo;

namespace {

// Shown when a status query fails, and by statusServicoNFCe when the window has no NFC-e
// component.
const QString kSemStatus = QStringLiteral("Não foi possível verificar o status do serviço");

// One status query into a label: never raises.
template <class Query>
QString statusDe(Query&& consulta, bool* emOperacao = nullptr)
{
    try {
        // The query runs inside the try, so a failure in the call and a failure in reading its
        // answer both end as the fixed text.
        const TRetornoManager r = LerRetornoStatusServico(consulta());
        // Only the exact code 107, service in operation, counts as up: " 107 " passes after the
        // trim, "108" does not.
        if (emOperacao)
            *emOperacao = r.situacao.trimmed() == QLatin1String("107");
        return textoStatusServico(r);
    } catch (const std::exception&) {
        // A failed query counts as out of operation, which sends statusServicoNFe on to the
        // contingency server.
        if (emOperacao)
            *emOperacao = false;
        return kSemStatus;
    }
}

// The kit refuses a mode its kind does not have; the status line then says so.
bool trocarModo(fiscalkit::KitComponent& kit, fiscalkit::TModoOperacao modo)
{
    try {
        kit.SetModoOperacao(modo);
        return true;
    } catch (const std::exception&) {
        // The status methods below ignore this result and go on to their query in whatever mode
        // the kit holds.
        return false;
    }
}

// Refills the mode combo and resets what comboModoChange and comboModoCloseUp remember about it.
// The list methods go through here, so entries and remembered indexes stay in step.
void encherCombo(QComboBox* combo, const QStringList& itens)
{
    // Clearing and filling move the current index; without the blocker the change signals would go
    // out with the list half built.
    const QSignalBlocker b(combo);
    combo->clear();
    combo->addItems(itens);
    // Qt selects the first entry when items go into an empty combo; -1 leaves it blank until a
    // mode is chosen.
    combo->setCurrentIndex(-1);
    // "tag" is the last index comboModoChange accepted and "modoConfirmado" the last one confirmed
    // on close. Both start at 0, so picking entry 0 from the blank combo closes without a
    // question, while picking entry 1 asks for confirmation.
    combo->setProperty("tag", 0);
    combo->setProperty("modoConfirmado", 0);
}

} // namespace

// Built anew from the combo's text on each call, so it follows the screen and not the kit's mode.
// The two can differ while the user is still choosing.
TFormaEmissao TF_eDoc_Nativo::modoAtualNFe() const
{
    TFormaEmissao f = formaEmissaoNFe(comboModo->currentText());
    f.MotivoContingencia = motivoContingencia();
    return f;
}

TFormaEmissao TF_eDoc_Nativo::modoCTe() const
{
    TFormaEmissao f = formaEmissaoCTe(comboModo->currentText());
    f.MotivoContingencia = motivoContingencia();
    return f;
}

TFormaEmissao TF_eDoc_Nativo::modoMDFe() const
{
    TFormaEmissao f = formaEmissaoMDFe(comboModo->currentText());
    f.MotivoContingencia = motivoContingencia();
    return f;
}

// Empty while no reason is selected, which is the state a return to Normal leaves behind.
QString TF_eDoc_Nativo::motivoContingencia() const
{
    return ComboBoxMotivoContingencia->currentText();
}

// The list depends on the state held by the NF-e component, so spdNFe.UF has to be set before this
// call. The label keeps its text when the rules return none.
void TF_eDoc_Nativo::listarModosNFe()
{
    QString rotulo;
    const QStringList modos = modosNFe(spdNFe.UF, &rotulo);
    encherCombo(comboModo, modos);
    if (!rotulo.isEmpty())
        Label22->setText(rotulo);
}

void TF_eDoc_Nativo::listarModosCTe()
{
    QString rotulo;
    const QStringList modos = modosCTe(spdCTe.UF, &rotulo);
    encherCombo(comboModo, modos);
    if (!rotulo.isEmpty())
        Label22->setText(rotulo);
    // Has to come after the refill, because clearing the combo drops whatever was set on its
    // items. Index 1 is the second entry of the CT-e list.
    desabilitarItemModo(comboModo, 1, !vPermiteContigenciaFSDA);
}

void TF_eDoc_Nativo::listarModoUnico()
{
    encherCombo(comboModo, {QStringLiteral("Normal")});
}

void TF_eDoc_Nativo::carregarModosMDFe()
{
    encherCombo(comboModo, {QStringLiteral("Normal"), QStringLiteral("Contingência")});
}

// Asks the normal server first and the contingency one only if the first is not in operation. The
// kit answers for the mode it is in, so the mode is switched for each question and put back at the
// end.
void TF_eDoc_Nativo::statusServicoNFe()
{
    const fiscalkit::TModoOperacao atual = spdNFe.GetModoOperacao();
    // Only SVC-AN, SVC-RS and EPEC are restored afterwards; from any other mode the kit comes out
    // in normal.
    const fiscalkit::TModoOperacao lembrado =
        (atual == fiscalkit::moSVCAN || atual == fiscalkit::moSVCRS || atual == fiscalkit::moEPEC) ? atual : fiscalkit::moNormal;
    trocarModo(spdNFe, fiscalkit::moNormal);
    bool emOperacao = false;
    lblSefaz->setText(statusDe([this] { return spdNFe.StatusDoServico(); }, &emOperacao));
    if (emOperacao) {
        lblScan->setText(QStringLiteral("Status do serviço não consultado - SEFAZ em Operação"));
    } else {
        // When svcNFe answers moNormal there is no mode to switch to, and the second query runs in
        // the mode already set.
        const fiscalkit::TModoOperacao svc = svcNFe(spdNFe.UF);
        if (svc != fiscalkit::moNormal)
            trocarModo(spdNFe, svc);
        lblScan->setText(statusDe([this] { return spdNFe.StatusDoServico(); }));
    }
    // Reached even when the queries fail, since statusDe and trocarModo turn standard exceptions
    // into return values.
    trocarModo(spdNFe, lembrado);
}

// Unlike the NF-e road, the contingency server is asked even when the normal one is in operation,
// and whatever mode was in force is remembered.
void TF_eDoc_Nativo::statusServicoCTe()
{
    const fiscalkit::TModoOperacao lembrado = spdCTe.GetModoOperacao();
    trocarModo(spdCTe, fiscalkit::moNormal);
    lblSefaz->setText(statusDe([this] { return spdCTe.StatusDoServico(); }));
    const fiscalkit::TModoOperacao svc = svcCTe(spdCTe.UF);
    // Here moNormal means the state has no contingency server, so a fixed text takes the place of
    // a second query.
    if (svc == fiscalkit::moNormal) {
        lblScan->setText(QStringLiteral("UF não possui servidor de SCAN"));
    } else {
        trocarModo(spdCTe, svc);
        lblScan->setText(statusDe([this] { return spdCTe.StatusDoServico(); }));
    }
    // The user's mode stays in force, whether or not the state has a contingency server.
    trocarModo(spdCTe, lembrado);
}

// Both servers are asked on each call, through the same component switched between its two modes.
// Contingency is the one mode remembered; anything else goes back to normal.
void TF_eDoc_Nativo::statusServicoMDFe()
{
    const fiscalkit::TModoOperacao lembrado =
        spdMDFe.GetModoOperacao() == fiscalkit::moContingencia ? fiscalkit::moContingencia : fiscalkit::moNormal;
    trocarModo(spdMDFe, fiscalkit::moNormal);
    lblSefaz->setText(statusDe([this] { return spdMDFe.StatusDoServicoMDFe(); }));
    trocarModo(spdMDFe, fiscalkit::moContingencia);
    lblScan->setText(statusDe([this] { return spdMDFe.StatusDoServicoMDFe(); }));
    trocarModo(spdMDFe, lembrado);
}

void TF_eDoc_Nativo::statusServicoNFCe()
{
    // The NFC-e component is optional. No mode is switched here and the contingency label is left
    // as it was.
    if (!spdNFCe) {
        lblSefaz->setText(kSemStatus);
        return;
    }
    lblSefaz->setText(statusDe([this] { return spdNFCe->StatusDoServico(); }));
}

void TF_eDoc_Nativo::btnAtualizaStatusClick(QObject*)
{
    atualizarStatusFacade();
}

// Refreshes the status for the active tab: MDF-e through its family's hook, CT-e and NF-e by
// asking the servers, NFS-e with fixed values. The order of the tests matters, as NF-e is what
// remains when no other tab matches.
void TF_eDoc_Nativo::atualizarStatusFacade()
{
    if (pais5860())
        return;
    try {
        if (abaMDFeAtiva()) {
            if (familiaMDFe().atualizarStatus)
                familiaMDFe().atualizarStatus(*this);
        } else if (abaCTeAtiva()) {
            // The disabled button doubles as a lock: a call that finds it disabled leaves without
            // asking the server again.
            if (!btnAtualizaStatus->isEnabled())
                return;
            btnAtualizaStatus->setEnabled(false);
            exibirLog(QStringLiteral("Consultando Status do Serviço..."), kCorLogProgresso);
            statusServicoCTe();
            // An expiry equal to the server's date still counts as valid. With an expired
            // certificate the timer is not started from here.
            if (spdCTe.VencimentoCertificado() >= frame::DataServidor())
                TimerAtualizaStatus->SetEnabled(true);
        } else if (abaNFSeAtiva()) {
            // NFS-e has no status query: the labels get a dash, the mode is fixed to Normal and
            // the timer is stopped.
            if (!btnAtualizaStatus->isEnabled())
                return;
            verificaCertificadoVencido(QString());
            btnAtualizaStatus->setEnabled(false);
            lblAmbiente->setText(QStringLiteral("Produção"));
            {
                // Keeps comboModoChange from reacting to an index the program sets. Without a
                // "Normal" entry findText gives -1 and the combo goes blank.
                const QSignalBlocker b(comboModo);
                comboModo->setCurrentIndex(comboModo->findText(QStringLiteral("Normal")));
            }
            comboModo->setEnabled(false);
            GroupBoxMotivoContingencia->hide();
            lblSefaz->setText(QStringLiteral("-"));
            lblScan->setText(QStringLiteral("-"));
            TimerAtualizaStatus->SetEnabled(false);
        } else {
            const TFormaEmissao forma = modoAtualNFe();
            // In FS-DA and EPEC, as shown in the combo, the status is not asked and the labels
            // keep their last text.
            if (!btnAtualizaStatus->isEnabled() || forma.descricao == QLatin1String("FS-DA")
                || forma.descricao == QLatin1String("EPEC"))
                return;
            btnAtualizaStatus->setEnabled(false);
            exibirLog(QStringLiteral("Consultando Status do Serviço..."), kCorLogProgresso);
            statusServicoNFe();
            if (spdNFe.VencimentoCertificado() >= frame::DataServidor()) {
                // This test reads the kit's mode, after statusServicoNFe has restored it, and not
                // the combo's text.
                if (spdNFe.GetModoOperacao() != fiscalkit::moEPEC)
                    TimerAtualizaStatus->SetEnabled(true);
                RichProgresso->clear();
            }
        }
    } catch (const std::exception& e) {
        // Errors from the branches end in the log and do not reach the caller.
        exibirLog(textoErro(e), kCorLogErro);
    }
}

// Turns away entries marked as disabled and remembers the last one accepted. With "tag" at 0,
// choosing a marked entry 1 puts the combo back on 0, while choosing entry 2 stores 2.
void TF_eDoc_Nativo::comboModoChange(QObject*)
{
    const int i = comboModo->currentIndex();
    if (!vPermiteContigenciaFSDA && i >= 0 && comboModo->itemData(i, Qt::UserRole).toInt() == 1) {
        // Restoring the index would otherwise call this handler again.
        const QSignalBlocker b(comboModo);
        comboModo->setCurrentIndex(comboModo->property("tag").toInt());
        return;
    }
    comboModo->setProperty("tag", i);
}

// Applies the chosen mode once the list closes. Moving through the entries changes nothing in the
// kit; only a confirmed choice reaches alterarModo.
void TF_eDoc_Nativo::comboModoCloseUp(QObject*)
{
    const int confirmado = comboModo->property("modoConfirmado").toInt();
    // Tests the text and not the item's mark, so FS-DA is also stopped here if it is still the
    // current entry when the list closes.
    if (!vPermiteContigenciaFSDA && comboModo->currentText().startsWith(QStringLiteral("FS-DA"))) {
        {
            const QSignalBlocker b(comboModo);
            comboModo->setCurrentIndex(0);
        }
        avisar(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."));
        // No return follows, so the steps below count on Abort not coming back.
        ui::Abort();
    }
    // With entry 0 confirmed, picking 2 and accepting stores 2 and changes the mode; closing again
    // on 2 stops here, and refusing the question would have gone back to 0.
    if (comboModo->currentIndex() == confirmado)
        return;
    if (!confirmar(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"))) {
        // The combo shows what the kit still does.
        const QSignalBlocker b(comboModo);
        comboModo->setCurrentIndex(confirmado);
        comboModo->setProperty("tag", confirmado);
        return;
    }
    comboModo->setProperty("modoConfirmado", comboModo->currentIndex());
    alterarModo();
}

// The CT-e tab, or a loaded trip tab, takes precedence over MDF-e, and NF-e is the fallback. Only
// the NF-e branch reconsiders the EPEC watch.
void TF_eDoc_Nativo::alterarModo()
{
    if (PageControl1->currentWidget() == TabSheetCTe || abaCarregada(TabSheetViagem)) {
        alterarModoCTe(modoCTe().descricao);
    } else if (abaMDFeAtiva()) {
        alterarModoMDFe(modoMDFe().descricao);
    } else {
        alterarModoNFe(modoAtualNFe().descricao);
        HabilitarControleContingenciaEPEC(true);
    }
}

namespace {

void mensagemModo(bool normal, const QString& descricao)
{
    if (!normal)
        ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + descricao + kCR
                           + QStringLiteral("Informe o Motivo da Contingência."),
                       ui::mtInformation, {ui::mbOK});
    else
        ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), ui::mtInformation, {ui::mbOK});
}

void erroModo(const std::exception& e)
{
    ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!") + kCR + textoErro(e),
                   ui::mtError, {ui::mbOK});
}

} // namespace

void TF_eDoc_Nativo::alterarModoNFe(const QString& descricao)
{
    try {
        // The rules receive the kit's current mode along with the description. What follows reads
        // the mode back from the kit, so the message reports what is in force.
        spdNFe.SetModoOperacao(modoKitNFe(descricao, spdNFe.GetModoOperacao()));
        // Going back to Normal drops the reason, so motivoContingencia returns empty text for
        // later documents.
        if (descricao.toUpper() == QLatin1String("NORMAL"))
            ComboBoxMotivoContingencia->setCurrentIndex(-1);
        const bool normal = spdNFe.GetModoOperacao() == fiscalkit::moNormal;
        mostrarMotivoSe(!normal);
        mensagemModo(normal, descricao);
    } catch (const std::exception& e) {
        erroModo(e);
    }
}

void TF_eDoc_Nativo::alterarModoCTe(const QString& descricao)
{
    try {
        spdCTe.SetModoOperacao(modoKitCTe(descricao, spdCTe.GetModoOperacao()));
        if (descricao.toUpper() == QLatin1String("NORMAL"))
            ComboBoxMotivoContingencia->setCurrentIndex(-1);
        const fiscalkit::TModoOperacao m = spdCTe.GetModoOperacao();
        // For CT-e, FS-DA hides the reason box as normal does; for NF-e and MDF-e any mode but
        // normal shows it.
        mostrarMotivoSe(m != fiscalkit::moNormal && m != fiscalkit::moFSDA);
        mensagemModo(m == fiscalkit::moNormal, descricao);
    } catch (const std::exception& e) {
        erroModo(e);
    }
}

void TF_eDoc_Nativo::alterarModoMDFe(const QString& descricao)
{
    try {
        spdMDFe.SetModoOperacao(modoKitMDFe(descricao, spdMDFe.GetModoOperacao()));
        if (descricao.toUpper() == QLatin1String("NORMAL"))
            ComboBoxMotivoContingencia->setCurrentIndex(-1);
        const bool normal = spdMDFe.GetModoOperacao() == fiscalkit::moNormal;
        mostrarMotivoSe(!normal);
        mensagemModo(normal, descricao);
    } catch (const std::exception& e) {
        erroModo(e);
    }
}

// Arms or stops the timer that counts pending EPEC notes. The parameters decide first: Habilitar
// only matters when the watch is active and has an interval.
void TF_eDoc_Nativo::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    // The parameters are opened on first need, and only while the window can query.
    if (!Q_Parametros->Active() && queryAtiva())
        abrirParametros();
    // temLinhas comes first so that no field is read from a query without rows; no parameters
    // means the watch is off.
    const bool ativo = temLinhas(Q_Parametros) && Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC"))->AsInteger() == 1;
    if (!ativo) {
        TimerStandBy->SetEnabled(false);
        return;
    }
    const int intervalo = Q_Parametros->FieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO"))->AsInteger();
    // The timer is stopped before the warning, so a watch armed earlier does not go on with its
    // old interval.
    if (intervalo == 0) {
        TimerStandBy->SetEnabled(false);
        avisar(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
        ui::Abort();
    }
    // The parameter is in minutes and the timer takes milliseconds: 5 gives 300000.
    TimerStandBy->SetInterval(intervalo * 60000);
    TimerStandBy->SetEnabled(Habilitar);
}

void TF_eDoc_Nativo::TimerStandByTimer(QObject*)
{
    TrataIndicadoresContingencia(modoAtualNFe());
}

// Counts the company's pending EPEC notes and shows the alert panel while there are some. The
// timer calls it with the mode read at that moment.
void TF_eDoc_Nativo::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao)
{
    const bool ativo = temLinhas(Q_Parametros) && Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC"))->AsInteger() == 1;
    // Code 1 is the normal mode. In any other mode, or with the watch off, the last count and the
    // panel stay as they are.
    if (Forma_Emissao.codigo != 1 || !ativo)
        return;
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // In an access key the state (2), year and month (4) and the issuer's CNPJ (14) take 20
    // characters, so positions 21 and 22 hold the model; 55 is NF-e, which leaves out NFC-e, 65.
    // Emission form 4 is EPEC.
    q.SQL().setLines({QStringLiteral("SELECT COUNT(*) QTD FROM TALVO_NFE.NOTA_FISCAL NF"),
                      QStringLiteral(" WHERE NF.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      QStringLiteral("   AND NF.CHAVE_ACESSO IS NOT NULL"),
                      QStringLiteral("   AND SUBSTR(NF.CHAVE_ACESSO, 21, 2) = '55'"),
                      QStringLiteral("   AND NF.SITUACAO = 'P'"),
                      QStringLiteral("   AND NF.FORMA_EMISSAO = '4'")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.Open();
    // COUNT(*) returns one row even when nothing matches, so the first field can be read without
    // testing for an empty result.
    ultimaContagemEpec_ = q.Fields()[0]->AsInteger();
    lblTextoDocumentosPendentes->setText(textoDocumentosPendentes(ultimaContagemEpec_));
    pnlAlerta->setVisible(ultimaContagemEpec_ > 0);
    pnlAlerta->setEnabled(ultimaContagemEpec_ > 0);
}

void TF_eDoc_Nativo::btnContingenciaClick(QObject*)
{
    // The pending notes are sent from the normal mode only; the list does not open in any other.
    if (modoAtualNFe().codigo != 1) {
        avisar(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
        ui::Abort();
    }
    TF_eDocContingenciaEPEC lista(this);
    lista.ShowModal();
}

// Takes the type in any letter case, so "NFe" becomes "NFE". Types other than these four return
// empty text before the manager is even fetched.
QString TF_eDoc_Nativo::numeroAutomaticoManager(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t != QLatin1String("NFCE") && t != QLatin1String("NFE") && t != QLatin1String("MDFE") && t != QLatin1String("CTE"))
        return {};
    return managerConfigurado().numeracaoAutomatica(t);
}

} // namespace talvo::edoc
