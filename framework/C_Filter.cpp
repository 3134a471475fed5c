#include "framework/C_Filter.h"

namespace talvo::framework {

TFilter::TFilter(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("Filter"));
    SetCaption(QStringLiteral("Filter"));
    buildOkCancelStrip(*this);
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
