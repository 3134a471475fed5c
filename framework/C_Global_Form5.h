#pragma once
// TF_Global_Form5: the fifth generation's root window: the tool-bar strip of the
// first generation with a one-pixel white separator panel in the tool bar.

#include "framework/FrameworkForm.h"

namespace talvo::framework {

class TF_Global_Form5 : public FrameworkForm, public ToolBarStrip {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    dataaware::TPanel* Panel_Separator_1;
};

} // namespace talvo::framework
