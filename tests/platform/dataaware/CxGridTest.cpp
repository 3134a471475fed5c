/*
 * Checks a grid view bound to a dataset of five customers: grouping, sorting, footers, cell
 * drawing, clicks, bands and ticks. The view arranges the dataset's records into display rows,
 * where group headings, data rows and footers share one running index; the tests mostly compare
 * these rows as one line of text. Row numbers shift when a group opens or closes, while record
 * indexes keep the dataset's order. Clicks and ticks travel back from the view to the dataset, and
 * moves and posts in the dataset show up in the view.
 */
#include "platform/dataaware/CxGrid.h"
#include "tests/platform/dataaware/Fixture.h"

#include <QHeaderView>
#include <QTest>

namespace talvo::dataaware::test {
namespace {

// Five customers in two states and two cities, in the dataset's order.
std::unique_ptr<db::ClientDataSet> cincoClientes()
{
    auto ds = clientes({{1, "ANA", 10.5, "S"},
                        {2, "BRUNO", 200.0, "N"},
                        {3, "CARLOS", 1234.25, "S"},
                        {4, "DAVI", QVariant(), "S"},
                        {5, "EVA", 7.0, "N"}});
    // One city per record, in record order: city 10 gets BRUNO and CARLOS, city 20 gets ANA, DAVI
    // and EVA. The loop relies on starting at the first record and on Post staying on the record
    // it wrote.
    const int cidades[] = {20, 10, 10, 20, 20};
    for (int c : cidades) {
        ds->Edit();
        ds->FieldByName("CIDADE")->SetAsInteger(c);
        ds->Post();
        ds->Next();
    }
    // The loop leaves the cursor at the end, so it is put back for tests that expect to start on
    // ANA.
    ds->First();
    return ds;
}

class CxGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = cincoClientes();
        source.SetDataSet(ds.get());
        view = window.add(new TcxGridDBTableView);
        view->SetColumns({{"CODIGO", "Código"}, {"NOME", "Nome"}, {"VALOR", "Valor"}, {"ATIVO", "Ativo"},
                          {"CIDADE", "Cidade"}});
        view->SetDataSource(&source);
        // A fixed size leaves room for the cells and headers that later tests click by position.
        window.resize(600, 400);
        window.activate();
    }

    // The rows shown: "[group text]" or the record's name, indented by level.
    std::string shown() const
    {
        // Columns 1 and 2 are read as name and value, so this works with the columns set in SetUp;
        // a test that replaces the columns has to read the rows itself.
        QStringList out;
        for (int i = 0; i < view->RowCount(); ++i) {
            const TcxGridRow r = view->Rows(i);
            const QString indent(r.Level * 2, u' ');
            if (r.IsGroup)
                out << indent + "[" + r.GroupText + "]";
            else if (r.IsFooter)
                out << indent + "footer " + view->RowDisplayText(i, 2);
            else
                out << indent + view->RowDisplayText(i, 1);
        }
        return out.join(" | ").toStdString();
    }

    // The order of these members matters at destruction: the window goes before the source, and
    // the source before the dataset.
    std::unique_ptr<db::ClientDataSet> ds;
    DataSource source;
    Window window;
    TcxGridDBTableView* view = nullptr;
};

TEST_F(CxGridTest, ColumnsByPositionAndName)
{
    EXPECT_EQ(view->ColumnCount(), 5);
    EXPECT_EQ(view->Columns(1)->FieldName(), "NOME");
    EXPECT_EQ(view->Columns(1)->Caption(), "Nome");
    // Field names are matched without regard to case. An unknown name or a position past the last
    // column gives null, so callers have to check the result.
    EXPECT_EQ(view->GetColumnByFieldName("valor")->Index(), 2);
    EXPECT_EQ(view->GetColumnByFieldName("NADA"), nullptr);
    EXPECT_EQ(view->Columns(5), nullptr);
    EXPECT_EQ(shown(), "ANA | BRUNO | CARLOS | DAVI | EVA");
}

TEST_F(CxGridTest, GroupedAndSortedRowsAreWalkedInDisplayOrder)
{
    view->GetColumnByFieldName("ATIVO")->SetGroupIndex(0);
    EXPECT_TRUE(view->isColumnHidden(3)) << "the grouping column leaves the data columns";
    view->SortBy(2, soDescending);
    EXPECT_EQ(shown(), "[Ativo : N (2)] | [Ativo : S (3)]") << "groups start collapsed";
    // The selection code reads every record in display order, collapsed or not.
    std::vector<int> codigos;
    // The list holds record indexes, not row numbers, so the values are fetched from the view's
    // source. It works while the groups are closed and RowCount is only 2.
    for (int r : view->RecordsInDisplayOrder())
        codigos.push_back(view->source().value(r, "CODIGO").toInt());
    // The sort applies inside each group: N has 200 and 7, giving codes 2 and 5; S has 1234.25,
    // 10.5 and a null, giving 3, 1 and 4.
    EXPECT_EQ(codigos, (std::vector<int>{2, 5, 3, 1, 4})) << "by value, highest first; the null value last";

    view->FullExpand();
    EXPECT_EQ(shown(), "[Ativo : N (2)] |   BRUNO |   EVA | [Ativo : S (3)] |   CARLOS |   ANA |   DAVI");
    // A group row still answers for its grouping column, although that column is hidden; row 1 is
    // the first record below it, BRUNO with code 2.
    EXPECT_EQ(view->RowValue(0, 3), "N");
    EXPECT_EQ(view->RowValue(1, 0), 2);

    view->SetRowExpanded(0, false);
    EXPECT_EQ(shown(), "[Ativo : N (2)] | [Ativo : S (3)] |   CARLOS |   ANA |   DAVI");

    // Two levels: the city inside the state; the expanded groups stay expanded.
    view->GetColumnByFieldName("CIDADE")->SetGroupIndex(1);
    view->FullExpand();
    EXPECT_EQ(shown(), "[Ativo : N (2)] |   [Cidade : 10 (1)] |     BRUNO |   [Cidade : 20 (1)] |     EVA | "
                       "[Ativo : S (3)] |   [Cidade : 10 (1)] |     CARLOS |   [Cidade : 20 (2)] |     ANA |     DAVI");
    view->FullCollapse();
    EXPECT_EQ(view->RowCount(), 2);

    // Ungrouped, the sort stays.
    view->SetGroupColumns({});
    EXPECT_FALSE(view->isColumnHidden(3));
    // Without groups the same descending sort runs over the five records: 1234.25, 200, 10.5, 7,
    // then the null. Removing the sort brings back the dataset's order.
    EXPECT_EQ(shown(), "CARLOS | BRUNO | ANA | EVA | DAVI");
    view->SortBy(2, soNone);
    EXPECT_EQ(shown(), "ANA | BRUNO | CARLOS | DAVI | EVA");
}

TEST_F(CxGridTest, AHeaderClickSortsAndRaisesSortChanged)
{
    QStringList avisos;
    view->OnSortChanged = [&](QObject* s) {
        avisos << QStringLiteral("%1 %2").arg(static_cast<TcxGridDBTableView*>(s)->SortColumn()).arg(view->SortOrderOf());
    };
    // The point is taken from the header's own layout, five pixels into the Nome section, so it
    // does not depend on column widths.
    const QPoint nome(view->header()->sectionViewportPosition(1) + 5, 5);
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, nome);
    EXPECT_EQ(shown(), "ANA | BRUNO | CARLOS | DAVI | EVA");
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, nome);
    EXPECT_EQ(shown(), "EVA | DAVI | CARLOS | BRUNO | ANA");
    // The names are already in alphabetical order, so the first click changes no row; this list
    // proves that it sorted. Each entry is the column and the order, 1 for ascending and 2 for
    // descending.
    EXPECT_EQ(avisos, QStringList({"1 1", "1 2"}));
    EXPECT_EQ(view->Columns(1)->SortOrder(), soDescending);
    EXPECT_EQ(view->Columns(2)->SortOrder(), soNone);
}

TEST_F(CxGridTest, GroupFootersSumEachGroup)
{
    view->SetGroupColumns({3});
    view->SetGroupFooter({{"VALOR", skSum, ",0.00"}, {"CODIGO", skCount, "0"}});
    view->FullExpand();
    // The sums are 200 + 7 = 207 for N and 10.5 + 1234.25 = 1244.75 for S, where DAVI's null adds
    // nothing.
    EXPECT_EQ(shown(), "[Ativo : N (2)] |   BRUNO |   EVA |   footer 207,00 | "
                       "[Ativo : S (3)] |   ANA |   CARLOS |   DAVI |   footer 1.244,75");
    EXPECT_EQ(view->GroupFooterText(0, "VALOR"), "207,00");
    // Footer texts are asked for by the row of the group heading. With N's heading, two records
    // and footer in rows 0 to 3, the heading of S is row 4; its count of 3 includes DAVI.
    EXPECT_EQ(view->GroupFooterText(4, "codigo"), "3");
    EXPECT_EQ(view->GroupFooterText(1, "VALOR"), "") << "a data row has no footer";
}

TEST_F(CxGridTest, CellsDrawnByTheHandlerAndClickableCells)
{
    QPixmap verde(16, 16);
    verde.fill(Qt::green);
    // The handler receives the prepared cell and changes what it wants; what it leaves alone keeps
    // its default, such as the formatted text of VALOR.
    view->OnCustomDrawCell = [&](TcxCustomDrawCellInfo& info) {
        if (info.Column->FieldName() == "VALOR" && info.Value("VALOR").toDouble() > 100) {
            info.Background = QColor(255, 200, 200);
            info.FontColor = Qt::red;
            info.Bold = true;
        }
        if (info.Column->FieldName() == "ATIVO") {
            info.Icon = QIcon(verde);
            info.Text = info.Value("ATIVO") == "S" ? "Sim" : "Não";
        }
    };
    const TcxCustomDrawCellInfo alto = view->cellLook(2, 2);
    EXPECT_EQ(alto.Text, "1.234,25");
    EXPECT_EQ(alto.Background, QColor(255, 200, 200));
    EXPECT_EQ(alto.FontColor, QColor(Qt::red));
    EXPECT_TRUE(alto.Bold);
    // ANA's 10.5 is not above 100, so the background stays an invalid colour, which stands for
    // "not set".
    const TcxCustomDrawCellInfo baixo = view->cellLook(0, 2);
    EXPECT_FALSE(baixo.Background.isValid());
    EXPECT_FALSE(baixo.Bold);
    EXPECT_EQ(view->cellLook(1, 3).Text, "Não");
    EXPECT_FALSE(view->cellLook(1, 3).Icon.isNull());

    QStringList cliques;
    view->Columns(0)->SetKind(ckButton);
    view->Columns(1)->SetKind(ckHyperLink);
    view->OnButtonClick = [&](TcxGridColumn* c, int r) { cliques << QStringLiteral("botão %1 %2").arg(c->FieldName()).arg(r); };
    view->OnHyperLinkClick = [&](TcxGridColumn*, int r, const QString& link) {
        cliques << QStringLiteral("link %1 %2").arg(r).arg(link);
    };
    // The view is not grouped here, so the model's rows match the records. The third click lands
    // on a plain column: it raises neither event but still moves the dataset, to BRUNO.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(3, 0)).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(4, 1)).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 2)).center());
    EXPECT_EQ(cliques, QStringList({"botão CODIGO 3", "link 4 EVA"}));
    EXPECT_EQ(ds->FieldByName("CODIGO")->AsInteger(), 2) << "a click moves the dataset to the record";
}

TEST_F(CxGridTest, TheDatasetAndTheViewFollowEachOther)
{
    view->SetGroupColumns({3});
    ds->Locate("CODIGO", 5);
    const int row = view->RowOfRecord(4);
    EXPECT_EQ(view->Rows(row).RecordIndex, 4);
    // EVA is record 4 but the second child of the first group, hence row 1 under the parent at row
    // 0. The tree index and the running row number are different things.
    EXPECT_EQ(view->currentIndex(), view->model()->index(1, 0, view->model()->index(0, 0)))
        << "the record's group opened to show it";
    EXPECT_EQ(view->currentIndex().parent().row(), 0);

    ds->Edit();
    ds->FieldByName("NOME")->SetAsString("EVELINE");
    ds->Post();
    // The row number found earlier is still good because the post changes neither the grouping nor
    // the order.
    EXPECT_EQ(view->RowDisplayText(row, 1), "EVELINE");
}

TEST_F(CxGridTest, BandsStandAboveTheirColumns)
{
    const int plain = view->header()->sizeHint().height();
    view->SetBands({"Cliente", "Situação"});
    view->Columns(2)->SetBandIndex(1);
    view->Columns(3)->SetBandIndex(1);
    // The bands add one line of the same height above the captions, so the header doubles. Columns
    // given no band belong to band 0.
    EXPECT_EQ(view->header()->sizeHint().height(), plain * 2);
    EXPECT_EQ(view->Columns(0)->BandIndex(), 0);
    EXPECT_EQ(view->Columns(3)->BandIndex(), 1);
}

TEST_F(CxGridTest, TicksInAGroupedViewReachTheDatasetAndAreReadInDisplayOrder)
{
    // The last two values of the ATIVO column are what a set and a cleared tick store in the
    // field, "S" and "N".
    view->SetColumns({{"NOME", "Nome"}, {"ATIVO", "Sel", {}, false, true, "S", "N"}, {"CIDADE", "Cidade"}});
    view->SetGroupColumns({2});
    view->SortBy(0, soDescending);
    view->FullExpand();
    // City 10 shows CARLOS (S) and BRUNO (N); city 20 EVA (N), DAVI (S) and ANA (S).
    // The user ticks BRUNO and clears DAVI on their check boxes.
    // (A post may rebuild the rows: the cell is looked up again each time.)
    auto tick = [&](int group, int row, Qt::CheckState state) {
        // A data cell lies under its group in the model, so its index needs the group's index as
        // parent; row counts from 0 inside that group.
        QAbstractItemModel* m = view->model();
        return m->setData(m->index(row, 1, m->index(group, 0)), state, Qt::CheckStateRole);
    };
    EXPECT_TRUE(tick(0, 1, Qt::Checked));
    EXPECT_TRUE(tick(1, 1, Qt::Unchecked));
    // The selection code: every row shown whose tick reads "S", in display order.
    QStringList marcados;
    for (int i = 0; i < view->RowCount(); ++i)
        if (!view->Rows(i).IsGroup && view->RowDisplayText(i, 1) == "S")
            marcados << view->RowDisplayText(i, 0);
    // BRUNO has joined and DAVI has dropped out. Names run downwards inside each city, and city 10
    // comes before city 20, which gives this order.
    EXPECT_EQ(marcados.join(','), "CARLOS,BRUNO,ANA");
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "DAVI");
    EXPECT_EQ(ds->FieldByName("ATIVO")->AsString(), "N") << "the tick was posted on its record";
    // The tick edits and posts in one go, leaving no pending edit, and the dataset stays on the
    // record ticked last.
    EXPECT_EQ(ds->State(), db::dsBrowse);
}

} // namespace
} // namespace talvo::dataaware::test
