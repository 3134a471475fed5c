#pragma once
// Fixture databases of the tests: the statements of a fixture file, and a demo database
// built once per test program that each test opens a copy of.

#include "database/demo/Demo.h"
#include "platform/db/Database.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace talvo::test {

// Runs the statements of tests/<file>: one a line, a closing ";" dropped, blank lines
// and "--" comments passed over. A file that cannot be read fails the test.
inline void runFixtureFile(db::Database& banco, const QString& file)
{
    QFile f(QString::fromStdString(sourceDir()) + QStringLiteral("/tests/") + file);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the fixture " << file.toStdString();
        return;
    }
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString s = linha.trimmed();
        if (!s.isEmpty() && !s.startsWith(QStringLiteral("--")))
            banco.Execute(s.endsWith(u';') ? s.chopped(1) : s);
    }
}

// The demo database with what `complete` adds to it, built afresh in
// <tempDir>/<folder>/talvo.db; returns the file.
inline QString buildDemoModel(const QString& folder, const std::function<void(db::Database&)>& complete)
{
    const QString pasta = QString::fromStdString(tempDir()) + u'/' + folder;
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    const QString modelo = pasta + QStringLiteral("/talvo.db");
    db::Database banco;
    banco.SetDatabaseName(folder + QStringLiteral("_Modelo"));
    banco.Params() << QStringLiteral("SERVER NAME=") + modelo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    database::applySchema(banco.connection());
    database::applyDemoData(banco.connection());
    complete(banco);
    banco.Close();
    return modelo;
}

// A fresh copy of `model` for one test, <tempDir>/<prefix>_<n>.db; returns the file.
inline QString copyOfModel(const QString& model, const QString& prefix)
{
    static int n = 0;
    const QString arquivo = QString::fromStdString(tempDir()) + QStringLiteral("/%1_%2.db").arg(prefix).arg(++n);
    QFile::remove(arquivo);
    if (!QFile::copy(model, arquivo))
        ADD_FAILURE() << "cannot copy " << model.toStdString() << " to " << arquivo.toStdString();
    return arquivo;
}

} // namespace talvo::test
