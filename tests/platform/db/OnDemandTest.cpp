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

// What may come between two reads of a result read on demand (on the shared server, a
// cursor fetched in steps): each case opens the list, reads past its first rows, does
// something else on the same session, then walks to the end; the rows are those of
// reading everything at the opening.
TEST_P(SobDemanda, WhatComesBetweenTwoReadsLeavesTheRowsAsTheyWere)
{
    const auto todos = walk(*lista(false));
    struct Case {
        const char* what;
        std::function<void()> between;
    };
    const std::vector<Case> cases = {
        {"another query read whole", [this] { EXPECT_EQ(scalar("select count(*) from cliente").toInt(), kRows); }},
        {"another query read on demand, left half read",
         [this] {
             auto outra = query("select codigo from cliente where codigo > 200 order by codigo desc");
             outra->SetFetchOnDemand(true);
             outra->Open();
             EXPECT_EQ(outra->FieldByName("CODIGO")->AsInteger(), kRows);
         }},
        {"a write that commits", [this] { db->Execute("update cliente set nome = 'TROCADO' where codigo = 300"); }},
        {"a transaction rolled back",
         [this] {
             db->StartTransaction();
             db->Execute("delete from cliente where codigo > 100");
             db->Rollback();
         }},
    };
    for (const Case& c : cases) {
        auto l = lista();
        l->SetRecNo(150);
        ASSERT_EQ(l->FieldByName("CODIGO")->AsInteger(), 150) << c.what;
        c.between();
        QStringList codigos;
        for (l->First(); !l->Eof(); l->Next())
            codigos << l->FieldByName("CODIGO")->AsString();
        EXPECT_EQ(codigos, todos.first) << c.what;
        EXPECT_EQ(scalar("select nome from cliente where codigo = 300").toString(),
                  std::string(c.what).find("commits") != std::string::npos ? "TROCADO" : "CLIENTE 300")
            << c.what << ": the write stays, nothing else does";
        db->Execute("update cliente set nome = 'CLIENTE 300' where codigo = 300");
    }
}

// A row that fails past the first reads raises the error reading everything raises at
// the opening; the session goes on; closing early and reopening with other values reads
// the new rows.
TEST_P(SobDemanda, ARowFailingPastTheFirstReadsRaisesItsErrorAndTheSessionGoesOn)
{
    const QString sql = QStringLiteral("select codigo, 100 / (codigo - :ZERO) as parte from cliente order by codigo");
    QString inteira;
    {
        auto q = query(sql);
        q->ParamByName("ZERO")->SetAsInteger(300);
        try {
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) {
            }
        } catch (const DatabaseError& e) {
            inteira = e.message();
        }
    }
    ASSERT_FALSE(inteira.isEmpty()) << "reading everything fails";

    auto q = query(sql);
    q->SetFetchOnDemand(true);
    q->ParamByName("ZERO")->SetAsInteger(300);
    q->Open();
    EXPECT_TRUE(q->MoreRows()) << "the first rows come before the failing one";
    QString porPartes;
    int lidas = 0;
    try {
        for (q->First(); !q->Eof(); q->Next())
            ++lidas;
    } catch (const DatabaseError& e) {
        porPartes = e.message();
    }
    EXPECT_EQ(porPartes.toStdString(), inteira.toStdString());
    EXPECT_LT(lidas, 300);

    // the session goes on: a query, a transaction that writes
    EXPECT_EQ(scalar("select count(*) from cliente").toInt(), kRows);
    db->StartTransaction();
    db->Execute("update cliente set nome = 'OUTRO' where codigo = 1");
    db->Commit();
    EXPECT_EQ(scalar("select nome from cliente where codigo = 1").toString(), "OUTRO");

    // reopened with a divisor no row reaches: every row, in order
    q->Close();
    q->ParamByName("ZERO")->SetAsInteger(-1);
    q->Open();
    QStringList codigos;
    for (q->First(); !q->Eof(); q->Next())
        codigos << q->FieldByName("CODIGO")->AsString();
    EXPECT_EQ(codigos, walk(*lista(false)).first);

    // closed after its first rows, then opened again: from the start
    q->Close();
    q->Open();
    q->SetRecNo(120);
    q->Close();
    q->ParamByName("ZERO")->SetAsInteger(-2);
    q->Open();
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 1);
    EXPECT_EQ(q->RecordCount(), kRows);
}

INSTANTIATE_TEST_SUITE_P(Targets, SobDemanda, allTargets(), TargetNames());

} // namespace
