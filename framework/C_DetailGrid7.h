#pragma once
// TCF_DetailGrid7: the seventh generation's record window: new, save and close
// buttons, the detail pop-up menu with its short cuts, and a child-grid menu the
// subclass binds. A new record is the window's OnShow handler run again.

#include "framework/C_Global_Form7.h"

namespace talvo::framework {

class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_DetailGrid7(QWidget* parent = nullptr);

    dataaware::TSpeedButton* B_Novo;
    dataaware::TSpeedButton* B_Grava;
    dataaware::TToolButton* Template_Separator2;
    dataaware::TSpeedButton* B_Sair;
    dataaware::TPopupMenu* Detail_PopupMenu;
    dataaware::TMenuItem* Novo1;
    dataaware::TMenuItem* Grava1;
    dataaware::TMenuItem* N1;
    dataaware::TMenuItem* Sair1;
    dataaware::TPopupMenu* Child_PopupMenu;
    dataaware::TMenuItem* Adiciona1;
    dataaware::TMenuItem* Modifica1;
    dataaware::TMenuItem* Exclui1;

    // Runs the window's OnShow handler again, when it has one, with the same Sender.
    virtual void B_NovoClick(QObject* Sender);
    // Click B_Novo and B_Grava.
    virtual void B_Novo2Click(QObject* Sender);
    virtual void B_Grava2Click(QObject* Sender);
    // Closes the window.
    virtual void B_SairClick(QObject* Sender);
};

} // namespace talvo::framework
