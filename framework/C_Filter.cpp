#include "framework/C_Filter.h"

namespace talvo::framework {

TFilter::TFilter(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("Filter"));
    SetCaption(QStringLiteral("Filter"));
    const ToolBarStrip s = buildToolBarStrip();
    Panel_ToolBar = s.Panel_ToolBar;
    Panel_TopToolBar = s.Panel_TopToolBar;
    ToolBar1 = s.ToolBar1;
    Bevel_Panel = s.Bevel_Panel;
    B_OK = new dataaware::TSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), ToolBar1);
    B_Cancela = new dataaware::TSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(), ToolBar1);
    ToolBar1->add(B_OK);
    ToolBar1->add(B_Cancela);
    SetKeyPreview(true);
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    resize(360, 200);
}

void TFilter::B_OKClick(QObject*)
{
    Close();
}

void TFilter::B_CancelaClick(QObject*)
{
    Close();
}

void TFilter::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::dialog().apply(*this, Key);
}

} // namespace talvo::framework
