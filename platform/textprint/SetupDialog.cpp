#include "platform/textprint/SetupDialog.h"

#include "platform/textprint/TRDprint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace talvo::textprint {

TRDprintSetup::TRDprintSetup(TRDprint& printer, QWidget* parent) : QDialog(parent), printer_(printer)
{
    setObjectName(QStringLiteral("TRDprintSetup"));
    setWindowTitle(printer.setupCaption);
    setModal(true);

    model_ = new QComboBox(this);
    model_->setObjectName(QStringLiteral("CB_Modelo"));
    model_->addItem(QStringLiteral("Matricial Epson (ESC/P)"), int(Epson));
    model_->addItem(QStringLiteral("Gráfica"), int(Grafico));
    model_->setCurrentIndex(model_->findData(int(printer.Impressora)));

    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("CB_Impressora"));
    printers_->addItem(QStringLiteral("(Impressora padrão)"), QString());
    for (const QString& name : TRDprint::systemPrinters())
        printers_->addItem(name, name);
    if (!printer.printerName.isEmpty() && printers_->findData(printer.printerName) < 0)
        printers_->addItem(printer.printerName, printer.printerName);
    printers_->setCurrentIndex(qMax(0, printers_->findData(printer.printerName)));

    copies_ = new QSpinBox(this);
    copies_->setObjectName(QStringLiteral("SE_Copias"));
    copies_->setRange(1, 99);
    copies_->setValue(qMax(1, printer.copies));

    preview_ = new QCheckBox(QStringLiteral("&Visualizar antes de imprimir"), this);
    preview_->setObjectName(QStringLiteral("CK_Preview"));
    preview_->setChecked(printer.OpcoesPreview.Preview);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Modelo:"), model_);
    form->addRow(QStringLiteral("&Impressora:"), printers_);
    form->addRow(QStringLiteral("&Cópias:"), copies_);
    form->addRow(QString(), preview_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("B_OK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("B_Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TRDprintSetup::apply()
{
    printer_.Impressora = TImpressora(model_->currentData().toInt());
    printer_.printerName = printers_->currentData().toString();
    printer_.copies = copies_->value();
    printer_.OpcoesPreview.Preview = preview_->isChecked();
}

} // namespace talvo::textprint
