/*
 * Builds the root window's title, tool-bar strip and starting size, and records whether a close
 * was refused.
 */
#include "framework/C_Global_Form.h"

namespace talvo::framework {

TF_Global_Form::TF_Global_Form(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    buildToolBarStrip(*this);
    resize(520, 360);
}

void TF_Global_Form::B_SairClick(QObject*)
{
    const bool wasVisible = isVisible();
    Close();
    // A window hidden beforehand never counts as a refusal.
    closeRefused_ = wasVisible && isVisible();
}

} // namespace talvo::framework
