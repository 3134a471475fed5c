// What a session keeps and where it comes from: company, user and user number, NLS
// settings and the user's rights, from the session and the product's tables, through
// the product's packages.

#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/Setup.h"
#include "platform/plsql/Block.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/platform/plsql/PlsqlPending.h"
#include "tests/support/TargetDatabase.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <string>

namespace talvo::plsql::test {
namespace {

std::string query(oracle::Connection& c, const std::string& sql)
{
    // A null column reads "NULL" and a result without rows is an empty string, so a missing row
    // cannot pass for a null value.
    auto st = c.prepare(sql);
    QStringList rows;
    while (st->step()) {
        QStringList cols;
        for (int i = 0; i < st->columnCount(); ++i)
            cols << (st->value(i).isNull() ? QStringLiteral("NULL") : st->value(i).toString());
        rows << cols.join('|');
    }
    return rows.join(';').toStdString();
}

// SetUp builds the product's schema and its users through one connection; the tests then open
// their own sessions with as(), since the user is fixed at login and the state under test belongs
// to a session.
class SessionStateFixture : public ::testing::TestWithParam<oracle::Target> {
protected:
    void SetUp() override
    {
        database::registerPackages();
        if (!talvo::test::freshDatabaseOn(GetParam(), pendingOnPostgres(oracle::test::currentTestName()),
                                          talvo::test::tempDir() + "/sessao.db", options))
            return;
        options.busyTimeoutMs = 200;
        // This connection is local and closes when SetUp returns, so the tests see only what it
        // left in the database.
        auto owner = oracle::Connection::open(options);
        // The server checks a view's tables when the view is made: its own set-up's order.
        const std::string schema = talvo::test::sourceDir() + "/database/schema";
        if (GetParam() == oracle::Target::Postgres)
            oracle::applyServerSchema(*owner, schema);
        else
            oracle::applySchemaFiles(*owner, schema);
        // The three figures are NO_INSERT, NO_UPDATE and NO_DELETE, where 1 withholds the right,
        // and '*' marks the general row. MARIA has a general row and one for F_Banco, ANA only the
        // latter.
        owner->executeScript(R"(
            INSERT INTO talvo.usuario (username, nome) VALUES ('ANA', 'Ana');
            INSERT INTO talvo.usuario (username, nome) VALUES ('MARIA', 'Maria');
            INSERT INTO talvo.usuario_permissao VALUES ('MARIA', '*', 0, 1, 0);
            INSERT INTO talvo.usuario_permissao VALUES ('MARIA', 'F_Banco', 1, 1, 1);
            INSERT INTO talvo.usuario_permissao VALUES ('ANA', 'F_Banco', 0, 0, 1);
        )");
    }

    // Works on a copy, so the shared options never carry a user from one call to the next. The
    // name need not be in talvo.usuario: JOAO and TALVO log in without a row there.
    std::unique_ptr<oracle::Connection> as(const QString& user)
    {
        oracle::Options o = options;
        o.user = user;
        return oracle::Connection::open(o);
    }

    oracle::Options options;
};

TEST_P(SessionStateFixture, UserAndUserNumberComeFromTheLoginAndTheUserTable)
{
    // Logged in as lower-case "ana", yet USER is expected as ANA and must match the upper-case row
    // in the table.
    auto ana = as("ana");
    auto maria = as("MARIA");
    auto owner = as("TALVO");
    const std::string anaRow = query(*ana, "select user, uid from dual");
    const std::string mariaRow = query(*maria, "select user, uid from dual");
    EXPECT_EQ(anaRow, "ANA|" + query(*ana, "select rowid from talvo.usuario where username = 'ANA'"));
    EXPECT_EQ(mariaRow, "MARIA|" + query(*ana, "select rowid from talvo.usuario where username = 'MARIA'"));
    // Skips the "ANA|" and "MARIA|" prefixes, four and six characters, so that only the user
    // numbers are compared.
    EXPECT_NE(anaRow.substr(4), mariaRow.substr(6));
    EXPECT_EQ(query(*owner, "select user, uid from dual"), "TALVO|0") << "the schema owner is not a listed user";
    // A number set on the session takes the place of the 0 found at login.
    owner->session().uid = 42;
    EXPECT_EQ(query(*owner, "select uid from dual"), "42");
}

TEST_P(SessionStateFixture, CompanyAndNlsBelongToEachSession)
{
    // Both sessions log in as the same user, so any difference between them comes from the session
    // and not from the user.
    auto a = as("ANA");
    auto b = as("ANA");
    Binds binds;
    // Bound as a double, the company must still read back as "7" and not as a decimal.
    binds.set("empresa", 7.0);
    runBlock(*a, "BEGIN TALVO.SET_NLS_PARAMETERS; TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;", binds);
    EXPECT_EQ(query(*a, "select talvo.pkg_talvo.get_empresa from dual"), "7");
    // Session b never set a company, so it still has the starting value 1 although a has moved to
    // 7.
    EXPECT_EQ(query(*b, "select talvo.pkg_talvo.get_empresa from dual"), "1");
    try {
        // The product's package refuses a NULL company with error 20001, and the check after it
        // shows that the failed call left company 7 in place.
        a->execute("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(NULL); END;");
        FAIL();
    } catch (const oracle::OracleError& e) {
        EXPECT_EQ(e.code(), 20001);
    }
    EXPECT_EQ(query(*a, "select talvo.pkg_talvo.get_empresa from dual"), "7");

    // One statement changes both settings. The first of the two numeric characters is the decimal
    // sign, so 1.5 prints as 1.5 here and as 1,5 in session b.
    a->execute("ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD' NLS_NUMERIC_CHARACTERS = '.,'");
    const std::string sql = "select to_char(to_date('15/03/2024', 'DD/MM/YYYY')), to_char(1.5) from dual";
    EXPECT_EQ(query(*a, sql), "2024-03-15|1.5");
    EXPECT_EQ(query(*b, sql), "15/03/2024|1,5");
    // Puts back the day-first date and the decimal comma, which shows that the routine overrides
    // an earlier ALTER SESSION.
    a->execute("BEGIN TALVO.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(query(*a, sql), "15/03/2024|1,5");
}

// The list windows ask without a window ("SELECT NVL(talvo.pkg_talvo.get_NO_INSERT,0)
// ... from DUAL"); a caller may name its window, whose row then wins over the user's
// general row.
TEST_P(SessionStateFixture, RightsComePerUserAndPerWindow)
{
    struct Case {
        const char* user;
        const char* window;  // nullptr: the general question
        const char* rights;  // NO_INSERT|NO_UPDATE|NO_DELETE, NVL'ed to 0
    };
    const Case cases[] = {
        {"MARIA", nullptr, "0|1|0"},
        {"MARIA", "F_Banco", "1|1|1"},
        {"MARIA", "F_Nota_Faturada", "0|1|0"},  // no row of its own: the general row
        {"ANA", nullptr, "0|0|0"},               // no general row: every right
        {"ANA", "F_Banco", "0|0|1"},
        {"JOAO", "F_Banco", "0|0|0"},
    };
    for (const Case& c : cases) {
        auto s = as(c.user);
        // Without a window the argument text is empty and the function is called without
        // parentheses; with one it becomes ('F_Banco').
        const std::string arg = c.window ? std::string("('") + c.window + "')" : std::string();
        EXPECT_EQ(query(*s, "SELECT NVL(talvo.pkg_talvo.get_NO_INSERT" + arg + ",0) NO_INSERT, NVL(talvo.pkg_talvo."
                            "get_NO_UPDATE" + arg + ",0) NO_UPDATE, NVL(talvo.pkg_talvo.get_NO_DELETE" + arg
                            + ",0) NO_DELETE from DUAL"),
                  c.rights)
            << c.user << " " << (c.window ? c.window : "*");
    }
    auto ana = as("ANA");
    // Without NVL the answer is NULL, not 0, when no row applies, so a caller that compares it
    // with 0 has to wrap it as the list windows do.
    EXPECT_EQ(query(*ana, "select talvo.pkg_talvo.get_no_delete from dual"), "NULL");
}

INSTANTIATE_TEST_SUITE_P(Targets, SessionStateFixture, oracle::test::allTargets(), oracle::test::TargetNames());

} // namespace
} // namespace talvo::plsql::test
