#pragma once
// A fresh database per test, on each target, with a handful of customers.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/TargetDatabase.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace talvo::db::test {

inline QString freshDatabaseFile()
{
    static int n = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/%1_%2_%3.db")
        .arg(QString::fromLatin1(info->test_suite_name()).replace('/', '_'))
        .arg(QString::fromLatin1(info->name()).replace('/', '_'))
        .arg(++n);
}

// Every value of one field, in row order, as text.
inline QStringList column(DataSet& ds, const QString& field)
{
    QStringList out;
    ds.First();
    while (!ds.Eof()) {
        out << ds.FieldByName(field)->AsString();
        ds.Next();
    }
    return out;
}

using oracle::Target;
using oracle::test::allTargets;
using oracle::test::currentTestName;
using oracle::test::TargetNames;

// Tests of the datasets not run on PostgreSQL yet (PgPending.inc, each with its reason in
// the note): skipped there until the connection or the dialect takes them.
inline bool pendingOnPostgres(const std::string& test)
{
    static const std::set<std::string> pending = {
#include "tests/platform/db/PgPending.inc"
    };
    return pending.count(test) > 0;
}

// The customers' database on one target; `db` stays null when the test does not run there.
class DbDatabase {
protected:
    void open(Target target, const std::string& test)
    {
        if (!talvo::test::freshDatabaseOn(target, pendingOnPostgres(test), freshDatabaseFile().toStdString(), options_))
            return;
        db = openDatabase();
        db->Execute("CREATE TABLE cliente (codigo NUMBER(6) PRIMARY KEY, nome VARCHAR2(40), cidade VARCHAR2(30), "
                    "valor NUMBER(12,2), cadastro DATE)");
        try {
            db->Execute("select dummy from dual");
        } catch (const DatabaseError&) {
            db->Execute("CREATE TABLE dual (dummy VARCHAR2(1))");
            db->Execute("INSERT INTO dual (dummy) VALUES ('X')");
        }
        addCliente(1, "ANA", "CAMPO GRANDE", 10.5, QDate(2024, 1, 5));
        addCliente(2, "BRUNO", "DOURADOS", QVariant(), QDate(2024, 2, 10));
        addCliente(3, "ana maria", "CAMPO GRANDE", 3.25, QDate(2024, 3, 15));
        addCliente(4, "CARLOS", QVariant(), 0.0, QDate(2023, 12, 31));
    }

    std::unique_ptr<Database> openDatabase(int busyTimeoutMs = 2000)
    {
        auto d = std::make_unique<Database>();
        d->Params() << targetParams() << QStringLiteral("BUSY TIMEOUT=%1").arg(busyTimeoutMs);
        d->Open();
        return d;
    }

    void addCliente(int codigo, const QString& nome, const QVariant& cidade, const QVariant& valor, const QDate& cadastro)
    {
        Query q;
        q.SetDatabase(db.get());
        q.SQL().Add("insert into cliente (codigo, nome, cidade, valor, cadastro)");
        q.SQL().Add("values (:codigo, :nome, :cidade, :valor, :cadastro)");
        q.ParamByName("codigo")->SetAsInteger(codigo);
        q.ParamByName("nome")->SetAsString(nome);
        q.ParamByName("cidade")->SetDataType(ftString);
        q.ParamByName("cidade")->SetValue(cidade);
        q.ParamByName("valor")->SetDataType(ftFloat);
        q.ParamByName("valor")->SetValue(valor);
        q.ParamByName("cadastro")->SetAsDateTime(QDateTime(cadastro, QTime(0, 0)));
        q.ExecSQL();
    }

    std::unique_ptr<Query> query(const QString& sql, Database* on = nullptr)
    {
        auto q = std::make_unique<Query>();
        q->setObjectName("Q_Teste");
        q->SetDatabase(on ? on : db.get());
        q->SQL().SetText(sql);
        return q;
    }

    // The value of one cell through a fresh query; null when there is no row.
    QVariant scalar(const QString& sql, Database* on = nullptr)
    {
        auto q = query(sql, on);
        q->Open();
        return q->IsEmpty() ? QVariant() : q->Fields()[0]->Value();
    }

    // The login parameters that reach this test's database.
    QStringList targetParams() const
    {
        if (onPostgres())
            return {"TARGET=POSTGRES", "CONNECTION=" + QString::fromStdString(options_.connection)};
        return {"SERVER NAME=" + QString::fromStdString(options_.path)};
    }

    // The engine's options for another session on this test's database.
    const oracle::Options& connectionOptions() const { return options_; }

    bool onPostgres() const { return options_.target == Target::Postgres; }

    std::unique_ptr<Database> db;

private:
    oracle::Options options_;
};

// Tests over every target (TEST_P); each file instantiates its suites.
class DbFixture : public ::testing::TestWithParam<Target>, public DbDatabase {
protected:
    void SetUp() override { open(GetParam(), currentTestName()); }
};

} // namespace talvo::db::test
