/*
 * Gives a test its own database file, opened under the name Data_Base and holding the schema
 * without rows. SetUp has to run before the helpers, because each of them works through the one
 * connection that db owns. A derived fixture calls this SetUp first and then adds its own data.
 */
#pragma once
// A fresh database with the schema only, named as the plug-in's data module finds it,
// for the dialogs of the electronic-document windows.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

// Readable texts in failure reports.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace talvo::test {

class EdocDialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter keeps paths apart when the same test runs more than once in a process.
        static int n = 0;
        const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/edoc_dialogo_%1_%2.db")
                                 .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                 .arg(++n);
        // A file left by an earlier run would otherwise receive the schema a second time.
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        // Reads the first column of the first row without testing for an empty result, so the
        // statement must return a row.
        return q.Fields()[0]->Value();
    }

    // A query over the fixture's database, opened.
    std::unique_ptr<db::Query> consulta(const QString& sql)
    {
        auto q = std::make_unique<db::Query>();
        q->SetDatabase(db.get());
        q->SQL().setLines({sql});
        q->Open();
        // The caller owns the query, which still works on db and so must be destroyed before it.
        return q;
    }

    std::unique_ptr<db::Database> db;
};

} // namespace talvo::test
