/*
 * Asks for the reason of a cancellation and cancels the note that is current in the invoiced-notes
 * window. The dialog works directly on that window's Q_Nota_Fiscal, so it must not outlive it. OK
 * first copies the note's data, then lets the base class close the dialog, asks for confirmation
 * and hands the copy to cancelaNota. The list is reloaded on closing and again after a
 * cancellation.
 */
#include "invoicing/U_Nota_Fiscal_Cancela.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/NotaFaturadaRegras.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoicing {

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TF_Nota_Faturada& notas, QWidget* parent)
    : framework::TFilter(parent), notas_(notas)
{
    setObjectName(QStringLiteral("F_Nota_Fiscal_Cancela"));
    SetCaption(QStringLiteral("Cancelamento de Nota Fiscal de Saída"));
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->addWidget(new QLabel(QStringLiteral("Motivo do Cancelamento"), corpo));
    Edit1 = new QLineEdit(corpo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(40);
    coluna->addWidget(Edit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Gerar uma nova nota para re-impressão"), corpo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    coluna->addWidget(CheckBox1);
    formLayout()->addWidget(corpo);
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(420, 160);
}

void TF_Nota_Fiscal_Cancela::FormShow(QObject*)
{
    const QString metodo = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    // Reprinting as a new note is offered only for situation I, and not under METODO_B or
    // METODO_H.
    CheckBox1->setEnabled(notas_.Q_Nota_Fiscal->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("I")
                          && metodo != QLatin1String("METODO_B") && metodo != QLatin1String("METODO_H"));
}

void TF_Nota_Fiscal_Cancela::B_OKClick(QObject* Sender)
{
    // Closing reopens the list: the note is the one current when OK was clicked.
    Cancelamento c;
    c.sequencialNota = notas_.Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    c.sequencialPedido = notas_.Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    c.motivo = Edit1->text();
    c.reimprimir = CheckBox1->isChecked();
    c.ramo = frame::RamoAtividadeEmpresa(notas_.Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    c.metodo = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    c.marchantOuDistribuicao = notas_.marchantOuDistribuicao();
    // Must come after the copy above, since the reopened list may stand on another row.
    TFilter::B_OKClick(Sender);
    if (ui::MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), ui::mtInformation, ui::mbYesNo)
        != ui::mrYes)
        return;
    // Reached only after a Yes; any other answer leaves the note as it was, with the dialog
    // already closed.
    cancelaNota(*notas_.Q_Nota_Fiscal->GetDatabase(), c);
    ui::MessageDlg(QStringLiteral("Cancelamento Concluído!"), ui::mtInformation, {ui::mbOK});
    notas_.Q_Nota_Fiscal->Close();
    notas_.Q_Nota_Fiscal->Open();
}

void TF_Nota_Fiscal_Cancela::closeEvent(QCloseEvent* event)
{
    // Runs on every close, so the list is also reloaded when nothing was cancelled.
    TFilter::closeEvent(event);
    notas_.Q_Nota_Fiscal->Close();
    notas_.Q_Nota_Fiscal->Open();
}

} // namespace talvo::invoicing
