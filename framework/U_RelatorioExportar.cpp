/*
 * Builds a dialog that asks for a format and a path and passes the export on to TF_Print_Form5.
 * The constructor wires the buttons and the show event to the methods below and creates that
 * window in F_Print_Form5, which the destructor takes down again. Whoever opens the dialog sets
 * Q_Registro for Excel or ppRelatorio for PDF beforehand; B_LocalizaClick uses the one that
 * matches the chosen format and exports nothing while it is null.
 */
#include "framework/U_RelatorioExportar.h"

#include "framework/C_Print_Form5.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace talvo::framework {

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    SetCaption(QStringLiteral("Exportar"));
    B_Localiza->SetCaption(QStringLiteral("&Salvar"));
    B_Localiza->SetHint(QStringLiteral("Salvar"));
    b_detalhe->hide();
    b_imprime->hide();

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    lblFormato = new QLabel(QStringLiteral("Formato"), painel);
    cxComboFormaExportar = new QComboBox(painel);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    lblCaminho = new QLabel(QStringLiteral("Caminho"), painel);
    caminho = new QLineEdit(painel);
    caminho->setObjectName(QStringLiteral("caminho"));
    b_arquivo = new dataaware::TSpeedButton(QStringLiteral("b_arquivo"), QStringLiteral("..."), QString(), painel);
    grade->addWidget(lblFormato, 0, 0);
    grade->addWidget(cxComboFormaExportar, 0, 1);
    grade->addWidget(lblCaminho, 1, 0);
    grade->addWidget(caminho, 1, 1);
    grade->addWidget(b_arquivo, 1, 2);
    formLayout()->addWidget(painel);
    formLayout()->addStretch(1);

    SaveDialog1 = new ui::FileDialog(ui::FileRequest::Save, this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setDefaultExt(QStringLiteral("xlsx"));

    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    b_arquivo->OnClick = [this](QObject* s) { b_arquivoClick(s); };
    OnShow = [this](QObject* s) { FormShow(s); };

    // The window that does the exports lives as long as this one.
    F_Print_Form5 = new TF_Print_Form5();
}

TF_RelatorioExportar::~TF_RelatorioExportar()
{
    // The pointer is cleared before the delete, so code that runs while the window is being
    // destroyed finds null and not a half-destroyed object.
    if (TF_Print_Form5* janela = F_Print_Form5) {
        F_Print_Form5 = nullptr;
        delete janela;
    }
}

void TF_RelatorioExportar::FormShow(QObject* Sender)
{
    // The inherited show step runs first; then the format goes back to Excel, whatever was chosen
    // the last time the dialog was shown.
    TF_Consult_Form5::FormShow(Sender);
    cxComboFormaExportar->setCurrentText(QStringLiteral("Excel"));
}

void TF_RelatorioExportar::b_arquivoClick(QObject*)
{
    if (SaveDialog1->Execute())
        caminho->setText(SaveDialog1->FileName());
}

void TF_RelatorioExportar::B_LocalizaClick(QObject*)
{
    SetActiveControl(nullptr);
    if (caminho->text().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                       ui::mtInformation, {ui::mbOK});
        caminho->setFocus();
        return;
    }
    // The choice goes by the item's text, so this must stay equal to the one added in the
    // constructor; anything other than PDF takes the Excel branch.
    if (cxComboFormaExportar->currentText() == QLatin1String("PDF")) {
        if (ppRelatorio)
            F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else if (Q_Registro) {
        F_Print_Form5->exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace talvo::framework
