#pragma once
// A dataset seen through a Qt item model: one row per visible record, one column
// per grid column (by default one per visible field). The model follows the
// dataset through its data source: reopened, refiltered, rows posted or deleted,
// a value typed, the record being inserted where Insert or Append puts it.

#include "platform/dataaware/DataSource.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::dataaware {

// What one grid column shows.
struct ColumnSpec {
    QString fieldName;
    QString title;        // empty: the field's display label
    Qt::Alignment alignment = {}; // empty: numbers right, the rest left
    bool readOnly = false;
    // Shown as a check box: ticked when the value equals valueChecked (see TDBCheckBox).
    bool checkBox = false;
    QString valueChecked = QStringLiteral("True");
    QString valueUnchecked = QStringLiteral("False");
};

// One row as a colouring rule sees it.
class GridRow {
public:
    GridRow(const class DataSetModel& model, int row) : model_(model), row_(row) {}
    int row() const { return row_; }
    // Null when the dataset has no such field.
    QVariant value(const QString& fieldName) const;
    QString text(const QString& fieldName) const;
    bool selected() const;

private:
    const DataSetModel& model_;
    int row_;
};

struct RowColors {
    QColor background; // invalid: the grid's own
    QColor foreground;
};

using RowColorRule = std::function<RowColors(const GridRow& row)>;

class DataSetModel : public QAbstractTableModel, public DataLink {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent = nullptr);
    ~DataSetModel() override;

    DataSource* dataSource() const { return linkedSource(); }
    void setDataSource(DataSource* source);
    db::DataSet* dataSet() const;

    // Empty: one column per visible field, rebuilt at each open.
    void setColumns(const std::vector<ColumnSpec>& columns);
    const std::vector<ColumnSpec>& columnSpecs() const { return columns_; }
    int columnCountShown() const { return int(shown_.size()); }
    const ColumnSpec& shownColumn(int column) const { return shown_.at(std::size_t(column)); }
    db::Field* columnField(int column) const;

    void setRowColorRule(RowColorRule rule);
    void setEditable(bool on) { editable_ = on; }
    bool editable() const { return editable_; }
    // Rows a multi-select grid marks; the colouring rule asks for them.
    std::function<bool(int row)> isRowSelected;

    // The record under each row (the row being inserted has a null bookmark).
    db::Bookmark bookmark(int row) const;
    int rowOfBookmark(const db::Bookmark& mark) const;
    // The row of the dataset's current record; -1 when none.
    int currentRow() const { return current_; }
    // Makes the record of `row` the dataset's current one (posting a pending edit).
    void moveTo(int row);

    QVariant value(int row, const QString& fieldName) const;
    QVariant value(int row, int column) const;
    QString displayText(int row, int column) const;

    // Takes the dataset's rows and columns afresh (the views reset).
    void reload();

    // A query reads its result as the view scrolls: the rows are those the dataset has
    // read so far and the view asks for more. Off: every row is read at each reload.
    void setReadsOnDemand(bool on);
    bool readsOnDemand() const { return onDemand_; }
    // Reads the rest of the result into the rows, for what needs them all (a sort, a
    // group, a total, a loop over the rows, an export).
    void fetchAll();
    // Rows the dataset read by itself (Last, Locate, a bookmark, a loop) join the model's.
    void catchUp();
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // After the rows were read again (a grid keeps its selection, a footer sums).
    void reloaded();
    // The dataset's current record moved to another row.
    void currentRowChanged(int row);
    // A value changed: footers sum again.
    void valuesChanged();

private:
    void activeChanged() override;
    void dataSetChanged() override;
    void dataSetScrolled() override;
    void recordChanged(db::Field* field) override;
    void editingChanged() override;
    void layoutChanged() override;

    void rebuildShown();
    bool isLiveRow(int row) const;
    // The dataset's row shown at `row`; -1 for the record being inserted.
    int dataSetRow(int row) const;
    int fieldIndex(int column) const;
    bool checkedValue(const ColumnSpec& column, const QVariant& v, db::Field* f) const;
    int currentOf(const db::DataSet* ds) const;
    void followCurrent();

    // Values are read from the dataset when asked for; the model keeps only the
    // shape the views were told about.
    std::vector<ColumnSpec> columns_;
    std::vector<ColumnSpec> shown_;
    std::vector<int> shownField_; // field index per shown column, -1 when missing
    int rows_ = 0;
    int current_ = -1;
    int insertRow_ = -1; // row of the record being inserted
    RowColorRule colorRule_;
    bool editable_ = false;
    bool onDemand_ = true;
};

} // namespace talvo::dataaware
