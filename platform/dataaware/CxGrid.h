#pragma once
// The DevExpress grid view (TcxGridDBTableView, and its banded form) over a data
// source: rows grouped by columns with expand and collapse, sorted by a column
// header click (OnSortChanged), group rows with their record count and footer
// rows with per-group sums, banded headers, per-cell custom drawing (colours,
// bold, an icon), memo, button and hyperlink cells. The selection code walks
// the rows the view shows, in display order (Rows), or every record in that
// order whatever is collapsed (RecordsInDisplayOrder).

#include "platform/dataaware/CellDrawing.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSetModel.h"
#include "platform/ui/Keys.h"

#include <QIcon>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::dataaware {

class TcxGridDBTableView;
class GroupedRowsModel;

enum TcxSortOrder { soNone, soAscending, soDescending };

class TcxGridColumn {
public:
    TcxGridColumn(TcxGridDBTableView& view, int index) : view_(view), index_(index) {}
    // Position among the columns.
    int Index() const { return index_; }
    QString FieldName() const;
    QString Caption() const;
    db::Field* Field() const;
    bool Visible() const;
    void SetVisible(bool on);
    int Width() const;
    void SetWidth(int w);
    // Position among the grouping columns; -1 when the view is not grouped by it.
    int GroupIndex() const;
    void SetGroupIndex(int index);
    TcxSortOrder SortOrder() const;
    void SetSortOrder(TcxSortOrder order);
    TcxCellKind Kind() const { return kind_; }
    void SetKind(TcxCellKind kind);
    // The band whose header stands above the column.
    int BandIndex() const { return band_; }
    void SetBandIndex(int band);

private:
    TcxGridDBTableView& view_;
    int index_;
    TcxCellKind kind_ = ckText;
    int band_ = 0;
    bool visible_ = true;
};

// What a custom-draw handler sees of a cell and may change before it is drawn
// (Text, Background, FontColor, Bold, Icon, Alignment).
struct TcxCustomDrawCellInfo : CellLook {
    const TcxGridDBTableView* View = nullptr;
    int RecordIndex = -1; // row of the dataset
    TcxGridColumn* Column = nullptr;
    // Another field of the same record.
    QVariant Value(const QString& fieldName) const;
};

// One row as the view shows it: a group row or a data row.
struct TcxGridRow {
    bool IsGroup = false;
    bool IsFooter = false;
    int Level = 0;
    int RecordIndex = -1; // data rows: the dataset row
    bool Expanded = false;
    QString GroupText;    // group rows: "Caption : value (n)"
};

class TcxGridDBTableView : public QTreeView, public ui::KeyEvents {
    Q_OBJECT
public:
    explicit TcxGridDBTableView(QWidget* parent = nullptr);
    ~TcxGridDBTableView() override;

    DataSource* GetDataSource() const;
    void SetDataSource(DataSource* source);
    DataSetModel& source() const { return *source_; }

    // Empty: one column per visible field.
    void SetColumns(const std::vector<ColumnSpec>& columns);
    int ColumnCount() const { return int(columns_.size()); }
    TcxGridColumn* Columns(int index) const;
    TcxGridColumn* GetColumnByFieldName(const QString& fieldName) const;

    // Grouping: the columns in group order. Grouping keeps what was expanded.
    std::vector<int> GroupColumns() const { return groupColumns_; }
    void SetGroupColumns(const std::vector<int>& columns);
    void FullExpand();
    void FullCollapse();

    // Sorting by one column (soNone: the dataset's order). Raises OnSortChanged.
    void SortBy(int column, TcxSortOrder order);
    int SortColumn() const { return sortColumn_; }
    TcxSortOrder SortOrderOf() const { return sortOrder_; }

    // The rows shown, in display order: what is inside a collapsed group is not.
    int RowCount() const;
    TcxGridRow Rows(int index) const;
    QVariant RowValue(int index, int column) const;
    QString RowDisplayText(int index, int column) const;
    void SetRowExpanded(int index, bool on);
    // Every record in display order, expanded or not.
    std::vector<int> RecordsInDisplayOrder() const;
    // The row shown for a record (its groups expanded first); -1 when none.
    int RowOfRecord(int record);

    // Per-group footer rows: a sum, count, ... per field below each group's rows.
    void SetGroupFooter(const std::vector<FooterItem>& items);
    const std::vector<FooterItem>& GroupFooter() const { return groupFooter_; }
    // The footer text of a field for the group shown at `groupRow`.
    QString GroupFooterText(int groupRow, const QString& fieldName) const;

    // Bands over the column headers; columns point at them by BandIndex.
    void SetBands(const QStringList& captions);
    const QStringList& Bands() const { return bands_; }

    std::function<void(TcxCustomDrawCellInfo& info)> OnCustomDrawCell;
    std::function<void(QObject* Sender)> OnSortChanged;
    std::function<void(TcxGridColumn* column, int record)> OnButtonClick;
    // A hyperlink cell clicked; without a handler nothing happens.
    std::function<void(TcxGridColumn* column, int record, const QString& link)> OnHyperLinkClick;
    std::function<void(QObject* Sender)> OnCellClick;
    std::function<void(QObject* Sender)> OnDblClick;

    // What a cell is drawn with, after the custom-draw handler (for tests and printing).
    TcxCustomDrawCellInfo cellLook(int record, int column) const;

    // Widens every column narrower than its title or the formatted text of the rows on
    // screen (group captions span the row and are left out); a column that is wide
    // enough keeps its width. Runs by itself after the rows load, scroll or expand and
    // after a window sets a width.
    void FitColumnsToContent();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TcxGridColumn;
    friend class GroupedRowsModel;
    class BandHeader;
    void rebuildColumns();
    void scheduleFit();
    // A column is hidden when set invisible or while the view is grouped by it.
    void applyHidden(int column);
    // Makes the record's row the current one; `reveal` opens its groups and scrolls to it.
    void followDataSet(int row, bool reveal = true);
    void cellClicked(const QModelIndex& index);
    void visibleRows(const QModelIndex& parent, std::vector<QModelIndex>& out) const;
    std::vector<QModelIndex> shownRows() const;

    DataSetModel* source_;
    GroupedRowsModel* model_;
    BandHeader* bandHeader_;
    std::vector<std::unique_ptr<TcxGridColumn>> columns_;
    std::vector<int> groupColumns_;
    std::vector<FooterItem> groupFooter_;
    QStringList bands_;
    int sortColumn_ = -1;
    TcxSortOrder sortOrder_ = soNone;
    bool syncing_ = false;
    bool fitPending_ = false;
    bool fitting_ = false;
};

// The banded view: the same view with band headers (SetBands).
class TcxGridDBBandedTableView : public TcxGridDBTableView {
    Q_OBJECT
public:
    explicit TcxGridDBBandedTableView(QWidget* parent = nullptr) : TcxGridDBTableView(parent) {}
};

} // namespace talvo::dataaware
