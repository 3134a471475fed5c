// Sessions: errors, several connections, locks, routines, schema files.

#include "tests/platform/oracle/OracleFixture.h"

#include "platform/oracle/Registry.h"
#include "platform/oracle/Setup.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <QElapsedTimer>

#include <libpq-fe.h>

#include <unistd.h>

namespace talvo::oracle::test {
namespace {

// Runs Oracle SQL through live sessions and compares rows, error texts, transaction state and
// waiting times with what Oracle would give. A test on OracleFixture runs once for each target of
// allTargets(), with db as the main session and second() as a rival on the same data; onPostgres()
// picks the expectation where the targets differ. Results are compared as text, columns split by |
// and rows by ;, so 11;12 is two rows of one column. Routines go into the one Registry, while what
// they remember, such as the company, sits in the calling session. The two plain tests at the end
// choose their own connections, and the last needs no database at all.
INSTANTIATE_TEST_SUITE_P(Targets, OracleFixture, allTargets(), TargetNames());

// A statement that must fail and the start of the message it must fail with. The text may stop
// early: for the faulty block only the number ORA-06550 is compared.
struct ErrorCase {
    const char* sql;
    const char* text;
};

TEST_P(OracleFixture, ErrorsComeInOracleFormAndKeepTheStatement)
{
    // An error thrown inside a registered routine has to reach the caller of the SQL as an ORA
    // error with its own number and text, here ORA-20001.
    Registry::instance().addFunction("TALVO.TESTE_ERRO", [](CallContext&, const QVariantList&) -> QVariant {
        throw makeError(20001, "Empresa sem permissao");
    });
    // The values are picked to go just over a limit or to fail only on real data: rpad makes 41
    // characters for a column of 40, and preco - preco is zero only once a row is read, so the
    // division cannot be refused from the text alone.
    const ErrorCase cases[] = {
        {"insert into talvo_mat.produto (codigo) values (1)", "ORA-00001: unique constraint (TALVO_MAT.PK_PRODUTO) violated"},
        {"insert into talvo_mat.produto (descricao) values ('x')",
         "ORA-01400: cannot insert NULL into (\"TALVO_MAT\".\"PRODUTO\".\"CODIGO\")"},
        {"update talvo_mat.produto set codigo = null", "ORA-01407: cannot update (\"TALVO_MAT\".\"PRODUTO\".\"CODIGO\") to NULL"},
        {"select * from talvo_mat.nada", "ORA-00942: table or view does not exist"},
        {"select nada from talvo_mat.produto", "ORA-00904: \"NADA\": invalid identifier"},
        {"select talvo.teste_erro() from dual", "ORA-20001: Empresa sem permissao"},
        {"select talvo.nao_existe(1) from dual", "ORA-00904: \"TALVO.NAO_EXISTE\": invalid identifier"},
        {"update talvo_mat.produto set descricao = rpad('x', 41, 'x') where codigo = 1",
         "ORA-12899: value too large for column \"TALVO_MAT\".\"PRODUTO\".\"DESCRICAO\" (actual: 41, maximum: 40)"},
        {"update talvo_mat.produto set preco = 1e15 where codigo = 1",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"select to_number('abc') from dual", "ORA-01722: invalid number"},
        {"select to_date('31/02/2024', 'DD/MM/YYYY') from dual", "ORA-01839: date not valid for month specified"},
        {"select to_date('01/13/2024', 'DD/MM/YYYY') from dual", "ORA-01843: not a valid month"},
        {"select 'abc from dual", "ORA-01756: quoted string not properly terminated"},
        {"select id from talvo_fin.titulo a, talvo_fin.titulo b", "ORA-00918: column ambiguously defined"},
        {"CREATE TABLE talvo_mat.produto (x NUMBER)", "ORA-00955: name is already used by an existing object"},
        {"BEGIN nada; x := 1; END;", "ORA-06550"},
        {"select codigo / (preco - preco) from talvo_mat.produto where codigo = 1", "ORA-01476: divisor is equal to zero"},
        {"select data_cadastro / 2 from talvo_mat.produto", "ORA-00932: inconsistent datatypes"},
        // a double-quoted name is a name, never a text
        {"select codigo from talvo_mat.produto where descricao = \"Carne\"", "ORA-00904: \"Carne\": invalid identifier"},
        {"select \"NADA\" from dual", "ORA-00904: \"NADA\": invalid identifier"},
        {"insert into talvo_mat.produto (codigo, descricao) values (9, \"Sebo\")", "ORA-00904"},
        // DUAL keeps its one row
        {"delete from dual", "ORA-01031: insufficient privileges"},
        {"insert into dual values ('Y')", "ORA-01031: insufficient privileges"},
        {"update dual set dummy = 'Y'", "ORA-01031: insufficient privileges"},
    };
    for (const ErrorCase& c : cases) {
        try {
            db->execute(c.sql);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const OracleError& e) {
            // The message is cut to the length of the expected text, so extra detail after it is
            // accepted. A message shorter than expected still differs and fails.
            EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(c.text)), c.text) << c.sql;
            // The error carries the statement as the caller wrote it, not a translated form of it.
            EXPECT_EQ(e.statement(), c.sql);
        }
        // the session goes on
        EXPECT_EQ(query(*db, "select count(*) from talvo_mat.produto"), "3") << c.sql;
    }
    // No case opened a transaction, so a failed statement must not leave one behind either.
    EXPECT_FALSE(db->inTransaction());
}

// The list windows re-read a row with this statement: it counts one row, changes
// nothing and is never held up by another session's write.
TEST_P(OracleFixture, UpdateOfDualCountsOneRowAndChangesNothing)
{
    // The rival holds an uncommitted write during the updates of DUAL. If those took a write lock,
    // on the embedded file they would wait for the rival and fail instead of returning a count.
    auto other = second();
    other->startTransaction();
    other->execute("update talvo_mat.produto set preco = 11 where codigo = 1");
    EXPECT_EQ(db->execute("UPDATE DUAL SET DUMMY = DUMMY"), 1);
    // The condition is still honoured: one that is false for the row gives a count of 0, not a
    // fixed 1.
    EXPECT_EQ(db->execute("update talvo.dual set dummy = dummy where 1 = 0"), 0);
    // The same holds inside an explicit transaction, which here commits while the rival's write is
    // still open.
    db->startTransaction();
    EXPECT_EQ(db->execute("UPDATE DUAL SET DUMMY = DUMMY"), 1);
    db->commit();
    other->rollback();
    EXPECT_EQ(query(*db, "select dummy, count(*) from dual group by dummy"), "X|1");
}

TEST_P(OracleFixture, AFailedStatementInATransactionKeepsTheEarlierWork)
{
    db->startTransaction();
    db->execute("update talvo_mat.produto set descricao = 'Carne bovina' where codigo = 1");
    // Product 2 already exists, so this breaks the primary key. PostgreSQL by itself refuses
    // further work in a transaction after an error, so the failed statement has to be undone alone
    // for the commit below to keep the first update.
    EXPECT_THROW(db->execute("insert into talvo_mat.produto (codigo) values (2)"), OracleError);
    EXPECT_TRUE(db->inTransaction());
    db->commit();
    EXPECT_EQ(query(*db, "select descricao from talvo_mat.produto where codigo = 1"), "Carne bovina");
}

// Two sessions writing different rows. The embedded file lets one writer at a time: a
// second writer waits the busy time-out and then gets ORA-00054; it never hangs. The
// shared server locks rows: the second writer saves at once. On both, readers are never
// blocked and see what was committed.
TEST_P(OracleFixture, SecondWriterOfAnotherRowWaitsOnlyOnTheEmbeddedFile)
{
    auto other = second();
    db->startTransaction();
    db->execute("update talvo_mat.produto set preco = 11 where codigo = 1");
    // The reader gets the last committed price, 10.1, neither waiting for the writer nor seeing
    // its 11.
    EXPECT_EQ(query(*other, "select preco from talvo_mat.produto where codigo = 1"), "10.1");
    if (onPostgres()) {
        // The rival has no transaction open, so this write is committed by itself while db still
        // holds its lock on row 1.
        EXPECT_EQ(other->execute("update talvo_mat.produto set preco = 12 where codigo = 2"), 1);
    } else {
        try {
            other->execute("update talvo_mat.produto set preco = 12 where codigo = 2");
            FAIL() << "two writers at once";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 54);
            EXPECT_STREQ(e.what(), "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
        }
    }
    // The rival's own attempt to write, granted or refused, must not change what it reads of row
    // 1.
    EXPECT_EQ(query(*other, "select preco from talvo_mat.produto where codigo = 1"), "10.1");
    db->commit();
    // With the holder's commit the way is free on both targets. On the shared server this writes
    // 12 a second time, so the final check is the same for both.
    other->execute("update talvo_mat.produto set preco = 12 where codigo = 2");
    EXPECT_EQ(query(*db, "select preco from talvo_mat.produto where codigo in (1, 2) order by codigo"), "11;12");
}

TEST_P(OracleFixture, LockTableIsHeldUntilCommitOrRollback)
{
    auto other = second();
    // The lock lasts as long as a transaction, so the statement opens one when the session has
    // none.
    db->execute("LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE");
    EXPECT_TRUE(db->inTransaction());
    EXPECT_THROW(other->execute("LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE"), OracleError);
    // The table lock also stops plain writes of sessions that never asked for a lock.
    EXPECT_THROW(other->execute("delete from talvo_mat.produto where codigo = 3"), OracleError);
    db->execute("update talvo_mat.produto set preco = 1 where codigo = 3");
    // COMMIT sent as SQL text must end the transaction and free the lock just as commit() does.
    db->execute("COMMIT");
    EXPECT_FALSE(db->inTransaction());
    // NOWAIT makes this a test of the release: a lock still held by db would be refused at once.
    // From here the sessions have changed places, and db is the one refused.
    other->execute("LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE NOWAIT");
    EXPECT_THROW(db->execute("update talvo_mat.produto set preco = 2 where codigo = 3"), OracleError);
    other->rollback();
    db->execute("update talvo_mat.produto set preco = 2 where codigo = 3");
    EXPECT_EQ(query(*other, "select preco from talvo_mat.produto where codigo = 3"), "2");
    EXPECT_THROW(db->execute("LOCK TABLE talvo_mat.nada IN EXCLUSIVE MODE"), OracleError);
    db->rollback();
}

// Plain LOCK TABLE waits for the session holding the table and then sees what that
// session committed, even when it had read before the wait.
TEST_P(OracleFixture, PlainLockTableWaitsForTheHolder)
{
    // Kept in a variable because the wait handler is expected to receive this very text.
    const std::string lock = "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE";
    auto other = second(5000);
    db->execute(lock);
    db->execute("update talvo_mat.produto set preco = 50 where codigo = 1");
    // The read inside an open transaction fixes what the session sees at 10.1. Once the lock is
    // granted that old view must be gone, or the later read would still give 10.1 instead of 50.
    other->startTransaction();
    EXPECT_EQ(query(*other, "select preco from talvo_mat.produto where codigo = 1"), "10.1");
    int calls = 0;
    // The handler is called from within the waiting execute, on the same thread. Nothing else runs
    // in the meantime, so the holder can commit only from here; returning true means keep waiting.
    setLockWaitHandler([&](const std::string& statement, int waitedMs) {
        EXPECT_EQ(statement, lock);
        EXPECT_GE(waitedMs, 0);
        if (++calls == 3)
            db->commit();  // the holder's print job ends
        return true;
    });
    other->execute(lock);
    // The handler refers to local variables of this test and is set for later waits too, so it is
    // taken away before they go out of scope.
    setLockWaitHandler({});
    // The lock is granted after the third call, the one that commits, without asking a fourth
    // time.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(other->inTransaction());
    EXPECT_EQ(query(*other, "select preco from talvo_mat.produto where codigo = 1"), "50");
    other->execute("update talvo_mat.produto set preco = 60 where codigo = 1");
    // The lock has passed to the other session, so the former holder is now the one refused.
    EXPECT_THROW(db->execute("LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE NOWAIT"), OracleError);
    other->commit();
    EXPECT_EQ(query(*db, "select preco from talvo_mat.produto where codigo = 1"), "60");
}

// A lock refused (NOWAIT), timed out or cancelled leaves the session as it was: no
// transaction when it had none, and nothing read before the wait kept.
TEST_P(OracleFixture, ARefusedLockLeavesNoTransactionAndNoOldSnapshot)
{
    // Each case is one way a lock can be refused, tried against a table that db holds locked.
    const struct {
        const char* what;
        const char* sql;
        bool openBefore;  // the session had a transaction that had read the table
        // When set, the wait handler returns false, which ends the wait with error 1013 instead of
        // 54.
        bool cancel;
        int code;
        // The upper limit of 150 ms separates a refusal at once from one that waited; a time-out
        // must take at least 300 ms.
        int minMs, maxMs;  // how long the refusal took
        // The handler is asked only when there is a wait: NOWAIT and WAIT 0 are refused without
        // calling it.
        bool handlerCalled;
    } cases[] = {
        {"NOWAIT", "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE NOWAIT", false, false, 54, 0, 150, false},
        {"NOWAIT after a read", "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE NOWAIT", true, false, 54, 0, 150, false},
        {"time-out of the settings", "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE", false, false, 54, 300, 3000, true},
        {"time-out after a read", "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE", true, false, 54, 300, 3000, true},
        {"WAIT n", "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE WAIT 0", false, false, 54, 0, 150, false},
        {"cancelled by the user", "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE", false, true, 1013, 0, 1000, true},
    };
    // Raised before each write, so the rounds store 21, 22 and so on up to 26. A price left from
    // an earlier round or view can then not pass for the new one.
    int price = 20;
    for (const auto& c : cases) {
        auto other = second();
        db->execute("LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE");
        // The read gives the open transaction a view of the table from before the wait, which the
        // refusal has to drop.
        if (c.openBefore) {
            other->startTransaction();
            EXPECT_EQ(query(*other, "select count(*) from talvo_mat.produto"), "3") << c.what;
        }
        bool called = false;
        setLockWaitHandler([&](const std::string&, int) {
            called = true;
            return !c.cancel;
        });
        QElapsedTimer timer;
        timer.start();
        try {
            other->execute(c.sql);
            ADD_FAILURE() << c.what << ": the lock was granted";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), c.code) << c.what << ": " << e.what();
            EXPECT_EQ(e.statement(), c.sql) << c.what;
        }
        // Measured before any check runs, so that only the lock statement itself is timed.
        const qint64 took = timer.elapsed();
        setLockWaitHandler({});
        EXPECT_GE(took, c.minMs) << c.what;
        EXPECT_LE(took, c.maxMs) << c.what;
        EXPECT_EQ(called, c.handlerCalled) << c.what;
        // A refusal neither opens a transaction nor ends one: the session is in one exactly when
        // it was before.
        EXPECT_EQ(other->inTransaction(), c.openBefore) << c.what;
        // a write behind the held lock is still refused after the busy time, never left waiting
        if (!c.openBefore) {
            EXPECT_THROW(other->execute("delete from talvo_mat.produto where codigo = 3"), OracleError) << c.what;
            EXPECT_FALSE(other->inTransaction()) << c.what;
        }
        // the holder commits: the refused session reads it, and its next lock is granted at once
        ++price;
        db->execute("update talvo_mat.produto set preco = " + std::to_string(price) + " where codigo = 1");
        db->commit();
        // In the cases with a transaction open, that transaction is still going on here, yet it
        // must read the price committed after its first read.
        EXPECT_EQ(query(*other, "select preco from talvo_mat.produto where codigo = 1"), std::to_string(price))
            << c.what;
        other->execute("LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE NOWAIT");
        EXPECT_TRUE(other->inTransaction()) << c.what;
        // Frees the table, or db could not take its lock at the start of the next round.
        other->rollback();
    }
}

// The same text prepared again takes what its first preparation worked out: two at
// once run apart, one taken again starts without the binds of its last use, and after
// DDL the text means the table as it is now.
TEST_P(OracleFixture, StatementsPreparedAgainRunApartAndFollowTheSchema)
{
    // One text for all the preparations below, so that what was worked out for the first can be
    // taken again by the others.
    const std::string sql = "SELECT * FROM talvo_fin.titulo WHERE codigo_produto = ?1 ORDER BY id";
    {
        auto a = db->prepare(sql);
        auto b = db->prepare(sql);
        a->bind(1, 1);
        b->bind(1, 2);
        // The steps alternate on purpose: were position or binds shared, one statement would skip
        // or repeat rows of the other. Product 1 has titles 1 and 2, product 2 has 3 and 4.
        ASSERT_TRUE(a->step());
        ASSERT_TRUE(b->step());
        EXPECT_EQ(show(a->value(0)) + " " + show(b->value(0)), "1 3");
        ASSERT_TRUE(a->step());
        ASSERT_TRUE(b->step());
        EXPECT_EQ(show(a->value(0)) + " " + show(b->value(0)), "2 4");
    }
    {
        // The statements bound to 1 and 2 ended with their block. A place left unbound counts as
        // NULL, and a comparison with NULL matches no row, so rows here would betray an old bind.
        auto unbound = db->prepare(sql);
        EXPECT_EQ(rowsOf(*unbound), "");
        auto again = db->prepare(sql);
        again->bind(1, 2);
        EXPECT_EQ(rowsOf(*again), "3|2|0.1|2024-04-10 00:00:00;4|2|0.2|NULL");
    }
    // The earlier statements are gone by now. The new table has three columns where the old had
    // four, so a star kept as first expanded would give the wrong count.
    db->executeScript(R"(
        DROP TABLE talvo_fin.titulo;
        CREATE TABLE talvo_fin.titulo (id NUMBER(10), codigo_produto NUMBER(10), obs VARCHAR2(10));
        INSERT INTO talvo_fin.titulo VALUES (7, 2, 'novo');
    )");
    auto after = db->prepare(sql);
    after->bind(1, 2);
    EXPECT_EQ(after->columnCount(), 3);
    EXPECT_EQ(after->column(2).name, "OBS");
    EXPECT_EQ(rowsOf(*after), "7|2|novo");
}

// A bound value meets its place as Oracle converts it: text through the session's decimal
// character and date format, numbers and dates as themselves wherever they go.
TEST_P(OracleFixture, BoundValuesAreConvertedAsOracleConvertsThem)
{
    const QDateTime when(QDate(2024, 6, 20), QTime(8, 30, 0));
    // A case writes, reads or does both. With both, the value goes into the write and the read
    // shows what was stored; with the read alone, the value is bound there.
    const struct {
        const char* what;
        const char* write;  // run with the value bound as ?1; empty: none
        QVariant value;
        const char* read;   // run after it (the value bound as ?1 when it has one); empty: the write fails
        // The expected rows, or the nine characters of the error number when read is empty.
        const char* rows;
    } cases[] = {
        {"text into a number column", "update talvo_mat.produto set preco = ?1 where codigo = 3", QString("1234,56"),
         "select preco from talvo_mat.produto where codigo = 3", "1234.56"},
        {"text into a date column", "update talvo_mat.produto set data_cadastro = ?1 where codigo = 3",
         QString("20/06/2024"), "select data_cadastro from talvo_mat.produto where codigo = 3", "2024-06-20 00:00:00"},
        {"text that is no number", "update talvo_mat.produto set preco = ?1 where codigo = 3", QString("12,5,3"),
         "", "ORA-01722"},
        {"a number against an expression", "", 0.1,
         "select codigo from talvo_mat.produto where preco - ?1 = 10 order by 1", "1"},
        {"a date in arithmetic", "", when, "select ?1 + 1, to_char(?1, 'DD/MM/YYYY HH24:MI') from dual",
         "2024-06-21 08:30:00|20/06/2024 08:30"},
        {"a number compared with a text column", "", 1, "select codigo from talvo_mat.produto where descricao = ?1", ""},
    };
    for (const auto& c : cases) {
        try {
            if (*c.write) {
                auto w = db->prepare(c.write);
                w->bind(1, c.value);
                w->step();
            }
            if (*c.read) {
                auto r = db->prepare(c.read);
                // A read that follows a write has no place to bind. One that names ?1 twice, as
                // the date case does, still takes a single bind.
                if (r->parameterCount() > 0)
                    r->bind(1, c.value);
                EXPECT_EQ(rowsOf(*r), c.rows) << c.what;
            } else {
                ADD_FAILURE() << c.what << ": no error";
            }
        } catch (const OracleError& e) {
            // Nine characters are just the number, as in ORA-01722. A read that fails unexpectedly
            // lands here too and is reported, as its error does not match the expected rows.
            EXPECT_EQ(std::string(e.what()).substr(0, 9), c.rows) << c.what << ": " << e.what();
            EXPECT_EQ(e.statement(), c.write) << c.what;
        }
    }
}

TEST_P(OracleFixture, RegisteredRoutinesAreCallableFromSql)
{
    Registry& r = Registry::instance();
    // The company is taken from the context of the call and not from a captured variable; this is
    // what keeps sessions apart although they share the routine.
    r.addFunction("TALVO.PKG_TALVO.GET_EMPRESA",
                  [](CallContext& c, const QVariantList&) { return QVariant(c.session.companyCode); });
    r.addProcedure("TALVO.PKG_TALVO.SET_EMPRESA",
                   [](CallContext& c, QVariantList& a) { c.session.companyCode = a.value(0).toInt(); });
    r.addFunction("talvo.permissao_empresa", [](CallContext& c, const QVariantList& a) {
        return QVariant(a.value(0).toInt() == c.session.companyCode ? 1 : 0);
    });
    // The argument sets the number of rows: 2 gives codes 1 and 2 with prices 1.5 and 3, and 0
    // gives none.
    r.addTableFunction("TALVO_VEN.PPL_TABELA_PRECO",
                       {{"CODIGO", "PRECO"}, 1, [](CallContext&, const QVariantList& a) {
                            QList<QVariantList> rows;
                            for (int i = 1; i <= a.value(0).toInt(); ++i)
                                rows.append(QVariantList{i, i * 1.5});
                            return rows;
                        }});

    EXPECT_EQ(query(*db, "select talvo.pkg_talvo.get_empresa from dual"), "1");
    auto block = db->prepare("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(?1); END;");
    EXPECT_EQ(block->parameterCount(), 1);
    // The value is bound as a real number, as 2.0, and the procedure takes it as the whole number
    // 2.
    block->bind(1, 2.0);
    block->step();
    // The company set by the block stays with the session. The routine is found with or without
    // parentheses, and with or without its schema in front.
    EXPECT_EQ(query(*db, "SELECT TALVO.PKG_TALVO.GET_EMPRESA() FROM DUAL"), "2");
    EXPECT_EQ(query(*db, "select pkg_talvo.get_empresa from dual"), "2");
    // called with a column, a routine runs for each row: the shared server runs it from its
    // server form, which a routine registered only here does not have
    const std::string perRow = "select codigo from talvo_mat.produto where talvo.permissao_empresa(codigo) = 1";
    if (onPostgres()) {
        try {
            query(*db, perRow);
            ADD_FAILURE() << "a routine without a server form ran for each row";
        } catch (const OracleError& e) {
            EXPECT_STREQ(e.what(), "ORA-00904: \"TALVO.PERMISSAO_EMPRESA\": invalid identifier");
        }
    } else {
        // The company is 2 by now, so among the products only code 2 satisfies the routine.
        EXPECT_EQ(query(*db, perRow), "2");
    }
    // With a constant argument the result does not depend on the row, so this form works on both
    // targets even without a server form.
    EXPECT_EQ(query(*db, "select codigo from talvo_mat.produto where talvo.permissao_empresa(2) = 1 and codigo <> 3 "
                         "order by 1"),
              "1;2");
    EXPECT_EQ(query(*db, "select t.codigo, t.preco from table(talvo_ven.ppl_tabela_preco(2)) t order by 1"),
              "1|1.5;2|3");
    // a column whose values are of several kinds reads back each as written
    r.addTableFunction("TALVO_VEN.PPL_MISTA", {{"A", "B"}, 0, [](CallContext&, const QVariantList&) {
                           return QList<QVariantList>{{1, QString("um")}, {QString("dois"), QVariant()}};
                       }});
    EXPECT_EQ(query(*db, "select t.a, t.b from table(talvo_ven.ppl_mista()) t"), "1|um;dois|NULL");
    // its columns are there before the first step, as a dataset asks for them
    auto listed = db->prepare("select t.preco, t.codigo from table(talvo_ven.ppl_tabela_preco(?1)) t");
    listed->bind(1, 1);
    // The columns follow the select list, price first, and not the order in which the routine
    // registered them.
    ASSERT_EQ(listed->columnCount(), 2);
    EXPECT_EQ(listed->column(0).name + " " + listed->column(1).name, "PRECO CODIGO");
    EXPECT_EQ(rowsOf(*listed), "1.5|1");
    // The kind follows the values: 1.5 makes a number column, while the codes are whole.
    EXPECT_EQ(listed->column(0).kind, ColumnKind::Number);
    EXPECT_EQ(listed->column(1).kind, ColumnKind::Integer);
    // its rows joined with a table's, and none at all
    auto priced = db->prepare("select p.descricao, t.preco from talvo_mat.produto p, "
                              "table(talvo_ven.ppl_tabela_preco(?1)) t where t.codigo = p.codigo order by 1");
    // One prepared statement serves both counts, so the second pass also shows that reset and a
    // new bind leave no row of the first. Ordered by description, Couro with code 3 comes before
    // Osso with code 2.
    for (const auto& [count, rows] : {std::pair{3, "Carne|1.5;Couro|4.5;Osso|3"}, {0, ""}}) {
        priced->reset();
        priced->bind(1, count);
        EXPECT_EQ(rowsOf(*priced), rows) << count;
    }
    // Here ?1 is a place the block writes to: nothing is bound, and after the step the result is
    // read back with outValue.
    auto assign = db->prepare("BEGIN ?1 := TALVO.PKG_TALVO.GET_EMPRESA; END;");
    assign->step();
    EXPECT_EQ(assign->outValue(1).toInt(), 2);
    // each session has its own company
    EXPECT_EQ(query(*second(), "select talvo.pkg_talvo.get_empresa from dual"), "1");
}

TEST_P(OracleFixture, RoutinesTakeNamedArgumentsByTheirRegisteredNames)
{
    Registry& r = Registry::instance();
    // The result shows where each argument landed: nulls come out as a dash, and the number of
    // parts is the number of arguments the routine received.
    r.addFunction("TALVO.TESTE_NOMES.JUNTA", [](CallContext&, const QVariantList& a) {
        QStringList parts;
        for (const QVariant& v : a)
            parts << (v.isNull() ? QStringLiteral("-") : v.toString());
        return QVariant(parts.join(','));
    });
    r.setParameterNames("talvo.teste_nomes.junta", {"p_a", "p_b", "p_c"});
    // Places skipped before the last named argument are filled with NULL, so p_c and p_a alone
    // give 1,-,3. Places after the last one given are not filled: P_B alone gives two parts, not
    // three.
    const std::pair<const char*, const char*> cases[] = {
        {"teste_nomes.junta(p_c => 3, p_a => 1)", "1,-,3"},
        {"talvo.teste_nomes.junta(1, p_c => 'x')", "1,-,x"},
        {"talvo.teste_nomes.junta(P_B => 2)", "-,2"},
        {"talvo.teste_nomes.junta(1, 2)", "1,2"},
    };
    for (const auto& [call, result] : cases)
        EXPECT_EQ(query(*db, std::string("select ") + call + " from dual"), result) << call;
    // Refused are a name the routine does not have and a parameter given twice, here p_a by
    // position and again by name.
    for (const char* call : {"talvo.teste_nomes.junta(p_d => 1)", "talvo.teste_nomes.junta(1, p_a => 2)"}) {
        try {
            query(*db, std::string("select ") + call + " from dual");
            ADD_FAILURE() << call;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 6553) << call;
        }
    }
}

TEST_P(OracleFixture, RoleNeedsThePasswordFromTheSettings)
{
    Options o = options;
    o.rolePasswords["TALVO_USER"] = "SEGREDO123";
    auto c = Connection::open(o);
    try {
        c->execute("SET ROLE TALVO_USER IDENTIFIED BY ERRADO");
        FAIL();
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 1979);
        // The password that was tried must appear neither in the message nor in the statement kept
        // with the error. This is the exception to errors carrying their statement word for word.
        EXPECT_EQ(std::string(e.what()).find("ERRADO"), std::string::npos);
        EXPECT_EQ(e.statement().find("ERRADO"), std::string::npos);
    }
    c->execute("SET ROLE TALVO_USER IDENTIFIED BY SEGREDO123");
    // After the right password the session remembers the role it took.
    EXPECT_EQ(c->session().role.toStdString(), "TALVO_USER");
}

TEST_P(OracleFixture, SchemaFilesBuildTheSessionTables)
{
    const Options o = freshOptions("schema");
    auto c = Connection::open(o);
    applySchemaFiles(*c, talvo::test::sourceDir() + "/database/schema");
    applySchemaFiles(*c, talvo::test::sourceDir() + "/database/schema");  // again: nothing to add

    // hand-over rows, as the host writes and the plug-in consumes them
    c->execute("insert into talvo.talvo_session (name, n_value, c_value) values ('*BDE*USER NAME', 1, 'ANA')");
    EXPECT_EQ(query(*c, "select * from talvo.talvo_session where name like '*BDE*%' order by n_value"),
              "*BDE*USER NAME|1|ANA");
    // The asterisks are plain characters to LIKE, only the percent sign stands for any text.
    // DELETE without FROM is Oracle's short form and has to be accepted.
    c->execute("delete talvo.talvo_session where name like '*BDE*%'");
    EXPECT_EQ(query(*c, "select count(*) from talvo.talvo_session"), "0");

    // the key table is private to each session
    auto other = Connection::open(o);
    c->execute("insert into talvo.clausula_in (chave, numero) values (0, 15)");
    EXPECT_EQ(query(*c, "select chave, numero, data, caracter from talvo.clausula_in"), "0|15|NULL|NULL");
    EXPECT_EQ(query(*other, "select count(*) from talvo.clausula_in"), "0");

    // The table starts empty, so what this checks is that the schema files made it with the column
    // named here.
    EXPECT_EQ(query(*c, "select count(*) from talvo_fis.empresa where ramo_atividade = 'FRIG'"), "0");
    c->execute("insert into talvo.log_talvo (usuario, data, form, action, observacao) "
               "values (user, sysdate, 'TF_TESTE', 'I', 'ok')");
    EXPECT_EQ(query(*c, "select usuario, form from talvo.log_talvo"), "TALVO|TF_TESTE");
}

TEST_P(OracleFixture, DatabaseLinkReachesTheMasterFile)
{
    const Options m = freshOptions("master");
    {
        auto master = Connection::open(m);
        master->execute("create table talvo_fis.empresa (codigo NUMBER(4), nome VARCHAR2(40))");
        master->execute("insert into talvo_fis.empresa values (1, 'Matriz')");
    }
    Options o = options;
    // The master is named by a connection string on the shared server and by a file path on the
    // embedded one.
    o.masterPath = onPostgres() ? m.connection : m.path;
    if (onPostgres())
        talvo::test::pgTestLinkAsOwner(o.connection, "MASTER", o.masterPath);
    auto c = Connection::open(o);
    EXPECT_EQ(query(*c, "select e.nome from talvo_fis.empresa@master e where e.codigo = 1"), "Matriz");
    // A link name that was not set up must be an error, not a read of the local table of the same
    // name.
    EXPECT_THROW(query(*c, "select * from talvo_fis.empresa@outro"), OracleError);
}

TEST_P(OracleFixture, BlocksBeyondCallsWaitForTheInterpreter)
{
    try {
        db->execute("DECLARE v NUMBER; BEGIN v := 1; END;");
        FAIL();
    } catch (const OracleError& e) {
        // A declared variable and an assignment to it go beyond calling routines, so even this
        // well-formed block is answered with 6550.
        EXPECT_EQ(e.code(), 6550);
    }
}

// A server answering in another language, to a login that may not change it: the errors
// the client reads by the server's code come out as on a server answering in English, and
// the login asks for no language it may not set (each would fill the server's log).
TEST(OracleServerLanguage, ErrorsAreReadByTheirCodeWhateverLanguageTheServerAnswersIn)
{
    TALVO_REQUIRE_PG_TEST();
    const std::string database = talvo::test::pgTestDatabase();
    // Roles belong to the whole PostgreSQL server and not to one database, so the process number
    // keeps test runs at the same time from using one another's role.
    const std::string role = "idioma_" + std::to_string(::getpid());
    // Goes straight to libpq, past the Oracle layer, because these are PostgreSQL's own commands.
    // When several are sent in one text, PQexec stops at the first that fails and returns that
    // error, so one check covers them all.
    const auto admin = [&](const std::string& sql) {
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(database.c_str()), &PQfinish);
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c.get(), sql.c_str()), &PQclear);
        EXPECT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << sql << ": " << PQresultErrorMessage(r.get());
    };
    {
        Options o;
        o.target = Target::Postgres;
        o.connection = database;
        auto c = Connection::open(o);
        // Two rows are the least that make a subquery used as a single value fail.
        c->execute("create table talvo.idioma (n number(3))");
        c->execute("insert into talvo.idioma values (1)");
        c->execute("insert into talvo.idioma values (2)");
    }
    // The order matters: GRANT ON ALL TABLES reaches only tables that exist at that moment, and a
    // setting stored on a role takes effect at its next login. PostgreSQL lets only privileged
    // roles change lc_messages, so this login is stuck with Spanish.
    admin("DROP ROLE IF EXISTS " + role + "; CREATE ROLE " + role + " LOGIN PASSWORD 'idioma1';"
          "ALTER ROLE " + role + " SET lc_messages = 'es_ES.UTF-8';"
          "GRANT USAGE ON SCHEMA talvo_rt TO " + role + "; GRANT SELECT ON ALL TABLES IN SCHEMA talvo_rt TO " + role
          + "; GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + role);
    // Taken after the role was made, as that command names lc_messages itself, and before the
    // login connects, so that only what its session logs is searched.
    const long long logFrom = talvo::test::pgTestServerLogSize();
    std::vector<std::string> seen;
    {
        Options o;
        o.target = Target::Postgres;
        o.connection = database + " user=" + role + " password=idioma1";
        auto c = Connection::open(o);
        for (const std::string sql : {"select (select n from talvo.idioma) from dual",
                                      "select count(*) from dual where 1 = (select n from talvo.idioma)",
                                      "select n / 0 from talvo.idioma"}) {
            try {
                query(*c, sql);
                // A statement that passes still adds an entry, so the list keeps its places and
                // the comparison shows which one was wrong.
                seen.push_back("(no error)");
            } catch (const OracleError& e) {
                seen.push_back(e.what());
            }
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ORA-01427: single-row subquery returns more than one row",
                                              "ORA-01427: single-row subquery returns more than one row",
                                              "ORA-01476: divisor is equal to zero"}));
    const std::string log = talvo::test::pgTestServerLog(logFrom);
    EXPECT_EQ(log.find("lc_messages"), std::string::npos) << log;
    // PostgreSQL will not drop a role that still holds grants, so DROP OWNED takes them back
    // first.
    admin("DROP OWNED BY " + role + "; DROP ROLE " + role);
}

} // namespace
} // namespace talvo::oracle::test

namespace talvo::oracle::test {
namespace {

// The role password as the desktops' settings file holds it: the one rule (an ASCII letter,
// then ASCII letters and digits) and a value read back as written, or the reason, naming
// the setting and never the password; setup-server refuses those before it reaches the
// database, so no role is made with one.
TEST(RolePassword, OneTheSettingsFileDoesNotReadBackWholeOrThatBreaksTheRuleIsRefusedBeforeTheSetUp)
{
    // QSettings can set this path but not report it, so the usual place is worked out now and put
    // back at the end.
    const QString userSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray environment = qgetenv("TALVO_ROLE_PASSWORD");
    // With the variable out of the way, the settings file written below is what decides each case.
    qunsetenv("TALVO_ROLE_PASSWORD");
    const std::string rule = "the role password is ASCII letters and digits only, beginning with a letter";
    // NotWhole is a value that comes back from the file different from how it was written; Broken
    // comes back whole but does not keep the rule.
    enum Problem { None, NotWhole, Broken };
    struct Case {
        const char* line;
        Problem problem;
    };
    // In an INI file QSettings ends a value at a semicolon, splits it at a comma, treats a
    // backslash as an escape, and drops leading spaces and enclosing quotes. A # is kept, so that
    // value is only Broken. The first value also has hyphens, yet NotWhole is expected: reading
    // back is judged before the rule. A file without the setting is no problem.
    const Case cases[] = {
        {"talvo_user_role_password=Strong;Rest-Of-Pw-2026", NotWhole},
        {"talvo_user_role_password=Strong,Rest2026", NotWhole},
        {"talvo_user_role_password=Strong\\Rest2026", NotWhole},
        {"talvo_user_role_password=Strong#Rest2026", Broken},
        {"talvo_user_role_password= Strong2026", NotWhole},
        {"talvo_user_role_password=\"Strong-2026\"", NotWhole},
        {"talvo_user_role_password=2026Strong", Broken},
        {"talvo_user_role_password=Strong2026", None},
        {"target=postgres", None},
    };
    for (const Case& c : cases) {
        // a settings file of its own each: the settings keep what they read of a file
        const QString dir = QString::fromStdString(talvo::test::tempDir());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
        const QString ini = dir + "/Talvo/talvo.ini";
        ASSERT_TRUE(QDir().mkpath(dir + "/Talvo"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[database]\n") + c.line + "\n");
        f.close();
        // The message names the setting and the file it came from, so the expected text is built
        // anew for each directory.
        const std::string setting = "the setting database/talvo_user_role_password of " + ini.toStdString();
        const std::string problem = c.problem == NotWhole ? setting + " does not read back as it is written: " + rule
            : c.problem == Broken                          ? setting + " cannot be used: " + rule
                                                           : std::string();
        EXPECT_EQ(deployedRolePasswordProblem(), problem) << c.line;
        std::string refused;
        ServerSetup setup;
        // No server listens here, which shows how far the set-up got: a bad password must be
        // reported as such, and only a good or absent one may lead to the failed connection.
        setup.connection = "host=/tmp/nenhum-servidor-aqui port=5999 dbname=x";
        try {
            setupServer(setup);
        } catch (const std::exception& e) {
            refused = e.what();
        }
        if (!problem.empty())
            EXPECT_EQ(refused, problem) << c.line;
        else
            EXPECT_EQ(refused.rfind("cannot reach the database", 0), 0u) << c.line << ": " << refused;
        // The passwords in the cases share this word, so finding it in the message would mean that
        // one was shown.
        EXPECT_EQ(refused.find("Strong"), std::string::npos) << "the password is never shown: " << c.line;
    }
    for (const char* sound : {"Papel2026", "SENHADETESTE1"})
        EXPECT_TRUE(rolePasswordKeepsTheRule(QString::fromLatin1(sound))) << sound;
    // The rule is tested here without a file. An accented letter is refused since it is not ASCII,
    // and so are an empty password and one beginning with a digit.
    for (const char* unsound : {"", "Papel 2026", "Papel#2026", "Papel;2026", "Papel'2026", "Papel\"2026", "1Papel",
                                "Pap\u00e9l2026"})
        EXPECT_FALSE(rolePasswordKeepsTheRule(QString::fromUtf8(unsound))) << unsound;
    // Both the path and the variable belong to the whole process, so they are put back for the
    // tests that run after this one.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings);
    if (!environment.isEmpty())
        qputenv("TALVO_ROLE_PASSWORD", environment);
}

} // namespace
} // namespace talvo::oracle::test
