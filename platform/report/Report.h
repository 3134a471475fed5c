#pragma once
// A band report: page setup, the body of bands, the data sources it knows by name, and
// its outputs. One engine serves the run-time listings built from a grid's columns and
// the designed reports loaded from templates kept in the database.

#include "platform/ui/Guard.h"
#include "platform/report/Band.h"
#include "platform/report/Document.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSizeF>

#include <functional>

class QPrinter;

namespace talvo::report {

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    QString paperName = QStringLiteral("A4");
    QSizeF paper{210, 297};       // mm, width by height standing upright
    Orientation orientation = Orientation::Portrait;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;

    // A4, A3, A5, Letter, Legal; false (nothing changed) for another name.
    bool setPaper(const QString& name);
    void setCustomPaper(double widthMm, double heightMm);
    void setMargins(double left, double top, double right, double bottom);
    // As the paper lies: landscape turns it a quarter.
    QSizeF pageSize() const;
    double printableWidth() const;
    double printableHeight() const;
};

enum class DeviceType { Screen, Printer, PdfFile };

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString name;
    QString title;
    PageSetup page;
    Body body;
    // False: a report without rows gives no pages at all.
    bool printIfEmpty = true;

    // Where print() sends the report.
    DeviceType deviceType = DeviceType::Screen;
    // The library whose preview shows the report on screen; nullptr: the library of
    // the code that prints it.
    const ui::Library* library = nullptr;
    QString textFileName;         // PdfFile: the file written
    QString printerName;          // Printer: empty for the default printer, or the file the
                                  // last print dialog chose (ui::currentPrintFile)
    bool showPrintDialog = false; // Printer: let the user choose printer, copies or a PDF file

    // Before the pages are laid out (logos, labels set per run) and after the report
    // went to a printer or file (not after a mere preview).
    std::function<void(Report&)> beforePrint;
    std::function<void(Report&)> afterPrint;

    void setDataSource(const QString& name, DataSource* source);
    DataSource* dataSource(const QString& name) const;

    Component* findComponent(const QString& name) const;
    template <class T>
    T* find(const QString& name) const { return dynamic_cast<T*>(findComponent(name)); }
    Band* findBand(const QString& name) const;

    // The print date and time shown by system data; the clock when not set.
    void setPrintDateTime(const QDateTime& when) { printDateTime_ = when; }

    // Runs beforePrint and lays the report out. Throws ReportError.
    Document generate();

    // Sends the report to its device: Screen hands it to the preview of its library
    // (see library), Printer and PdfFile generate and write it, then run afterPrint.
    // False when nothing was printed (no preview registered, print dialog cancelled).
    bool print() { return library ? print(*library) : print(ui::ownLibrary()); }
    bool print(const ui::Library& caller);
    // Generates and draws on a printer the caller set up; runs afterPrint.
    bool printTo(QPrinter& printer, const PageProgress& progress = {});
    void writePdf(const QString& path);

    using ScreenHandler = std::function<void(Report&)>;
    // A library's own preview, for the reports that name the library; an empty handler
    // removes it (before the library is unloaded). A report whose library has none goes
    // to the process's preview.
    static void setScreenHandler(const ui::Library& library, ScreenHandler handler);
    // The process's previews: added and removed in any order, the one added last and
    // still present shows the process's reports.
    static int addScreenHandler(ScreenHandler handler);
    static void removeScreenHandler(int id);
    // Replaces every process preview by this one (tests); an empty handler removes them all.
    static void setScreenHandler(ScreenHandler handler);

    // The report as a template of ours (JSON of the band and component tree), and back.
    // Data sources are kept by name; events are not part of a template.
    QByteArray saveTemplate() const;
    // Replaces page setup, bands and components; throws ReportError on a bad template.
    void loadTemplate(const QByteArray& data);

private:
    QDateTime printDateTime_;
    QHash<QString, DataSource*> sources_;
};

} // namespace talvo::report
