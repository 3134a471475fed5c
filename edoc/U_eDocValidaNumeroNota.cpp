/*
 * Asks the user to type a note number and lets the confirmation through only if it equals
 * v_numero_nota. The constructor builds the form, and the click handler checks the text before
 * passing the click to TFilter5. The expected number must be in v_numero_nota before the user
 * confirms.
 */
#include "edoc/U_eDocValidaNumeroNota.h"

#include "platform/dataaware/StdCtrls.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace talvo::edoc {

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QWidget* parent) : framework::TFilter5(parent)
{
    setObjectName(QStringLiteral("F_eDocValidaNumeroNota"));
    SetCaption(QStringLiteral("Formulário de Confirmação"));
    GroupBox1 = new QGroupBox(QStringLiteral("Informe o Número da Nota"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* h = new QHBoxLayout(GroupBox1);
    h->addWidget(new QLabel(QStringLiteral("Número"), GroupBox1));
    Edit1 = new dataaware::TEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    h->addWidget(Edit1, 1);
    formLayout()->addWidget(GroupBox1, 1);
    resize(320, 130);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(QObject* Sender)
{
    // Tested first, so that an empty field gets its own message and never reaches the number
    // conversion.
    if (Edit1->text().isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), ui::mtError, {ui::mbOK});
        Edit1->setFocus();
        return;
    }
    // Compared as numbers, not as text, so leading zeros make no difference.
    if (format::StrToFloat(Edit1->text(), QStringLiteral("Número")) != v_numero_nota) {
        ui::MessageDlg(QStringLiteral("O Número de Documento informado (") + Edit1->text()
                           + QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (")
                           + format::FloatToStr(v_numero_nota) + QStringLiteral("). Por favor, verifique!"),
                       ui::mtError, {ui::mbOK});
        return;
    }
    // Reached only after both checks; the early returns skip the base handler and leave the typed
    // text for correction.
    framework::TFilter5::SpeedButton2Click(Sender);
}

} // namespace talvo::edoc
