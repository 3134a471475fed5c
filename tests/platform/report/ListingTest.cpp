/*
 * Tests the listing report from its data rows through to the finished PDF. Tests that print start
 * from rows in a MemoryDataSource and a Report laid out by buildListing, then call generate and
 * compare the text dump of the pages, where positions and sizes are in millimetres. Some also
 * write the Document to a PDF and read it back with outside tools, so both layout and output are
 * checked. The last test needs no report and calls formatValue directly.
 */
#include "tests/platform/report/Fixtures.h"
#include "tests/support/TestPaths.h"

#include "platform/report/ReportError.h"

#include <gtest/gtest.h>

using namespace talvo::report;
using namespace talvo::report::test;

namespace {

QString tempFile(const QString& name)
{
    return QString::fromStdString(talvo::test::tempDir()) + '/' + name;
}

} // namespace

TEST(ReportListing, ThreePagesWithHeaderColumnsAndPageNumbersOnEveryPage)
{
    // The report refers to this data source by address, so it is declared first and outlives the
    // report.
    MemoryDataSource products;
    fillProducts(products, 100);
    Report report;
    buildListing(report, products);
    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 3);

    const QStringList first = pageLines(doc, 1);
    // The order matters as well as the text: page header items come first, then the column titles,
    // then the first data row. Numbers and dates are expected in Brazilian form, such as 1.000,75.
    const QStringList expectedTop = {
        "image 10.0,11.0 36.0x12.0 QRImage1 [120x40]",
        "text 110.0,14.0 90.0x7.0 QRLabel1 \"Listagem de Produtos\"",
        "line 10.0,27.0 190.0x0.0 QRShape2",
        "text 10.0,31.0 18.0x5.0 lblCODIGO \"Código\"",
        "text 32.0,31.0 80.0x5.0 lblDESCRICAO \"Descrição\"",
        "text 116.0,31.0 12.0x5.0 lblUNIDADE \"Un.\"",
        "text 132.0,31.0 34.0x5.0 lblPRECO \"Preço\"",
        "text 170.0,31.0 28.0x5.0 lblCADASTRO \"Cadastro\"",
        "text 10.0,36.5 18.0x4.5 txtCODIGO \"1\"",
        "text 32.0,36.5 80.0x4.5 txtDESCRICAO \"Contra-filé lote 1\"",
        "text 116.0,36.5 12.0x4.5 txtUNIDADE \"KG\"",
        "text 132.0,36.5 34.0x4.5 txtPRECO \"1.000,75\"",
        "text 170.0,36.5 28.0x4.5 txtCADASTRO \"02/01/2024\"",
    };
    // Only the first lines are compared, as many as are listed above, so the later rows of the
    // page need no listing here.
    EXPECT_EQ(first.mid(0, expectedTop.size()), expectedTop);

    for (int page = 1; page <= 3; ++page) {
        const QStringList lines = pageLines(doc, page);
        SCOPED_TRACE(page);
        // These items must be the last ones of each page, even on page 3 where the rows stop far
        // above the footer. The emission time is a literal, so the report must run with a fixed
        // print time and not the clock. The total in "1/3" is already known on page 1.
        const QStringList expectedFoot = {
            "line 10.0,278.0 190.0x0.0 ShapeRodape",
            "text 10.0,280.0 70.0x5.0 QRLabel4 \" TALVO - Sistemas Corporativos\"",
            "text 90.0,280.0 16.0x5.0 QRLabel5 \"Emissão:\"",
            "text 106.0,280.0 40.0x5.0 QRSysData1 \"15/03/2024 14:30:05\"",
            QStringLiteral("text 160.0,280.0 40.0x5.0 QRSysData2 \"Pag.: %1/3\"").arg(page),
        };
        EXPECT_EQ(lines.mid(lines.size() - expectedFoot.size()), expectedFoot);
        EXPECT_TRUE(lines.contains("text 110.0,14.0 90.0x7.0 QRLabel1 \"Listagem de Produtos\""));
        EXPECT_TRUE(lines.contains("text 10.0,31.0 18.0x5.0 lblCODIGO \"Código\""));
    }
    // 48 rows fill a page between the column header and the footer.
    EXPECT_TRUE(pageLines(doc, 1).contains("text 10.0,271.5 18.0x4.5 txtCODIGO \"48\""));
    EXPECT_TRUE(pageLines(doc, 2).contains("text 10.0,36.5 18.0x4.5 txtCODIGO \"49\""));
    // Rows are 5 mm apart, so row 48 starts at 36.5 + 47 * 5 = 271.5. Two full pages take 96 rows,
    // which leaves 97 to 100 for page 3, and the fourth of them starts at 36.5 + 3 * 5 = 51.5.
    EXPECT_TRUE(pageLines(doc, 3).contains("text 10.0,51.5 18.0x4.5 txtCODIGO \"100\""));

    const QString pdf = tempFile("listing.pdf");
    doc.writePdf(pdf);
    EXPECT_EQ(pdfPages(pdf), 3);
    // The final "-" sends the extracted text to standard output, where runTool picks it up. This
    // needs pdftotext on the machine.
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Pag.: 1/3"));
    EXPECT_TRUE(text.contains("Pag.: 3/3"));
    EXPECT_TRUE(text.contains("Listagem de Produtos"));
    EXPECT_TRUE(text.contains("1.000,75"));
}

TEST(ReportListing, PaperAndOrientation)
{
    // A null paper selects the custom width and height, which are otherwise ignored. dumpSize is
    // in millimetres and pdfSize in points, for example 210 / 25.4 * 72 = 595.3, shown as 595.
    struct Case {
        const char* paper;
        double width, height;
        Orientation orientation;
        const char* dumpSize;
        const char* pdfSize;
    };
    const Case cases[] = {
        {"A4", 0, 0, Orientation::Landscape, "297.0x210.0", "842 x 595 pts"},
        {"A4", 0, 0, Orientation::Portrait, "210.0x297.0", "595 x 842 pts"},
        {nullptr, 100, 150, Orientation::Portrait, "100.0x150.0", "283 x 425 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dumpSize);
        MemoryDataSource products;
        fillProducts(products, 3);
        Report report;
        buildListing(report, products);
        if (c.paper)
            report.page.setPaper(c.paper);
        else
            report.page.setCustomPaper(c.width, c.height);
        // Set after buildListing, so the positions checked below must be worked out when the
        // report is generated and not when it is laid out.
        report.page.orientation = c.orientation;
        const Document doc = report.generate();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_TRUE(doc.textDump().startsWith(QStringLiteral("== Page 1/1 %1\n").arg(c.dumpSize)));
        // The title keeps to the right edge of the printable width, the footer to the bottom.
        const QSizeF size = report.page.pageSize();
        // The title is 90 wide and ends 10 before the page edge: x is 297 - 100 = 197 in
        // landscape, 210 - 100 = 110 in portrait and 0 on the 100 mm paper.
        EXPECT_TRUE(pageLines(doc, 1).contains(
            QStringLiteral("text %1,14.0 90.0x7.0 QRLabel1 \"Listagem de Produtos\"")
                .arg(size.width() - 10 - 90, 0, 'f', 1)));
        // The y of the page number follows the page height: 210 - 17 = 193 in landscape and 297 -
        // 17 = 280 in portrait. The leading comma ties the number to y and leaves x open.
        EXPECT_TRUE(doc.textDump().contains(
            QStringLiteral(",%1 40.0x5.0 QRSysData2 \"Pag.: 1/1\"").arg(size.height() - 20 + 3, 0, 'f', 1)));
        // Each case overwrites the same file, so its size must be read before the next pass.
        const QString pdf = tempFile("paper.pdf");
        doc.writePdf(pdf);
        EXPECT_TRUE(pdfPageSize(pdf).startsWith(c.pdfSize)) << pdfPageSize(pdf).toStdString();
    }
}

// With no rows the default is still one page with its column titles but no data fields. Turning
// printIfEmpty off gives a document of zero pages, not an error.
TEST(ReportListing, EmptyDataPrintsHeadersOnlyWhenAsked)
{
    MemoryDataSource products;
    fillProducts(products, 0);
    Report report;
    buildListing(report, products);
    const Document withBands = report.generate();
    ASSERT_EQ(withBands.pageCount(), 1);
    EXPECT_TRUE(pageLines(withBands, 1).contains("text 10.0,31.0 18.0x5.0 lblCODIGO \"Código\""));
    EXPECT_FALSE(withBands.textDump().contains("txtCODIGO"));

    report.printIfEmpty = false;
    EXPECT_EQ(report.generate().pageCount(), 0);
}

TEST(ReportListing, BadReferencesAreReported)
{
    MemoryDataSource products;
    fillProducts(products, 2);
    {
        Report report;
        buildListing(report, products);
        // The field name is resolved only when the report is generated, so the assignment itself
        // succeeds and the error comes from generate. Its message must name the missing field.
        report.find<DBText>("txtPRECO")->field = "VALOR_TOTAL";
        try {
            report.generate();
            FAIL() << "no error";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains("VALOR_TOTAL")) << e.message().toStdString();
        }
    }
    {
        Report report;
        buildListing(report, products);
        // Clearing the pointer leaves the name as the only way to the data. It is not registered
        // yet, so the first generate throws.
        report.body.dataSource = nullptr;
        report.body.dataSourceName = "RBpp_NotaFiscal";
        EXPECT_THROW(report.generate(), ReportError);
        // The name is registered in lower case although the report asks for it in mixed case, so
        // the lookup must ignore case. The same report also has to work again after its failed
        // run.
        report.setDataSource("rbpp_notafiscal", &products);
        EXPECT_EQ(report.generate().pageCount(), 1);
    }
}

TEST(ReportFormat, ValuesUnderDisplayFormats)
{
    struct Case {
        QVariant value;
        const char* format;
        const char* expected;
    };
    // Formats are written with a comma for thousands and a point for decimals, while the result
    // swaps them: 1234567.891 under "#,##0.00" gives 1.234.567,89. A second section after ";"
    // formats negative numbers and carries its own minus sign. In "dd/mm/yyyy" the mm means the
    // month. Null values and raw bytes print as nothing.
    const Case cases[] = {
        {QVariant(), "#,##0.00", ""},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {-1500.5, "#,0.00;-#,0.00", "-1.500,50"},
        {42, "", "42"},
        {qlonglong(7), "000", "007"},
        {0.1, "", "0,1"},
        {QDate(2024, 2, 29), "", "29/02/2024"},
        {QDateTime(QDate(2024, 2, 29), QTime(8, 5, 0)), "", "29/02/2024 08:05:00"},
        {QDateTime(QDate(2024, 2, 29), QTime(8, 5, 0)), "dd/mm/yyyy", "29/02/2024"},
        {QString("Frigorífico"), "", "Frigorífico"},
        {QByteArray("\x89PNG"), "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.format), QString::fromUtf8(c.expected)) << c.format;
}
