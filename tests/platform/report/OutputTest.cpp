/*
 * Exercises the ways a report leaves the program: preview images, a QPrinter, a PDF file, a screen
 * handler and the print dialog. Report::print chooses the route from deviceType, while printTo and
 * writePdf are called directly. The tests count afterPrint calls to pin down which routes run it.
 * Screen handlers and the current print file are shared by the whole process, so a test that sets
 * one clears it again before it ends.
 */
#include "tests/platform/report/Fixtures.h"
#include "tests/support/TestPaths.h"

#include "platform/report/ReportError.h"

#include <QFile>
#include <QPrinter>

#include "platform/ui/testing/ScriptedAnswerer.h"

#include <gtest/gtest.h>
#include <string>

using namespace talvo::report;
using namespace talvo::report::test;

namespace {

QString tempFile(const QString& name)
{
    return QString::fromStdString(talvo::test::tempDir()) + '/' + name;
}

// Samples every second pixel in both directions, so the result is about a quarter of the real
// number of non-white pixels. The thresholds in the test are counts of such samples.
int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != qRgb(255, 255, 255) && image.pixel(x, y) != qRgba(255, 255, 255, 255))
                ++count;
    return count;
}

} // namespace

TEST(ReportOutput, PreviewImagesFollowTheZoom)
{
    MemoryDataSource products;
    fillProducts(products, 60);
    Report report;
    buildListing(report, products);
    const Document doc = report.generate();
    // 48 rows fit on the first page, so the other 12 go to a second one.
    ASSERT_EQ(doc.pageCount(), 2);
    // pageImage counts pages from 0, whereas pageLines counts them from 1.
    const QImage normal = doc.pageImage(0, 1.0);
    // At zoom 1 the image has 96 dots per inch: 210 / 25.4 * 96 = 793.7, rounded to 794.
    EXPECT_EQ(normal.size(), QSize(794, 1123));
    EXPECT_GT(inkPixels(normal), 1000);
    const QImage large = doc.pageImage(1, 2.0);
    // Rounding comes after the zoom: 793.7 * 2 = 1587.4 gives 1587, not twice 794.
    EXPECT_EQ(large.size(), QSize(1587, 2245));
    EXPECT_GT(inkPixels(large), 500);
    // The company logo's blue is drawn where the dump puts it (10 mm, 11 mm).
    const double dpm = 96 / 25.4;
    // The logo covers 10 to 46 mm across and 11 to 23 mm down, so the point at 12 mm, pixel 45,
    // lies just inside its top left corner.
    EXPECT_EQ(normal.pixelColor(int(12 * dpm), int(12 * dpm)), QColor(20, 60, 140));
}

TEST(ReportOutput, PrinterAndDevicesRunAfterPrint)
{
    MemoryDataSource products;
    fillProducts(products, 100);
    Report report;
    buildListing(report, products);
    int printed = 0;
    report.afterPrint = [&](Report&) { ++printed; };

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printerPdf = tempFile("printer.pdf");
    printer.setOutputFileName(printerPdf);
    // An assertion, because the page count below would otherwise be read from a missing or
    // incomplete file.
    ASSERT_TRUE(report.printTo(printer));
    EXPECT_EQ(pdfPages(printerPdf), 3);
    EXPECT_EQ(printed, 1);

    // Stopped by the progress callback: no afterPrint.
    printer.setOutputFileName(tempFile("stopped.pdf"));
    // Printing goes on while the callback returns true. Here it turns false before the three pages
    // are out, so printTo returns false and the count stays at 1.
    EXPECT_FALSE(report.printTo(printer, [](int page, int) { return page < 1; }));
    EXPECT_EQ(printed, 1);

    report.deviceType = DeviceType::PdfFile;
    report.textFileName = tempFile("device.pdf");
    EXPECT_TRUE(report.print());
    EXPECT_EQ(pdfPages(report.textFileName), 3);
    EXPECT_EQ(printed, 2);

    report.textFileName.clear();
    // A PDF device without a file name throws, while a screen device without a handler, below,
    // just returns false.
    EXPECT_THROW(report.print(), ReportError);

    report.deviceType = DeviceType::Screen;
    Report::setScreenHandler({});
    EXPECT_FALSE(report.print());
    int shown = 0;
    // The handler receives the report, not a finished document, and generates the pages itself.
    Report::setScreenHandler([&](Report& r) { shown += r.generate().pageCount(); });
    EXPECT_TRUE(report.print());
    // The handler holds a reference to the local counter, so it must be gone before this test
    // returns.
    Report::setScreenHandler({});
    EXPECT_EQ(shown, 3);
    // Showing the report on screen does not count as printing, so afterPrint did not run again.
    EXPECT_EQ(printed, 2);
}

TEST(ReportOutput, PreviewOfALibraryThatLeftIsNeverCalled)
{
    // Two plug-ins add their previews and leave in either order.
    MemoryDataSource products;
    fillProducts(products, 1);
    Report report;
    buildListing(report, products);
    report.deviceType = DeviceType::Screen;
    std::string shownBy;
    // The returned number identifies the handler for its later removal. The newest handler is the
    // one called, so "second" wins while both are present.
    const int first = Report::addScreenHandler([&](Report&) { shownBy = "first"; });
    const int second = Report::addScreenHandler([&](Report&) { shownBy = "second"; });
    EXPECT_TRUE(report.print());
    EXPECT_EQ(shownBy, "second");
    // Removing the older handler must leave the newer one in place.
    Report::removeScreenHandler(first);
    EXPECT_TRUE(report.print());
    EXPECT_EQ(shownBy, "second");
    Report::removeScreenHandler(second);
    // Cleared so that a leftover "second" cannot be taken for a new call.
    shownBy.clear();
    EXPECT_FALSE(report.print());
    EXPECT_EQ(shownBy, "");
}

TEST(ReportOutput, CancelledPrintDialogPrintsNothing)
{
    MemoryDataSource products;
    fillProducts(products, 1);
    Report report;
    buildListing(report, products);
    report.deviceType = DeviceType::Printer;
    report.showPrintDialog = true;
    int printed = 0;
    report.afterPrint = [&](Report&) { ++printed; };
    talvo::ui::testing::ScriptedAnswerer answers;
    // An empty answer stands for the user pressing cancel.
    answers.answerPrint(std::nullopt);
    EXPECT_FALSE(report.print());
    EXPECT_EQ(printed, 0);
    // Shows that the dialog really was asked for, so the false result comes from the cancel and
    // not from an earlier failure.
    ASSERT_EQ(answers.prints().size(), 1u);
}

// "Imprimir para arquivo (PDF)" in the report's own print dialog, or in the last print
// dialog of the application: the report's pages go to that file, then afterPrint runs.
TEST(ReportOutput, APrintDialogsFileTakesTheReport)
{
    MemoryDataSource products;
    fillProducts(products, 100);
    Report report;
    buildListing(report, products);
    report.deviceType = DeviceType::Printer;
    int printed = 0;
    report.afterPrint = [&](Report&) { ++printed; };
    const QString escolhido = tempFile("dialogo-relatorio.pdf");
    // Removes the file of an earlier run, so the page count below can only come from this one.
    QFile::remove(escolhido);
    report.showPrintDialog = true;
    talvo::ui::testing::ScriptedAnswerer answers;
    // The third value is the file chosen in the dialog. It takes the pages although deviceType
    // still says printer.
    answers.answerPrint(talvo::ui::PrintChoice{QString(), 1, escolhido});
    EXPECT_TRUE(report.print());
    EXPECT_EQ(pdfPages(escolhido), 3);
    EXPECT_EQ(printed, 1);

    const QString corrente = tempFile("corrente-relatorio.pdf");
    QFile::remove(corrente);
    report.showPrintDialog = false;
    // With the dialog switched off, the file now comes from this application-wide setting.
    talvo::ui::setCurrentPrintFile(corrente);
    EXPECT_TRUE(report.print());
    // Reset at once, or later print calls in this process would also go to the file.
    talvo::ui::setCurrentPrintFile(QString());
    EXPECT_EQ(pdfPages(corrente), 3);
    EXPECT_EQ(printed, 2);
}

TEST(ReportOutput, UnwritablePdfIsAnError)
{
    MemoryDataSource products;
    fillProducts(products, 1);
    Report report;
    buildListing(report, products);
    // The folder does not exist, so opening the file fails for any user, even one who may write
    // everywhere. It also shows that writePdf does not create missing folders.
    EXPECT_THROW(report.writePdf("/nonexistent-folder/listing.pdf"), ReportError);
}
