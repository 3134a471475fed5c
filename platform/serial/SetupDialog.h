#pragma once
// The port's set-up dialog: device, rate, data bits, stop bits, parity and flow control.

#include <QDialog>

class QComboBox;

namespace talvo::serial {

class TComPort;

class TComSetupDialog : public QDialog {
    Q_OBJECT

public:
    explicit TComSetupDialog(TComPort& port, QWidget* parent = nullptr);

    // Writes the choices into the port (done by ShowSetupDialog when confirmed).
    void apply();

private:
    TComPort& port_;
    QComboBox* port_name_;
    QComboBox* baud_;
    QComboBox* data_bits_;
    QComboBox* stop_bits_;
    QComboBox* parity_;
    QComboBox* flow_;
};

} // namespace talvo::serial
