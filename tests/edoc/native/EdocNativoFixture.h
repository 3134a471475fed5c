/*
 * Gives a test its own database file, filled with the schema and the demo rows, and a native
 * window built on first use. SetUp registers the packages, empties the folder and opens the
 * database; TearDown lets the window go before the database it works on. The SQL helpers use the
 * same database, so a test can prepare rows and read back what the window wrote.
 */
#pragma once
// A fresh demo database per test for the native document window, with the window's
// settings files in a folder of the test's own.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace talvo::test {

class JanelaEdocNativo : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString nome = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The counter keeps two tests of one name apart, and also a test repeated in one process:
        // the third run gets the suffix _3.
        pasta = QString::fromStdString(tempDir()) + QStringLiteral("/edoc_nativo_%1_%2").arg(nome).arg(++n);
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/talvo.db") << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
    }

    void TearDown() override
    {
        janela_.reset();
        db.reset();
    }

    edoc::TF_eDoc_Nativo& janela()
    {
        // Built late so that a test can first write settings files or rows that the window reads
        // at creation.
        if (!janela_)
            janela_ = std::make_unique<edoc::TF_eDoc_Nativo>(nullptr, pasta, pasta);
        return *janela_;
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
        // With no row the result is an invalid QVariant, which reads as 0 or as an empty text.
        return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
    }

    static QStringList linhasLog(const edoc::TF_eDoc_Nativo& w)
    {
        QStringList r;
        // An empty document still has one block, so an empty log gives one empty string and not an
        // empty list.
        for (QTextBlock b = w.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            r << b.text();
        return r;
    }

    QString pasta;
    std::unique_ptr<db::Database> db;
    std::unique_ptr<edoc::TF_eDoc_Nativo> janela_;
};

} // namespace talvo::test
