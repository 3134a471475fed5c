#include "framework/C_Global_Form.h"

namespace talvo::framework {

TF_Global_Form::TF_Global_Form(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    const ToolBarStrip s = buildToolBarStrip();
    Panel_ToolBar = s.Panel_ToolBar;
    Panel_TopToolBar = s.Panel_TopToolBar;
    ToolBar1 = s.ToolBar1;
    Bevel_Panel = s.Bevel_Panel;
    resize(520, 360);
}

void TF_Global_Form::B_SairClick(QObject*)
{
    const bool wasVisible = isVisible();
    Close();
    closeRefused_ = wasVisible && isVisible();
}

} // namespace talvo::framework
