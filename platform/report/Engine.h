#pragma once
// Lays a report out into pages. Internal to the report layer: Report::generate runs it.

#include "platform/report/Report.h"

#include <QDateTime>
#include <QStringList>

#include <unordered_map>
#include <vector>

namespace talvo::report {

class Engine {
public:
    Engine(Report& report, const QDateTime& when);
    Document run();

private:
    struct Piece {
        PageItem item;        // x absolute; y and height come from top/height
        double top = 0;       // mm from the band's top
        double height = 0;
        QStringList lines;    // text pieces
        bool splittable = false;
        bool stretchWithBand = false;
        int deferred = -1;    // SystemKind still to be filled once the pages are counted
        QString prefix;
    };
    struct Layout {
        double height = 0;
        bool splittable = false;
        std::vector<Piece> pieces;
    };
    struct CalcScope {
        Calc* calc;
        int group;            // the group that resets it; -1 never; -2 each page
    };
    struct Run {
        Body* body = nullptr;
        DataSource* source = nullptr;
        double x0 = 0;
        double width = 0;
        Run* master = nullptr;
        bool inRecords = false;
        int openGroups = 0;   // groups whose header has printed for the current rows
        std::vector<CalcScope> calcs;
        std::vector<Component*> footerTexts;
        std::unordered_map<const Component*, QString> lastRowText;
    };
    struct Deferred {
        int page;
        std::size_t item;
        SystemKind kind;
        QString prefix;
    };

    void runBody(Run& run);
    void records(Run& run);
    void printBand(Band& band, Run& run, bool lastRow = false);
    Layout layout(const std::vector<Component*>& components, double designHeight, double segmentTop,
                  Run& run, bool lastRow);
    void place(Layout layout);
    bool split(const Layout& whole, double cut, bool fresh, Layout& here, Layout& rest) const;
    void put(const Layout& layout);

    void startPage();
    void finishPage(bool last);
    void newPage();
    bool freshPage() const;

    DataSource* sourceOf(const Body& body) const;
    DataSource* sourceFor(const QString& name, Run& run) const;
    QString textOf(const Component& component, Run& run, bool lastRow, int& deferred, QString& prefix);
    QVariant groupKey(const Group& group, const DataSource& source) const;
    bool linked(const Run& run) const;
    void skipUnlinked(Run& run);
    void collectCalcs(Run& run, bool withPageBands);

    Report& report_;
    Document doc_;
    QDateTime when_;
    Run* main_ = nullptr;
    std::vector<Run*> runs_;
    std::vector<Deferred> deferred_;
    double y_ = 0;
    double bottom_ = 0;
    bool startingPage_ = false;
    bool contentOnPage_ = false; // rows or group bands printed on this page
};

} // namespace talvo::report
