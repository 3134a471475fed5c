/*
 * Edits a component's print settings in a modal form. The constructor copies the current values
 * into the widgets, and nothing flows back until apply is called, so a cancelled dialog leaves the
 * component untouched. The caller must therefore run the dialog, check that it was accepted and
 * then call apply. The combo boxes carry the real values as item data, and the labels are only for
 * display. Page limits need translating both ways, since the component uses 0 for an open end and
 * the spin boxes start at 1.
 */
#include "platform/textprint/SetupDialog.h"

#include "platform/textprint/TRDprint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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
    // Selected by the stored value, not by position, so entries can be reordered without changing
    // what apply writes.
    model_->setCurrentIndex(model_->findData(int(printer.Impressora)));

    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("CB_Impressora"));
    // The empty data is what apply stores as printerName, and an empty name makes the component
    // fall back on the application's current printer.
    printers_->addItem(QStringLiteral("(Impressora padrão)"), QString());
    for (const QString& name : TRDprint::systemPrinters())
        printers_->addItem(name, name);
    // A configured printer the system no longer lists is added by hand. Without this the box would
    // fall back to the default entry, and pressing OK would silently replace the saved name.
    if (!printer.printerName.isEmpty() && printers_->findData(printer.printerName) < 0)
        printers_->addItem(printer.printerName, printer.printerName);
    printers_->setCurrentIndex(qMax(0, printers_->findData(printer.printerName)));

    copies_ = new QSpinBox(this);
    copies_->setObjectName(QStringLiteral("SE_Copias"));
    copies_->setRange(1, 99);
    copies_->setValue(qMax(1, printer.copies));

    // Pages: all, or a range. The job is still being composed while this window is open,
    // so the range is not bounded by its page count; pages past the end print nothing.
    allPages_ = new QRadioButton(QStringLiteral("&Todas"), this);
    allPages_->setObjectName(QStringLiteral("RB_Todas"));
    pageRange_ = new QRadioButton(QStringLiteral("&Páginas de"), this);
    pageRange_->setObjectName(QStringLiteral("RB_Intervalo"));
    firstPage_ = new QSpinBox(this);
    firstPage_->setObjectName(QStringLiteral("SE_PaginaInicial"));
    firstPage_->setRange(1, 9999);
    lastPage_ = new QSpinBox(this);
    lastPage_->setObjectName(QStringLiteral("SE_PaginaFinal"));
    lastPage_->setRange(1, 9999);
    // One limit is enough to count as a range. First 0 and last 3 show as 1 to 3; first 4 and last
    // 0 show as 4 to 9999, which pagesInRange later cuts to the job's page count.
    const bool ranged = printer.firstPage > 0 || printer.lastPage > 0;
    firstPage_->setValue(qMax(1, printer.firstPage));
    lastPage_->setValue(printer.lastPage > 0 ? printer.lastPage : 9999);
    (ranged ? pageRange_ : allPages_)->setChecked(true);
    // The toggled signal is connected only after the radio button was checked, so the starting
    // state has to be set here.
    firstPage_->setEnabled(ranged);
    lastPage_->setEnabled(ranged);
    connect(pageRange_, &QRadioButton::toggled, firstPage_, &QWidget::setEnabled);
    connect(pageRange_, &QRadioButton::toggled, lastPage_, &QWidget::setEnabled);
    // The range never runs backwards: each end pushes the other along.
    connect(firstPage_, &QSpinBox::valueChanged, this, [this](int v) {
        // The two handlers cannot chase each other: with 2 to 5 shown, raising the first to 8 sets
        // the last to 8, whose handler finds 8 > 8 false and stops.
        if (lastPage_->value() < v)
            lastPage_->setValue(v);
    });
    connect(lastPage_, &QSpinBox::valueChanged, this, [this](int v) {
        if (firstPage_->value() > v)
            firstPage_->setValue(v);
    });
    auto* pages = new QHBoxLayout;
    pages->addWidget(allPages_);
    pages->addWidget(pageRange_);
    pages->addWidget(firstPage_);
    pages->addWidget(new QLabel(QStringLiteral("até"), this));
    pages->addWidget(lastPage_);
    pages->addStretch();

    preview_ = new QCheckBox(QStringLiteral("&Visualizar antes de imprimir"), this);
    preview_->setObjectName(QStringLiteral("CK_Preview"));
    preview_->setChecked(printer.OpcoesPreview.Preview);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Modelo:"), model_);
    form->addRow(QStringLiteral("&Impressora:"), printers_);
    form->addRow(QStringLiteral("&Cópias:"), copies_);
    form->addRow(QStringLiteral("Páginas:"), pages);
    form->addRow(QString(), preview_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("B_OK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("B_Cancelar"));
    // Both buttons only close the dialog with a result; writing the choices is left to the caller.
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
    const bool ranged = pageRange_->isChecked();
    // Zero in both limits means every page, so the numbers still sitting in the disabled boxes are
    // dropped.
    printer_.firstPage = ranged ? firstPage_->value() : 0;
    printer_.lastPage = ranged ? lastPage_->value() : 0;
    printer_.OpcoesPreview.Preview = preview_->isChecked();
}

} // namespace talvo::textprint
