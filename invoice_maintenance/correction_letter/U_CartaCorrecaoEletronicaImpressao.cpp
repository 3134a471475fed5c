/*
 * Lets the user print a letter either on a printer of the document manager or locally from its
 * PDF. The check box chooses the route and decides whether the printer list is filled and shown.
 * Preferences, the printer list and the printing itself all come from F_CartaCorrecaoEletronica,
 * so the manager-mode window must exist for as long as this dialog is in use.
 */
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaImpressao.h"

#include "frame/U_Desktop.h"
#include "framework/CodificaURL.h"
#include "invoice_maintenance/correction_letter/RegrasCartaCorrecao.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

TF_CartaCorrecaoEletronicaImpressao* F_CartaCorrecaoEletronicaImpressao = nullptr;

TF_CartaCorrecaoEletronicaImpressao::TF_CartaCorrecaoEletronicaImpressao(QWidget* parent)
    : framework::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_CartaCorrecaoEletronicaImpressao"));
    SetCaption(QStringLiteral("Carta de Correção Eletrônica - Impressão"));
    B_Print = new dataaware::TSpeedButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                                          QStringLiteral("Imprimir CCe"), ToolBar1);
    ToolBar1->insertBefore(B_Print, B_Sair);
    auto* grupo = new QGroupBox(QStringLiteral("Gerenciador e-Doc"), this);
    auto* coluna = new QVBoxLayout(grupo);
    coluna->addWidget(new QLabel(QStringLiteral("Impressão"), grupo));
    CheckUtilizaImpressaoEdoc = new QCheckBox(QStringLiteral("Utilizar Gerenciador eDoc"), grupo);
    CheckUtilizaImpressaoEdoc->setObjectName(QStringLiteral("CheckUtilizaImpressaoEdoc"));
    ComboBoxImpressoras = new QComboBox(grupo);
    ComboBoxImpressoras->setObjectName(QStringLiteral("ComboBoxImpressoras"));
    coluna->addWidget(CheckUtilizaImpressaoEdoc);
    coluna->addWidget(ComboBoxImpressoras);
    formLayout()->addWidget(grupo, 1);
    connect(CheckUtilizaImpressaoEdoc, &QCheckBox::toggled, this, [this] { CheckUtilizaImpressaoEdocClick(); });
    B_Print->OnClick = [this](QObject* s) { B_PrintClick(s); };
    resize(420, 200);
}

TF_CartaCorrecaoEletronicaImpressao::~TF_CartaCorrecaoEletronicaImpressao()
{
    if (F_CartaCorrecaoEletronicaImpressao == this)
        F_CartaCorrecaoEletronicaImpressao = nullptr;
}

void TF_CartaCorrecaoEletronicaImpressao::FormShow(QObject* Sender)
{
    framework::TF_Single_Form5::FormShow(Sender);
    db::Query* preferencias = F_CartaCorrecaoEletronica->Q_UsuarioPreferencias;
    // A user without a preferences row starts with the manager's printing switched off.
    const bool usa = !preferencias->IsEmpty()
        && preferencias->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->AsInteger() != 0;
    // setChecked emits toggled only when the state changes, so the handler can't be left to the
    // signal. Blocking it and calling the handler directly loads the list exactly once, whether or
    // not the box was already in that state.
    const QSignalBlocker quieto(CheckUtilizaImpressaoEdoc);
    CheckUtilizaImpressaoEdoc->setChecked(usa);
    CheckUtilizaImpressaoEdocClick();
}

void TF_CartaCorrecaoEletronicaImpressao::CheckUtilizaImpressaoEdocClick()
{
    // Cleared on every change because CarregaImpressoras only appends; without this, switching off
    // and on would list each printer twice.
    ComboBoxImpressoras->clear();
    ComboBoxImpressoras->setVisible(CheckUtilizaImpressaoEdoc->isChecked());
    if (CheckUtilizaImpressaoEdoc->isChecked())
        CarregaImpressoras();
}

void TF_CartaCorrecaoEletronicaImpressao::CarregaImpressoras()
{
    ComboBoxImpressoras->addItems(
        ListaImpressoras(F_CartaCorrecaoEletronica->Q_Parametros->FieldByName(QStringLiteral("IMPRESSORAS_EDOC"))->AsString()));
    db::Query* preferencias = F_CartaCorrecaoEletronica->Q_UsuarioPreferencias;
    const QString impressora = preferencias->IsEmpty()
        ? QString()
        : preferencias->FieldByName(QStringLiteral("IMPRESSORA"))->AsString();
    // A preferred printer that is no longer listed gives -1 and falls back to the first entry.
    // With three entries and the preference on the third, index 2 is chosen.
    const int escolhida = ComboBoxImpressoras->findText(impressora);
    ComboBoxImpressoras->setCurrentIndex(escolhida >= 0 ? escolhida : 0);
}

QString TF_CartaCorrecaoEletronicaImpressao::ImpressoraSelecionada() const
{
    // Index 0 is the entry for the manager's own default and -1 means an empty list, so both give
    // an empty name; from index 1 on the text is the printer's name.
    if (!CheckUtilizaImpressaoEdoc->isChecked() || ComboBoxImpressoras->currentIndex() <= 0)
        return {};
    return ComboBoxImpressoras->currentText();
}

void TF_CartaCorrecaoEletronicaImpressao::B_PrintClick(QObject*)
{
    if (CheckUtilizaImpressaoEdoc->isChecked())
        F_CartaCorrecaoEletronica->ImprimeNoGerenciador(ImpressoraSelecionada());
    else
        frame::ImprimeArquivo(F_CartaCorrecaoEletronica->PdfDaCarta());
    // Reached only when the chosen route returned without throwing, so a failed print isn't
    // reported as done.
    ui::MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), ui::mtInformation, {ui::mbOK});
}

} // namespace talvo::invoice_maintenance
