/*
 * Draws a job's pages with QPainter on paper sized to each form plus its margins. paintPage does
 * the drawing on whatever painter it gets: pageImage gives it an image, renderToPrinter a
 * QPrinter, page after page. writePdf and printGraphic set up that printer and hand it over, so
 * preview, PDF and paper share one layout. A stop asked for by the progress callback returns
 * false, while a failed print throws PrintError.
 */
#include "platform/textprint/Graphic.h"

#include "platform/textprint/Destination.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace talvo::textprint {

namespace {

constexpr double kMmPerInch = 25.4;

QFont cellFont(const JobSettings& settings, const Cell& cell, double rowHeight)
{
    QFont font(settings.fontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The font follows the row height, in pixels so that no point size has to be converted for the
    // device: a row of 50 dots gives 40. Qt needs a pixel size above zero, hence the minimum of 1.
    font.setPixelSize(qMax(1, qRound(rowHeight * 0.8)));
    font.setBold(cell.style.has(negrito));
    font.setItalic(cell.style.has(italico));
    return font;
}

} // namespace

QSizeF paperSizeInches(const Page& page, const JobSettings& settings)
{
    const QMarginsF& m = settings.marginsMm;
    return {page.formWidth() + (m.left() + m.right()) / kMmPerInch,
            page.formHeight() + (m.top() + m.bottom()) / kMmPerInch};
}

void paintPage(QPainter& painter, const Page& page, const JobSettings& settings, double dpi)
{
    const double left = settings.marginsMm.left() / kMmPerInch * dpi;
    const double top = settings.marginsMm.top() / kMmPerInch * dpi;
    const double gridCpi = cpiOf(page.pitch);
    // Kept so that a caller's zoom or offset still applies on top of the per-character transform.
    const QTransform base = painter.worldTransform();
    painter.setPen(Qt::black);

    double rowTop = top;
    TLPP spacing = page.rowSpacing(1);
    for (const Row& row : page.rows) {
        // A row's own spacing stays in force for the rows after it until another sets one; a
        // negative lpp means no change.
        if (row.lpp >= 0)
            spacing = TLPP(row.lpp);
        const double height = dpi / lpiOf(spacing);
        for (const Run& run : rowRuns(row)) {
            const Cell& cell = *run.cell;
            const QFont font = cellFont(settings, cell, height);
            painter.setFont(font);
            const QFontMetricsF fm(font, painter.device());
            const double width = dpi / cellCpi(cell, page.pitch);
            const double natural = fm.horizontalAdvance(QLatin1Char('M'));
            // Stretches glyphs sideways to fill the pitch: at 300 dpi and 10 cpi the box is 30
            // dots, so an M 24 dots wide gives 1.25. One M stands for all characters, as in a
            // monospaced font.
            const double scale = natural > 0 ? width / natural : 1.0;
            const double baseline = rowTop + (height - fm.ascent() - fm.descent()) / 2 + fm.ascent();
            // The starting column counts in the page's pitch, the offset in the cell's own. At 300
            // dpi, column 11 on a 10 cpi page with offset 3 at 20 cpi gives 300 + 45 = 345 dots
            // past the left margin.
            double x = left + (cell.column - 1) / gridCpi * dpi + run.offset * width;
            const double start = x;
            for (int i = 0; i < run.length; ++i, x += width) {
                const QChar ch = cell.text.at(run.offset + i);
                // Blanks draw nothing but x still advances, so an underline covers them too.
                if (ch == QLatin1Char(' '))
                    continue;
                painter.setWorldTransform(QTransform(scale, 0, 0, 1, x, baseline) * base);
                painter.drawText(QPointF(0, 0), QString(ch));
            }
            // The underline is placed in page coordinates, so the per-character transform has to
            // go first.
            painter.setWorldTransform(base);
            if (cell.style.has(sublinhado)) {
                const double y = baseline + fm.underlinePos();
                painter.setPen(QPen(Qt::black, qMax(1.0, fm.lineWidth())));
                painter.drawLine(QPointF(start, y), QPointF(x, y));
                painter.setPen(Qt::black);
            }
        }
        rowTop += height;
    }
}

QImage pageImage(const Page& page, const JobSettings& settings, double dpi)
{
    const QSizeF inches = paperSizeInches(page, settings);
    QImage image(qMax(1, qRound(inches.width() * dpi)), qMax(1, qRound(inches.height() * dpi)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, page, settings, dpi);
    return image;
}

bool renderToPrinter(QPrinter& printer, const Job& job, const JobSettings& settings,
                     const PageProgress& progress)
{
    // paintPage adds the margins itself, so the origin must be the paper's corner and the layout
    // below has none.
    printer.setFullPage(true);
    QPainter painter;
    const int count = int(job.pages.size());
    for (int i = 0; i < count; ++i) {
        if (progress && !progress(i, count)) {
            // A stop before the first page finds the painter not yet begun, so there is no job to
            // abort.
            if (painter.isActive())
                printer.abort();
            return false;
        }
        const Page& page = job.pages[size_t(i)];
        const QPageSize size(paperSizeInches(page, settings), QPageSize::Inch, QString(),
                             QPageSize::ExactMatch);
        // Must come before begin for the first page and before newPage for the others, since a new
        // size applies from the next page started.
        printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        if (i == 0) {
            if (!painter.begin(&printer))
                throw PrintError(QStringLiteral("Não foi possível iniciar a impressão de \"%1\".")
                                     .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                             : printer.outputFileName()));
        } else if (!printer.newPage()) {
            throw PrintError(QStringLiteral("A impressora recusou a página %1.").arg(i + 1));
        }
        paintPage(painter, page, settings, printer.resolution());
    }
    if (painter.isActive())
        painter.end();
    return true;
}

void writePdf(const Job& job, const JobSettings& settings, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(settings.title.isEmpty() ? job.title : settings.title);
    // Without a progress callback the result is either true or an exception, so it is not looked
    // at.
    renderToPrinter(printer, job, settings);
    const QFileInfo written(path);
    if (!written.exists() || written.size() == 0)
        throw PrintError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(path));
}

bool printGraphic(const Job& job, const JobSettings& settings, const PageProgress& progress)
{
    const QString name = settings.printerName.isEmpty() ? QPrinterInfo::defaultPrinterName()
                                                        : settings.printerName;
    if (name.isEmpty())
        throw PrintError(QStringLiteral("Nenhuma impressora padrão está configurada nesta estação."));
    if (QPrinterInfo::printerInfo(name).isNull())
        throw PrintError(QStringLiteral("A impressora \"%1\" não foi encontrada.").arg(name));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    printer.setCopyCount(qMax(1, settings.copies));
    printer.setDocName(settings.title.isEmpty() ? job.title : settings.title);
    return renderToPrinter(printer, job, settings, progress);
}

} // namespace talvo::textprint
