#include "host/StartDialog.h"

#include "host/Host.h"

#include "platform/ui/QtLanguage.h"


#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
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
    E_Usuario = new QLineEdit(host.options().user, this);
    E_Usuario->setObjectName(QStringLiteral("E_Usuario"));
    E_Usuario->setPlaceholderText(QStringLiteral("TALVO"));
    // on the shared server she is who her login is
    E_Usuario->setReadOnly(host.userIsTheLogin());
    CB_Idioma = new QComboBox(this);
    CB_Idioma->setObjectName(QStringLiteral("CB_Idioma"));
    CB_Idioma->addItem(QStringLiteral("Português"), 1);
    CB_Idioma->addItem(QStringLiteral("Español"), 2);
    CB_Idioma->addItem(QStringLiteral("English"), 3);
    CB_Idioma->setCurrentIndex(std::max(0, CB_Idioma->findData(host.options().language)));

    if (auto* c = host.connection()) {
        auto st = c->prepare("select codigo_empresa, razao_social from talvo_fis.empresa order by codigo_empresa");
        while (st->step())
            CB_Empresa->addItem(QStringLiteral("%1 - %2").arg(st->value(0).toInt()).arg(st->value(1).toString()),
                                st->value(0).toInt());
    }
    CB_Empresa->setCurrentIndex(std::max(0, CB_Empresa->findData(host.options().company)));

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Empresa"), CB_Empresa);
    form->addRow(QStringLiteral("Usuário"), E_Usuario);
    form->addRow(QStringLiteral("Idioma"), CB_Idioma);
    form->addRow(botoes);
}

void StartDialog::apply()
{
    host_.choose(CB_Empresa->currentData().isValid() ? CB_Empresa->currentData().toInt() : host_.options().company,
                 E_Usuario->text(), CB_Idioma->currentData().toInt());
    ui::applyQtLanguage(host_.options().language);
}

} // namespace talvo::host
