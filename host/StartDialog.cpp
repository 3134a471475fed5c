/*
 * Fills the company and user lists from the database, preselects the host's current options, and
 * writes the person's choice back through the host when OK is pressed. Typed names are trimmed and
 * upper-cased before they are looked up in users_, which is keyed the same way. An unknown name
 * brings a warning label while typing and a question on OK, but does not bar entry.
 */
#include "host/StartDialog.h"

#include "host/Host.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/QtLanguage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace talvo::host {

StartDialog::StartDialog(Host& host, QWidget* parent)
    : QDialog(parent)
    , host_(host)
{
    setObjectName(QStringLiteral("F_Entrada"));
    setWindowTitle(QStringLiteral("Talvo - entrada"));
    CB_Empresa = new QComboBox(this);
    CB_Empresa->setObjectName(QStringLiteral("CB_Empresa"));
    CB_Usuario = new QComboBox(this);
    CB_Usuario->setObjectName(QStringLiteral("CB_Usuario"));
    CB_Usuario->setEditable(true);
    // Enter on a typed name must not add it to the list of database users.
    CB_Usuario->setInsertPolicy(QComboBox::NoInsert);
    E_Usuario = CB_Usuario->lineEdit();
    E_Usuario->setObjectName(QStringLiteral("E_Usuario"));
    E_Usuario->setPlaceholderText(QStringLiteral("TALVO"));
    L_Usuario = new QLabel(this);
    L_Usuario->setObjectName(QStringLiteral("L_Usuario"));
    L_Usuario->setWordWrap(true);
    CB_Idioma = new QComboBox(this);
    CB_Idioma->setObjectName(QStringLiteral("CB_Idioma"));
    CB_Idioma->addItem(QStringLiteral("Português"), 1);
    CB_Idioma->addItem(QStringLiteral("Español"), 2);
    CB_Idioma->addItem(QStringLiteral("English"), 3);
    // findData gives -1 for a language not listed; the first entry is taken then.
    CB_Idioma->setCurrentIndex(std::max(0, CB_Idioma->findData(host.options().language)));

    if (auto* c = host.connection()) {
        auto st = c->prepare("select codigo_empresa, razao_social from talvo_fis.empresa order by codigo_empresa");
        while (st->step())
            CB_Empresa->addItem(QStringLiteral("%1 - %2").arg(st->value(0).toInt()).arg(st->value(1).toString()),
                                st->value(0).toInt());
    }
    // With no company loaded nothing becomes current, which apply() has to allow for.
    CB_Empresa->setCurrentIndex(std::max(0, CB_Empresa->findData(host.options().company)));
    if (auto* c = host.connection())
        ui::guarded([&] {
            auto st = c->prepare("select username, nome from talvo.usuario where nvl(ativo, 1) = 1 order by username");
            while (st->step())
                users_.insert(st->value(0).toString().toUpper(), st->value(1).toString());
        });
    for (auto u = users_.cbegin(); u != users_.cend(); ++u)
        CB_Usuario->addItem(u.key());
    // Set after the list is filled, because the first item added to an editable combo box puts its
    // own text in the edit.
    E_Usuario->setText(host.options().user);
    // on the shared server she is who her login is
    E_Usuario->setReadOnly(host.userIsTheLogin());
    CB_Usuario->setEnabled(!host.userIsTheLogin());
    // Connected only after the initial text is set, so the first label comes from the direct call
    // below.
    connect(E_Usuario, &QLineEdit::textChanged, this, &StartDialog::showUser);
    showUser();

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through this check instead of straight to accept(); answering anything but yes
    // leaves the dialog open.
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (!userKnown() &&
            ui::MessageBox(QStringLiteral("O usuário %1 não está cadastrado neste banco de dados: as janelas não "
                                          "mostrarão os dados de nenhuma empresa para ele. Entrar assim mesmo?")
                               .arg(E_Usuario->text().trimmed().toUpper()),
                           QStringLiteral("Talvo"), ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
            return;
        apply();
        accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Empresa"), CB_Empresa);
    form->addRow(QStringLiteral("Usuário"), CB_Usuario);
    form->addRow(QString(), L_Usuario);
    form->addRow(QStringLiteral("Idioma"), CB_Idioma);
    form->addRow(botoes);
}

bool StartDialog::userKnown() const
{
    const QString user = E_Usuario->text().trimmed().toUpper();
    // An empty users_ accepts every name: without a list nobody can be called unknown.
    return user.isEmpty() || users_.contains(user) || users_.isEmpty() || host_.userIsTheLogin();
}

void StartDialog::showUser()
{
    const QString user = E_Usuario->text().trimmed().toUpper();
    if (userKnown()) {
        // A name missing from users_ gives an empty text, so the label goes blank.
        L_Usuario->setText(users_.value(user));
        L_Usuario->setStyleSheet(QString());
    } else {
        L_Usuario->setText(QStringLiteral("Usuário não cadastrado neste banco de dados."));
        L_Usuario->setStyleSheet(QStringLiteral("color: #a00000"));
    }
}

void StartDialog::apply()
{
    // With no current company the host's present one is kept, where toInt() would have passed 0.
    host_.choose(CB_Empresa->currentData().isValid() ? CB_Empresa->currentData().toInt() : host_.options().company,
                 E_Usuario->text(), CB_Idioma->currentData().toInt());
    // Read back from the host, so it must follow choose().
    ui::applyQtLanguage(host_.options().language);
}

} // namespace talvo::host
