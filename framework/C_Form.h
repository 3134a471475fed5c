#pragma once
// TF_Single_Form: base of the plain first-generation windows: the close button
// B_Sair, Esc through Sair1 of the form's pop-up menu, key preview and the Enter rule.

#include "framework/C_Global_Form.h"
#include "framework/EnterKeyRule.h"

namespace talvo::framework {

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);
    ~TF_Single_Form() override;

    dataaware::TSpeedButton* B_Sair;
    dataaware::TPopupMenu* PopupMenu3;
    dataaware::TMenuItem* Sair1;

    // The inherited close, then closes the window (once: a refused close is not asked again).
    void B_SairClick(QObject* Sender) override;
    // Clicks B_Sair, so Esc runs the same handler chain as the button.
    virtual void Sair1Click(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

protected:
    // Run by the constructor and the destructor.
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
};

} // namespace talvo::framework
