#pragma once
// Bands and the body that holds them. A body is one run over a data source: title,
// column header, groups, detail, summary; the report's own body also has the page
// header and footer. A sub-report holds a body of its own.

#include "platform/report/Components.h"
#include "platform/report/DataSource.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace talvo::report {

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

class Band {
public:
    Band(BandKind kind, QString name, double height) : name(std::move(name)), height(height), kind_(kind) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return kind_; }

    QString name;
    double height;                // mm; a stretching component makes it taller
    bool visible = true;
    // Starts on a fresh page (unless nothing has printed on the current one yet).
    bool newPage = false;
    bool printOnFirstPage = true; // page header
    bool printOnLastPage = true;  // page footer
    int copies = 1;               // detail: the band prints this many times per row
    int tag = 0;

    // Run every time the band is about to print and after it printed; they may change
    // the band (visibility, height, new page) and its components.
    std::function<void(Band&)> beforePrint;
    std::function<void(Band&)> afterPrint;

    // 1-based copy being printed (detail bands with copies > 1).
    int currentCopy() const { return currentCopy_; }

    template <class T>
    T& add(const QString& name, const QRectF& geometry)
    {
        auto component = std::make_unique<T>(name);
        component->geometry = geometry;
        T& ref = *component;
        components_.push_back(std::move(component));
        return ref;
    }
    Component& add(std::unique_ptr<Component> component);
    // Removes and frees the component; false when it is not in this band.
    bool remove(const Component* component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // This band's component of that name (without case), or nullptr; looks into sub-reports.
    Component* find(const QString& name) const;
    Band* findBand(const QString& name);

private:
    friend class Engine;
    BandKind kind_;
    int currentCopy_ = 1;
    std::vector<std::unique_ptr<Component>> components_;
};

// Rows that share a key print between the group's header and footer. The key is the
// expression when set, else the field.
class Group {
public:
    explicit Group(QString name, QString field = {});

    QString name;
    QString field;
    std::function<QVariant(const DataSource&)> expression;
    bool newPage = false;         // each group starts on a fresh page
    bool reprintHeader = false;   // the header prints again on the pages a group runs on to

    Band& header() { return *header_; }
    Band& footer() { return *footer_; }
    const Band& header() const { return *header_; }
    const Band& footer() const { return *footer_; }

private:
    std::unique_ptr<Band> header_;
    std::unique_ptr<Band> footer_;
};

class Body {
public:
    Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    Body(Body&&) = default;
    Body& operator=(Body&&) = default;

    // The rows: a source given directly, else the one the report knows by this name.
    DataSource* dataSource = nullptr;
    QString dataSourceName;
    // Master/detail in a sub-report: only rows whose detail field equals the master
    // row's field print (pairs of detail field, master field).
    std::vector<std::pair<QString, QString>> masterLinks;

    // The band of that kind, or nullptr. Group bands live in their Group.
    Band* band(BandKind kind) const;
    // Creates (or replaces) the band of that kind.
    Band& addBand(BandKind kind, const QString& name, double height);
    void removeBand(BandKind kind);
    // No bands, no groups, no data source.
    void clear();

    Group& addGroup(const QString& name, const QString& field = {});
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }
    std::vector<std::unique_ptr<Group>>& groups() { return groups_; }

    Component* find(const QString& name) const;
    Band* findBand(const QString& name) const;
    // Every band, in print order (group headers, detail, group footers inside).
    std::vector<Band*> bands() const;

private:
    std::unique_ptr<Band>& slot(BandKind kind);
    std::unique_ptr<Band> title_, pageHeader_, columnHeader_, detail_, summary_, pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;
};

} // namespace talvo::report
