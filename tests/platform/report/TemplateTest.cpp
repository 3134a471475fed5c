/*
 * Saves a report as a JSON template, loads it into another Report and checks that nothing was
 * lost. buildFull extends the listing with the remaining kinds of parts. Data sources are not part
 * of a template: it keeps only their names, so the loading report must register sources under the
 * same names before it can generate. The second test feeds damaged templates and checks that a
 * failed load leaves the report as it was.
 */
#include "tests/platform/report/Fixtures.h"

#include "platform/report/ReportError.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace talvo::report;
using namespace talvo::report::test;

namespace {

// The listing plus a group, a memo, a calculated total, shapes and a sub-report, so the
// template carries every kind of band and component.
void buildFull(Report& report, MemoryDataSource& products, MemoryDataSource& lots)
{
    buildListing(report, products);
    // A pointer cannot be written to a template, so the listing's direct link is replaced by a
    // name that setDataSource resolves.
    report.body.dataSource = nullptr;
    report.body.dataSourceName = "PRODUTOS";
    report.setDataSource("PRODUTOS", &products);
    report.setDataSource("LOTES", &lots);
    report.page.orientation = Orientation::Landscape;
    report.page.setMargins(6.35, 6.35, 6.35, 19.05);

    Group& group = report.body.addGroup("grpUnidade", "UNIDADE");
    group.reprintHeader = true;
    group.header().name = "cabUnidade";
    group.header().height = 6;
    group.header().add<DBText>("txtUnidade", {0, 0, 30, 5}).field = "UNIDADE";
    group.footer().name = "rodUnidade";
    group.footer().height = 6;
    auto& sum = group.footer().add<Calc>("somaUnidade", {120, 0, 36, 5});
    sum.field = "PRECO";
    sum.displayFormat = "#,##0.00";
    sum.font.setItalic(true);

    // The detail band already comes from buildListing. The pointer is dereferenced unchecked, so
    // this function only works on top of that layout.
    Band& detail = *report.body.band(BandKind::Detail);
    auto& memo = detail.add<Memo>("memObs", {22, 5, 80, 4});
    memo.text = "Observação fixa";
    memo.background = QColor(240, 240, 240);
    auto& box = detail.add<Shape>("caixa", {0, 0, 190, 5});
    box.shape = ShapeKind::RoundRect;
    box.penColor = QColor(10, 36, 106);
    // The half-transparent fill checks that the alpha value is saved along with the colour.
    box.fill = QColor(255, 255, 200, 128);
    box.stretchWithBand = true;
    auto& sub = detail.add<SubReport>("subLotes", {22, 10, 100, 4});
    sub.body().dataSourceName = "LOTES";
    // Ties the inner rows to the current product by CODIGO: the lot with code 3 prints only under
    // product 3.
    sub.body().masterLinks = {{"CODIGO", "CODIGO"}};
    auto& lot = sub.body().addBand(BandKind::Detail, "detLote", 4);
    lot.copies = 2;
    lot.add<DBText>("txtLote", {0, 0, 40, 4}).field = "LOTE";
    // The sub-report starts at 10 and is 4 high, so the band must reach at least 14 to hold it.
    detail.height = 15;

    auto& summary = report.body.addBand(BandKind::Summary, "resumo", 8);
    summary.newPage = true;
    summary.add<Calc>("qtd", {0, 0, 30, 5}).function = CalcFunction::Count;
    auto& reportTitle = summary.add<SystemData>("titulo", {40, 0, 80, 5});
    reportTitle.system = SystemKind::ReportTitle;
    // A hidden component must still be saved, together with its tag, although it prints nothing.
    reportTitle.visible = false;
    reportTitle.tag = 7;
    report.body.band(BandKind::PageFooter)->printOnLastPage = false;
    report.body.band(BandKind::PageHeader)->printOnFirstPage = true;
}

} // namespace

TEST(ReportTemplate, RoundTripKeepsTheWholeReport)
{
    // The columns are named here because this source does not hold product rows. They must include
    // the CODIGO used by the link and the LOTE printed by the sub-report.
    MemoryDataSource products, lots({"CODIGO", "LOTE"});
    fillProducts(products, 30);
    lots.addRow({3, "L-0003"});
    lots.addRow({5, "L-0005"});
    Report original;
    buildFull(original, products, lots);
    const QByteArray saved = original.saveTemplate();
    EXPECT_EQ(QJsonDocument::fromJson(saved).object().value("format").toString(), "talvo-report");

    Report loaded;
    loaded.setDataSource("PRODUTOS", &products);
    loaded.setDataSource("LOTES", &lots);
    // The footer prints the emission time, so the loaded report gets a fixed one. With the clock's
    // time the two dumps could not match.
    loaded.setPrintDateTime(QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5)));
    loaded.loadTemplate(saved);
    // Saving again must give the same bytes, which catches a property that is written but not read
    // back. One that is never written would escape, so the checks below look at values and at the
    // printed result.
    EXPECT_EQ(loaded.saveTemplate(), saved);
    EXPECT_EQ(loaded.title, "Listagem de Produtos");
    EXPECT_EQ(loaded.page.orientation, Orientation::Landscape);
    // Must stop the test on failure, since the next line dereferences the same pointer.
    ASSERT_NE(loaded.find<ImageComponent>("QRImage1"), nullptr);
    EXPECT_EQ(loaded.find<ImageComponent>("QRImage1")->picture.size(), QSize(120, 40));
    // txtLote and detLote sit inside the sub-report, so both searches must descend into nested
    // bodies.
    EXPECT_EQ(loaded.find<DBText>("txtLote")->field, "LOTE");
    EXPECT_EQ(loaded.findBand("detLote")->copies, 2);

    const QString before = original.generate().textDump();
    EXPECT_EQ(loaded.generate().textDump(), before);
    // Makes sure the sub-report printed rows at all, as two dumps without lots would also be
    // equal.
    EXPECT_TRUE(before.contains("L-0005"));
}

TEST(ReportTemplate, DamagedTemplatesAreRefusedAndChangeNothing)
{
    // The first three fail on the outer object: no JSON, a foreign format name, an unsupported
    // version. The others have a valid head and fail deeper, on an unknown component type, an
    // unknown band kind and a picture that cannot be read.
    const char* const bad[] = {
        "not json at all",
        R"({"format": "ReportBuilder", "version": 1})",
        R"({"format": "talvo-report", "version": 9})",
        R"({"format": "talvo-report", "version": 1, "body": {"bands": [{"kind": "detail", "components": [{"type": "chart"}]}]}})",
        R"({"format": "talvo-report", "version": 1, "body": {"bands": [{"kind": "sideways"}]}})",
        R"({"format": "talvo-report", "version": 1, "body": {"bands": [{"kind": "detail", "components": [{"type": "image", "picture": "AAAA"}]}]}})",
    };
    MemoryDataSource products;
    fillProducts(products, 5);
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Report report;
        buildListing(report, products);
        // Taken before the load, so that a template failing halfway through its bands would show
        // any part already applied to the report.
        const QByteArray before = report.saveTemplate();
        EXPECT_THROW(report.loadTemplate(text), ReportError);
        EXPECT_EQ(report.saveTemplate(), before);
        EXPECT_EQ(report.body.dataSource, &products);
    }
}
