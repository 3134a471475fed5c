// Several sessions on one database at once: clerks saving different rows, the numbering
// the product builds on LOCK TABLE, readers beside a held lock. The embedded file lets
// one writer at a time; the shared server lets each session write its own rows.

#include "tests/platform/oracle/OracleFixture.h"

#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <barrier>
#include <thread>

namespace talvo::oracle::test {
namespace {

// Twenty sessions each change their own row inside a transaction, all of them open at
// the same moment (no one commits before every one has tried its write).
TEST_P(OracleFixture, TwentySessionsWriteDifferentRowsAtOnce)
{
    constexpr int kSessions = 20;
    for (int i = 0; i < kSessions; ++i)
        db->execute("insert into talvo_fin.titulo (id, codigo_produto, valor) values (" + std::to_string(100 + i)
                    + ", 1, 1)");
    Options o = options;
    o.busyTimeoutMs = 100;
    std::barrier allTried(kSessions);
    std::vector<std::string> outcome(kSessions);
    std::vector<std::thread> clerks;
    for (int i = 0; i < kSessions; ++i)
        clerks.emplace_back([&, i] {
            std::unique_ptr<Connection> c;
            try {
                c = Connection::open(o);
                c->startTransaction();
                c->execute("update talvo_fin.titulo set valor = valor + " + std::to_string(i) + " where id = "
                           + std::to_string(100 + i));
                outcome[std::size_t(i)] = "saved";
            } catch (const OracleError& e) {
                outcome[std::size_t(i)] = e.what();
            }
            allTried.arrive_and_wait();
            if (c && outcome[std::size_t(i)] == "saved")
                c->commit();
        });
    for (auto& t : clerks)
        t.join();
    int saved = 0;
    for (const std::string& o : outcome) {
        if (o == "saved")
            ++saved;
        else
            EXPECT_EQ(o, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    }
    if (onPostgres()) {
        EXPECT_EQ(saved, kSessions);  // no clerk waits for another's row
        EXPECT_EQ(query(*db, "select sum(valor) from talvo_fin.titulo where id >= 100"), "210");
    } else {
        EXPECT_EQ(saved, 1);  // one writer at a time: the others time out
    }
}

// The numbering the product builds on LOCK TABLE: the next number is the committed
// maximum plus one. A second session's plain LOCK waits for the first one's commit and
// then reads the number the first one took; a plain read is never held up meanwhile.
TEST_P(OracleFixture, LockTableNumberingReadsTheCommittedMaximum)
{
    const std::string lock = "LOCK TABLE talvo_fin.titulo IN EXCLUSIVE MODE";
    const std::string next = "select max(id) + 1 from talvo_fin.titulo";
    auto other = second(5000);
    auto reader = second();
    db->execute(lock);
    EXPECT_TRUE(db->inTransaction());  // the lock opened a transaction held to the commit
    EXPECT_EQ(query(*db, next), "5");
    db->execute("insert into talvo_fin.titulo (id, codigo_produto, valor) values (5, 1, 1)");
    int waits = 0;
    std::string readWhileWaiting;
    setLockWaitHandler([&](const std::string& statement, int) {
        EXPECT_EQ(statement, lock);
        if (++waits == 2) {
            // the holder is still in its transaction: a plain read sees the old maximum at once
            readWhileWaiting = query(*reader, "select max(id) from talvo_fin.titulo");
            db->commit();
        }
        return true;
    });
    other->execute(lock);
    setLockWaitHandler({});
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(readWhileWaiting, "4");
    EXPECT_EQ(query(*other, next), "6");
    other->execute("insert into talvo_fin.titulo (id, codigo_produto, valor) values (6, 1, 1)");
    // held from the statement to the session's next commit
    EXPECT_TRUE(other->inTransaction());
    EXPECT_THROW(db->execute("LOCK TABLE talvo_fin.titulo IN EXCLUSIVE MODE NOWAIT"), OracleError);
    EXPECT_EQ(query(*reader, "select count(*) from talvo_fin.titulo"), "5");
    other->commit();
    db->execute("LOCK TABLE talvo_fin.titulo IN EXCLUSIVE MODE NOWAIT");
    EXPECT_EQ(query(*db, next), "7");
    db->rollback();
}

// A row read FOR UPDATE in a transaction is the reader's until it commits: another
// session's change of it, or its NOWAIT lock, is refused meanwhile. On the server the other
// rows stay free, and a plain FOR UPDATE waits for the holder's commit and reads its value.
TEST_P(OracleFixture, SelectForUpdateHoldsTheRowsItReadToTheCommit)
{
    const std::string busy = "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
    const std::string lock = "select valor from talvo_fin.titulo where id = 1 for update";
    auto other = second(5000);
    auto refusal = [&](const std::string& statement) {
        try {
            other->execute(statement);
        } catch (const OracleError& e) {
            return std::string(e.what());
        }
        return std::string("done");
    };
    db->startTransaction();
    EXPECT_EQ(query(*db, lock), "10.1");
    EXPECT_EQ(refusal("update talvo_fin.titulo set valor = 99 where id = 1"), busy);
    other->startTransaction();
    EXPECT_EQ(refusal("select valor from talvo_fin.titulo where id = 1 for update nowait"), busy);
    other->rollback();
    if (onPostgres()) {
        EXPECT_EQ(refusal("update talvo_fin.titulo set valor = 21 where id = 2"), "done");
        db->execute("update talvo_fin.titulo set valor = 11 where id = 1");
        int waits = 0;
        setLockWaitHandler([&](const std::string& statement, int) {
            EXPECT_EQ(statement, lock);
            if (++waits == 2)
                db->commit();
            return true;
        });
        other->startTransaction();
        const std::string waited = query(*other, lock);
        setLockWaitHandler({});
        EXPECT_EQ(waits, 2);
        EXPECT_EQ(waited, "11");
        EXPECT_EQ(refusal("update talvo_fin.titulo set valor = 12 where id = 1"), "done");
        other->commit();
        EXPECT_EQ(query(*db, "select valor from talvo_fin.titulo where id = 1"), "12");
        return;
    }
    db->commit();
    EXPECT_EQ(refusal("update talvo_fin.titulo set valor = 12 where id = 1"), "done");
    EXPECT_EQ(query(*db, "select valor from talvo_fin.titulo where id = 1"), "12");
}

// What a typed criterion may hold gets Oracle's answer on every target: the value, or
// Oracle's error for it. A text past Oracle's 4,000 characters is refused before it is
// built, so the watch never has to stop it; padding keeps cutting at the limit.
TEST_P(OracleFixture, CriterionExpressionsGetOraclesAnswer)
{
    const auto decode = [](int args) {
        std::string t = "DECODE(3";
        for (int i = 1; i < args; ++i)
            t += ", " + std::to_string(i % 2 ? (i + 1) / 2 : i * 10);
        return t + ")";
    };
    const std::string nested = std::string(99, '(') + "1" + std::string(99, ')');
    struct Case {
        std::string expression;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"LENGTH(REPLACE(REPLACE(RPAD('x',4000,'x'),'x',RPAD('x',4000,'x')),'x',RPAD('x',60,'x')))",
         "ORA-01489: result of string concatenation is too long"},
        {"LENGTH(REPLACE(RPAD('x',2001,'x'),'x','yy'))", "ORA-01489: result of string concatenation is too long"},
        {"LENGTH(REPLACE(RPAD('x',2000,'x'),'x','yy'))", "4000"},
        {"LENGTH(REPLACE(RPAD('ab',4000,'ab'),'ab','c'))", "2000"},
        {"LENGTH(REPLACE(RPAD('x',4000,'x'),'', 'yy'))", "4000"},
        {"LENGTH(RPAD('x',5000,'y')) || '/' || LENGTH(LPAD('x',9000,'y'))", "4000/4000"},
        {"CASE WHEN 'a%b' LIKE 'a!%b' ESCAPE '!' THEN 1 ELSE 0 END", "1"},
        {"CASE WHEN 'ab' LIKE 'ab' ESCAPE '!!' THEN 1 ELSE 0 END",
         "ORA-01425: escape character must be character string of length 1"},
        {decode(255), "60"},
        {decode(254), "60"},
        {decode(3) + " || '/' || " + decode(4), "/2"},
        {"DECODE(300, 1, 'a', 2, 'b', 'c')", "c"},
        {decode(256), "ORA-00939: too many arguments for function"},
        {nested + " + 1", "2"},
        {"1\u00a0+\u20282\u3000+ 3\u2003*\u00a0DECODE(1,\u00a01, 2)", "9"},
        {"POWER(10, 30) / POWER(10, 29)", "10"},
        {"POWER(10, 400)", "ORA-01426: numeric overflow"},
        {"POWER(0.1, -400)", "ORA-01426: numeric overflow"},
        {"CASE WHEN 5 < 1e999999999 THEN 1 END", "ORA-01426: numeric overflow"},
        {"CASE WHEN 5 < 1e125 THEN 1 END", "1"},
    };
    QElapsedTimer timer;
    timer.start();
    const std::function<bool()> tooLong = [&] { return timer.elapsed() > 10000; };
    db->setInterruptCheck(&tooLong);
    for (const Case& c : cases) {
        std::string got;
        try {
            got = query(*db, "select " + c.expression + " from dual");
        } catch (const OracleError& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.answer) << c.expression;
    }
    db->setInterruptCheck(nullptr);
}

// The watch is asked inside the function calls too: a statement doing its work in a few
// hundred calls on one row stops as well.
TEST_P(OracleFixture, AWatchedStatementStopsInsideItsFunctionCalls)
{
    if (onPostgres())
        GTEST_SKIP() << "the server looks at a cancel request inside every function itself";
    std::string calls = "select upper(dummy)";
    for (int i = 0; i < 200; ++i)
        calls += ", replace(replace(dummy, 'X', 'Y'), 'Y', 'Z')";
    calls += " from dual";
    const std::function<bool()> now = [] { return true; };
    db->setInterruptCheck(&now);
    try {
        query(*db, calls);
        ADD_FAILURE() << "the calls ran to their end";
    } catch (const OracleError& e) {
        EXPECT_STREQ(e.what(), "ORA-01013: user requested cancel of current operation");
    }
    db->setInterruptCheck(nullptr);
    EXPECT_EQ(query(*db, "select upper(dummy) from dual"), "X");
}

// A runaway statement under a watch stops with ORA-01013 when the watch says so; inside
// a transaction the work before it stays, and the session goes on.
TEST_P(OracleFixture, AWatchedStatementStopsWhenAskedAndTheSessionGoesOn)
{
    std::string runaway = "select count(*) from talvo_fin.titulo t0";
    for (int i = 1; i < 13; ++i)
        runaway += ", talvo_fin.titulo t" + std::to_string(i);  // 4^13 rows
    db->startTransaction();
    db->execute("update talvo_fin.titulo set valor = 99 where id = 1");
    QElapsedTimer timer;
    timer.start();
    const std::function<bool()> tooLong = [&] { return timer.elapsed() > 100; };
    db->setInterruptCheck(&tooLong);
    try {
        query(*db, runaway);
        ADD_FAILURE() << "the runaway statement ran to its end";
    } catch (const OracleError& e) {
        EXPECT_STREQ(e.what(), "ORA-01013: user requested cancel of current operation");
    }
    db->setInterruptCheck(nullptr);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(query(*db, "select valor from talvo_fin.titulo where id = 1"), "99");
    db->rollback();
    EXPECT_EQ(query(*db, "select valor from talvo_fin.titulo where id = 1"), "10.1");
}

} // namespace
} // namespace talvo::oracle::test
