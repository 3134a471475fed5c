#pragma once
// TF_Global_Form: the first generation's root window: the white tool-bar strip,
// caption "<Inserir um Título>", centred. Base of TF_Single_Form only.

#include "framework/FrameworkForm.h"

namespace talvo::framework {

class TF_Global_Form : public FrameworkForm, public ToolBarStrip {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);

    // Closes the window.
    virtual void B_SairClick(QObject* Sender);

protected:
    // Whether the last close asked by B_SairClick was refused (by OnClose).
    bool closeRefused() const { return closeRefused_; }

private:
    bool closeRefused_ = false;
};

} // namespace talvo::framework
