/*
 * Gives a window one closing path and routes its events to overridable handlers. Esc triggers
 * Sair1, which clicks B_Sair, whose handler runs the inherited close and then closes the window if
 * still needed. The constructor connects everything before it calls FormCreate, and the destructor
 * calls FormDestroy.
 */
#include "framework/C_Form.h"

#include <QCoreApplication>

namespace talvo::framework {

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent)
{
    setObjectName(QStringLiteral("F_Single_Form"));
    B_Sair = new dataaware::TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                         QStringLiteral("Cerra la pantalla"), ToolBar1);
    ToolBar1->add(B_Sair);
    PopupMenu3 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu3"), this);
    Sair1 = PopupMenu3->add(
        new dataaware::TMenuItem(QStringLiteral("Sair1"), QStringLiteral("&Salir"), QKeySequence(Qt::Key_Escape), this));
    SetPopupMenu(PopupMenu3);
    SetKeyPreview(true);
    setSizeGripEnabled(true);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);

    // The lambdas call virtual methods when the event occurs, so a derived window changes the
    // behaviour by overriding them, without connecting again.
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    FormCreate(this);
}

TF_Single_Form::~TF_Single_Form()
{
    FormDestroy(this);
}

void TF_Single_Form::B_SairClick(QObject* Sender)
{
    TF_Global_Form::B_SairClick(Sender);
    // The inherited handler may already have hidden the window or had its close refused; either
    // case skips the second Close.
    if (!closeRefused() && isVisible())
        Close();
}

void TF_Single_Form::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_Single_Form::FormCreate(QObject*)
{
    // Handles events already queued while the window is still being constructed, before the body
    // of a derived constructor runs.
    QCoreApplication::processEvents();
}

void TF_Single_Form::FormShow(QObject*) {}

void TF_Single_Form::FormDestroy(QObject*) {}

void TF_Single_Form::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::singleForm().apply(*this, Key);
}

} // namespace talvo::framework
