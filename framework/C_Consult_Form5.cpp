/*
 * Extends the fifth-generation form with the toolbar of a consult window and two shared
 * behaviours: leaving the active field before a search, and sorting by a clicked grid title. Only
 * the locate button is bound here; the others wait for a subclass.
 */
#include "framework/C_Consult_Form5.h"

#include "framework/C_DetailGrid5.h"

namespace talvo::framework {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    using dataaware::TSpeedButton;
    B_Localiza = new TSpeedButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                  QStringLiteral("Localiza um registro"), ToolBar1);
    b_detalhe = new TSpeedButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                 QStringLiteral("Exibir detalhes do item selecionado"), ToolBar1);
    b_imprime = new TSpeedButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir os dados da consulta"), ToolBar1);
    b_grafico = new TSpeedButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                 QStringLiteral("Exibir o gráfico da consulta"), ToolBar1);
    ToolButton1 = new dataaware::TToolButton(QStringLiteral("ToolButton1"), ToolBar1);
    // Each button goes directly in front of B_Sair, so the list order is the order on screen and
    // the exit button stays last.
    for (QWidget* w : {static_cast<QWidget*>(B_Localiza), static_cast<QWidget*>(b_detalhe),
                       static_cast<QWidget*>(b_imprime), static_cast<QWidget*>(b_grafico),
                       static_cast<QWidget*>(ToolButton1)})
        ToolBar1->insertBefore(w, B_Sair);
    b_grafico->hide();
    PrintDialog1 = new ui::PrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // The lambda calls a virtual method, so a subclass that overrides B_LocalizaClick gets the
    // click without binding the button again.
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
}

void TF_Consult_Form5::B_LocalizaClick(QObject*)
{
    SetActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(dataaware::TColumn* Column)
{
    // Sorting is delegated to the shared routine, so changing it there changes it here too.
    CliqueTituloCampo5(Column);
}

} // namespace talvo::framework
