#pragma once
// Pages drawn with a monospace font: each character is scaled into its own pitch box so
// columns and rows fall where the pitch and the line spacing put them on the form, on
// a printer, in a PDF and in the preview alike.

#include "platform/textprint/Job.h"

#include <QImage>
#include <QSizeF>
#include <functional>

class QPainter;
class QPrinter;

namespace talvo::textprint {

// Paper of a page: the form (lines by columns) plus the margins, in inches.
QSizeF paperSizeInches(const Page& page, const JobSettings& settings);

// Draws a page with its top-left paper corner at the painter's origin, on a device of
// `dpi` dots per inch.
void paintPage(QPainter& painter, const Page& page, const JobSettings& settings, double dpi);

// A page on white paper, for the preview.
QImage pageImage(const Page& page, const JobSettings& settings, double dpi);

// Progress of a print: called before each page with its index; false stops the print.
using PageProgress = std::function<bool(int page, int count)>;

// Draws the job on a printer set up for its output. Returns false when stopped by progress.
bool renderToPrinter(QPrinter& printer, const Job& job, const JobSettings& settings,
                     const PageProgress& progress = {});

// The job as a PDF file, through the same drawing. Throws PrintError.
void writePdf(const Job& job, const JobSettings& settings, const QString& path);

// The job on a system printer (settings.printerName, else the default printer) through its
// graphic driver. Returns false when stopped by progress. Throws PrintError.
bool printGraphic(const Job& job, const JobSettings& settings, const PageProgress& progress = {});

} // namespace talvo::textprint
