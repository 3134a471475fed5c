#pragma once
// What the printed documents share: reading the authorised XML, drawing boxed fields on
// report pages, and handing a finished document to a PDF file, a printer or a mail.

#include "platform/fiscalkit/PrintSettings.h"
#include "platform/mail/Smtp.h"
#include "platform/report/BarCode.h"
#include "platform/report/Document.h"
#include "platform/xml/Xml.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace talvo::fiscalkit::out {

// The parsed XML the documents are drawn from; throws KitError on empty or malformed text.
xml::Document parseXml(const QString& xml, const QString& what);

// Text of the element at a "/"-separated path of local names below e; empty when absent.
QString at(const xml::Element* e, const char* path);
const xml::Element* node(const xml::Element* e, const char* path);
// Every child of e with that local name.
std::vector<const xml::Element*> all(const xml::Element* e, const char* name);
// The first element named name anywhere below e (e included).
const xml::Element* findDeep(const xml::Element* e, const char* name);

QString keyGroups(const QString& key);           // "3524 0512 ..."
QString money(const QString& value, int decimals = 2);  // "1.500,00"; empty stays empty
QString cnpjCpf(const QString& digits);          // formatted CNPJ or CPF
QString cep(const QString& digits);
QString dateTime(const QString& iso, bool withTime = true);  // "10/05/2024 08:30:00"
QString numberDots(const QString& n);            // "000.001.234"

// What the template file's base name asks for ("Danfe\retrato.rtm").
struct Model {
    bool landscape = false;
    bool simplified = false;
};
Model modelOf(const QString& templateFile);

// Pages of boxed fields, in millimetres from the paper's corner.
class Sheet {
public:
    Sheet(const QString& title, QSizeF paper);
    report::Document& document() { return doc_; }
    report::Page& page() { return doc_.pages.back(); }
    void newPage();
    int pageIndex() const { return doc_.pageCount() - 1; }

    QFont font(double points, bool bold = false) const;
    // A framed field with its caption at the top-left and the value below.
    void field(double x, double y, double w, double h, const QString& caption, const QString& value,
               report::HAlign align = report::HAlign::Left, double points = 8, bool bold = false);
    void frame(double x, double y, double w, double h);
    void line(double x1, double y1, double x2, double y2);
    // Wrapped text; returns the height used.
    double text(double x, double y, double w, const QString& text, double points = 7, bool bold = false,
                report::HAlign align = report::HAlign::Left);
    // Lines of wrapped text, as text() would break them.
    QStringList wrap(const QString& text, double w, double points = 7, bool bold = false) const;
    double lineHeight(double points, bool bold = false) const;
    // A section title above a block.
    void title(double x, double y, const QString& caption);
    void barcode(report::BarCodeType type, const QString& data, const QRectF& rect, const QString& name);
    // The logo from a file; nothing when the file is missing or not an image.
    void logo(const QString& file, const QRectF& rect);
    // Large grey text across the page (homologation, cancelled, closed).
    void watermark(const QString& text, double y);

private:
    report::Document doc_;
    QSizeF paper_;
    QString family_;
};

// Writes the document to a temporary name beside path, then renames it over path.
void writePdf(const report::Document& document, const QString& path);
// Prints copies on the named printer (empty: the current or default printer); throws
// KitError for an unknown printer or when nothing can print.
void print(const report::Document& document, const QString& printer, int copies);
// aFormato of the exports: only 1 (PDF).
void requirePdfFormat(int format);

// The files of a ";"-separated list, empty entries skipped.
QStringList fileList(const QString& files);
// One mail with the files attached; throws KitError (never naming the password). The
// dialogue goes to logFile when one is given.
void sendMail(const mail::EmailSettings& settings, const QStringList& files, const QString& logFile = {});

} // namespace talvo::fiscalkit::out
