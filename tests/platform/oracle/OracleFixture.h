#pragma once
// A fresh emulated database with a handful of products and titles, on each target.

#include "platform/oracle/Engine.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <cctype>
#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace talvo::oracle::test {

inline QString show(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return "NULL";
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// What readRow delivers, as QVariants.
struct RecordingSink final : ValueSink {
    std::vector<QVariant> values;
    void null() override { values.emplace_back(); }
    void integer(qlonglong v) override { values.emplace_back(v); }
    void real(double v) override { values.emplace_back(v); }
    void text(QString&& v) override { values.emplace_back(std::move(v)); }
    void date(const QDateTime& v) override { values.emplace_back(v); }
    void bytes(QByteArray&& v) override { values.emplace_back(std::move(v)); }
};

// Rows as "a|b;c|d". Every row is also read whole through readRow, which must give
// the same values, of the same types, as value() column by column.
inline std::string rowsOf(Statement& st)
{
    QStringList rows;
    while (st.step()) {
        QStringList cols;
        RecordingSink whole;
        st.readRow(whole);
        EXPECT_EQ(int(whole.values.size()), st.columnCount());
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant v = st.value(i);
            if (i < int(whole.values.size())) {
                EXPECT_EQ(whole.values[i].typeId(), v.typeId()) << "column " << i;
                EXPECT_EQ(whole.values[i], v) << "column " << i;
            }
            cols << show(v);
        }
        rows << cols.join('|');
    }
    return rows.join(';').toStdString();
}

inline std::string query(Connection& c, const std::string& sql)
{
    auto st = c.prepare(sql);
    return rowsOf(*st);
}

inline const char* targetName(Target t)
{
    return t == Target::Postgres ? "Postgres" : "Embedded";
}

} // namespace talvo::oracle::test

namespace talvo::oracle {
// How GoogleTest shows a target in its messages.
inline void PrintTo(Target t, std::ostream* os)
{
    *os << test::targetName(t);
}
} // namespace talvo::oracle

namespace talvo::oracle::test {

// Every target the tests run on: the embedded file and the PostgreSQL test server
// (skipped without TALVO_PG_TEST, see tests/support/PgTestServer.h).
inline auto allTargets()
{
    return ::testing::Values(Target::Embedded, Target::Postgres);
}

// Test names for a suite over the targets: "Embedded", "Postgres".
struct TargetNames {
    std::string operator()(const ::testing::TestParamInfo<Target>& info) const { return targetName(info.param); }
};

// Tests of the shared-server target that wait for the PostgreSQL dialect: skipped there
// (each named in the issue's note) until it takes their statements.
inline bool pendingOnPostgres(const std::string& test)
{
    static const std::set<std::string> pending = {
#include "tests/platform/oracle/PgPending.inc"
    };
    return pending.count(test) > 0;
}

// A fresh emulated database on one target with a handful of products and titles.
class OracleDatabase {
protected:
    // Leaves `db` null when the target is not available here (the test is skipped or failed).
    void open(Target target, const std::string& test)
    {
        target_ = target;
        options.target = target;
        dir = talvo::test::tempDir();
        if (target == Target::Postgres) {
            if (!talvo::test::pgTestAvailable()) {
                if (talvo::test::pgTestRequired())
                    FAIL() << "PostgreSQL test server: " << talvo::test::pgTestUnavailableReason();
                GTEST_SKIP() << "PostgreSQL test server: " << talvo::test::pgTestUnavailableReason();
            }
            if (pendingOnPostgres(test))
                GTEST_SKIP() << "waits for the PostgreSQL dialect";
            options.connection = talvo::test::pgTestDatabase();
        } else {
            options.path = dir + "/talvo.db";
        }
        options.busyTimeoutMs = 200;
        options.lockWaitMs = 300;
        db = Connection::open(options);
        db->session().fixedNow = QDateTime(QDate(2024, 3, 15), QTime(14, 30, 0));
        db->executeScript(R"(
            CREATE TABLE talvo_mat.produto (
              codigo NUMBER(10) NOT NULL,
              descricao VARCHAR2(40),
              preco NUMBER(15,2),
              data_cadastro DATE,
              CONSTRAINT pk_produto PRIMARY KEY (codigo));
            CREATE TABLE talvo_fin.titulo (
              id NUMBER(10) PRIMARY KEY,
              codigo_produto NUMBER(10),
              valor NUMBER(15,2),
              vencimento DATE);
            CREATE SEQUENCE talvo_mat.sq_produto START WITH 100 INCREMENT BY 1 NOCACHE;
            INSERT INTO talvo_mat.produto VALUES (2, 'Osso', 0.20, to_date('29/02/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_mat.produto VALUES (3, 'Couro', NULL, NULL);
            INSERT INTO talvo_mat.produto VALUES (1, 'Carne', 10.10, to_date('31/01/2024 10:15:00', 'DD/MM/YYYY HH24:MI:SS'));
            INSERT INTO talvo_fin.titulo VALUES (1, 1, 10.10, to_date('10/04/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_fin.titulo VALUES (2, 1, 20.20, to_date('10/05/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_fin.titulo VALUES (3, 2, 0.10, to_date('10/04/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_fin.titulo VALUES (4, 2, 0.20, NULL);
        )");
    }

    // Another session on the same database.
    std::unique_ptr<Connection> second(int lockWaitMs = -1)
    {
        Options o = options;
        if (lockWaitMs >= 0)
            o.lockWaitMs = lockWaitMs;
        auto c = Connection::open(o);
        c->session().fixedNow = db->session().fixedNow;
        return c;
    }

    // Options for another, empty database on the same target.
    Options freshOptions(const std::string& name) const
    {
        Options o;
        o.target = target_;
        if (target_ == Target::Postgres)
            o.connection = talvo::test::pgTestDatabase();
        else
            o.path = dir + "/" + name + ".db";
        return o;
    }

    Target target() const { return target_; }
    bool onPostgres() const { return target_ == Target::Postgres; }

    std::string dir;
    Options options;
    std::unique_ptr<Connection> db;

private:
    Target target_ = Target::Embedded;
};

// The name of the running test without its instance part: "Suite.Test".
inline std::string currentTestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string suite = info->test_suite_name();
    if (const auto slash = suite.find('/'); slash != std::string::npos)
        suite = suite.substr(slash + 1);
    std::string name = info->name();
    if (const auto slash = name.find('/'); slash != std::string::npos)
        name = name.substr(0, slash);
    return suite + "." + name;
}

// A case's description as a test name: letters, digits and '_'.
inline std::string nameOf(const char* what)
{
    std::string name;
    for (const char* p = what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Instance names of a table of cases over the targets: "Postgres_12_rownum___n".
template <class Case>
std::string caseName(const ::testing::TestParamInfo<std::tuple<Target, Case>>& info)
{
    return std::string(targetName(std::get<0>(info.param))) + "_" + std::to_string(info.index) + "_"
        + nameOf(std::get<1>(info.param).what);
}

// Tests over every target (TEST_P), instantiated once for the program (OracleSessionTest.cpp).
class OracleFixture : public ::testing::TestWithParam<Target>, public OracleDatabase {
protected:
    void SetUp() override { open(GetParam(), currentTestName()); }
};

} // namespace talvo::oracle::test
