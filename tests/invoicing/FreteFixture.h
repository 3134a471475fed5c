#pragma once
// The freight windows' tests run on a copy of the demo database (its freight bills in
// every state, manifests, prices and natures), made once per test program and copied
// for each test, logged in as DEMO on the plant (company 1).

#include "database/demo/Demo.h"
#include "tests/framework_lists/ListsFixture.h"

#include <QFile>

namespace talvo::test {

class FreteFixture : public ::testing::Test {
protected:
    static std::string modelo()
    {
        static const std::string caminho = [] {
            const std::string p = tempDir() + "/frete_modelo.db";
            QFile::remove(QString::fromStdString(p));
            database::registerPackages();
            database::createDemoDatabase(p);
            return p;
        }();
        return caminho;
    }

    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = QString::fromStdString(tempDir())
            + QStringLiteral("/frete_%1_%2.db").arg(QString::fromLatin1(info->name()).replace(u'/', u'_')).arg(++n);
        QFile::remove(path);
        QFile::copy(QString::fromStdString(modelo()), path);
        db = abre(QStringLiteral("Data_Base"));
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    void TearDown() override
    {
        ui::setExceptionHandler(previousHandler);
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    // A session on this test's database file, on the plant.
    std::unique_ptr<db::Database> abre(const QString& nome)
    {
        auto d = std::make_unique<db::Database>();
        d->SetDatabaseName(nome);
        d->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=DEMO");
        d->Open();
        d->Execute(QStringLiteral("BEGIN talvo.pkg_talvo.set_empresa(1); END;"));
        return d;
    }

    void exec(const QString& sql) { db->Execute(sql); }

    // Rows of a statement as "a|b;c|d".
    QString rows(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    static QString column(db::DataSet& ds, const QString& field)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(field)->AsString();
        return out.join(u',');
    }

    QString path;
    std::unique_ptr<db::Database> db;
    QStringList errors;
    ui::ExceptionHandler previousHandler;
};

} // namespace talvo::test
