/*
 * Draws the pages of a finished report on a printer, in a PDF or on an image, and lists them as
 * text. pageImage(), writePdf() and print() prepare their device, work out its dots per millimetre
 * and leave the drawing to paintPage(), which changes nothing in the document. The range given to
 * print() is 1-based, while page indexes start at 0. On paper and in a PDF, a page's layout has to
 * be set before that page begins.
 */
#include "platform/report/Document.h"

#include "platform/report/ReportError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextStream>

namespace talvo::report {

namespace {

// QPageSize gets the upright size and QPageLayout turns it: 297 x 210 becomes 210 x 297 with
// Landscape. A square page counts as portrait. The margins are zero, as item positions already
// count from the paper's corner.
QPageLayout layoutFor(const QSizeF& size)
{
    const bool landscape = size.width() > size.height();
    const QSizeF upright = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

Qt::Alignment textFlags(HAlign align)
{
    switch (align) {
    case HAlign::Center: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    case HAlign::Left: break;
    }
    return Qt::AlignLeft;
}

QString mm(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

void Document::paintPage(QPainter& painter, int index, double dotsPerMm) const
{
    const Page& page = pages.at(std::size_t(index));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const auto scaled = [dotsPerMm](const QRectF& r) {
        return QRectF(r.x() * dotsPerMm, r.y() * dotsPerMm, r.width() * dotsPerMm, r.height() * dotsPerMm);
    };
    for (const PageItem& item : page.items) {
        const QRectF r = scaled(item.rect);
        // No thinner than half a dot, or fine rules would fade on a coarse device: 0.2 mm at 2
        // dots per mm is 0.4 and becomes 0.5.
        QPen pen(item.color, std::max(item.penWidth * dotsPerMm, 0.5));
        pen.setCapStyle(Qt::FlatCap);
        switch (item.kind) {
        case PageItem::Text: {
            if (item.fill.isValid())
                painter.fillRect(r, item.fill);
            painter.setFont(item.font);
            painter.setPen(item.color);
            const QStringList lines = item.text.split(QLatin1Char('\n'));
            const double lh = item.lineHeight * dotsPerMm;
            for (int i = 0; i < lines.size(); ++i)
                painter.drawText(QRectF(r.x(), r.y() + i * lh, r.width(), lh),
                                 int(textFlags(item.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                                 lines[i]);
            break;
        }
        case PageItem::Line:
            painter.setPen(pen);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Rect:
        case PageItem::RoundRect:
        case PageItem::Ellipse:
            painter.setPen(pen);
            // The brush is set even without a fill, or a shape would take the one of the shape
            // before it.
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            if (item.kind == PageItem::Rect)
                painter.drawRect(r);
            else if (item.kind == PageItem::RoundRect)
                painter.drawRoundedRect(r, 2 * dotsPerMm, 2 * dotsPerMm);
            else
                painter.drawEllipse(r);
            break;
        case PageItem::Image:
            painter.drawImage(r, item.image);
            break;
        }
    }
    painter.restore();
}

QImage Document::pageImage(int index, double zoom) const
{
    // At zoom 1 this comes to 3.78 dots per mm, so a 210 x 297 page gives 794 x 1123 pixels.
    const double dpi = 96.0 * zoom;
    const double dotsPerMm = dpi / 25.4;
    const QSizeF size = pageSize(index);
    QImage image(QSize(qRound(size.width() * dotsPerMm), qRound(size.height() * dotsPerMm)),
                 QImage::Format_ARGB32_Premultiplied);
    // Has to precede the painter: point-sized fonts are scaled by the image's resolution, so text
    // grows with the zoom as the geometry does.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, index, dotsPerMm);
    return image;
}

void Document::writePdf(const QString& path) const
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Talvo"));
    // begin() opens the first page, so its layout is set before; in the loop the layout precedes
    // newPage() for the same reason.
    if (!pages.empty())
        writer.setPageLayout(layoutFor(pages.front().size));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("Cannot write the PDF file '%1'").arg(path));
    const double dotsPerMm = writer.resolution() / 25.4;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutFor(pages[std::size_t(i)].size));
            writer.newPage();
        }
        paintPage(painter, i, dotsPerMm);
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("Cannot write the PDF file '%1'").arg(path));
}

bool Document::print(QPrinter& printer, int from, int to, const PageProgress& progress) const
{
    // A from below 1 starts at page 1, and a to past the end stops at the last page. Of 5 pages, 2
    // to 0 prints 2 to 5, while 4 to 2 prints nothing and still returns true.
    const int first = std::max(1, from);
    const int last = to <= 0 ? pageCount() : std::min(to, pageCount());
    if (first > last)
        return true;
    // Puts the origin at the paper's corner instead of the printable area's, as item positions
    // count from the paper's corner.
    printer.setFullPage(true);
    QPainter painter;
    for (int number = first; number <= last; ++number) {
        // Asked before the page is drawn, with its 0-based index. When stopped before the first
        // page, the job has not begun, so there is nothing to abort.
        if (progress && !progress(number - 1, pageCount())) {
            if (painter.isActive())
                printer.abort();
            return false;
        }
        printer.setPageLayout(layoutFor(pages[std::size_t(number - 1)].size));
        if (number == first) {
            if (!painter.begin(&printer))
                throw ReportError(QStringLiteral("Cannot start printing on '%1'").arg(printer.printerName()));
        } else if (!printer.newPage()) {
            throw ReportError(QStringLiteral("The printer refused a new page"));
        }
        paintPage(painter, number - 1, printer.resolution() / 25.4);
    }
    painter.end();
    return true;
}

QString Document::textDump() const
{
    QString out;
    QTextStream s(&out);
    // Indexed by PageItem::Kind, so the order has to follow that enum.
    static const char* const kinds[] = {"text", "line", "rect", "roundrect", "ellipse", "image"};
    for (int i = 0; i < pageCount(); ++i) {
        const Page& page = pages[std::size_t(i)];
        s << "== Page " << (i + 1) << '/' << pageCount() << ' ' << mm(page.size.width()) << 'x'
          << mm(page.size.height()) << '\n';
        for (const PageItem& item : page.items) {
            s << kinds[item.kind] << ' ' << mm(item.rect.x()) << ',' << mm(item.rect.y()) << ' '
              << mm(item.rect.width()) << 'x' << mm(item.rect.height()) << ' ' << item.name;
            if (item.kind == PageItem::Text)
                s << " \"" << QString(item.text).replace(QLatin1Char('\n'), QLatin1Char('|')) << '"';
            else if (item.kind == PageItem::Image)
                s << " [" << item.image.width() << 'x' << item.image.height() << ']';
            s << '\n';
        }
    }
    return out;
}

} // namespace talvo::report
