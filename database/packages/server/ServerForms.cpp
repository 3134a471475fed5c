#include "database/packages/server/ServerForms.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace talvo::database {

std::string serverRoutineForms()
{
    // The schema and the helpers first, then one file per schema of the product.
    const QString folder = QStringLiteral(":/talvo/database/packages/server");
    QStringList files{QStringLiteral("talvo_pkg.sql")};
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        if (name != files.first())
            files << name;
    std::string script;
    for (const QString& name : files) {
        QFile f(folder + u'/' + name);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("server routine forms: " + name.toStdString() + " is missing");
        script += f.readAll().toStdString();
        script += '\n';
    }
    return script + "RESET check_function_bodies;\n";
}

} // namespace talvo::database
