#pragma once
// What a person chooses when the host starts: the company, the user and the language
// handed over to the plug-ins.

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace talvo::host {

class Host;

class StartDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartDialog(Host& host, QWidget* parent = nullptr);

    QComboBox* CB_Empresa = nullptr;
    QLineEdit* E_Usuario = nullptr;
    QComboBox* CB_Idioma = nullptr;

    // Hands the choice to the host (on OK).
    void apply();

private:
    Host& host_;
};

} // namespace talvo::host
