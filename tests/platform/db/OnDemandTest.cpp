// Reading on demand: a query reads the first rows of its result when it opens and the
// rest as navigation, counting, locating, bookmarks, filters and writes need them;
// every way gives the rows, totals and count of reading the whole result at once.

#include "DbFixture.h"

#include <functional>

using namespace talvo::db;
using talvo::db::test::allTargets;
using talvo::db::test::DbFixture;
using talvo::db::test::TargetNames;

namespace {

constexpr int kRows = 350; // well past the rows an opening reads

class SobDemanda : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        if (!db)
            return;
        Transaction t(*db);
        for (int c = 5; c <= kRows; ++c)
            addCliente(c, QStringLiteral("CLIENTE %1").arg(c), c % 3 == 0 ? QVariant("DOURADOS") : QVariant(),
                       c % 7 == 0 ? QVariant() : QVariant(c / 4.0), QDate(2024, 1, 1).addDays(c));
        t.commit();
    }
    // Live with cached updates, so an appended record stays in the dataset only.
    std::unique_ptr<Query> lista(bool sobDemanda = true)
    {
        auto q = query("select codigo, nome, cidade, valor, cadastro from cliente order by codigo");
        q->SetRequestLive(true);
        q->SetCachedUpdates(true);
        q->SetFetchOnDemand(sobDemanda);
        q->Open();
        return q;
    }
    // The codes and the total of VALOR, walking with Next.
    static std::pair<QStringList, double> walk(DataSet& ds)
    {
        QStringList codigos;
        double total = 0;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            codigos << ds.FieldByName("CODIGO")->AsString();
            total += ds.FieldByName("VALOR")->AsFloat();
        }
        return {codigos, total};
    }
};

TEST_P(SobDemanda, ReadingOnDemandGivesTheRowsOfReadingEverything)
{
    auto inteira = lista(false);
    EXPECT_FALSE(inteira->MoreRows()) << "without reading on demand an opening reads everything";
    ASSERT_EQ(inteira->RecordCount(), kRows);
    const auto todos = walk(*inteira);

    auto q = lista();
    EXPECT_TRUE(q->MoreRows()) << "opening reads the first rows only";
    EXPECT_LT(q->FetchedCount(), kRows);
    const auto aos = walk(*q);
    EXPECT_EQ(aos.first, todos.first);
    EXPECT_DOUBLE_EQ(aos.second, todos.second);
    EXPECT_FALSE(q->MoreRows());
    EXPECT_EQ(q->RecordCount(), kRows);

    // Each case on a fresh opening, in order; the last one writes to the table.
    struct Case {
        const char* what;
        std::function<QString(Query&)> run;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"RecordCount", [](Query& l) { return QString::number(l.RecordCount()); }, QString::number(kRows)},
        {"Last",
         [](Query& l) {
             l.Last();
             return l.FieldByName("CODIGO")->AsString() + (l.Eof() ? " eof" : "");
         },
         QStringLiteral("%1 eof").arg(kRows)},
        {"MoveBy past the first rows",
         [](Query& l) {
             l.MoveBy(250);
             return l.FieldByName("CODIGO")->AsString();
         },
         "251"},
        {"SetRecNo",
         [](Query& l) {
             l.SetRecNo(301);
             return l.FieldByName("CODIGO")->AsString();
         },
         "301"},
        {"Locate",
         [](Query& l) {
             return l.Locate("NOME", "CLIENTE 333") ? l.FieldByName("CODIGO")->AsString() : QStringLiteral("not found");
         },
         "333"},
        {"Locate of a missing row",
         [](Query& l) { return QStringLiteral("%1 %2").arg(l.Locate("NOME", "NINGUEM")).arg(l.RecordCount()); },
         QStringLiteral("0 %1").arg(kRows)},
        {"rowValue", [](Query& l) { return l.rowValue(340, 0).toString(); }, "341"},
        {"filter",
         [](Query& l) {
             l.SetFilter("CIDADE = 'DOURADOS'");
             l.SetFiltered(true);
             const QStringList c = walk(l).first;
             return QStringLiteral("%1 %2 %3").arg(c.size()).arg(c.last()).arg(l.RecordCount());
         },
         "116 348 116"},
        {"Append",
         [](Query& l) {
             l.Append();
             l.FieldByName("CODIGO")->SetAsInteger(9999);
             l.Post();
             l.Last();
             return QStringLiteral("%1 %2").arg(l.FieldByName("CODIGO")->AsString()).arg(l.RecNo());
         },
         QStringLiteral("9999 %1").arg(kRows + 1)},
        {"a write elsewhere while the rest is unread",
         [this](Query& l) {
             l.SetRecNo(50);
             addCliente(kRows + 1, "NOVO", QVariant(), 1.0, QDate(2024, 6, 1));
             EXPECT_FALSE(l.MoreRows()) << "the open result was read out before the write";
             return QStringLiteral("%1 %2").arg(l.FieldByName("CODIGO")->AsString()).arg(l.RecordCount());
         },
         QStringLiteral("50 %1").arg(kRows)},
    };
    for (const Case& c : cases) {
        auto l = lista();
        EXPECT_EQ(c.run(*l), c.expected) << c.what;
    }
}

TEST_P(SobDemanda, ABookmarkPastTheFirstRowsComesBackAfterAReopen)
{
    auto q = lista();
    q->SetRecNo(320);
    const Bookmark b = q->GetBookmark();
    q->Close();
    q->Open();
    EXPECT_TRUE(q->MoreRows());
    ASSERT_TRUE(q->BookmarkValid(b));
    q->GotoBookmark(b);
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 320);
}

INSTANTIATE_TEST_SUITE_P(Targets, SobDemanda, allTargets(), TargetNames());

} // namespace
