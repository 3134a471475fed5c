// A long list read on demand from the shared server: its first screen comes from a cursor
// the server plans for its first rows, the rest from one it plans for all of them, over
// the same snapshot. Whatever order each plan gives, the list holds every row once, as
// reading it whole does, and keeps the statement's order.

#include "platform/oracle/Engine.h"
#include "tests/support/PgTestServer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using talvo::oracle::Connection;

constexpr int kRows = 3000;

class ListCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!talvo::test::pgTestAvailable()) {
            if (talvo::test::pgTestRequired())
                FAIL() << "PostgreSQL test server: " << talvo::test::pgTestUnavailableReason();
            GTEST_SKIP() << "PostgreSQL test server: " << talvo::test::pgTestUnavailableReason();
        }
        talvo::oracle::Options o;
        o.target = talvo::oracle::Target::Postgres;
        o.connection = talvo::test::pgTestDatabase();
        o.user = QStringLiteral("TALVO");
        db = Connection::open(o);
        // many rows of each group, the groups indexed: the first rows' plan walks the
        // index, the plan for all rows sorts, and the two need not agree within a group
        db->executeScript(R"(
            CREATE TABLE talvo_fin.lista (k NUMBER(10) PRIMARY KEY, grupo NUMBER(5), nome VARCHAR2(20));
            CREATE INDEX talvo_fin.lista_grupo ON talvo_fin.lista (grupo);
        )");
        auto insert = db->prepare("INSERT INTO TALVO_FIN.LISTA VALUES (?1, ?2, ?3)");
        for (int k = 1; k <= kRows; ++k) {
            insert->reset();
            insert->bind(1, k);
            insert->bind(2, k * 7 % 13);
            insert->bind(3, QStringLiteral("N%1").arg(k % 5));
            insert->step();
        }
        db->execute("COMMIT");
    }

    // The statement's rows as text, read `fetch` at a time (0: whole).
    QStringList rows(const std::string& sql, int fetch)
    {
        auto st = db->prepare(sql);
        st->setFetchSize(fetch);
        QStringList out;
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i)
                cols << st->value(i).toString();
            out << cols.join(u'|');
        }
        return out;
    }

    std::unique_ptr<Connection> db;
};

std::map<std::string, int> counted(const QStringList& rows)
{
    std::map<std::string, int> out;
    for (const QString& r : rows)
        ++out[r.toStdString()];
    return out;
}

TEST_F(ListCursor, TheFirstScreenAndTheRestHoldEveryRowOnce)
{
    struct Case {
        const char* sql;
        bool ordered;  // by the list's first column
    };
    const Case cases[] = {
        // ties within a group: each row once, the groups in order
        {"SELECT GRUPO, K, NOME FROM TALVO_FIN.LISTA ORDER BY GRUPO", true},
        // no order, and rows alike: each of them as often as the whole read gives it
        {"SELECT MOD(K, 3), NOME FROM TALVO_FIN.LISTA", false},
        {"SELECT L.NOME, COUNT(*) OVER (PARTITION BY L.GRUPO) FROM TALVO_FIN.LISTA L WHERE L.K > 10", false},
        // a left join to grouped rows: each row's group read alone for the first screen,
        // every group at once for the rest
        {"SELECT L.GRUPO, L.NOME, G.N FROM TALVO_FIN.LISTA L LEFT JOIN (SELECT X.GRUPO, COUNT(*) N "
         "FROM TALVO_FIN.LISTA X WHERE X.K <= 2000 GROUP BY X.GRUPO) G ON G.GRUPO = L.GRUPO ORDER BY L.GRUPO",
         true},
    };
    for (const Case& c : cases) {
        const QStringList whole = rows(c.sql, 0);
        ASSERT_GT(whole.size(), 1000) << c.sql;
        for (int fetch : {100, 7}) {
            const QStringList onDemand = rows(c.sql, fetch);
            EXPECT_EQ(onDemand.size(), whole.size()) << c.sql << " by " << fetch;
            EXPECT_EQ(counted(onDemand), counted(whole)) << c.sql << " by " << fetch;
            if (c.ordered)
                for (int i = 1; i < onDemand.size(); ++i)
                    ASSERT_LE(onDemand[i - 1].section(u'|', 0, 0).toInt(), onDemand[i].section(u'|', 0, 0).toInt())
                        << c.sql << " by " << fetch << " at row " << i;
        }
    }
    // the session goes on with the rows it writes
    db->execute("UPDATE TALVO_FIN.LISTA SET NOME = 'OUTRO' WHERE K = 1");
    EXPECT_EQ(rows("SELECT NOME FROM TALVO_FIN.LISTA WHERE K = 1", 100), QStringList{"OUTRO"});
}

} // namespace
