// The window over a wait for a table another session holds: it shows only when the wait
// is long, and its "Cancelar" ends the wait with ORA-01013, leaving no transaction.

#include "DbFixture.h"

#include "platform/db/LockWait.h"
#include "platform/oracle/Engine.h"
#include "tests/support/TargetDatabase.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>

namespace {

using namespace talvo;

class LockWait : public ::testing::TestWithParam<oracle::Target> {
protected:
    void SetUp() override
    {
        oracle::Options o;
        if (!test::freshDatabaseOn(GetParam(), db::test::pendingOnPostgres(db::test::currentTestName()),
                                   test::tempDir() + "/lockwait.db", o))
            return;
        o.lockWaitMs = 20000;
        holder = oracle::Connection::open(o);
        holder->executeScript("CREATE TABLE talvo.trava (n NUMBER(4));");
        waiter = oracle::Connection::open(o);
        db::installLockWaitDialog();
    }

    QProgressDialog* janela() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_AguardaBloqueio") && w->isVisible())
                return qobject_cast<QProgressDialog*>(w);
        return nullptr;
    }

    std::unique_ptr<oracle::Connection> holder, waiter;
};

TEST_P(LockWait, CancelEndsTheWaitAndLeavesTheSessionAsItWas)
{
    holder->execute("LOCK TABLE talvo.trava IN EXCLUSIVE MODE");
    bool vista = false;
    QTimer::singleShot(1500, [&] {
        if (QProgressDialog* j = janela()) {
            vista = j->labelText() == QStringLiteral("Aguardando outro usuário liberar a tabela...");
            j->cancel();
        }
    });
    QElapsedTimer relogio;
    relogio.start();
    try {
        waiter->execute("LOCK TABLE talvo.trava IN EXCLUSIVE MODE");
        ADD_FAILURE() << "the wait was not cancelled";
    } catch (const oracle::OracleError& e) {
        EXPECT_EQ(e.code(), 1013);
    }
    EXPECT_TRUE(vista);
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_FALSE(waiter->inTransaction());
    holder->commit();
    waiter->execute("LOCK TABLE talvo.trava IN EXCLUSIVE MODE NOWAIT");
    waiter->rollback();
}

TEST_P(LockWait, TheWindowGoesWhenTheTableComesFree)
{
    holder->execute("LOCK TABLE talvo.trava IN EXCLUSIVE MODE");
    // Runs from the events the waiting window lets through: the holder commits.
    bool janelaVista = false;
    QTimer::singleShot(300, [&] {
        janelaVista = janela() != nullptr;
        holder->commit();
    });
    waiter->execute("LOCK TABLE talvo.trava IN EXCLUSIVE MODE");
    EXPECT_TRUE(janelaVista);
    EXPECT_TRUE(waiter->inTransaction());
    waiter->rollback();
    QElapsedTimer relogio;
    relogio.start();
    while (janela() && relogio.elapsed() < 3000)
        QApplication::processEvents();
    EXPECT_EQ(janela(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Targets, LockWait, db::test::allTargets(), db::test::TargetNames());

} // namespace
