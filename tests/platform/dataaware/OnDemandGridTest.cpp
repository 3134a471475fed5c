// A grid over a query read on demand: opening shows the first rows only, the view reads
// on as it scrolls, and whatever needs every row (a footer, a sort, the dataset's own
// Last or Locate, a loop over the grid's rows) sees the rows of reading everything.

#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DBGrid.h"
#include "tests/platform/dataaware/Fixture.h"
#include "tests/platform/db/DbFixture.h"

#include <QScrollBar>

#include <functional>

namespace talvo::dataaware::test {
namespace {

using db::test::allTargets;
using db::test::DbFixture;
using db::test::TargetNames;

constexpr int kRows = 350; // well past the rows an opening reads

// Runs against each database target. Reference grids read the whole table at once, and the
// on-demand grids must end up with the same rows in the same order.
class GradeSobDemanda : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        // Without a database there is nothing to fill; each test checks db again and skips itself.
        if (!db)
            return;
        db::Transaction t(*db);
        // Adds codes 5 to 350; the tests count 350 rows in all, so they rely on the table already
        // holding four rows with lower codes. Every seventh code gets a null VALOR, the others a
        // quarter of their code: 7 is null, 8 gives 2.0.
        for (int c = 5; c <= kRows; ++c)
            addCliente(c, QStringLiteral("CLIENTE %1").arg(c), QVariant(), c % 7 == 0 ? QVariant() : QVariant(c / 4.0),
                       QDate(2024, 1, 1).addDays(c));
        t.commit();
        window.resize(500, 300);
    }

    // Ordering by codigo puts code n at row n - 1, which the row numbers expected below depend on.
    // The fetch mode is set before Open, since opening already reads the first rows.
    std::unique_ptr<db::Query> lista(bool sobDemanda)
    {
        auto q = query("select codigo, nome, valor from cliente order by codigo");
        q->SetFetchOnDemand(sobDemanda);
        q->Open();
        return q;
    }

    // Walks only up to the model's present rowCount, so on a partly read grid the list is shorter
    // than the table.
    static QStringList codigos(const DataSetModel& m)
    {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.value(r, QStringLiteral("CODIGO")).toString();
        return out;
    }

    Window window;
};

TEST_P(GradeSobDemanda, TheGridReadsAsItScrollsAndEndsWithTheRowsOfReadingEverything)
{
    if (!db)
        GTEST_SKIP();
    // The reference: the same query read completely on opening, in a grid with the same footer.
    auto inteira = lista(false);
    DataSource fonteInteira;
    fonteInteira.SetDataSet(inteira.get());
    auto* todos = window.add(new TDBGrid);
    todos->SetDataSource(&fonteInteira);
    todos->SetFooter({{"CODIGO", skCount, ""}, {"VALOR", skSum, ""}});
    ASSERT_EQ(todos->model().rowCount(), kRows);

    auto q = lista(true);
    DataSource fonte;
    fonte.SetDataSet(q.get());
    auto* grid = window.add(new TDBGrid);
    grid->SetDataSource(&fonte);
    window.activate();
    EXPECT_LT(grid->model().rowCount(), kRows) << "opening shows the first rows only";
    EXPECT_TRUE(q->MoreRows());

    // Scrolled to the bottom again and again, the view asks for the rest.
    for (int i = 0; i < 100 && grid->model().canFetchMore(); ++i) {
        // Each turn brings the end of the loaded rows into view and then runs the events in which
        // the view asks for more. The limit of 100 turns ends the loop even if no further rows
        // arrive.
        grid->scrollToBottom();
        QApplication::processEvents();
    }
    EXPECT_FALSE(q->MoreRows());
    EXPECT_EQ(codigos(grid->model()), codigos(todos->model()));
    EXPECT_EQ(q->RecordCount(), kRows);
    // The footer is set only now because it needs every row and would read the rest itself, hiding
    // whether scrolling had done so.
    grid->SetFooter({{"CODIGO", skCount, ""}, {"VALOR", skSum, ""}});
    EXPECT_EQ(grid->FooterText("VALOR"), todos->FooterText("VALOR"));
    EXPECT_EQ(grid->FooterText("CODIGO"), QString::number(kRows));
}

TEST_P(GradeSobDemanda, WhatNeedsEveryRowReadsTheRest)
{
    if (!db)
        GTEST_SKIP();
    auto inteira = lista(false);
    DataSource fonteInteira;
    fonteInteira.SetDataSet(inteira.get());
    TDBGrid todos;
    todos.SetDataSource(&fonteInteira);
    todos.SetFooter({{"VALOR", skSum, ""}});
    const QStringList esperados = codigos(todos.model());
    ASSERT_EQ(esperados.size(), kRows);

    // Each case on a fresh opening and a fresh grid: the rows the grid shows
    // afterwards, and what the case itself reports.
    struct Case {
        const char* what;
        // Receives the open query plus a grid and a grid view bound to it through the same source;
        // a case uses whichever of them it needs.
        std::function<QString(db::Query&, TDBGrid&, TcxGridDBTableView&)> run;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"a footer sums every row",
         [](db::Query&, TDBGrid& g, TcxGridDBTableView&) {
             g.SetFooter({{"VALOR", skSum, ""}});
             return g.FooterText("VALOR");
         },
         todos.FooterText("VALOR")},
        {"the dataset's Last shows as the grid's last row",
         [](db::Query& l, TDBGrid& g, TcxGridDBTableView&) {
             l.Last();
             return QString::number(g.model().currentRow());
         },
         QString::number(kRows - 1)},
        {"a Locate past the first rows moves the grid there",
         [](db::Query& l, TDBGrid& g, TcxGridDBTableView&) {
             l.Locate("CODIGO", 300);
             // The row is taken before fetchAll and used after it, so the case also shows that
             // loading the rest leaves the numbers of earlier rows valid.
             const int r = g.model().currentRow();
             g.model().fetchAll();
             return QString::number(r) + ' ' + g.model().value(r, QStringLiteral("CODIGO")).toString();
         },
         QStringLiteral("299 300")},
        {"a loop over the grid's rows after fetchAll",
         [](db::Query& l, TDBGrid& g, TcxGridDBTableView&) {
             g.model().fetchAll();
             return QString::number(l.RecordCount());
         },
         QString::number(kRows)},
        {"a grid view sorted descending",
         [](db::Query&, TDBGrid& g, TcxGridDBTableView& v) {
             v.SortBy(0, soDescending);
             g.model().fetchAll();
             // Descending order puts code 350 in the view's row 0, so both numbers of the expected
             // text are 350. This holds only if the sort saw rows beyond the first ones.
             return v.RowValue(0, 0).toString() + ' ' + QString::number(v.RowCount());
         },
         QString::number(kRows) + ' ' + QString::number(kRows)},
        {"a grid view's rows counted by a handler",
         [](db::Query&, TDBGrid& g, TcxGridDBTableView& v) {
             // Counted before fetchAll, so the view itself has to come up with all 350 rows. Its
             // last row, 349, then holds code 350.
             const int n = v.RowCount();
             g.model().fetchAll();
             return QString::number(n) + ' ' + v.RowValue(kRows - 1, 0).toString();
         },
         QString::number(kRows) + ' ' + QString::number(kRows)},
    };
    for (const Case& c : cases) {
        // A case that reads the rest would leave nothing to prove for the next one, so each gets
        // its own query.
        auto q = lista(true);
        DataSource fonte;
        fonte.SetDataSet(q.get());
        TDBGrid grid;
        grid.SetDataSource(&fonte);
        TcxGridDBTableView view;
        view.SetColumns({{"CODIGO", "Código"}, {"VALOR", "Valor"}});
        view.SetDataSource(&fonte);
        // Binding the grid and the view must not have read everything already, or the case would
        // pass without doing any work.
        ASSERT_LT(grid.model().rowCount(), kRows) << c.what;
        EXPECT_EQ(c.run(*q, grid, view), c.expected) << c.what;
        // Whatever the case did, the grid must end with all rows in query order; sorting the view
        // descending must not reorder the grid that shares its dataset.
        EXPECT_EQ(codigos(grid.model()), esperados) << c.what;
    }
}

TEST_P(GradeSobDemanda, AMarkPastTheFirstRowsSurvivesARefilter)
{
    if (!db)
        GTEST_SKIP();
    auto q = lista(true);
    DataSource fonte;
    fonte.SetDataSet(q.get());
    TDBGrid grid;
    grid.SetOptions(grid.Options() | dgMultiSelect);
    grid.SetDataSource(&fonte);
    // Code 320 lies beyond the first rows, so the query has to read on before the row can be
    // marked.
    q->Locate("CODIGO", 320);
    grid.SelectedRows().SetCurrentRowSelected(true);
    ASSERT_EQ(grid.SelectedRows().Count(), 1);
    q->SetFilter("CODIGO > 10");
    q->SetFiltered(true);
    ASSERT_EQ(grid.SelectedRows().Count(), 1);
    // The filter removes codes 1 to 10, so code 320 moves from row 319 to row 309 and its mark has
    // to move with it.
    EXPECT_EQ(grid.selectedRowNumbers(), std::vector<int>({309}));
    q->GotoBookmark(grid.SelectedRows().Items(0));
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 320);
}

// Repeats each test for every target in allTargets, with TargetNames supplying the test name
// suffixes.
INSTANTIATE_TEST_SUITE_P(Targets, GradeSobDemanda, allTargets(), TargetNames());

} // namespace
} // namespace talvo::dataaware::test
