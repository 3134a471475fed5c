#pragma once
// TF_Single_Form5: base of the plain fifth-generation windows (error list,
// notification composer, electronic-document managers): B_Sair, Esc through
// Sair1, key preview and the generation's Enter rule (memos and the DevExpress
// grid keep their Enter).

#include "framework/C_Global_Form5.h"
#include "framework/EnterKeyRule.h"

namespace talvo::framework {

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    dataaware::TSpeedButton* B_Sair;
    dataaware::TPopupMenu* PopupMenu3;
    dataaware::TMenuItem* Sair1;

    // Closes the window.
    virtual void B_SairClick(QObject* Sender);
    // Clicks B_Sair.
    virtual void Sair1Click(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

protected:
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
};

} // namespace talvo::framework
