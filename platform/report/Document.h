#pragma once
// The page model: a generated report as pages of drawn items in millimetres, and its
// outputs. Every output (PDF, printer, preview image) draws through paintPage, so they
// all show the same thing; textDump writes the items for comparison in tests.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;

namespace talvo::report {

enum class HAlign { Left, Center, Right };

struct PageItem {
    enum Kind { Text, Line, Rect, RoundRect, Ellipse, Image };
    Kind kind = Text;
    QRectF rect;              // mm from the paper's top-left corner; a line runs from
                              // rect.topLeft() to rect.bottomRight()
    QString name;             // the component that drew it
    // Text: already broken into lines ('\n'), drawn one per lineHeight from the top.
    QString text;
    QFont font;
    QColor color = Qt::black;
    HAlign align = HAlign::Left;
    double lineHeight = 0;    // mm
    QColor fill;              // background (text) or brush (shapes); invalid = none
    double penWidth = 0.2;    // mm
    QImage image;
};

struct Page {
    QSizeF size;              // mm, as the paper lies (landscape is wider than high)
    std::vector<PageItem> items;
};

using PageProgress = std::function<bool(int page, int count)>;

class Document {
public:
    QString title;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    QSizeF pageSize(int index) const { return pages.at(std::size_t(index)).size; }

    // Draws page `index` on a device with `dotsPerMm` dots per millimetre, its top-left
    // corner at the painter's origin. Fonts take their size from the device's DPI.
    void paintPage(QPainter& painter, int index, double dotsPerMm) const;
    // Page `index` on white paper at `zoom` (1.0 = 96 dots per inch), for the preview.
    QImage pageImage(int index, double zoom) const;
    // Writes every page to a PDF file; throws ReportError when the file cannot be written.
    void writePdf(const QString& path) const;
    // Draws pages `from`..`to` (1-based, 0 = to the end) on a printer set up by the
    // caller, each on paper of its own size. Returns false when stopped by progress.
    bool print(QPrinter& printer, int from = 1, int to = 0, const PageProgress& progress = {}) const;
    // "== Page 1/3 210.0x297.0" and one line per item: kind, x,y wxh in mm, name, text.
    QString textDump() const;
};

} // namespace talvo::report
