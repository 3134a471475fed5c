/*
 * Holds page geometry and data source lookup, and sends a report to the screen, a PDF file or a
 * printer. Each PDF or printer output generates a new document through Engine, and afterPrint runs
 * once that output has succeeded. Screen output generates nothing here: it hands the report to a
 * registered handler. Handlers live in two process-wide stores, one keyed by library and one a
 * stack shared by all callers.
 */
#include "platform/report/Report.h"
#include "platform/ui/DialogBackend.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/report/Engine.h"
#include "platform/report/ReportError.h"

#include <QPrinter>

namespace talvo::report {

namespace {

// Sizes are in millimetres and upright, width before height; orientation is applied later, in
// pageSize().
struct PaperName {
    const char* name;
    double width, height;
};
constexpr PaperName kPapers[] = {
    {"A4", 210, 297}, {"A3", 297, 420}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
};

struct ScreenHandlers {
    std::vector<std::pair<int, Report::ScreenHandler>> installed;
    int lastId = 0;
};

// A function-local static is built on first use, so handlers can be registered during static
// initialisation of other units.
ScreenHandlers& screenHandlers()
{
    static ScreenHandlers handlers;
    return handlers;
}

std::map<const ui::Library*, Report::ScreenHandler>& libraryScreenHandlers()
{
    static std::map<const ui::Library*, Report::ScreenHandler> handlers;
    return handlers;
}

// The calling library's own handler wins; otherwise the most recently added shared one is used.
// The pointer refers into the containers, so it can dangle once handlers change, which is why
// print() copies the handler before calling it.
const Report::ScreenHandler* screenHandler(const ui::Library* library)
{
    if (library) {
        const auto& own = libraryScreenHandlers();
        if (auto it = own.find(library); it != own.end())
            return &it->second;
    }
    const auto& installed = screenHandlers().installed;
    return installed.empty() ? nullptr : &installed.back().second;
}

} // namespace

// Case is ignored, so "a4" selects A4 and stores the table's spelling. An unknown name returns
// false and leaves the current paper as it was.
bool PageSetup::setPaper(const QString& name)
{
    for (const PaperName& p : kPapers)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            paperName = QLatin1String(p.name);
            paper = QSizeF(p.width, p.height);
            return true;
        }
    return false;
}

void PageSetup::setCustomPaper(double widthMm, double heightMm)
{
    paperName = QStringLiteral("Custom");
    paper = QSizeF(widthMm, heightMm);
}

void PageSetup::setMargins(double left, double top, double right, double bottom)
{
    marginLeft = left;
    marginTop = top;
    marginRight = right;
    marginBottom = bottom;
}

// Landscape swaps the sides: A4 at 210 x 297 becomes 297 x 210. The stored paper stays upright, so
// changing the orientation back needs no other step.
QSizeF PageSetup::pageSize() const
{
    return orientation == Orientation::Landscape ? paper.transposed() : paper;
}

// Margins apply to the page as turned and do not rotate with it. Landscape A4 with 10 mm left and
// right leaves 297 - 10 - 10 = 277 mm.
double PageSetup::printableWidth() const
{
    return pageSize().width() - marginLeft - marginRight;
}

double PageSetup::printableHeight() const
{
    return pageSize().height() - marginTop - marginBottom;
}

Report::Report() = default;
Report::~Report() = default;

// Names are upper-cased here and in dataSource(), so lookups ignore case. A null source removes
// the entry.
void Report::setDataSource(const QString& sourceName, DataSource* source)
{
    if (source)
        sources_.insert(sourceName.toUpper(), source);
    else
        sources_.remove(sourceName.toUpper());
}

DataSource* Report::dataSource(const QString& sourceName) const
{
    return sources_.value(sourceName.toUpper(), nullptr);
}

Component* Report::findComponent(const QString& componentName) const
{
    return body.find(componentName);
}

Band* Report::findBand(const QString& bandName) const
{
    return body.findBand(bandName);
}

Document Report::generate()
{
    // The time is read once, so the whole run works from a single timestamp; a valid
    // printDateTime_ replaces the clock.
    Engine engine(*this, printDateTime_.isValid() ? printDateTime_ : QDateTime::currentDateTime());
    return engine.run();
}

void Report::writePdf(const QString& path)
{
    const Document document = generate();
    // If this throws, afterPrint is not called.
    document.writePdf(path);
    if (afterPrint)
        afterPrint(*this);
}

bool Report::printTo(QPrinter& printer, const PageProgress& progress)
{
    const Document document = generate();
    // The page range comes from the printer, where Qt uses 0 for both ends when none was set. A
    // false result skips afterPrint.
    if (!document.print(printer, printer.fromPage(), printer.toPage(), progress))
        return false;
    if (afterPrint)
        afterPrint(*this);
    return true;
}

// Returns false when no screen handler exists, the print dialog is cancelled or printTo() fails. A
// missing file name or an invalid printer throws instead.
bool Report::print(const ui::Library& caller)
{
    switch (deviceType) {
    case DeviceType::Screen:
        if (const auto* handler = screenHandler(&caller)) {
            // A copy: the preview may replace the handlers while it runs.
            const ScreenHandler show = *handler;
            show(*this);
            return true;
        }
        return false;
    case DeviceType::PdfFile:
        if (textFileName.isEmpty())
            throw ReportError(QStringLiteral("No file name to print report '%1' to").arg(name));
        writePdf(textFileName);
        return true;
    case DeviceType::Printer: {
        QPrinter printer(QPrinter::HighResolution);
        if (!printerName.isEmpty())
            printer.setPrinterName(printerName);
        printer.setDocName(title.isEmpty() ? name : title);
        if (showPrintDialog) {
            // Through the UI services, so a test or a headless run answers it.
            ui::PrintRequest request;
            // The report's own printer takes precedence. The current printer and print file are
            // offered only when it names none.
            request.printer = printerName.isEmpty() ? ui::currentPrinterName() : printerName;
            if (printerName.isEmpty())
                request.file = ui::currentPrintFile();
            const auto choice = ui::dialogBackend().print(request);
            if (!choice)
                return false;
            // A file chosen in the dialog turns the job into a PDF, so the printer and copy count
            // are ignored.
            if (!choice->file.isEmpty()) {
                writePdf(choice->file);
                return true;
            }
            if (!choice->printer.isEmpty())
                printer.setPrinterName(choice->printer);
            printer.setCopyCount(choice->copies);
        } else if (printerName.isEmpty() && !ui::currentPrintFile().isEmpty()) {
            // The last print dialog chose a file.
            writePdf(ui::claimPrintFile());
            return true;
        } else if (printerName.isEmpty() && !ui::currentPrinterName().isEmpty()) {
            printer.setPrinterName(ui::currentPrinterName());
        }
        // Checked only after the name is settled, since setPrinterName() can change whether the
        // printer is valid.
        if (!printer.isValid())
            throw ReportError(QStringLiteral("No printer available for report '%1'").arg(name));
        return printTo(printer);
    }
    }
    return false;
}

void Report::setScreenHandler(const ui::Library& library, ScreenHandler handler)
{
    if (handler)
        libraryScreenHandlers()[&library] = std::move(handler);
    else
        libraryScreenHandlers().erase(&library);
}

int Report::addScreenHandler(ScreenHandler handler)
{
    auto& handlers = screenHandlers();
    // Ids start at 1 and are not reused, because lastId only grows, even after the list is
    // cleared. An old id therefore cannot remove a newer handler.
    handlers.installed.emplace_back(++handlers.lastId, std::move(handler));
    return handlers.lastId;
}

void Report::removeScreenHandler(int id)
{
    auto& installed = screenHandlers().installed;
    std::erase_if(installed, [id](const auto& entry) { return entry.first == id; });
}

void Report::setScreenHandler(ScreenHandler handler)
{
    // Replaces the whole shared stack, including handlers added by others; an empty handler just
    // clears it. Handlers set for a library stay.
    screenHandlers().installed.clear();
    if (handler)
        addScreenHandler(std::move(handler));
}

} // namespace talvo::report
