/*
 * Builds small reports over in-memory rows, generates them and compares the resulting pages with
 * expected texts and millimetre positions. The helpers flatten a Document into its text items,
 * page by page and in the order the pages hold them, so an expected list checks placement order as
 * well as content. A test with data declares its sources before the Report, which refers to them
 * by address, so they outlive it. Bands, fields and event handlers must all be set before
 * generate(), and the checks then read only the finished Document.
 */
#include "tests/platform/report/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace talvo::report;
using namespace talvo::report::test;

namespace {

// A text item together with the page it stands on. The page counts from 1, and rect is in
// millimetres from the paper's edge, margins included: a label 6 mm down a band that starts at a
// 10 mm margin has its top at 16.
struct Text {
    int page;
    QString name;
    QString text;
    QRectF rect;
};

// Shapes and other non-text items are left out, so rules and pictures never shift the indexes the
// tests use. Each call builds a new vector; iterators may only be compared when they come from one
// stored result.
std::vector<Text> texts(const Document& doc)
{
    std::vector<Text> out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageItem& item : doc.pages[std::size_t(p)].items)
            if (item.kind == PageItem::Text)
                out.push_back({p + 1, item.name, item.text, item.rect});
    return out;
}

// Takes the page number counted from 1. A page the document doesn't have gives an empty list, not
// a failure.
QStringList textsOf(const Document& doc, int page)
{
    QStringList out;
    for (const Text& t : texts(doc))
        if (t.page == page)
            out << t.text;
    return out;
}

// A report of invoices grouped by customer: header "Cliente: X", rows, footer with the
// customer's total and row count, summary with the grand total.
void buildGrouped(Report& report, MemoryDataSource& notes)
{
    report.page.setMargins(10, 10, 10, 10);
    report.body.dataSource = &notes;
    auto& columns = report.body.addBand(BandKind::ColumnHeader, "colunas", 6);
    columns.add<Label>("lblNota", {0, 0, 30, 5}).text = "Nota";
    Group& byCustomer = report.body.addGroup("grpCliente", "CLIENTE");
    // Tests that want groups to share a page turn this off again after the call.
    byCustomer.newPage = true;
    byCustomer.header().height = 6;
    byCustomer.header().add<Label>("lblCliente", {0, 0, 20, 5}).text = "Cliente:";
    byCustomer.header().add<DBText>("txtCliente", {20, 0, 60, 5}).field = "CLIENTE";
    auto& detail = report.body.addBand(BandKind::Detail, "detalhe", 5);
    detail.add<DBText>("txtNota", {0, 0, 30, 5}).field = "NOTA";
    auto& value = detail.add<DBText>("txtValor", {40, 0, 30, 5});
    value.field = "VALOR";
    value.displayFormat = "#,##0.00";
    byCustomer.footer().height = 6;
    byCustomer.footer().add<DBText>("rodCliente", {0, 0, 30, 5}).field = "CLIENTE";
    // The function stays at its default, which adds up the field; the Count below has to be asked
    // for.
    auto& sum = byCustomer.footer().add<Calc>("somaCliente", {40, 0, 30, 5});
    sum.field = "VALOR";
    sum.displayFormat = "#,##0.00";
    auto& count = byCustomer.footer().add<Calc>("qtdCliente", {80, 0, 20, 5});
    // Counting needs no field: it goes by rows, so a row whose VALOR is null still counts.
    count.function = CalcFunction::Count;
    auto& summary = report.body.addBand(BandKind::Summary, "resumo", 6);
    auto& total = summary.add<Calc>("somaGeral", {40, 0, 30, 5});
    total.field = "VALOR";
    total.displayFormat = "#,##0.00";
    summary.add<Calc>("qtdGeral", {80, 0, 20, 5}).function = CalcFunction::Count;
}

} // namespace

TEST(ReportBands, GroupsStartNewPagesWithTheirOwnTotals)
{
    MemoryDataSource notes({"CLIENTE", "NOTA", "VALOR"});
    notes.addRow({"ALFA", 1, 10.0});
    notes.addRow({"ALFA", 2, 20.5});
    notes.addRow({"ALFA", 3, 30.0});
    notes.addRow({"BETA", 4, 1000.0});
    // A null value prints no text at all, so on page 2 "5" is followed directly by the footer's
    // "BETA". It adds nothing to the sum (1.000,00) but the row still counts (2).
    notes.addRow({"BETA", 5, QVariant()});
    notes.addRow({"GAMA", 6, 5.0});
    Report report;
    buildGrouped(report, notes);
    const Document doc = report.generate();
    // One page per customer: the first group doesn't leave an empty page before it, and the
    // summary doesn't take a page of its own.
    ASSERT_EQ(doc.pageCount(), 3);
    // The footer shows the group's own last row, not the row that broke the group.
    EXPECT_EQ(textsOf(doc, 1), QStringList({"Nota", "Cliente:", "ALFA", "1", "10,00", "2", "20,50", "3", "30,00",
                                            "ALFA", "60,50", "3"}));
    EXPECT_EQ(textsOf(doc, 2), QStringList({"Nota", "Cliente:", "BETA", "4", "1.000,00", "5", "BETA",
                                            "1.000,00", "2"}));
    // The last two texts are the summary, right after GAMA's footer: 60.5 + 1000 + 5 = 1065.5, and
    // 3 + 2 + 1 = 6 rows. The group totals restart at each customer while these run through the
    // whole report.
    EXPECT_EQ(textsOf(doc, 3), QStringList({"Nota", "Cliente:", "GAMA", "6", "5,00", "GAMA", "5,00", "1",
                                            "1.065,50", "6"}));
}

TEST(ReportBands, GroupHeaderRepeatsOnPagesItRunsOnto)
{
    // The 60 ALFA rows take 60 x 5 = 300 mm, more than the 277 mm between the margins, so that
    // group has to run onto a second page.
    MemoryDataSource notes({"CLIENTE", "NOTA", "VALOR"});
    for (int i = 1; i <= 70; ++i)
        notes.addRow({i <= 60 ? "ALFA" : "BETA", i, 1.0});
    Report report;
    buildGrouped(report, notes);
    // With the page break left on, BETA would start a third page instead of following ALFA on the
    // second.
    report.body.groups()[0]->newPage = false;
    report.body.groups()[0]->reprintHeader = true;
    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList second = textsOf(doc, 2);
    // Column header, then the running group's header again, then its rows go on.
    ASSERT_GE(second.size(), 4);
    EXPECT_EQ(second.mid(0, 3), QStringList({"Nota", "Cliente:", "ALFA"}));
    EXPECT_TRUE(second.contains("BETA"));
    // The summary closes the report: 70 rows of 1.0 give both the sum and the count.
    EXPECT_EQ(second.mid(second.size() - 2), QStringList({"70,00", "70"}));
}

TEST(ReportBands, StretchingMemoPushesDownAndSplitsAcrossPages)
{
    QStringList longLines;
    // The number is padded to three digits, "001" to "120", which makes each line unique, so a
    // lost, repeated or swapped line shows up in the comparison.
    for (int i = 1; i <= 120; ++i)
        longLines << QStringLiteral("linha %1 da observação").arg(i, 3, 10, QChar('0'));
    MemoryDataSource notes({"NOTA", "OBS"});
    notes.addRow({1, "curta"});
    notes.addRow({2, longLines.join('\n')});
    notes.addRow({3, "outra curta"});

    Report report;
    report.page.setMargins(10, 10, 10, 10);
    report.body.dataSource = &notes;
    // The memo ends at 5 mm and the label below it starts at 6 mm. That 1 mm gap is what must
    // survive when the memo grows.
    auto& detail = report.body.addBand(BandKind::Detail, "detalhe", 12);
    detail.add<DBText>("txtNota", {0, 0, 20, 5}).field = "NOTA";
    detail.add<Memo>("memObs", {30, 0, 120, 5}).field = "OBS";
    detail.add<Label>("lblFim", {30, 6, 40, 5}).text = "fim";
    auto& rule = detail.add<Shape>("linha", {0, 0, 1, 12});
    rule.shape = ShapeKind::VerticalLine;
    // Makes the line grow with the band; its design height is only the band's 12 mm.
    rule.stretchWithBand = true;

    const Document doc = report.generate();
    ASSERT_GE(doc.pageCount(), 2);
    const double bottom = 297 - 10;
    QStringList memoLines;
    double lastMemoBottom = 0;
    int lastMemoPage = 0;
    // A memo split over pages leaves one item per page, its lines joined by line breaks. The
    // pieces are taken apart and appended in page order, and the bottom and page kept at the end
    // are those of the last piece.
    for (const Text& t : texts(doc)) {
        EXPECT_LE(t.rect.bottom(), bottom + 1e-6) << t.text.toStdString();
        if (t.name == "memObs" && t.text != "curta" && t.text != "outra curta") {
            memoLines << t.text.split('\n');
            lastMemoBottom = t.rect.bottom();
            lastMemoPage = t.page;
        }
    }
    // Every line once, in order, across the pages.
    EXPECT_EQ(memoLines, longLines);
    // What stood below the memo follows its last line; the next row comes after it.
    std::vector<Text> ends;
    for (const Text& t : texts(doc))
        if (t.name == "lblFim")
            ends.push_back(t);
    ASSERT_EQ(ends.size(), 3u);
    // Row 1 starts at the 10 mm margin and its one-line memo doesn't stretch, so the label stays
    // at its design position.
    EXPECT_EQ(ends[0].rect.top(), 10 + 6);
    EXPECT_EQ(ends[1].page, lastMemoPage);
    EXPECT_NEAR(ends[1].rect.top(), lastMemoBottom + 1, 1e-6);
    // The third row needs no new page: it goes on below the long row, on the page where the memo
    // ended.
    EXPECT_EQ(ends[2].page, lastMemoPage);
    // A short row keeps its design height: the second row starts 12 mm below the first.
    const auto all = texts(doc);
    const auto second = std::find_if(all.begin(), all.end(), [](const Text& t) { return t.text == "2"; });
    ASSERT_NE(second, all.end());
    EXPECT_EQ(second->rect.top(), 22);
    // The column rule follows the band down to the page end on the split pages.
    const PageItem* firstRule = nullptr;
    // Row 1 has a "linha" on this page too, starting at 10 mm; the top of 22 picks the one of the
    // long row. Stretched to 287 mm, it is 265 mm long instead of 12.
    for (const PageItem& item : doc.pages[0].items)
        if (item.name == "linha" && item.rect.top() == 22)
            firstRule = &item;
    ASSERT_NE(firstRule, nullptr);
    EXPECT_NEAR(firstRule->rect.bottom(), bottom, 1e-6);
}

TEST(ReportBands, MemoWithoutStretchShowsWhatFits)
{
    MemoryDataSource notes({"OBS"});
    notes.addRow({"um\ndois\ntres\nquatro"});
    Report report;
    report.body.dataSource = &notes;
    auto& detail = report.body.addBand(BandKind::Detail, "detalhe", 20);
    auto& memo = detail.add<Memo>("memObs", {0, 0, 100, 9});
    memo.field = "OBS";
    memo.stretch = false;
    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    ASSERT_EQ(texts(doc).size(), 1u);
    // The number of lines is the line breaks plus one, and int() drops a line that would fit only
    // in part. If a line were 4 mm high, 9 / 4 would give 2 lines, so one break.
    EXPECT_EQ(texts(doc)[0].text.count('\n') + 1, int(9 / doc.pages[0].items[0].lineHeight));
}

TEST(ReportBands, SubReportPrintsEachMastersRowsInPlace)
{
    MemoryDataSource notes({"ID", "NUMERO"});
    notes.addRow({10, "Nota 1"});
    notes.addRow({20, "Nota 2"});
    notes.addRow({30, "Nota 3"});
    MemoryDataSource items({"ID_NOTA", "PRODUTO", "VALOR"});
    // The rows of notes 10 and 20 alternate on purpose: they come out right only if the whole
    // source is searched for each master row. Note 30 has no items, yet its sub-report still
    // prints the column header and a total of 0,00.
    items.addRow({10, "Picanha", 100.0});
    items.addRow({20, "Alcatra", 7.5});
    items.addRow({10, "Costela", 50.0});
    items.addRow({20, "Cupim", 2.5});

    Report report;
    report.page.setMargins(10, 10, 10, 10);
    report.body.dataSource = &notes;
    // Registers the source under the name that the sub-report's dataSourceName refers to, instead
    // of setting a pointer on its body.
    report.setDataSource("ITENS", &items);
    auto& detail = report.body.addBand(BandKind::Detail, "detalhe", 16);
    detail.add<DBText>("txtNumero", {0, 0, 40, 5}).field = "NUMERO";
    auto& sub = detail.add<SubReport>("subItens", {10, 6, 150, 4});
    detail.add<Label>("lblFimNota", {0, 11, 40, 5}).text = "-- fim --";
    Body& body = sub.body();
    body.dataSourceName = "ITENS";
    // The detail's field comes first and the master's second: items whose ID_NOTA equals the
    // current note's ID are printed.
    body.masterLinks = {{"ID_NOTA", "ID"}};
    body.addBand(BandKind::ColumnHeader, "cabItens", 5).add<Label>("lblProduto", {0, 0, 40, 5}).text = "Produto";
    auto& itemBand = body.addBand(BandKind::Detail, "detItens", 5);
    itemBand.add<DBText>("txtProduto", {0, 0, 40, 5}).field = "PRODUTO";
    auto& value = itemBand.add<DBText>("txtValor", {50, 0, 30, 5});
    value.field = "VALOR";
    value.displayFormat = "#,##0.00";
    auto& total = body.addBand(BandKind::Summary, "totItens", 5).add<Calc>("somaItens", {50, 0, 30, 5});
    total.field = "VALOR";
    total.displayFormat = "#,##0.00";

    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(textsOf(doc, 1), QStringList({"Nota 1", "Produto", "Picanha", "100,00", "Costela", "50,00", "150,00",
                                            "-- fim --", "Nota 2", "Produto", "Alcatra", "7,50", "Cupim", "2,50",
                                            "10,00", "-- fim --", "Nota 3", "Produto", "0,00", "-- fim --"}));
    // Positions for note 1, whose band starts at 10 mm: the sub-report begins at 10 + 6 = 16 with
    // its header, the items follow at 21 and 26, and the total at 31 ends at 36.
    const auto all = texts(doc);
    // Rows of the sub-report sit at its left, one under the other below the master line.
    EXPECT_EQ(all[1].rect.topLeft(), QPointF(20, 16));
    EXPECT_EQ(all[2].rect.topLeft(), QPointF(20, 21));
    EXPECT_EQ(all[6].rect.top(), 31);
    // "-- fim --" keeps its 1 mm gap below the sub-report's place.
    EXPECT_EQ(all[7].rect.top(), 37);
    // The sub-report grew from 4 to 20 mm, so the 16 mm band became 32 mm and note 2 starts at 10
    // + 32.
    EXPECT_EQ(all[8].rect.top(), 42);
}

TEST(ReportBands, SubReportRunsOntoTheNextPageUnderItsColumnHeader)
{
    MemoryDataSource notes({"ID", "NUMERO"});
    notes.addRow({1, "Nota 1"});
    notes.addRow({2, "Nota 2"});
    MemoryDataSource items({"ID_NOTA", "PRODUTO"});
    for (int i = 1; i <= 4; ++i)
        items.addRow({1, QStringLiteral("Item 1.%1").arg(i)});
    items.addRow({2, "Item 2.1"});

    Report report;
    report.page.setCustomPaper(100, 60);
    report.page.setMargins(5, 5, 5, 5);
    report.body.dataSource = &notes;
    auto& columns = report.body.addBand(BandKind::ColumnHeader, "cab", 5);
    columns.add<Label>("lblNota", {0, 0, 30, 5}).text = "Notas";
    auto& detail = report.body.addBand(BandKind::Detail, "detalhe", 16);
    detail.add<DBText>("txtNumero", {0, 0, 40, 5}).field = "NUMERO";
    // By design 6 mm of band remain below the sub-report (6 + 4 + 6 = 16). For note 1 it grows to
    // 25 mm, a header and four items, so the band runs from 10 to 47 mm. Note 2's items would
    // start at 53, and their 5 mm header would reach 58.
    auto& sub = detail.add<SubReport>("subItens", {10, 6, 80, 4});
    sub.body().dataSource = &items;
    sub.body().masterLinks = {{"ID_NOTA", "ID"}};
    sub.body().addBand(BandKind::ColumnHeader, "cabItens", 5).add<Label>("lblProduto", {0, 0, 40, 5}).text = "Produto";
    sub.body().addBand(BandKind::Detail, "detItens", 5).add<DBText>("txtProduto", {0, 0, 40, 5}).field = "PRODUTO";

    // Page 1 ends 55 mm down: note 2 starts there, but its items' header no longer
    // fits and moves over, once, under the report's own column header.
    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(textsOf(doc, 1), QStringList({"Notas", "Nota 1", "Produto", "Item 1.1", "Item 1.2", "Item 1.3",
                                            "Item 1.4", "Nota 2"}));
    // Note 2's own line isn't printed again here; only the column headers stand above the item.
    EXPECT_EQ(textsOf(doc, 2), QStringList({"Notas", "Produto", "Item 2.1"}));
}

TEST(ReportBands, EventsChangeBandsAndComponentsWhileRunning)
{
    MemoryDataSource rows({"N"});
    for (int i = 1; i <= 3; ++i)
        rows.addRow({i});
    Report report;
    report.body.dataSource = &rows;
    int reportRuns = 0;
    // The handlers capture locals by reference, so these must live until generate() returns. This
    // one runs once, before the title is laid out, which is why "Documento" never reaches the
    // page.
    report.beforePrint = [&](Report& r) {
        ++reportRuns;
        r.find<Label>("lblEstampa")->text = "Conferência";
    };
    auto& title = report.body.addBand(BandKind::Title, "titulo", 10);
    title.add<Label>("lblEstampa", {0, 0, 50, 5}).text = "Documento";
    auto& detail = report.body.addBand(BandKind::Detail, "detalhe", 5);
    detail.copies = 2;
    // The reference is used by the handler after another component has been added, so it relies on
    // the band keeping its components at fixed addresses.
    auto& via = detail.add<Label>("lblVia", {0, 0, 30, 5});
    detail.add<DBText>("txtN", {40, 0, 10, 5}).field = "N";
    // Called for every copy of every row, with copies counted from 1. It must set visible both
    // ways: once false for row 2, it would otherwise stay false for row 3.
    detail.beforePrint = [&](Band& band) {
        via.text = band.currentCopy() == 1 ? "1a. Via" : "2a. Via";
        // The second row is left out.
        band.visible = rows.value("N").toInt() != 2;
    };
    QStringList after;
    // Isn't called for a band that was hidden, so the list has no entry for row 2.
    detail.afterPrint = [&](Band& band) { after << QStringLiteral("%1/%2").arg(rows.value("N").toInt()).arg(band.currentCopy()); };

    const Document doc = report.generate();
    EXPECT_EQ(reportRuns, 1);
    EXPECT_EQ(textsOf(doc, 1), QStringList({"Conferência", "1a. Via", "1", "2a. Via", "1", "1a. Via", "3",
                                            "2a. Via", "3"}));
    EXPECT_EQ(after, QStringList({"1/1", "1/2", "3/1", "3/2"}));
}

TEST(ReportBands, AutoSizeAndBandAlignmentPlaceTheText)
{
    struct Case {
        HAlign align;
        bool autoSize, alignToBand;
        double left, right; // expected edges; NaN: follows the text's width
    };
    // Marks an edge that can't be known beforehand; it has to be tested with isnan, since NaN
    // compares unequal even to itself.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {HAlign::Left, false, false, 50, 90},
        {HAlign::Left, true, false, 50, nan},
        {HAlign::Right, true, false, nan, 90},
        {HAlign::Right, false, true, 150, 190},
        {HAlign::Left, false, true, 0, 40},
        {HAlign::Center, false, true, 75, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        Report report;
        // Leaves a band of 210 - 20 = 190 mm starting at 0. Aligned to the band, the 40 mm box
        // therefore ends at 190 on the right, and starts at (190 - 40) / 2 = 75 in the centre.
        report.page.setMargins(0, 0, 20, 0);
        auto& band = report.body.addBand(BandKind::Title, "titulo", 10);
        auto& label = band.add<Label>("lbl", {50, 0, 40, 5});
        label.text = "Ordem de Entrega";
        label.align = c.align;
        label.autoSize = c.autoSize;
        label.alignToBand = c.alignToBand;
        const Document doc = report.generate();
        ASSERT_EQ(doc.pages[0].items.size(), 1u);
        const QRectF r = doc.pages[0].items[0].rect;
        if (!std::isnan(c.left)) {
            EXPECT_NEAR(r.left(), c.left, 1e-6);
        }
        if (!std::isnan(c.right)) {
            EXPECT_NEAR(r.right(), c.right, 1e-6);
        }
        // The box must shrink to its text, below the designed 40 mm. The alignment decides which
        // edge stays: the left at 50, or the right at 50 + 40 = 90.
        if (c.autoSize) {
            EXPECT_GT(r.width(), 10);
            EXPECT_LT(r.width(), 40);
        }
    }
}
