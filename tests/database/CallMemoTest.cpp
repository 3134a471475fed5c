// The amount routines a list calls several times per row answer from what they read a
// moment ago only while nothing was written: every write, in this session or committed
// by another, inside a transaction and undone by a rollback, shows at the next call.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/platform/oracle/OracleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using talvo::oracle::Connection;
using talvo::oracle::Target;

class CallMemo : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        if (GetParam() == Target::Postgres)
            TALVO_REQUIRE_PG_TEST();
        talvo::database::registerPackages();
        const auto& demo = talvo::test::demoOn(GetParam(), "call_memo.db");
        ASSERT_EQ(demo.error, "");
        options_ = demo.options;
        db = open();
    }

    std::unique_ptr<Connection> open() const
    {
        talvo::oracle::Options o = options_;
        o.user = QStringLiteral("TALVO");
        return Connection::open(o);
    }

    static double number(Connection& c, const std::string& sql)
    {
        auto st = c.prepare(sql);
        EXPECT_TRUE(st->step()) << sql;
        return st->value(0).toDouble();
    }

    talvo::oracle::Options options_;
    std::unique_ptr<Connection> db;
};

struct Routine {
    const char* what;
    std::string key;    // the row the routine reads, found in the demo
    std::string value;  // the routine's value for that row, :K standing for the key
    std::string write;  // changes the value by +1 or -1
};

std::string withKey(std::string sql, const std::string& key)
{
    for (std::size_t at; (at = sql.find(":K")) != std::string::npos;)
        sql.replace(at, 2, key);
    return sql;
}

TEST_P(CallMemo, EveryWriteShowsAtTheNextCall)
{
    const Routine routines[] = {
        {"receivable open value",
         "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER "
         "WHERE TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER, SYSDATE) > 100",
         "SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:K, TRUNC(SYSDATE)) "
         "- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:K, TRUNC(SYSDATE)) "
         "+ TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:K, TRUNC(SYSDATE)) FROM DUAL",
         "UPDATE TALVO_FIN.TITULO_RECEBER SET ABATIMENTO = NVL(ABATIMENTO, 0) + 1 WHERE SEQUENCIAL_TITULO_RECEBER = :K"},
        {"payable updated value",
         "SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM TALVO_FIN.TITULO_PAGAR "
         "WHERE TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, SYSDATE) > 100",
         "SELECT TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(:K, TRUNC(SYSDATE)) FROM DUAL",
         "UPDATE TALVO_FIN.TITULO_PAGAR SET DESPESAS = NVL(DESPESAS, 0) + 1 WHERE SEQUENCIAL_TITULO_PAGAR = :K"},
        {"index value",
         "SELECT MIN(CODIGO_INDICE) FROM TALVO_FIN.COTACAO_INDICE",
         "SELECT TALVO_FIN.VALOR_INDICE(:K, TRUNC(SYSDATE) + 36500) FROM DUAL",
         "UPDATE TALVO_FIN.COTACAO_INDICE SET VALOR = VALOR + 1 WHERE CODIGO_INDICE = :K AND DATA = "
         "(SELECT MAX(DATA) FROM TALVO_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = :K)"},
    };
    for (const Routine& r : routines) {
        SCOPED_TRACE(r.what);
        auto k = db->prepare(r.key);
        ASSERT_TRUE(k->step());
        ASSERT_FALSE(k->value(0).isNull()) << "the demo holds no such row";
        const std::string key = k->value(0).toString().toStdString();
        k.reset();
        const std::string value = withKey(r.value, key), write = withKey(r.write, key);
        const double before = number(*db, value);
        EXPECT_EQ(number(*db, value), before);
        db->execute(write);
        const double step = number(*db, value) - before;
        ASSERT_NEAR(std::fabs(step), 1.0, 1e-9) << "the write changes the value by one";

        // Inside a transaction, and undone by a rollback.
        db->startTransaction();
        EXPECT_NEAR(number(*db, value), before + step, 1e-9);
        db->execute(write);
        EXPECT_NEAR(number(*db, value), before + 2 * step, 1e-9);
        db->rollback();
        EXPECT_NEAR(number(*db, value), before + step, 1e-9) << "after the rollback";

        // Undone back to a savepoint.
        db->startTransaction();
        db->savepoint("ANTES");
        db->execute(write);
        EXPECT_NEAR(number(*db, value), before + 2 * step, 1e-9);
        db->rollbackTo("ANTES");
        EXPECT_NEAR(number(*db, value), before + step, 1e-9) << "after the rollback to the savepoint";
        db->commit();
        EXPECT_NEAR(number(*db, value), before + step, 1e-9);

        // Committed by another session.
        auto other = open();
        other->execute(write);
        EXPECT_NEAR(number(*db, value), before + 2 * step, 1e-9) << "after another session's commit";
    }
}

// A row asks one title for several balances at one date, and for some at another:
// read together in one statement (where they share what they read) they answer as
// each read alone with nothing kept (inside a transaction).
TEST_P(CallMemo, BalancesReadTogetherAnswerAsEachReadAlone)
{
    // Answers are kept on the embedded file only (and the server has no form of every
    // receivable balance the list does not call).
    if (GetParam() != Target::Embedded)
        GTEST_SKIP() << "nothing is kept on PostgreSQL";
    struct Title {
        const char* what;
        std::string key;                  // found in the demo
        std::vector<std::string> calls;   // :K the key
    };
    const std::string rec = "TALVO_FIN.PKG_TITULO_RECEBER.", pay = "TALVO_FIN.PKG_TITULO_PAGAR.";
    const std::string hoje = "TRUNC(SYSDATE)", antes = "TO_DATE('01/01/2000', 'DD/MM/YYYY')";
    const std::vector<std::string> recebiveis = {
        rec + "VALOR_CANCELADO(:K)",          rec + "VALOR_LIQUIDADO(:K, " + antes + ")",
        rec + "VALOR_ABERTO(:K, " + hoje + ")", rec + "VALOR_ATUALIZADO(:K, " + antes + ")",
        rec + "VALOR_LIQUIDADO(:K, " + hoje + ")", rec + "VALOR_CANCELADO(:K)",
        rec + "VALOR_ABERTO(:K, " + antes + ")"};
    const std::vector<std::string> pagaveis = {
        pay + "VALOR_LIQUIDADO(:K, " + hoje + ", 1)", pay + "VALOR_ABERTO(:K, " + antes + ")",
        pay + "VALOR_ATUALIZADO(:K, " + hoje + ")",   pay + "VALOR_ABERTO(:K, " + hoje + ")",
        pay + "VALOR_LIQUIDADO(:K, " + antes + ", 1)", pay + "VALOR_ATUALIZADO(:K, " + antes + ")"};
    const Title titles[] = {
        {"receivable with receipts", "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.RECEBIMENTO_TITULO", recebiveis},
        {"receivable without receipts",
         "SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER T WHERE NOT EXISTS (SELECT 1 FROM "
         "TALVO_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)",
         recebiveis},
        {"no such receivable", "SELECT 987654321 FROM DUAL", recebiveis},
        {"payable with payments", "SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM TALVO_FIN.PAGAMENTO_TITULO", pagaveis},
        {"no such payable", "SELECT 987654321 FROM DUAL", pagaveis},
    };
    auto text = [](const QVariant& v) { return v.isNull() ? std::string("NULL") : v.toString().toStdString(); };
    for (const Title& t : titles) {
        SCOPED_TRACE(t.what);
        auto k = db->prepare(t.key);
        ASSERT_TRUE(k->step());
        ASSERT_FALSE(k->value(0).isNull()) << "the demo holds no such row";
        const std::string key = k->value(0).toString().toStdString();
        k.reset();
        std::string together, alone;
        std::string all;
        for (const std::string& call : t.calls)
            all += (all.empty() ? "SELECT " : ", ") + withKey(call, key);
        {
            auto st = db->prepare(all + " FROM DUAL");
            ASSERT_TRUE(st->step());
            for (std::size_t i = 0; i < t.calls.size(); ++i)
                together += (i ? "|" : "") + text(st->value(int(i)));
        }
        db->startTransaction();
        for (std::size_t i = 0; i < t.calls.size(); ++i) {
            auto st = db->prepare("SELECT " + withKey(t.calls[i], key) + " FROM DUAL");
            ASSERT_TRUE(st->step());
            alone += (i ? "|" : "") + text(st->value(0));
        }
        db->rollback();
        EXPECT_EQ(together, alone) << all;
    }
}

// A company's permission depends on the session's user: kept answers are the user's own,
// and a user's new company row shows at the next call.
TEST_P(CallMemo, CompanyPermissionFollowsTheUserAndTheirRows)
{
    auto k = db->prepare("SELECT MIN(CODIGO_EMPRESA), MAX(CODIGO_EMPRESA) FROM TALVO_FIS.EMPRESA");
    ASSERT_TRUE(k->step());
    const std::string primeira = k->value(0).toString().toStdString(), ultima = k->value(1).toString().toStdString();
    ASSERT_NE(primeira, ultima) << "the demo holds two companies";
    k.reset();
    const std::string ambas = "SELECT TALVO.PERMISSAO_EMPRESA(" + primeira + ") * 10 + TALVO.PERMISSAO_EMPRESA(" + ultima
        + ") FROM DUAL";
    db->execute("DELETE FROM TALVO.USUARIO_EMPRESA WHERE USERNAME IN ('TALVO', 'RESTRITO')");
    EXPECT_EQ(number(*db, ambas), 11) << "a user without rows may use every company";
    db->execute("INSERT INTO TALVO.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('RESTRITO', " + ultima + ")");
    EXPECT_EQ(number(*db, ambas), 11);
    db->session().user = QStringLiteral("RESTRITO");
    EXPECT_EQ(number(*db, ambas), 1) << "the other user's rows";
    db->session().user = QStringLiteral("TALVO");
    EXPECT_EQ(number(*db, ambas), 11);
    db->execute("INSERT INTO TALVO.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('TALVO', " + primeira + ")");
    EXPECT_EQ(number(*db, ambas), 10);
}

INSTANTIATE_TEST_SUITE_P(Targets, CallMemo, talvo::oracle::test::allTargets(), talvo::oracle::test::TargetNames());

} // namespace
