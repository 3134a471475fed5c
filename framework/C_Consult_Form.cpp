/*
 * Builds the toolbar and printer dialog of a consult window on top of TF_Single_Form. No click
 * handler is set here, so a button does nothing of its own until a subclass gives it one.
 */
#include "framework/C_Consult_Form.h"

namespace talvo::framework {

TF_Consult_Form::TF_Consult_Form(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form"));
    using dataaware::TSpeedButton;
    b_legenda = new TSpeedButton(QStringLiteral("b_legenda"), QStringLiteral("&Legenda"), QString(), ToolBar1);
    b_grafico = new TSpeedButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                 QStringLiteral("Exibe gráfico"), ToolBar1);
    b_detalhe = new TSpeedButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                 QStringLiteral("Exibe detalhes"), ToolBar1);
    b_imprime = new TSpeedButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprime os dados"), ToolBar1);
    ToolButton1 = new dataaware::TToolButton(QStringLiteral("ToolButton1"), ToolBar1);
    // The close button stays last: the new buttons go in front of it.
    for (QWidget* w : {static_cast<QWidget*>(b_legenda), static_cast<QWidget*>(b_grafico),
                       static_cast<QWidget*>(b_detalhe), static_cast<QWidget*>(b_imprime),
                       static_cast<QWidget*>(ToolButton1)})
        ToolBar1->insertBefore(w, B_Sair);
    // Hidden only after being placed, so a subclass that shows them finds them in position, ahead
    // of the detail button.
    b_legenda->hide();
    b_grafico->hide();
    PrintDialog1 = new ui::PrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    // Added to the flags already set, which keeps the base's choices. Qt hides a visible window
    // when its flags change, so this belongs in the constructor, before showing.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
}

} // namespace talvo::framework
