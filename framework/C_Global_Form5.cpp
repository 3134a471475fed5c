/*
 * Builds the root window's title, starting size and tool-bar strip, then hangs the separator panel
 * on that bar.
 */
#include "framework/C_Global_Form5.h"

namespace talvo::framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    buildToolBarStrip(*this);
    Panel_Separator_1 = addSeparatorPanel(ToolBar1);
    resize(520, 360);
}

} // namespace talvo::framework
