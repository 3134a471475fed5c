/*
 * Checks a grid bound through a DataSource to three in-memory customers, in both directions.
 * Changes made on the dataset are read back from the grid's model and current index, while
 * selections, keys, clicks and check states sent to the grid are read back from the dataset. Each
 * test starts with the grid shown in an active window and the dataset on ANA. Model rows count
 * from 0 and RecNo from 1, so row 1 is record 2.
 */
#include "platform/dataaware/DBGrid.h"
#include "tests/platform/dataaware/Fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

namespace talvo::dataaware::test {
namespace {

class GridTest : public ::testing::Test {
protected:
    // The data source gets its dataset before the grid is bound, and the window is activated last,
    // so the first layout already has rows and columns.
    void SetUp() override
    {
        ds = clientes(tresClientes());
        source.SetDataSet(ds.get());
        grid = window.add(new TDBGrid);
        grid->SetDataSource(&source);
        grid->SetColumns({{"CODIGO", "Código"}, {"NOME", ""}, {"VALOR", ""}, {"ATIVO", ""}});
        window.activate();
    }

    // Reads the display role, so the result holds formatted text as a user sees it, with a null
    // value as an empty string.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < grid->model().rowCount(); ++r)
            out << grid->model().index(r, c).data().toString();
        return out;
    }
    // Gives -1 when the view has no current index.
    int viewRow() const { return grid->currentIndex().row(); }

    // Members are destroyed in reverse order: the window with the grid it owns goes first, then
    // the source, then the dataset they read from.
    std::unique_ptr<db::ClientDataSet> ds;
    DataSource source;
    Window window;
    TDBGrid* grid;
};

TEST_F(GridTest, ShowsRowsWithTitlesFormatsAndAlignment)
{
    const auto& m = grid->model();
    ASSERT_EQ(m.rowCount(), 3);
    ASSERT_EQ(m.columnCount(), 4);
    // A title given in the column spec is used as it is; the empty title of the next column falls
    // back to the field name.
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Código");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "NOME");
    EXPECT_EQ(column(1), QStringList({"ANA", "BRUNO", "CARLOS"}));
    EXPECT_EQ(column(2), QStringList({"10,50", "", "1.234,25"})); // display format, null blank
    EXPECT_TRUE(m.index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_TRUE(m.index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
}

// Widths a window sets after open are kept where the formatted values fit, widened
// where they would cut a value or the title.
TEST_F(GridTest, ColumnsNarrowerThanTheirFormattedValuesWidenAfterTheWindowSetsThem)
{
    grid->setMinimumHeight(300); // every row on screen
    QApplication::processEvents();
    // As a window's AfterOpen does: in the same turn as the rows load.
    grid->model().reload();
    // All three widths are set before events run again, so the checks below see what the grid made
    // of them afterwards, not the raw values.
    grid->setColumnWidth(0, 4);   // "Código" is cut
    grid->setColumnWidth(1, 300); // wide enough
    grid->setColumnWidth(2, 20);  // "1.234,25" is cut
    QApplication::processEvents();
    const QFontMetrics fm(grid->font());
    EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance(QStringLiteral("Código")));
    EXPECT_EQ(grid->columnWidth(1), 300);
    EXPECT_GE(grid->columnWidth(2), fm.horizontalAdvance(QStringLiteral("1.234,25")) + 6);
    // A width set later while the grid shows is followed by the fit too.
    grid->setColumnWidth(2, 20);
    QApplication::processEvents();
    EXPECT_GE(grid->columnWidth(2), fm.horizontalAdvance(QStringLiteral("1.234,25")) + 6);
}

TEST_F(GridTest, DefaultColumnsAreTheVisibleFields)
{
    ds->FieldByName("OBS")->SetVisible(false);
    grid->SetColumns({});
    // The table defines seven fields, so hiding OBS leaves six columns. The empty column list is
    // what makes the grid take them from the dataset.
    EXPECT_EQ(grid->FieldCount(), ds->FieldCount() - 1);
    EXPECT_EQ(grid->Columns(0)->FieldName(), "CODIGO");
}

TEST_F(GridTest, CurrentRowFollowsTheDataSetBothWays)
{
    EXPECT_EQ(viewRow(), 0);
    ds->Last();
    EXPECT_EQ(viewRow(), 2);
    // Moving the view's current index must move the dataset too: row 1 is record 2, BRUNO, and the
    // Down key then leads to record 3.
    grid->setCurrentIndex(grid->model().index(1, 1));
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "BRUNO");
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(ds->RecNo(), 3);
}

TEST_F(GridTest, ReadingRowsFiresNoScrollEvents)
{
    int scrolls = 0;
    ds->AfterScroll = [&](db::DataSet&) { ++scrolls; };
    ds->Next();
    // The move to record 2 may have counted a scroll, so the counter restarts here and covers the
    // reload alone.
    scrolls = 0;
    grid->model().reload();
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(ds->RecNo(), 2); // and the record stays where it was
}

TEST_F(GridTest, FollowsEditsInsertsDeletesFiltersAndClose)
{
    ds->Edit();
    ds->FieldByName("NOME")->SetAsString("ANA PAULA");
    EXPECT_EQ(column(1).at(0), "ANA PAULA"); // the row being edited shows what is typed
    ds->Cancel();
    EXPECT_EQ(column(1).at(0), "ANA");

    // Moves from ANA to BRUNO, so the insert below lands at row 1 and pushes BRUNO to row 2.
    ds->Next();
    ds->Insert();
    EXPECT_EQ(grid->model().rowCount(), 4);
    EXPECT_EQ(viewRow(), 1); // inserted in front of the current row
    ds->FieldByName("CODIGO")->SetAsInteger(9);
    ds->FieldByName("NOME")->SetAsString("NOVO");
    EXPECT_EQ(column(1).at(1), "NOVO");
    ds->Post();
    EXPECT_EQ(column(1), QStringList({"ANA", "NOVO", "BRUNO", "CARLOS"}));

    ds->Insert();
    // The unposted row must vanish from the grid as well, which brings the count from five back to
    // four.
    ds->Cancel();
    EXPECT_EQ(grid->model().rowCount(), 4);

    ds->First();
    ds->Delete();
    EXPECT_EQ(column(1), QStringList({"NOVO", "BRUNO", "CARLOS"}));

    ds->SetFilter("ATIVO = 'S'");
    // Only CARLOS passes: ANA was deleted, BRUNO holds N, and NOVO was posted without a value in
    // ATIVO.
    ds->SetFiltered(true);
    EXPECT_EQ(column(1), QStringList({"CARLOS"}));

    ds->Close();
    EXPECT_EQ(grid->model().rowCount(), 0);
}

// Insert shows the new row in front of the current one, Append below the last; the
// view's current row is the new one, and after Post or Cancel it follows the dataset.
struct ShownInsert {
    bool append;
    bool post;
    // Zero-based row of the new record between Insert or Append and the Post or Cancel that ends
    // it.
    int rowWhileTyping;
    QStringList afterwards;
    // Zero-based row that is current once the edit has ended; the dataset's RecNo must then be one
    // more.
    int rowAfterwards;
};

class GridInsert : public GridTest, public ::testing::WithParamInterface<ShownInsert> {};

TEST_P(GridInsert, TheNewRowShowsWhereTheDataSetPutsIt)
{
    const ShownInsert& c = GetParam();
    // Every case starts on BRUNO, row 1, so Insert opens its row at 1 and Append at 3.
    ds->Next();
    c.append ? ds->Append() : ds->Insert();
    ASSERT_EQ(grid->model().rowCount(), 4);
    EXPECT_EQ(viewRow(), c.rowWhileTyping);
    EXPECT_EQ(grid->model().currentRow(), c.rowWhileTyping);
    // A record not yet posted has no bookmark, so the model must hand out a null one for its row.
    EXPECT_TRUE(grid->model().bookmark(c.rowWhileTyping).isNull());
    ds->FieldByName("NOME")->SetAsString("NOVO");
    QStringList typing{"ANA", "BRUNO", "CARLOS"};
    // Puts NOVO into the three original names at the expected row; for Append, index 3 is the end
    // of the list.
    typing.insert(c.rowWhileTyping, "NOVO");
    EXPECT_EQ(column(1), typing);
    c.post ? ds->Post() : ds->Cancel();
    EXPECT_EQ(column(1), c.afterwards);
    EXPECT_EQ(viewRow(), c.rowAfterwards);
    EXPECT_EQ(ds->RecNo(), c.rowAfterwards + 1);
}

// The last case shows the difference from a posted append: the new row at 3 disappears on Cancel,
// and the dataset returns to BRUNO at row 1, where it stood before.
INSTANTIATE_TEST_SUITE_P(
    InsertAndAppend, GridInsert,
    ::testing::Values(ShownInsert{false, true, 1, {"ANA", "NOVO", "BRUNO", "CARLOS"}, 1},
                      ShownInsert{true, true, 3, {"ANA", "BRUNO", "CARLOS", "NOVO"}, 3},
                      ShownInsert{false, false, 1, {"ANA", "BRUNO", "CARLOS"}, 1},
                      ShownInsert{true, false, 3, {"ANA", "BRUNO", "CARLOS"}, 1}));

TEST_F(GridTest, MultiSelectKeepsBookmarksOfTheMarkedRows)
{
    grid->SetOptions(grid->Options() | dgMultiSelect);
    auto* sel = grid->selectionModel();
    // Select without a clearing flag adds to the selection, so the second call keeps row 0 marked.
    sel->select(grid->model().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(grid->model().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    TBookmarkList& marks = grid->SelectedRows();
    ASSERT_EQ(marks.Count(), 2);
    QStringList names;
    for (int i = 0; i < marks.Count(); ++i) {
        ds->GotoBookmark(marks.Items(i));
        names << ds->FieldByName("NOME")->AsString();
    }
    EXPECT_EQ(names, QStringList({"ANA", "CARLOS"}));

    // Refiltering keeps the marks of the rows still shown, and shows them marked.
    ds->SetFilter("ATIVO = 'S'");
    // The filter hides BRUNO, so ANA and CARLOS, both marked, are renumbered to rows 0 and 1.
    ds->SetFiltered(true);
    EXPECT_EQ(marks.Count(), 2);
    EXPECT_EQ(grid->selectedRowNumbers(), std::vector<int>({0, 1}));
    // Hiding ANA drops her mark for good: once the filter is off and she is current again, she is
    // expected to be unmarked.
    ds->SetFilter("NOME = 'CARLOS'");
    EXPECT_EQ(marks.Count(), 1);

    ds->SetFiltered(false);
    ds->First();
    EXPECT_FALSE(marks.CurrentRowSelected());
    marks.SetCurrentRowSelected(true);
    EXPECT_TRUE(marks.CurrentRowSelected());
    // ANA was marked again just now, and the mark of CARLOS outlived the filters, hence rows 0 and
    // 2.
    EXPECT_EQ(grid->selectedRowNumbers(), std::vector<int>({0, 2}));
    marks.Clear();
    EXPECT_EQ(marks.Count(), 0);
    EXPECT_TRUE(grid->selectedRowNumbers().empty());
}

TEST_F(GridTest, FooterCountsAndSumsToTheCent)
{
    auto d = clientes({{1, "A", 0.1, "S"}, {2, "B", 0.2, "S"}, {3, "C", QVariant(), "N"}, {4, "D", 1000.05, "S"}});
    source.SetDataSet(d.get());
    // The count takes all four rows, while the null VALOR of C adds nothing to the sum: 0.1 + 0.2
    // + 1000.05 = 1000.35.
    grid->SetFooter({{"CODIGO", skCount, ""}, {"VALOR", skSum, ""}});
    EXPECT_EQ(grid->FooterText("CODIGO"), "4");
    EXPECT_EQ(grid->FooterText("VALOR"), "1.000,35");
    EXPECT_EQ(grid->FooterText("NOME"), "");

    d->Edit();
    d->FieldByName("VALOR")->SetAsFloat(0.15); // the row being edited counts with its new value
    EXPECT_EQ(grid->FooterText("VALOR"), "1.000,40");
    d->Post();
    // Removes A, the current row, with its posted 0.15, leaving 0.2 + 1000.05 = 1000.25 over three
    // rows.
    d->Delete();
    EXPECT_EQ(grid->FooterText("CODIGO"), "3");
    EXPECT_EQ(grid->FooterText("VALOR"), "1.000,25");
}

TEST_F(GridTest, CheckBoxColumnWritesAndPostsItsValue)
{
    ColumnSpec ativo{"ATIVO", "Ativo"};
    ativo.checkBox = true;
    ativo.valueChecked = "S";
    ativo.valueUnchecked = "N";
    grid->SetColumns({{"NOME", ""}, ativo});
    auto& m = grid->model();
    EXPECT_EQ(m.index(0, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m.index(1, 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The dataset stands on record 1 and the cell is in row 1, so setting the check has to move to
    // record 2, edit and post there; the browse state shows that no edit is left open.
    EXPECT_TRUE(m.setData(m.index(1, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds->State(), db::dsBrowse);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName("ATIVO")->AsString(), "S");

    ds->SetReadOnly(true);
    // With a read-only dataset the model must refuse the change and report it through its return
    // value.
    EXPECT_FALSE(m.setData(m.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
}

TEST_F(GridTest, RowsAreColouredByTheRule)
{
    grid->SetRowColorRule([](const GridRow& row) {
        RowColors c;
        if (row.text("ATIVO") == "N")
            c.foreground = Qt::red;
        return c;
    });
    // A colour the rule leaves unset must come out as an invalid variant, which lets the view draw
    // with its normal text colour.
    EXPECT_FALSE(grid->model().index(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(grid->model().index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

TEST_F(GridTest, TitleClickNamesTheColumn)
{
    QString clicked;
    grid->OnTitleClick = [&](TColumn* column) { clicked = column->Field()->FieldName(); };
    const QHeaderView* h = grid->horizontalHeader();
    // Clicks five pixels inside section 2, counted from 0, which is the VALOR column.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(clicked, "VALOR");
    EXPECT_EQ(ds->RecNo(), 1); // a title click does not sort by itself
}

TEST_F(GridTest, SelectedIndexMovesTheFocusedColumn)
{
    grid->SetSelectedIndex(3);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    EXPECT_EQ(grid->SelectedField()->FieldName(), "ATIVO");
    // There are four columns, so 9 lies past the last index, 3, and the focused column is expected
    // to stay at 3.
    grid->SetSelectedIndex(9);
    EXPECT_EQ(grid->SelectedIndex(), 3);
}

TEST_F(GridTest, CellsDrawnByTheHandlerWithColoursAndAnIcon)
{
    EXPECT_EQ(grid->cellLook(1, 1).Text, "BRUNO") << "without a handler: the default drawing";
    QPixmap marca(14, 14);
    marca.fill(Qt::blue);
    // The payable titles' way: overdue in red, open in blue, the selected row white; an icon in one column.
    grid->OnDrawColumnCell = [&](TDrawCellInfo& info) {
        // This test comes first because the white text has to win over the colours chosen by
        // value.
        if (info.Selected && info.Focused)
            info.FontColor = Qt::white;
        else if (info.Value("VALOR").isNull())
            info.FontColor = Qt::red;
        else
            info.FontColor = Qt::blue;
        if (info.Column->FieldName() == "ATIVO") {
            info.Icon = QIcon(marca);
            info.Alignment = Qt::AlignHCenter;
        }
    };
    // Makes CARLOS at row 2 the current row, so rows 0 and 1 are unselected and take their colour
    // from VALOR: blue for 10.5, red for BRUNO's null.
    ds->Locate("CODIGO", 3);
    struct Case {
        int row, column;
        QColor font;
        bool icon;
    };
    const Case cases[] = {{0, 1, Qt::blue, false}, {1, 2, Qt::red, false}, {1, 3, Qt::red, true}};
    for (const Case& c : cases) {
        const TDrawCellInfo look = grid->cellLook(c.row, c.column);
        EXPECT_EQ(look.FontColor, c.font) << c.row << "," << c.column;
        EXPECT_EQ(!look.Icon.isNull(), c.icon) << c.row << "," << c.column;
    }
    EXPECT_TRUE(grid->cellLook(2, 0).Selected);
    // The row was already selected, but the handler gives white only when it is focused too, so
    // the focus is set before the colour is checked.
    grid->setFocus();
    EXPECT_EQ(grid->cellLook(2, 0).FontColor, QColor(Qt::white));
    EXPECT_EQ(grid->cellLook(2, 0).Text, "3");
    grid->grab(); // draws every cell through the handler
}

} // namespace
} // namespace talvo::dataaware::test
