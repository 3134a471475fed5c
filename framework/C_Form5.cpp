/*
 * Equips a window with a close button, an Esc shortcut and the Enter rule of singleForm5. Button
 * and shortcut meet in B_SairClick, which simply calls Close. The constructor ends with
 * FormCreate, and the destructor calls FormDestroy.
 */
#include "framework/C_Form5.h"

#include <QCoreApplication>

namespace talvo::framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    B_Sair = new dataaware::TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                         QStringLiteral("Fechar a tela"), ToolBar1);
    ToolBar1->add(B_Sair);
    PopupMenu3 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu3"), this);
    Sair1 = PopupMenu3->add(
        new dataaware::TMenuItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape), this));
    SetPopupMenu(PopupMenu3);
    SetKeyPreview(true);
    setSizeGripEnabled(true);

    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    // Comes last because FormCreate processes pending events, and the controls and handlers must
    // be in place by then.
    FormCreate(this);
}

TF_Single_Form5::~TF_Single_Form5()
{
    FormDestroy(this);
}

void TF_Single_Form5::B_SairClick(QObject*)
{
    Close();
}

// Goes through the button instead of calling Close, so a handler put on B_Sair also applies to
// Esc.
void TF_Single_Form5::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_Single_Form5::FormCreate(QObject*)
{
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow(QObject*) {}

void TF_Single_Form5::FormDestroy(QObject*) {}

// Key is passed by reference, so the rule can change the character the caller goes on with.
void TF_Single_Form5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::singleForm5().apply(*this, Key);
}

} // namespace talvo::framework
