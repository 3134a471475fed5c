#pragma once
// The data source (TDataSource): what bound controls and grids point at instead of
// the dataset itself, so a window can switch a whole set of controls to another
// dataset, or disable them, in one place.

#include "platform/db/DataSet.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace talvo::dataaware {

class DataSource;

// What a bound control or grid hears from its data source.
class DataLink {
public:
    virtual ~DataLink();
    // Dataset opened, closed or replaced, rows added or removed, source toggled.
    virtual void activeChanged() {}
    virtual void dataSetChanged() {}
    virtual void dataSetScrolled() {}
    // A value of the current record changed; nullptr: all of them.
    virtual void recordChanged(db::Field*) {}
    virtual void editingChanged() {}
    virtual void layoutChanged() {}
    // Before a post: the control writes what is being typed into its field.
    virtual void updateData() {}

    DataSource* linkedSource() const { return source_; }

private:
    friend class DataSource;
    DataSource* source_ = nullptr;
};

class DataSource : public QObject, private db::DataSetListener {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    db::DataSet* DataSet() const { return dataSet_.data(); }
    void SetDataSet(db::DataSet* dataSet);

    // A disabled source shows its controls empty and read-only.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Typing into a bound control puts the dataset into edit state by itself.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool on) { autoEdit_ = on; }

    // Open dataset behind an enabled source.
    bool active() const;
    db::DataSetState State() const;
    // Puts the dataset into edit state when AutoEdit allows it and it can be modified;
    // answers whether it is in edit or insert state afterwards.
    bool Edit();

    // Field is nullptr when every value changed (scroll, open).
    std::function<void(QObject* sender, db::Field* field)> OnDataChange;
    std::function<void(QObject* sender)> OnStateChange;
    std::function<void(QObject* sender)> OnUpdateData;

    void addLink(DataLink* link);
    void removeLink(DataLink* link);

private:
    void dataSetChanged(db::DataSet&) override;
    void dataSetScrolled(db::DataSet&) override;
    void recordChanged(db::DataSet&, db::Field*) override;
    void stateChanged(db::DataSet&) override;
    void layoutChanged(db::DataSet&) override;
    void updateRecord(db::DataSet&) override;

    template <typename F>
    void each(F f);
    void detach();

    QPointer<db::DataSet> dataSet_;
    QMetaObject::Connection destroyed_;
    bool enabled_ = true;
    bool autoEdit_ = true;
    std::vector<DataLink*> links_;
};

} // namespace talvo::dataaware
