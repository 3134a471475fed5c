#pragma once
// TFilter5: the fifth generation's parameter-dialog base: OK and Cancel first
// take the focus off the active control (its value and exit handler reach the
// record), then end the dialog with OK or Cancel.

#include "framework/EnterKeyRule.h"
#include "framework/FrameworkForm.h"

namespace talvo::framework {

class TFilter5 : public FrameworkForm, public ToolBarStrip {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    dataaware::TSpeedButton* SpeedButton2; // OK
    dataaware::TSpeedButton* SpeedButton1; // Cancel

    virtual void SpeedButton2Click(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
};

} // namespace talvo::framework
