/*
 * Lets the user edit a copy of a port's settings in combo boxes. The constructor fills the boxes
 * from the port, each choice carrying its enum value as item data, and apply() casts that data
 * back into the port's fields. Nothing is written before apply(), so a cancelled dialog leaves the
 * port as it was. The dialog holds the port by reference, so the port must outlive it.
 */
#include "platform/serial/SetupDialog.h"

#include "platform/serial/ComPort.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::serial {

namespace {

// Builds a list whose items carry enum values, so the order shown need not follow the enum.
// findData gives -1 for a value that is not listed, and qMax then selects the first item.
QComboBox* combo(QWidget* parent, const char* name, const QList<QPair<QString, int>>& items, int current)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const auto& [text, value] : items)
        box->addItem(text, value);
    box->setCurrentIndex(qMax(0, box->findData(current)));
    return box;
}

} // namespace

TComSetupDialog::TComSetupDialog(TComPort& port, QWidget* parent) : QDialog(parent), port_(port)
{
    setObjectName(QStringLiteral("TComSetupDialog"));
    setWindowTitle(QStringLiteral("Configuração da Porta Serial"));
    setModal(true);

    port_name_ = new QComboBox(this);
    port_name_->setObjectName(QStringLiteral("CB_Porta"));
    // Editable, so a name that is not among the present devices, such as "COM2", can be kept or
    // typed. It must be set before setCurrentText, which on a fixed list selects only an existing
    // item.
    port_name_->setEditable(true);
    port_name_->addItems(TComPort::EnumComPorts());
    port_name_->setCurrentText(port.Port);

    QList<QPair<QString, int>> rates;
    for (int r = br110; r <= br256000; ++r)
        rates.append({QString::number(baudRateValue(TBaudRate(r))), r});
    int rate = port.BaudRate;
    // The custom entry exists only when the port already uses one: a CustomBaudRate of 250000 adds
    // "250000" at the end, with brCustom as its data. Choosing it again needs no change to
    // CustomBaudRate.
    if (port.BaudRate == brCustom) {
        rates.append({QString::number(port.CustomBaudRate), brCustom});
        rate = brCustom;
    }
    baud_ = combo(this, "CB_Velocidade", rates, rate);
    data_bits_ = combo(this, "CB_BitsDados",
                       {{QStringLiteral("5"), dbFive}, {QStringLiteral("6"), dbSix},
                        {QStringLiteral("7"), dbSeven}, {QStringLiteral("8"), dbEight}},
                       port.DataBits);
    stop_bits_ = combo(this, "CB_BitsParada",
                       {{QStringLiteral("1"), sbOneStopBit}, {QStringLiteral("1,5"), sbOne5StopBits},
                        {QStringLiteral("2"), sbTwoStopBits}},
                       port.StopBits);
    parity_ = combo(this, "CB_Paridade",
                    {{QStringLiteral("Nenhum"), prNone}, {QStringLiteral("Ímpar"), prOdd},
                     {QStringLiteral("Par"), prEven}, {QStringLiteral("Marca"), prMark},
                     {QStringLiteral("Espaço"), prSpace}},
                    port.Parity.Bits);
    flow_ = combo(this, "CB_ControleFluxo",
                  {{QStringLiteral("Hardware"), fcHardware}, {QStringLiteral("Software"), fcSoftware},
                   {QStringLiteral("Nenhum"), fcNone}, {QStringLiteral("Personalizado"), fcCustom}},
                  port.FlowControl.FlowControl);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Porta:"), port_name_);
    form->addRow(QStringLiteral("&Velocidade:"), baud_);
    form->addRow(QStringLiteral("Bits de &dados:"), data_bits_);
    form->addRow(QStringLiteral("Bits de p&arada:"), stop_bits_);
    form->addRow(QStringLiteral("Pa&ridade:"), parity_);
    form->addRow(QStringLiteral("&Controle de fluxo:"), flow_);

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

void TComSetupDialog::apply()
{
    port_.Port = port_name_->currentText().trimmed();
    port_.BaudRate = TBaudRate(baud_->currentData().toInt());
    port_.DataBits = TDataBits(data_bits_->currentData().toInt());
    port_.StopBits = TStopBits(stop_bits_->currentData().toInt());
    port_.Parity.Bits = TParityBits(parity_->currentData().toInt());
    // Goes through setFlowControl and not the field, so the detail flags that configure() reads
    // change with the choice. fcCustom leaves those flags as they are.
    port_.FlowControl.setFlowControl(TFlowControl(flow_->currentData().toInt()));
}

} // namespace talvo::serial
