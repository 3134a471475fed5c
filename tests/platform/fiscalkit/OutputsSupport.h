#pragma once
// Reading the kit's printouts back: the PDF's text, its codes, and printers that keep
// what they were given.

#include "platform/fiscalkit/PrintSettings.h"
#include "platform/report/Document.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::fiscalkit::test {

// pdftotext of the PDF (one page when page > 0), spaces squeezed.
QString pdfText(const QString& pdf, int page = 0);
int pdfPages(const QString& pdf);
// The first page's size in millimetres, as pdfinfo gives it.
QSizeF pdfPageSize(const QString& pdf);
// The words of one page with their boxes in millimetres from the top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWords(const QString& pdf, int page);
// Every symbol zbarimg finds on the PDF's first page, "CODE-128:..." / "QR-Code:...", sorted.
QStringList pdfCodes(const QString& pdf, int resolution = 300);
// With FISCALKIT_DOCS_DIR set, a page of the PDF (the first unless told) goes there as
// <name>.png (the pictures of the documentation are made this way).
void keepForDocs(const QString& pdf, const QString& name, int page = 1);
// A fresh path in the install folder's "saida" folder.
QString outputPath(const QString& name);

// The authorised note: the golden NFe wrapped in nfeProc with a protocol; edits change
// the NFe text first (old, new pairs).
QString nfeProc(const QStringList& edits = {}, bool withProtocol = true);
inline const QString GoldenKey = QStringLiteral("35240512345678000195550010000012341876543213");

struct PrintedJob {
    QString printer;
    int copies = 0;
    int pages = 0;
    QString title;
    std::vector<report::Page> sheets; // what was drawn on each sheet
};

class RecordingPrinters : public KitPrinters {
public:
    explicit RecordingPrinters(std::vector<PrintedJob>* jobs) : jobs_(jobs) {}
    QStringList names() const override { return {QStringLiteral("Balcao"), QStringLiteral("Expedicao")}; }
    QString defaultName() const override { return QStringLiteral("Balcao"); }
    void print(const report::Document& document, const QString& printer, int copies) override;

private:
    std::vector<PrintedJob>* jobs_;
};

} // namespace talvo::fiscalkit::test
