#pragma once
// What a person chooses when the host starts: the company, the user and the language
// handed over to the plug-ins.

#include <QDialog>
#include <QMap>

class QComboBox;
class QLabel;
class QLineEdit;

namespace talvo::host {

class Host;

class StartDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartDialog(Host& host, QWidget* parent = nullptr);

    QComboBox* CB_Empresa = nullptr;
    // The users of the database to pick from; a name can still be typed (its edit).
    QComboBox* CB_Usuario = nullptr;
    QLineEdit* E_Usuario = nullptr;
    // The chosen user's name, or the warning for a user the database does not know.
    QLabel* L_Usuario = nullptr;
    QComboBox* CB_Idioma = nullptr;

    // Hands the choice to the host (on OK).
    void apply();
    // Whether the typed user is one of the database's (or none was typed: the session's own).
    bool userKnown() const;

private:
    void showUser();

    Host& host_;
    QMap<QString, QString> users_; // user name -> person's name
};

} // namespace talvo::host
