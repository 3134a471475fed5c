// Bar codes drawn as vectors on pages and in bands, read back from the PDF by zbar.

#include "platform/report/BarCode.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/BarCodeReader.h"
#include "tests/support/TestPaths.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace talvo::report;
using talvo::report::test::decodeImage;
using talvo::report::test::decodePdf;

namespace {

// The names are fixed, so each test uses its own; a shared one would let a test decode another's
// picture.
QString tempFile(const QString& name)
{
    return QString::fromStdString(talvo::test::tempDir()) + QLatin1Char('/') + name;
}

// The expected text can differ from the data: EAN-13 gets 12 digits and reads back 13. For
// 789123456789 the digits in odd places add up to 36 and those in even places to 33, so 36 + 3 x
// 33 = 135, and the check digit that completes 140 is 5.
struct Symbol {
    BarCodeType type;
    QString data;
    QRectF box;           // mm on the page
    QString expected;     // as zbar reports it
};

// One page holding every kind of symbol the system prints.
std::vector<Symbol> symbols()
{
    // The boxes lie one below the other with at least 15 mm of white between them, so that
    // neighbouring symbols don't disturb each other's reading.
    return {
        {BarCodeType::Ean13, QStringLiteral("789123456789"), {20, 20, 40, 25}, QStringLiteral("EAN-13:7891234567895")},
        {BarCodeType::Code128, QStringLiteral("Lote A-17/2025"), {20, 60, 80, 15}, QStringLiteral("CODE-128:Lote A-17/2025")},
        // An NF-e access key: 44 digits, all in set C.
        {BarCodeType::Code128C, QStringLiteral("35250112345678000199550010000012341000012349"), {20, 90, 120, 15},
         QStringLiteral("CODE-128:35250112345678000199550010000012341000012349")},
        {BarCodeType::Interleaved2of5, QStringLiteral("23798103800019999901234099999999999912345670"), {20, 120, 120, 13},
         QStringLiteral("I2/5:23798103800019999901234099999999999912345670")},
        {BarCodeType::QrCode, QStringLiteral("https://www.fazenda.example/nfce?p=3525|2|1|1|ABC"), {20, 150, 40, 40},
         QStringLiteral("QR-Code:https://www.fazenda.example/nfce?p=3525|2|1|1|ABC")},
    };
}

// Sorted because decodeImage sorts what it finds; the order of the symbols on the page plays no
// part in the comparison.
QStringList expectedAll()
{
    QStringList all;
    for (const Symbol& s : symbols())
        all += s.expected;
    all.sort();
    return all;
}

} // namespace

TEST(BarCode, EveryTypeOnAPdfPageReadsBack)
{
    Document doc;
    // The page is put together by hand, without a Report, so a failure here points to the encoding
    // or the drawing and not to the band layout.
    doc.pages.push_back({QSizeF(210, 297), {}});
    for (const Symbol& s : symbols())
        BarCode::encode(s.type, s.data, s.type == BarCodeType::Ean13).appendTo(doc.pages[0], s.box, QStringLiteral("cb"));
    const QString pdf = tempFile("page.pdf");
    doc.writePdf(pdf);
    EXPECT_EQ(decodePdf(pdf, tempFile("page.png")), expectedAll());
    // The same page on the screen's image.
    const QString png = tempFile("screen.png");
    ASSERT_TRUE(doc.pageImage(0, 3.0).save(png));
    EXPECT_EQ(decodeImage(png), expectedAll());
}

TEST(BarCode, BandBarCodeFollowsItsRowAndPrintsThroughTheEngine)
{
    Report report;
    auto& band = report.body.addBand(BandKind::Title, "titulo", 60);
    band.add<Label>("lbl", {0, 0, 60, 5}).text = "Etiqueta";
    // Puts its bars into the band it is given, next to the label.
    BandBarCode code(band, "cbChave", {0, 10, 120, 15}, BarCodeType::Code128C);
    code.setData("35250112345678000199550010000012341000012349");
    // A new row replaces the bars; bad data keeps the previous ones.
    code.setData("35250212345678000199550010000099991000054320");
    // An odd number of digits is refused before anything is replaced, so the object keeps the
    // second key and can still be printed.
    EXPECT_THROW(code.setData("123"), ReportError);
    EXPECT_EQ(code.data(), "35250212345678000199550010000099991000054320");
    // Sends print() to the file named in textFileName, so both are set before the call.
    report.deviceType = DeviceType::PdfFile;
    report.textFileName = tempFile("band.pdf");
    ASSERT_TRUE(report.print());
    EXPECT_EQ(decodePdf(report.textFileName, tempFile("band.png")),
              QStringList{"CODE-128:35250212345678000199550010000099991000054320"});

    // The printer path draws the same vectors.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tempFile("printer.pdf"));
    ASSERT_TRUE(report.printTo(printer));
    EXPECT_EQ(decodePdf(printer.outputFileName(), tempFile("printer.png")),
              QStringList{"CODE-128:35250212345678000199550010000099991000054320"});

    code.setData({});
    // Only the label is left: empty data takes the bars out of the band instead of throwing.
    EXPECT_EQ(band.components().size(), 1u);
}

TEST(BarCode, PainterOutputOnAPrinterSizedImage)
{
    // Each digit takes three narrow and two wide elements, 3 + 2 x 3 = 9 modules, so 44 digits
    // make 396. The start pattern adds 4 and the stop pattern 5, which gives 405.
    const BarCode code = BarCode::encode(BarCodeType::Interleaved2of5, "00192293999999999990000002345678999999999918");
    // FEBRABAN: narrow to wide 1:3, 405 modules for 44 digits.
    EXPECT_DOUBLE_EQ(code.width(), 405);
    QImage image(1400, 300, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the reader needs white around the bars.
    image.fill(Qt::white);
    QPainter painter(&image);
    // 1215 pixels are 3 x 405, so every module is exactly 3 pixels wide and no bar edge falls
    // between two pixels.
    code.paint(painter, QRectF(50, 50, 1215, 150));
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString png = tempFile("painter.png");
    ASSERT_TRUE(image.save(png));
    EXPECT_EQ(decodeImage(png), QStringList{"I2/5:00192293999999999990000002345678999999999918"});
}

TEST(BarCode, DataThatDoesNotFitItsTypeIsRefused)
{
    struct Case {
        BarCodeType type;
        QString data;
        QString message;
    };
    // The EAN-13 cases fail for different reasons: the first has 11 digits, the second has 12
    // characters but one is a letter. Each message quotes the refused data, except when there is
    // none.
    const Case cases[] = {
        {BarCodeType::Ean13, "78912345678", "Código de barras EAN-13 inválido: são precisos 12 ou 13 dígitos (\"78912345678\")"},
        {BarCodeType::Ean13, "78912345678A", "Código de barras EAN-13 inválido: são precisos 12 ou 13 dígitos (\"78912345678A\")"},
        {BarCodeType::Code128C, "123", "Código de barras Code 128 C inválido: é preciso um número par de dígitos (\"123\")"},
        {BarCodeType::Interleaved2of5, "12 34", "Código de barras 2 de 5 intercalado inválido: é preciso um número par de dígitos (\"12 34\")"},
        {BarCodeType::QrCode, "", "Código de barras QR Code inválido: sem dados"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the wording is compared too. ADD_FAILURE is reached only when
        // encode accepts the data, and the loop then goes on with the next case.
        try {
            BarCode::encode(c.type, c.data);
            ADD_FAILURE() << c.data.toStdString();
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // A wrong EAN-13 check digit is zint's refusal.
    EXPECT_THROW(BarCode::encode(BarCodeType::Ean13, "7891234567890"), ReportError);
}
