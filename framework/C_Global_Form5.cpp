#include "framework/C_Global_Form5.h"

namespace talvo::framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    const ToolBarStrip s = buildToolBarStrip();
    Panel_ToolBar = s.Panel_ToolBar;
    Panel_TopToolBar = s.Panel_TopToolBar;
    ToolBar1 = s.ToolBar1;
    Bevel_Panel = s.Bevel_Panel;
    Panel_Separator_1 = new dataaware::TPanel(QStringLiteral("Panel_Separator_1"), ToolBar1);
    Panel_Separator_1->SetColor(Qt::white);
    Panel_Separator_1->setFixedWidth(1);
    ToolBar1->add(Panel_Separator_1);
    resize(520, 360);
}

} // namespace talvo::framework
