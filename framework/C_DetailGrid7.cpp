#include "framework/C_DetailGrid7.h"

namespace talvo::framework {

TCF_DetailGrid7::TCF_DetailGrid7(QWidget* parent) : TCF_Global_Form7(parent)
{
    setObjectName(QStringLiteral("CF_DetailGrid7"));
    using dataaware::TMenuItem;
    using dataaware::TSpeedButton;
    B_Novo = new TSpeedButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                              QStringLiteral("Gravar e inserir um registro"), ToolBar1);
    B_Grava = new TSpeedButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                               QStringLiteral("Gravar e fechar a tela"), ToolBar1);
    Template_Separator2 = new dataaware::TToolButton(QStringLiteral("Template_Separator2"), ToolBar1);
    B_Sair = new TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                              ToolBar1);
    for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Grava),
                       static_cast<QWidget*>(Template_Separator2), static_cast<QWidget*>(B_Sair)})
        ToolBar1->add(w);

    Detail_PopupMenu = new dataaware::TPopupMenu(QStringLiteral("Detail_PopupMenu"), this);
    Novo1 = Detail_PopupMenu->add(new TMenuItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                                QKeySequence(Qt::Key_Insert), this));
    Grava1 = Detail_PopupMenu->add(new TMenuItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                                                 QKeySequence(Qt::CTRL | Qt::Key_S), this));
    N1 = Detail_PopupMenu->add(TMenuItem::separator(QStringLiteral("N1"), this));
    Sair1 = Detail_PopupMenu->add(new TMenuItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                                QKeySequence(Qt::CTRL | Qt::Key_F4), this));
    SetPopupMenu(Detail_PopupMenu);

    Child_PopupMenu = new dataaware::TPopupMenu(QStringLiteral("Child_PopupMenu"), this);
    Adiciona1 = Child_PopupMenu->add(new TMenuItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                                   QKeySequence(Qt::CTRL | Qt::Key_Insert), this));
    Modifica1 = Child_PopupMenu->add(new TMenuItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                                   QKeySequence(Qt::CTRL | Qt::Key_Return), this));
    Exclui1 = Child_PopupMenu->add(new TMenuItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                                 QKeySequence(Qt::CTRL | Qt::Key_Delete), this));

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { B_Novo2Click(s); };
    Grava1->OnClick = [this](QObject* s) { B_Grava2Click(s); };
}

void TCF_DetailGrid7::B_NovoClick(QObject* Sender)
{
    if (OnShow)
        OnShow(Sender);
}

void TCF_DetailGrid7::B_Novo2Click(QObject*)
{
    B_Novo->Click();
}

void TCF_DetailGrid7::B_Grava2Click(QObject*)
{
    B_Grava->Click();
}

void TCF_DetailGrid7::B_SairClick(QObject*)
{
    Close();
}

} // namespace talvo::framework
