#include "framework/C_Filter5.h"

#include "platform/ui/Dialogs.h"

namespace talvo::framework {

TFilter5::TFilter5(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    SetCaption(QStringLiteral("Filter5"));
    buildToolBarStrip(*this);
    SpeedButton2 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), QString(), ToolBar1);
    SpeedButton1 =
        new dataaware::TSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), QString(), ToolBar1);
    ToolBar1->add(SpeedButton2);
    ToolBar1->add(SpeedButton1);
    SetKeyPreview(true);
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    resize(360, 200);
}

void TFilter5::SpeedButton2Click(QObject*)
{
    SetActiveControl(nullptr);
    setModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click(QObject*)
{
    SetActiveControl(nullptr);
    setModalResult(ui::mrCancel);
}

void TFilter5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::filter5().apply(*this, Key);
}

} // namespace talvo::framework
