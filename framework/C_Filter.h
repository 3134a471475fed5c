#pragma once
// TFilter: empty base of the small parameter dialogs (note number, cancel reason,
// print options...): the tool-bar strip with OK and Cancel and the dialog variant
// of the Enter rule. Both buttons just close: a subclass records its own outcome
// in a field before calling the inherited handler, so the modal result the
// caller sees is always Cancel.

#include "framework/EnterKeyRule.h"
#include "framework/FrameworkForm.h"

namespace talvo::framework {

class TFilter : public FrameworkForm, public OkCancelStrip {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
};

} // namespace talvo::framework
