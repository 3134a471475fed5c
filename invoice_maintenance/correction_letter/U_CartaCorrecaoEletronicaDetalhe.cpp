/*
 * Builds the window where the correction is typed and its progress is shown, and passes OK on to
 * the letter window for the company's messenger mode. enviarCCE receives no text, only this window
 * as sender, and the result is read back through getcStat and getcStatusEmail. vEmpresa must hold
 * the company before OK is pressed, because it decides which window sends.
 */
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaDetalhe.h"

#include "edoc/U_eDoc.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

TF_CartaCorrecaoEletronicaDetalhe* F_CartaCorrecaoEletronicaDetalhe = nullptr;

TF_CartaCorrecaoEletronicaDetalhe::TF_CartaCorrecaoEletronicaDetalhe(QWidget* parent)
    : framework::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_CartaCorrecaoEletronicaDetalhe"));
    SetCaption(QStringLiteral("Carta de Correcao Eletrônica Detalhe"));
    B_Grava = new dataaware::TSpeedButton(QStringLiteral("B_Grava"), QStringLiteral("&OK"),
                                          QStringLiteral("Enviar a carta de correção"), ToolBar1);
    ToolBar1->insertBefore(B_Grava, B_Sair);
    cxMemoTextoCorrecao = new dataaware::TMemo(this);
    cxMemoTextoCorrecao->setObjectName(QStringLiteral("cxMemoTextoCorrecao"));
    logProgresso = new dataaware::TRichEdit(this);
    logProgresso->setObjectName(QStringLiteral("logProgresso"));
    logProgresso->setReadOnly(true);
    logProgresso->setFont(QFont(QStringLiteral("MS Sans Serif")));
    formLayout()->addWidget(new QLabel(QStringLiteral("Texto da Correção"), this));
    formLayout()->addWidget(cxMemoTextoCorrecao, 1);
    formLayout()->addWidget(new QLabel(QStringLiteral("Progresso da Operação"), this));
    formLayout()->addWidget(logProgresso, 1);
    B_Grava->OnClick = [this](QObject* s) { B_GravaClick(s); };
    resize(640, 480);
}

void TF_CartaCorrecaoEletronicaDetalhe::limparFormulario()
{
    cxMemoTextoCorrecao->clear();
    logProgresso->clear();
}

// Locks or frees sending, leaving and typing together. The log is left out because it is read-only
// anyway and has to stay readable during a send.
void TF_CartaCorrecaoEletronicaDetalhe::habilitarControles(bool habilitar)
{
    B_Grava->SetEnabled(habilitar);
    B_Sair->SetEnabled(habilitar);
    cxMemoTextoCorrecao->setEnabled(habilitar);
}

void TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick(QObject*)
{
    TF_CartaCorrecaoEletronica* janela = edoc::RetornaMensageiro(vEmpresa) == QLatin1String("M")
        ? F_CartaCorrecaoEletronica
        : F_CartaCorrecaoEletronicaComponente;
    // The window for the chosen mode may not exist, since its global is null until one is created;
    // OK then does nothing.
    if (!janela)
        return;
    janela->enviarCCE(this);
    // Only status 135 counts as registered here. With any other the window stays open, so the
    // typed text and the log remain for another try.
    if (janela->getcStat() != QLatin1String("135"))
        return;
    // A failed e-mail doesn't undo the registration: the user is warned to send it again from the
    // previous window, and this one closes in both cases.
    if (janela->getcStatusEmail())
        ui::MessageDlg(QStringLiteral("Carta de Correção enviada com sucesso! "), ui::mtInformation, {ui::mbOK});
    else
        ui::MessageDlg(QStringLiteral("Carta de Correção enviada com sucesso! \rATENÇÃO: Ocorreu um erro de envio de "
                                      "e-mail do xml ao destinatário. Por favor execute o reenvio de e-mail manualmente "
                                      "na tela anterior."),
                       ui::mtWarning, {ui::mbOK});
    Close();
}

} // namespace talvo::invoice_maintenance
