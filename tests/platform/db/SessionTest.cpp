// Sessions: logging in, adopting the host's connection, transactions, two connections
// on one file, and errors that leave the session usable.

#include "DbFixture.h"

using namespace talvo::db;
using talvo::db::test::allTargets;
using talvo::db::test::DbFixture;
using talvo::db::test::TargetNames;

namespace {

class Session : public DbFixture {
protected:
    int count(Database* on = nullptr) { return scalar("select count(*) from cliente", on).toInt(); }
    void insert(Database& on, int codigo)
    {
        auto q = query("insert into cliente (codigo, nome) values (:c, 'X')", &on);
        q->ParamByName("c")->SetAsInteger(codigo);
        q->ExecSQL();
    }
};

TEST_P(Session, EachStatementCommitsOutsideATransaction)
{
    auto other = openDatabase();
    insert(*db, 10);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(count(other.get()), 5);
}

TEST_P(Session, CommitAndRollback)
{
    auto other = openDatabase();
    db->StartTransaction();
    EXPECT_TRUE(db->InTransaction());
    EXPECT_THROW(db->StartTransaction(), DatabaseError);
    insert(*db, 10);
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(count(other.get()), 4) << "the other connection sees only what is committed";
    db->Commit();
    EXPECT_EQ(count(other.get()), 5);

    db->StartTransaction();
    insert(*db, 11);
    db->Rollback();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(count(), 5);
    db->Commit(); // nothing in progress: nothing happens
}

TEST_P(Session, ScopedTransactionRollsBackUnlessCommitted)
{
    {
        Transaction t(*db);
        EXPECT_TRUE(t.startedHere());
        insert(*db, 10);
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(count(), 4);
    {
        Transaction t(*db);
        insert(*db, 10);
        t.commit();
    }
    EXPECT_EQ(count(), 5);
}

// Inside a caller's open transaction a scope is a savepoint: its commit keeps its work
// pending for the caller, its failure undoes only its own work, and what the caller does
// after it decides for both.
TEST_P(Session, AScopeInsideACallersTransactionCommitsOnlyWhatItStarted)
{
    auto other = openDatabase();
    // the inner scope succeeds, then the caller fails after it: nothing stays
    db->StartTransaction();
    insert(*db, 10);
    {
        Transaction inner(*db);
        EXPECT_FALSE(inner.startedHere());
        insert(*db, 11);
        inner.commit();
    }
    EXPECT_TRUE(db->InTransaction()) << "the caller's transaction stays open";
    EXPECT_EQ(count(other.get()), 4) << "nothing committed by the inner scope";
    db->Rollback();
    EXPECT_EQ(count(), 4);

    // the inner scope fails: its own rows go, the caller's stay and are committed by it
    db->StartTransaction();
    insert(*db, 10);
    {
        Transaction inner(*db);
        insert(*db, 11);
    }
    EXPECT_TRUE(db->InTransaction());
    {
        Transaction inner(*db);
        insert(*db, 12);
        inner.rollback();
    }
    insert(*db, 13);
    EXPECT_EQ(count(other.get()), 4);
    db->Commit();
    EXPECT_EQ(count(other.get()), 6) << "the caller's two rows, none of the failed scopes'";

    // nested scopes in a caller's transaction, the outer scope failing after the inner one
    db->StartTransaction();
    {
        Transaction outer(*db);
        insert(*db, 14);
        {
            Transaction inner(*db);
            insert(*db, 15);
            inner.commit();
        }
    }
    insert(*db, 16);
    db->Commit();
    EXPECT_EQ(count(other.get()), 7);
}

// A routine inside the scope may end the caller's transaction. Ended, the scope has
// nothing left to release or undo; ended and replaced by a new one, its savepoint is
// gone: commit() says so, and neither it nor leaving the scope touches the new one.
TEST_P(Session, AScopeWhoseCallersTransactionEndedInsideIt)
{
    auto other = openDatabase();
    db->StartTransaction();
    {
        Transaction inner(*db);
        insert(*db, 10);
        db->Commit();
        EXPECT_NO_THROW(inner.commit());
    }
    EXPECT_FALSE(db->InTransaction());
    db->StartTransaction();
    {
        Transaction inner(*db);
        insert(*db, 11);
        db->Commit();
    }
    EXPECT_EQ(count(other.get()), 6) << "what the caller committed stays";
    db->StartTransaction();
    {
        Transaction inner(*db);
        insert(*db, 15);
        db->Commit();
        EXPECT_NO_THROW(inner.rollback()) << "nothing of the scope is left to undo";
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(count(other.get()), 7);

    db->StartTransaction();
    {
        Transaction inner(*db);
        insert(*db, 12);
        db->Commit();
        db->StartTransaction();
        insert(*db, 13);
        try {
            inner.commit();
            ADD_FAILURE() << "the savepoint of an ended transaction was released";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.code(), 1086);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-01086: savepoint 'TALVO_TX_"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("' never established in this session or is invalid")))
                << e.message().toStdString();
        }
    }
    ASSERT_TRUE(db->InTransaction()) << "the new transaction stays the caller's";
    db->Commit();
    EXPECT_EQ(count(other.get()), 9);

    db->StartTransaction();
    {
        Transaction inner(*db);
        db->Commit();
        db->StartTransaction();
        insert(*db, 14);
    }
    ASSERT_TRUE(db->InTransaction());
    db->Commit();
    EXPECT_EQ(count(other.get()), 10) << "leaving the scope undid nothing of the new transaction";
}

TEST_P(Session, ASecondWriterFailsInsteadOfWaitingForever)
{
    // The embedded file lets one connection write at a time. Another writer waits up to
    // its busy time-out and then gets an error; once the first commits, it can write.
    // The shared server locks rows only: a writer of another row goes on at once.
    auto other = openDatabase(50);
    db->StartTransaction();
    insert(*db, 10);
    if (onPostgres())
        insert(*other, 11);
    else
        EXPECT_THROW(insert(*other, 11), DatabaseError);
    EXPECT_EQ(count(other.get()), onPostgres() ? 5 : 4) << "the other connection still reads";
    db->Commit();
    if (!onPostgres())
        insert(*other, 11);
    EXPECT_EQ(count(), 6);
}

// A second writer of the same row is refused after its busy time-out on both targets: the
// shared server, too, never leaves a clerk waiting on another's unsaved row.
TEST_P(Session, ASecondWriterOfTheSameRowIsRefusedAfterItsBusyTime)
{
    auto other = openDatabase(50);
    db->StartTransaction();
    insert(*db, 10);
    try {
        insert(*other, 10);
        ADD_FAILURE() << "the second writer was let through";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 54);
        EXPECT_EQ(e.message().toStdString(),
                  "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    }
    db->Commit();
    EXPECT_EQ(count(other.get()), 5);
}

TEST_P(Session, TwoConnectionsKeepTheirOwnTransactions)
{
    auto other = openDatabase();
    db->StartTransaction();
    other->StartTransaction();
    EXPECT_EQ(count(other.get()), 4);
    db->Rollback();
    EXPECT_TRUE(other->InTransaction());
    other->Commit();
}

TEST_P(Session, AnAdoptedConnectionIsNeverClosedHere)
{
    auto host = talvo::oracle::Connection::open(connectionOptions());
    int connects = 0;
    {
        Database plugin;
        plugin.AfterConnect = [&](Database&) { ++connects; };
        plugin.SetHandle(host.get());
        EXPECT_EQ(plugin.Handle(), host.get());
        EXPECT_FALSE(plugin.ownsConnection());
        EXPECT_EQ(count(&plugin), 4);
        // What the plug-in commits or rolls back is the host's session.
        host->startTransaction();
        insert(plugin, 10);
        EXPECT_TRUE(plugin.InTransaction());
        plugin.Commit();
        EXPECT_FALSE(host->inTransaction());
        plugin.Close();
    }
    EXPECT_EQ(connects, 0) << "adopting runs no after-connect step";
    EXPECT_EQ(host->execute("delete from cliente where codigo = 10"), 1) << "the host's connection still works";
}

TEST_P(Session, LoggingInRunsTheAfterConnectStep)
{
    Database own;
    own.SetDatabaseName("Base_Propria");
    own.Params() << targetParams() << "DEFAULT COMPANY=7";
    QString company;
    own.AfterConnect = [&](Database& d) {
        company = d.paramValue("default company");
        EXPECT_EQ(d.Execute("update cliente set valor = 1 where codigo = 4"), 1);
    };
    auto q = query("select valor from cliente where codigo = 4", &own);
    q->Open(); // the first query logs in
    EXPECT_TRUE(own.Connected());
    EXPECT_EQ(company, "7");
    EXPECT_EQ(q->Fields()[0]->AsInteger(), 1);

    Database failing;
    failing.Params() << targetParams();
    failing.AfterConnect = [](Database& d) { d.Execute("select * from nao_existe"); };
    EXPECT_THROW(failing.Open(), DatabaseError);
    EXPECT_FALSE(failing.Connected()) << "a failing after-connect step fails the login";

    Database nowhere;
    EXPECT_THROW(nowhere.Open(), DatabaseError);
}

TEST_P(Session, QueriesFindTheirDatabaseByNameWithoutCase)
{
    Query q;
    q.setObjectName("Q_Nome");
    q.SetDatabaseName("DATA_BASE");
    q.SQL().Add("select count(*) from cliente");
    q.Open();
    EXPECT_EQ(q.GetDatabase(), db.get());
    EXPECT_EQ(db->DataSetCount(), 1);
    db->Close();
    EXPECT_FALSE(q.Active()) << "closing the database closes its datasets";

    Query lost;
    lost.setObjectName("Q_Perdida");
    lost.SetDatabaseName("Outra_Base");
    lost.SQL().Add("select 1 from dual");
    try {
        lost.Open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Q_Perdida: Database 'Outra_Base' not found");
    }
}

TEST_P(Session, ErrorsCarryTheStatementAndLeaveTheSessionUsable)
{
    struct Case {
        const char* what;
        const char* sql;
    };
    const Case cases[] = {
        {"bad SQL", "selec codigo from cliente where codigo = :c"},
        {"missing table", "select codigo from nao_existe where codigo = :c"},
        {"missing column", "select nao_existe from cliente where codigo = :c"},
    };
    db->StartTransaction();
    insert(*db, 10);
    for (const Case& c : cases) {
        auto q = query(c.sql);
        q->ParamByName("c")->SetAsInteger(1);
        try {
            q->Open();
            FAIL() << c.what;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith("ORA-")) << c.what << ": " << e.message().toStdString();
            EXPECT_NE(e.code(), 0) << c.what;
            EXPECT_EQ(e.statement(), QString::fromUtf8(c.sql) + "\n") << c.what;
        }
        EXPECT_FALSE(q->Active());
    }
    EXPECT_TRUE(db->InTransaction()) << "a failing statement does not end the transaction";
    db->Commit();
    EXPECT_EQ(count(), 5) << "what was done before the errors is kept";

    auto typeError = query("select codigo from cliente where valor = :v");
    typeError->ParamByName("v")->SetDataType(ftFloat);
    EXPECT_THROW(typeError->ParamByName("v")->SetValue(QString("dez")), DatabaseError);
}

TEST_P(Session, OpeningAStatementWithoutRowsRunsNothing)
{
    auto q = query("insert into cliente (codigo, nome) values (10, 'X')");
    EXPECT_THROW(q->Open(), DatabaseError);
    EXPECT_EQ(count(), 4);
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 1);
    EXPECT_EQ(count(), 5);
}

INSTANTIATE_TEST_SUITE_P(Targets, Session, allTargets(), TargetNames());

} // namespace
