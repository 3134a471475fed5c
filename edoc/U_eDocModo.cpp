// The manager window's service status, emission mode and contingency: the mode combo and
// its reasons, the manager connection's set-up, the EPEC indicator, the status query and
// its timers, the certificate panel and the communication failure panel.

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

void TF_eDoc::exibirFalhaComunicacao(bool exibir, const QString& texto)
{
    QFont fonte = MemoMensagemFalhaComunicacao->font();
    if (texto.length() > 99) {
        fonte.setPointSize(8);
        fonte.setBold(false);
        MemoMensagemFalhaComunicacao->setFont(fonte);
        MemoMensagemFalhaComunicacao->setPlainText(texto);
        MemoMensagemFalhaComunicacao->setAlignment(Qt::AlignLeft);
    } else {
        fonte.setPointSize(12);
        fonte.setBold(true);
        MemoMensagemFalhaComunicacao->setFont(fonte);
        MemoMensagemFalhaComunicacao->setPlainText(QStringLiteral("\n\n") + texto);
        MemoMensagemFalhaComunicacao->selectAll();
        MemoMensagemFalhaComunicacao->setAlignment(Qt::AlignHCenter);
        MemoMensagemFalhaComunicacao->moveCursor(QTextCursor::Start);
    }
    pnlStatusComunicacaoManager->setVisible(exibir);
    habilitaBotoes(!exibir, !pnlStatusComunicacaoManager->isHidden());
    GroupBoxProgresso->setVisible(!exibir);
    GroupBoxEdoc->setVisible(!exibir);
}

bool TF_eDoc::verificarCertificadoVencido(const QString& retorno)
{
    const QString aviso = textoCertificadoVencido(retorno);
    // A valid certificate takes down only a panel that is shown, giving back the buttons it
    // had turned off; those the window turned off itself (a status consult's, the paper
    // form's) stay so.
    if (!aviso.isEmpty() || !pnlStatusComunicacaoManager->isHidden())
        exibirFalhaComunicacao(!aviso.isEmpty(), aviso);
    return !aviso.isEmpty();
}

TFormaEmissao TF_eDoc::formaEmissaoAtual() const
{
    TFormaEmissao f = formaEmissaoDe(comboModo->currentIndex(), comboModo->currentText());
    f.MotivoContingencia = motivoContingencia();
    return f;
}

QString TF_eDoc::motivoContingencia() const
{
    return ComboBoxMotivoContingencia->currentText();
}

void TF_eDoc::carregarMotivosContingencia(const QString& motivos)
{
    ComboBoxMotivoContingencia->clear();
    ComboBoxMotivoContingencia->addItems(motivosContingencia(motivos));
    ComboBoxMotivoContingencia->setCurrentIndex(-1);
}

void TF_eDoc::carregarModosRomaneio()
{
    const int atual = comboModo->currentIndex();
    const QString svc = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
        ? Q_Parametros->FieldByName(QStringLiteral("SVC"))->AsString()
        : QStringLiteral("SVC-AN");
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")});
    comboModo->setCurrentIndex(atual < 0 ? 0 : atual);
    desabilitaItemModo(comboModo, 1, true, vPermiteContigenciaFSDA);
}

void TF_eDoc::configurarManager(const QVariant& cnpj)
{
    try {
        db::Query* doc = documentoAtual();
        Q_Parametros->Close();
        Q_Parametros->SetDatabase(&frame::Data_Base());
        Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))
            ->SetValue(doc ? doc->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value() : QVariant(vCodigoEmpresa));
        Q_Parametros->Open();
        manager.configurar(parametrosManagerDe(Q_Parametros), cnpj);
        carregarMotivosContingencia(
            Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->Value().toString());
    } catch (const std::exception& e) {
        ui::MessageBox(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.") + kCR
                           + textoErro(e),
                       Caption(), ui::MB_OK | ui::MB_ICONERROR);
    }
}

bool TF_eDoc::permiteContingenciaFSDA(double codigoEmpresa)
{
    return contingenciaFSDAPermitida(codigoEmpresa);
}

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma)
{
    try {
        if (!Q_Parametros->Active())
            configurarManager();
        const bool ativo = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
            && Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC"))->AsInteger() == 1;
        if (forma.codigo != 1 || !ativo)
            return;
        ultimaContagemEpec_ = contarPendentesEpec(Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    } catch (...) {
        // the indicator shows the last count it could read
    }
    lblTextoDocumentosPendentes->setText(textoDocumentosPendentes(ultimaContagemEpec_));
    pnlAlerta->setVisible(ultimaContagemEpec_ > 0);
    pnlAlerta->setEnabled(ultimaContagemEpec_ > 0);
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool habilitar)
{
    const bool ativo = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
        && Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC"))->AsInteger() == 1;
    if (!habilitar || !ativo) {
        TimerStandBy->SetEnabled(false);
        return;
    }
    const int intervalo = Q_Parametros->FieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO"))->AsInteger();
    if (intervalo == 0) {
        TimerStandBy->SetEnabled(false);
        ui::MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    TimerStandBy->SetInterval(intervalo * 60000);
    TimerStandBy->SetEnabled(true);
}

void TF_eDoc::btnContingenciaClick(QObject*)
{
    if (formaEmissaoAtual().descricao.toUpper() != QLatin1String("NORMAL")) {
        ui::MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    TF_eDocContingenciaEPEC lista(this);
    lista.ShowModal();
}

void TF_eDoc::btnAtualizaStatusClick(QObject*)
{
    try {
        if (paginaMDFeAtiva()) {
            if (!pais5860())
                consultarStatusServicoMDFe();
            return;
        }
        if (telaCTeAtiva()) {
            if (!pais5860())
                consultarStatusServicoCTe();
            return;
        }
        consultarStatusServico();
    } catch (const std::exception& e) {
        exibirLog(textoErro(e), kCorErro);
        btnAtualizaStatus->setEnabled(true);
    }
}

void TF_eDoc::consultarStatusServico()
{
    const TFormaEmissao forma = formaEmissaoAtual();
    if (pais5860() || !btnAtualizaStatus->isEnabled() || forma.codigo == 5 || forma.codigo == 4)
        return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), kCorProgresso);
    const QString r = manager.nfeStatus();
    if (r.toUpper().contains(QStringLiteral("CERTIFICADO VENCIDO EM"))) {
        verificarCertificadoVencido(r);
        return;
    }
    carregarModosRomaneio();
    const StatusServico st = lerStatusServico(r);
    lblAmbiente->setText(st.ambiente);
    lblScan->setText(st.scan);
    lblSefaz->setText(st.sefaz);
    if (st.itemModo >= 0) {
        const QSignalBlocker b(comboModo);
        comboModo->setCurrentIndex(st.itemModo);
        comboModo->setProperty("tag", st.itemModo);
    }
    GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() != 0);
    if (st.modo.toUpper() != QLatin1String("EPEC")) {
        manager.validaException(r);
        TimerAtualizaStatus->SetEnabled(true);
    } else {
        TimerAtualizaStatus->SetEnabled(false);
    }
    RichProgresso->clear();
}

void TF_eDoc::TimerAtualizaStatusTimer(QObject*)
{
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TimerStandByTimer(QObject*)
{
    TrataIndicadoresContingencia(formaEmissaoAtual());
}

void TF_eDoc::comboModoChange(QObject*)
{
    if (vPermiteContigenciaFSDA)
        return;
    if (comboModo->currentIndex() == 1) {
        const QSignalBlocker b(comboModo);
        comboModo->setCurrentIndex(comboModo->property("tag").toInt());
    } else {
        comboModo->setProperty("tag", comboModo->currentIndex());
    }
}

void TF_eDoc::comboModoCloseUp(QObject*)
{
    if (!vPermiteContigenciaFSDA && comboModo->currentIndex() == 1) {
        const QSignalBlocker b(comboModo);
        comboModo->setCurrentIndex(0);
        ui::MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), ui::mtWarning, {ui::mbOK});
        return;
    }
    if (ui::MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    if (telaCTeAtiva()) {
        alterarModoCTe(formaEmissaoCTeAtual().descricao);
        return;
    }
    if (paginaMDFeAtiva()) {
        TFormaEmissao forma;
        formaEmissaoMDFe(forma);
        setarModoManagerMDFe(forma.descricao);
        return;
    }
    alterarModo(formaEmissaoAtual().descricao);
    HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::alterarModo(const QString& modo)
{
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), kCorProgresso);
        const QString r = manager.nfeModo(textoModoManager(modo));
        exibirLog(QStringLiteral("recuperando retorno ..."), kCorProgresso);
        manager.validaException(r);
        exibirLog(textoRetornoModo(r, manager.delimitador), kCorProgresso);
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            GroupBoxMotivoContingencia->show();
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + kCR
                               + QStringLiteral("Informe o Motivo da Contingência."),
                           ui::mtInformation, {ui::mbOK});
        } else {
            GroupBoxMotivoContingencia->hide();
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, ui::mtInformation, {ui::mbOK});
        }
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!") + kCR
                           + textoErro(e),
                       ui::mtError, {ui::mbOK});
        try {
            consultarStatusServico();
        } catch (const std::exception& e2) {
            exibirLog(textoErro(e2), kCorErro);
        }
    }
}

void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo)
{
    lblInfoCertificado->clear();
    ParametrosCertificado p;
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty()) {
        p.qtd_dias_notificacao = Q_Parametros->FieldByName(QStringLiteral("QTD_DIAS_NOTIFICACAO"))->Value();
        p.edoc_grupo = Q_Parametros->FieldByName(QStringLiteral("EDOC_GRUPO"))->AsString();
        p.cnpj = Q_Parametros->FieldByName(QStringLiteral("CNPJ"))->AsString();
        p.cidade = Q_Parametros->FieldByName(QStringLiteral("CIDADE"))->AsString();
    }
    QDate hoje = QDate::currentDate();
    try {
        hoje = frame::DataServidor().date();
    } catch (const std::exception&) {
        // the station's date when the server's cannot be read
    }
    const AvisoCertificado a = edoc::VerificaVencimentoCertificado(manager, tipo, p, hoje);
    if (!a.falhaComunicacao.isEmpty()) {
        exibirFalhaComunicacao(true, QStringLiteral("Falha na comunicação com o Gerenciador e-Doc: ") + a.falhaComunicacao);
        return;
    }
    if (!a.erro.isEmpty()) {
        ui::MessageBox(a.erro, Caption(), ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    lblInfoCertificado->setText(a.info);
    lblInfoDataCertificado->setText(a.data);
    lblInfoDataCertificado->setStyleSheet(a.dataVermelha ? QStringLiteral("color: red; font-weight: bold;")
                                                         : QStringLiteral("color: navy; font-weight: bold;"));
    pnlVerificaCertificado->setVisible(!a.info.isEmpty() || !a.data.isEmpty());
}

} // namespace talvo::edoc
