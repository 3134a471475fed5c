/*
 * Builds the base toolbar window for reports and a concrete form with a menu and a
 * print-permission check. The base constructor creates the buttons and routes the two report ones
 * through executaGuardado, which calls the virtual handlers; the concrete form places them on the
 * toolbar and enables them on show. BotaoClicado is shared by both report buttons, so a running
 * preview also blocks printing.
 */
#include "framework/C_Print_Form.h"

#include "framework/EnterKeyRule.h"
#include "framework/RotinasRelatorio.h"

#include <QCoreApplication>

namespace talvo::framework {

JanelaImpressao::JanelaImpressao(QWidget* parent) : FrameworkForm(parent)
{
    SetCaption(QStringLiteral("Relatorio"));
    barra_ = buildToolBarStrip();
    B_Visualiza = new dataaware::TSpeedButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"), QString(),
                                              barra_.ToolBar1);
    B_Imprime = new dataaware::TSpeedButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QString(),
                                            barra_.ToolBar1);
    B_Sair = new dataaware::TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QString(), barra_.ToolBar1);
    PrintDialog1 = new ui::PrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    // Closing does not go through the guard, so it neither tests nor sets BotaoClicado.
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    SetKeyPreview(true);
    setSizeGripEnabled(false);
    // Must come after both report buttons exist, since it assigns their OnClick.
    guardaBotoes();
}

// Pending events are processed first, before the flag is cleared and the handlers are installed.
// Calling it again replaces whatever OnClick handlers the two buttons have by then.
void JanelaImpressao::guardaBotoes()
{
    QCoreApplication::processEvents();
    BotaoClicado = false;
    B_Visualiza->OnClick = [this](QObject* s) { executaGuardado(s, &JanelaImpressao::B_VisualizaClick); };
    B_Imprime->OnClick = [this](QObject* s) { executaGuardado(s, &JanelaImpressao::B_ImprimeClick); };
}

// The member pointer refers to a virtual method, so the call reaches the subclass's override.
void JanelaImpressao::executaGuardado(QObject* Sender, void (JanelaImpressao::*handler)(QObject*))
{
    // The edit being typed in writes its value and runs its exit handler first.
    SetActiveControl(nullptr);
    // Tested after the edit has been committed, so even a click that is then dropped saves the
    // typed value.
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    // Clears the flag when the handler returns or throws; otherwise one failed report would leave
    // both buttons dead. It writes to a member, so the window must outlive the handler.
    struct Libera {
        bool& flag;
        ~Libera() { flag = false; }
    } libera{BotaoClicado};
    (this->*handler)(Sender);
}

void JanelaImpressao::B_VisualizaClick(QObject*) {}

void JanelaImpressao::B_ImprimeClick(QObject*) {}

void JanelaImpressao::B_SairClick(QObject*)
{
    Close();
}

void JanelaImpressao::B_ConfiguraClick(QObject*)
{
    PrintDialog1->Execute();
}

TF_Print_Form::TF_Print_Form(QWidget* parent) : JanelaImpressao(parent)
{
    // FormShow uses this name as the key for the print right, so a subclass that sets another name
    // is checked under that one.
    setObjectName(QStringLiteral("F_Print_Form"));
    B_Visualiza->SetHint(QStringLiteral("Exibe o relatório no vídeo"));
    B_Imprime->SetHint(QStringLiteral("Imprime o relatório"));
    B_Sair->SetHint(QStringLiteral("Fecha a tela"));
    ToolButton7 = new dataaware::TToolButton(QStringLiteral("ToolButton7"), barra_.ToolBar1);
    // The base creates the buttons but does not place them, which lets each derived window choose
    // its own order.
    barra_.ToolBar1->add(B_Visualiza);
    barra_.ToolBar1->add(B_Imprime);
    barra_.ToolBar1->add(ToolButton7);
    barra_.ToolBar1->add(B_Sair);
    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    Visualiza1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"),
                                                          QKeySequence(Qt::CTRL | Qt::Key_L), this));
    Imprime1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                                        QKeySequence(Qt::CTRL | Qt::Key_P), this));
    N1 = PopupMenu1->add(dataaware::TMenuItem::separator(QStringLiteral("N1"), this));
    Sair1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape), this));
    SetPopupMenu(PopupMenu1);
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_Print_Form::FormShow(QObject*)
{
    // Asked on each show, and a single right governs both preview and print.
    const bool pode = rotinasRelatorio().permissaoImpressao(objectName());
    B_Imprime->SetEnabled(pode);
    B_Visualiza->SetEnabled(pode);
}

void TF_Print_Form::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::singleForm().apply(*this, Key);
}

} // namespace talvo::framework
