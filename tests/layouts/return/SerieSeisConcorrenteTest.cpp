// Two desktops drawing the series-6 number of a return form at once, on the shared server
// (two sessions) and on the embedded file (two connections): the draw is taken under the
// counter table's lock, held until the return's update commits. The second desktop waits
// while the first holds it; given up, it writes nothing; once the first has committed it
// draws the next number.

#include "database/packages/Packages.h"
#include "layouts/return/DevolucaoFrame.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "tests/database/DemoOnTargets.h"

#include <gtest/gtest.h>

#include <memory>

namespace talvo::test {
namespace {

using oracle::Target;

// A company of its own, with no series-6 note yet: its first number is 1.
constexpr int kEmpresa = 77;

class SerieSeisConcorrente : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        if (GetParam() == Target::Postgres)
            TALVO_REQUIRE_PG_TEST();
        database::registerPackages();
        plsql::install();
        const auto& demo = demoOn(GetParam(), "serie6_concorrente.db");
        ASSERT_EQ(demo.error, "");
        demo_ = &demo;
    }

    // A desktop's session under the layouts' database name; the newest is the one they use.
    std::unique_ptr<db::Database> sessao(int esperaMs)
    {
        auto db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        if (GetParam() == Target::Postgres)
            db->Params() << QStringLiteral("TARGET=POSTGRES")
                         << QStringLiteral("CONNECTION=") + QString::fromStdString(demo_->options.connection);
        else
            db->Params() << QStringLiteral("SERVER NAME=") + QString::fromStdString(demo_->options.path);
        db->Params() << QStringLiteral("USER NAME=TALVO") << QStringLiteral("BUSY TIMEOUT=%1").arg(esperaMs);
        db->Open();
        return db;
    }

    static QString sorteios(db::Database& db)
    {
        db::Query q;
        q.SetDatabase(&db);
        q.SQL().Add(QStringLiteral("SELECT numero_nota, id_devolucao_cliente FROM talvo_ven.devolucao_numero_serie6 "
                                   "WHERE codigo_empresa = %1 ORDER BY numero_nota")
                        .arg(kEmpresa));
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.Fields()[0]->AsString() + u'|' + q.Fields()[1]->AsString();
        return linhas.join(u';');
    }

    const DemoOnTarget* demo_ = nullptr;
};

TEST_P(SerieSeisConcorrente, TheSecondDesktopWaitsForTheFirstsDrawAndTakesTheNextNumber)
{
    auto primeira = sessao(2000);
    primeira->Execute(QStringLiteral("DELETE FROM talvo_ven.devolucao_numero_serie6 WHERE codigo_empresa = %1").arg(kEmpresa));
    // The first desktop has drawn its number and is still printing the return.
    auto numeracaoPrimeira = std::make_unique<layouts::NumeroDevolucao>();
    EXPECT_EQ(numeracaoPrimeira->sorteiaSerie6(kEmpresa, 901), 1);

    auto segunda = sessao(300);
    {
        // Its clerk waits a little and gives up.
        int esperas = 0;
        oracle::setLockWaitHandler([&](const std::string&, int) { return ++esperas < 3; });
        layouts::NumeroDevolucao numeracao;
        try {
            numeracao.sorteiaSerie6(kEmpresa, 902);
            ADD_FAILURE() << "the second desktop drew while the first held the counter";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "ORA-01013: user requested cancel of current operation");
        }
        oracle::setLockWaitHandler({});
        EXPECT_EQ(esperas, 3);
    }
    EXPECT_FALSE(segunda->InTransaction());
    EXPECT_EQ(sorteios(*segunda), "");

    numeracaoPrimeira->conclui();
    EXPECT_EQ(sorteios(*segunda), "1|901");
    {
        layouts::NumeroDevolucao numeracao;
        EXPECT_EQ(numeracao.sorteiaSerie6(kEmpresa, 902), 2);
        numeracao.conclui();
    }
    EXPECT_FALSE(segunda->InTransaction());
    EXPECT_EQ(sorteios(*primeira), "1|901;2|902");
    numeracaoPrimeira.reset();
}

INSTANTIATE_TEST_SUITE_P(Alvos, SerieSeisConcorrente, ::testing::Values(Target::Embedded, Target::Postgres),
                         [](const auto& i) { return i.param == Target::Embedded ? "Embutido" : "Postgres"; });

} // namespace
} // namespace talvo::test
