// A long list read on demand from the shared server: its first screen comes from a cursor
// the server plans for its first rows, the rest from one it plans for all of them, over
// the same snapshot. Whatever order each plan gives, the list holds every row once, as
// reading it whole does, and keeps the statement's order.

#include "platform/oracle/Dialect.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/Sql.h"
#include "tests/support/PgTestServer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// The rest of a list reads a row's subquery over one table, matched to the row by equal
// columns, as one grouped set joined to the level; a subquery of any other form stays.
TEST(ListSubquerySets, ARowsSubqueryOverOneTableIsJoinedOnceAsAGroupedSet)
{
    namespace sql = talvo::oracle::sql;
    sql::Catalog cat;
    cat.user = "TALVO";
    cat.dialect = &sql::postgresAllRowsDialect();
    cat.tableExists = [](const std::string& t) { return t.rfind("TALVO_FIN.", 0) == 0; };
    cat.columnType = [](const std::string& table, const std::string& column, std::string& decl) {
        if (table.rfind("\"TALVO_FIN.", 0) != 0)
            return false;
        decl = column == "DATA" || column == "EMISSAO" ? "DATE" : column == "TIPO" ? "VARCHAR2(1)" : "NUMBER(10)";
        return true;
    };
    const struct {
        const char* sql;
        int sets;  // grouped sets the statement joins
    } cases[] = {
        {"SELECT T.K, (SELECT COUNT(*) FROM TALVO_FIN.B B WHERE B.K = T.K) N, "
         "(SELECT COUNT(*) FROM TALVO_FIN.B B WHERE B.K = T.K) + 1 N1, "
         "(SELECT VI.VALOR FROM TALVO_FIN.VI VI WHERE VI.CODIGO = T.INDICE AND VI.DATA = :HOJE) TAXA, "
         "(SELECT MAX(A.DATA) FROM TALVO_FIN.A A WHERE T.K = A.K AND A.TIPO = 'A') ULTIMA FROM TALVO_FIN.T T",
         3},
        {"SELECT (SELECT VI.VALOR FROM TALVO_FIN.VI VI WHERE VI.CODIGO = T.INDICE AND VI.DATA = TRUNC(T.EMISSAO)) "
         "FROM TALVO_FIN.T T",
         1},
        // the table's rows not matched by equal columns, another level's row, several tables,
        // a value that is no plain column or aggregate, a condition with OR or a subquery
        {"SELECT (SELECT COUNT(*) FROM TALVO_FIN.B B WHERE B.K > T.K) FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT COUNT(*) FROM TALVO_FIN.B B) FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT (SELECT COUNT(*) FROM TALVO_FIN.B B WHERE B.K = T.K) FROM DUAL) FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT COUNT(*) FROM TALVO_FIN.B B, TALVO_FIN.A A WHERE B.K = T.K AND A.K = B.K) FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT B.K + 1 FROM TALVO_FIN.B B WHERE B.K = T.K) FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT DECODE(COUNT(DISTINCT A.TIPO), 0, NULL, 1, MAX(A.TIPO), 'V') FROM TALVO_FIN.A A "
         "WHERE A.K = T.K) FROM TALVO_FIN.T T",
         1},
        {"SELECT (SELECT A.TIPO || COUNT(*) FROM TALVO_FIN.A A WHERE A.K = T.K) FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT MAX(A.DATA) OVER () FROM TALVO_FIN.A A WHERE A.K = T.K) FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT COUNT(*) FROM TALVO_FIN.A A WHERE A.K = T.K OR A.TIPO = 'V') FROM TALVO_FIN.T T", 0},
        {"SELECT (SELECT MAX(A.DATA) FROM TALVO_FIN.A A WHERE A.K = T.K AND A.DATA = "
         "(SELECT MAX(A2.DATA) FROM TALVO_FIN.A A2 WHERE A2.K = T.K)) FROM TALVO_FIN.T T",
         0},
        {"SELECT (SELECT COUNT(*) FROM TALVO_FIN.B B WHERE B.K = K) FROM TALVO_FIN.T T", 0},
        // where a join would change the level's rows
        {"SELECT DISTINCT (SELECT COUNT(*) FROM TALVO_FIN.B B WHERE B.K = T.K) FROM TALVO_FIN.T T", 0},
        {"SELECT T.INDICE, MAX((SELECT COUNT(*) FROM TALVO_FIN.B B WHERE B.K = T.K)) FROM TALVO_FIN.T T GROUP BY T.INDICE",
         0},
    };
    auto joined = [](const std::string& text) {
        int n = 0;
        for (std::size_t at = text.find(" LEFT JOIN (SELECT "); at != std::string::npos;
             at = text.find(" LEFT JOIN (SELECT ", at + 1))
            ++n;
        return n;
    };
    for (const auto& c : cases) {
        std::string text;
        try {
            text = sql::translate(c.sql, cat).sql.at(0);
        } catch (const talvo::oracle::OracleError& e) {
            ADD_FAILURE() << c.sql << ": " << e.what();
            continue;
        }
        EXPECT_EQ(joined(text), c.sets) << c.sql << "\n" << text;
        // the first screen's plan keeps them subqueries
        sql::Catalog screen = cat;
        screen.dialect = &sql::postgresDialect();
        EXPECT_EQ(joined(sql::translate(c.sql, screen).sql.at(0)), 0) << c.sql;
    }
    // a call the same for every row is worked once, one of the row's on each
    const std::string hoisted =
        sql::translate("SELECT TO_CHAR(:HOJE, 'DD/MM/YYYY') A, TO_CHAR(T.EMISSAO, 'DD/MM/YYYY') B FROM TALVO_FIN.T T", cat)
            .sql.at(0);
    EXPECT_NE(hoisted.find("(SELECT talvo_rt.to_char("), std::string::npos) << hoisted;
    EXPECT_EQ(hoisted.find("(SELECT talvo_rt.to_char(\"T\""), std::string::npos) << hoisted;
}

// The sets give each row what its subqueries give: the rows of the title, of the day and of
// the kind, none of another title, day, index or kind; a title without rows the value
// over none (a count of 0, a word of its own), and a day with two rates fails as the
// subquery does.
TEST_F(ListCursor, RowsSubqueriesReadAsSetsGiveWhatTheyGiveRowByRow)
{
    db->executeScript(R"(
        CREATE TABLE talvo_fin.vi (codigo NUMBER(5), data DATE, valor NUMBER(15,6));
        CREATE TABLE talvo_fin.aprov (k NUMBER(10), tipo VARCHAR2(1), data DATE);
        INSERT INTO talvo_fin.vi VALUES (1, DATE '2024-03-01', 5.25);
        INSERT INTO talvo_fin.vi VALUES (1, DATE '2024-03-02', 5.5);
        INSERT INTO talvo_fin.vi VALUES (2, DATE '2024-03-01', 6.75);
        INSERT INTO talvo_fin.vi VALUES (2, DATE '2024-02-28', 6.5);
        INSERT INTO talvo_fin.vi VALUES (3, DATE '2024-02-01', 7);
    )");
    auto insert = db->prepare("INSERT INTO TALVO_FIN.APROV VALUES (?1, ?2, ?3)");
    for (int k = 1; k <= kRows; k += 3) {
        insert->reset();
        insert->bind(1, k);
        insert->bind(2, k % 2 ? QStringLiteral("A") : QStringLiteral("V"));
        insert->bind(3, QDateTime(QDate(2024, 1, 1 + k % 28), QTime(0, 0)));
        insert->step();
        if (k % 5 == 0) {
            insert->reset();
            insert->bind(1, k);
            insert->bind(2, QStringLiteral("A"));
            insert->bind(3, QDateTime(QDate(2024, 2, 1 + k % 28), QTime(0, 0)));
            insert->step();
        }
    }
    db->execute("COMMIT");
    // the index a title's group gives (0: none), its issue day from its key
    const std::string sql =
        "SELECT L.K, (SELECT COUNT(*) FROM TALVO_FIN.APROV A WHERE A.K = L.K) N, "
        "(SELECT COUNT(*) FROM TALVO_FIN.APROV A WHERE A.K = L.K AND A.TIPO = 'A') NA, "
        "(SELECT MAX(A.DATA) FROM TALVO_FIN.APROV A WHERE A.TIPO = 'A' AND L.K = A.K) ULTIMA, "
        "(SELECT DECODE(COUNT(DISTINCT A.TIPO), 0, 'NENHUM', 1, MAX(A.TIPO), 'VARIOS') FROM TALVO_FIN.APROV A "
        "WHERE A.K = L.K) TIPOS, "
        "(SELECT VI.VALOR FROM TALVO_FIN.VI VI WHERE VI.CODIGO = MOD(L.GRUPO, 4) AND VI.DATA = ?1) HOJE, "
        "(SELECT VI.VALOR FROM TALVO_FIN.VI VI WHERE VI.CODIGO = MOD(L.GRUPO, 4) "
        "AND VI.DATA = TRUNC(DATE '2024-02-27' + MOD(L.K, 4) + 0.5)) EMISSAO "
        "FROM TALVO_FIN.LISTA L ORDER BY L.K";
    auto read = [&](int fetch) {
        auto st = db->prepare(sql);
        st->setFetchSize(fetch);
        st->bind(1, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        QStringList out;
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i)
                cols << st->value(i).toString();
            out << cols.join(u'|');
        }
        return out;
    };
    const QStringList onDemand = read(100);
    ASSERT_EQ(onDemand.size(), kRows);
    const double hoje[] = {0, 5.25, 6.75, 0};
    for (int k = 1; k <= kRows; ++k) {
        const int grupo = k * 7 % 13, indice = grupo % 4;
        const bool aprovada = (k - 1) % 3 == 0;
        const bool segunda = aprovada && k % 5 == 0;
        const int n = aprovada ? 1 + segunda : 0;
        const int na = aprovada ? (k % 2 ? 1 : 0) + segunda : 0;
        QString ultima;
        if (segunda)
            ultima = QDateTime(QDate(2024, 2, 1 + k % 28), QTime(0, 0)).toString(Qt::ISODateWithMs);
        else if (aprovada && k % 2)
            ultima = QDateTime(QDate(2024, 1, 1 + k % 28), QTime(0, 0)).toString(Qt::ISODateWithMs);
        // issue days 27/2, 28/2, 29/2, 1/3
        const int dia = k % 4;
        QString emissao;
        if (indice == 1 && dia == 3)
            emissao = QStringLiteral("5.25");
        else if (indice == 2 && dia == 1)
            emissao = QStringLiteral("6.5");
        else if (indice == 2 && dia == 3)
            emissao = QStringLiteral("6.75");
        const QString tipos = !aprovada ? QStringLiteral("NENHUM")
            : k % 2                      ? QStringLiteral("A")
            : segunda                    ? QStringLiteral("VARIOS")
                                         : QStringLiteral("V");
        const QString expected = QStringList{QString::number(k), QString::number(n), QString::number(na), ultima, tipos,
                                             hoje[indice] ? QString::number(hoje[indice]) : QString(), emissao}
                                     .join(u'|');
        ASSERT_EQ(onDemand[k - 1].toStdString(), expected.toStdString()) << "row " << k;
    }
    EXPECT_EQ(read(0), onDemand);
    // a second rate of a day some late row reads
    db->execute("INSERT INTO TALVO_FIN.VI VALUES (2, DATE '2024-03-01', 6.8)");
    db->execute("COMMIT");
    for (int fetch : {0, 100}) {
        try {
            read(fetch);
            ADD_FAILURE() << "two rates of a day read by " << fetch;
        } catch (const talvo::oracle::OracleError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, 10), "ORA-01427:") << e.what();
        }
    }
}

} // namespace
