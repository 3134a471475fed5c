#pragma once
// Grids over a data source: TDBGrid (the VCL grid) and TcxGrid (the DevExpress
// grid with its DB table view, seen here as one control). Both show the dataset
// through DataSetModel, keep the current row and the dataset's current record
// together both ways, raise a title click, can mark several rows (kept as
// bookmarks), show check-box columns, a footer with a count or a sum per column,
// and colour rows by a rule.

#include "platform/dataaware/CellDrawing.h"
#include "platform/dataaware/DataSetModel.h"
#include "platform/dataaware/FieldBinder.h"
#include "platform/ui/Keys.h"

#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::dataaware {

class DataGrid;

// A column of a grid as the title-click and cell handlers receive it.
class TColumn {
public:
    TColumn(DataGrid* grid, int index) : grid_(grid), index_(index) {}
    int Index() const { return index_; }
    QString FieldName() const;
    // Null when the dataset is closed or has no such field.
    db::Field* Field() const;
    QString Title() const;
    DataGrid* Grid() const { return grid_; }

private:
    DataGrid* grid_;
    int index_;
};

// The marked rows of a multi-select grid, as bookmarks of the dataset, in row order.
class TBookmarkList {
public:
    explicit TBookmarkList(DataGrid& grid) : grid_(grid) {}
    int Count() const;
    db::Bookmark Items(int index) const;
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool on);
    bool Find(const db::Bookmark& mark) const;
    void Clear();
    // Drops the marks whose records are gone.
    void Refresh();

private:
    DataGrid& grid_;
};

enum TDBGridOption {
    dgEditing = 0x1,
    dgTitles = 0x2,
    dgIndicator = 0x4,
    dgColumnResize = 0x8,
    dgRowSelect = 0x10,
    dgAlwaysShowSelection = 0x20,
    dgMultiSelect = 0x40,
};

enum TFooterKind { skCount, skSum, skAverage, skMin, skMax };

struct FooterItem {
    QString fieldName;
    TFooterKind kind = skSum;
    // A FormatFloat mask; empty: "0" for a count, ",0.00" otherwise.
    QString format;
};

// What a cell-drawing handler (OnDrawColumnCell) sees of a cell and may change
// before it is drawn (Text, Background, FontColor, Bold, Icon, Alignment).
struct TDrawCellInfo : CellLook {
    const DataGrid* Grid = nullptr;
    int Row = -1; // row of the dataset
    TColumn* Column = nullptr;
    bool Selected = false; // the row is selected (the current one, or marked)
    bool Focused = false;  // the grid has the focus
    // Another field of the same row.
    QVariant Value(const QString& fieldName) const;
};

// A footer's value over some rows of a model (count, sum, ...); null when none.
QVariant footerValue(const DataSetModel& model, const std::vector<int>& rows, const FooterItem& item);
// The value in the item's format ("0" for a count, ",0.00" otherwise); empty when null.
QString footerText(const DataSetModel& model, const std::vector<int>& rows, const FooterItem& item);

class DataGrid : public QTableView, public ui::KeyEvents {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    DataSource* GetDataSource() const { return model_->dataSource(); }
    void SetDataSource(DataSource* source);
    DataSetModel& model() const { return *model_; }

    // Empty: one column per visible field.
    void SetColumns(const std::vector<ColumnSpec>& columns);
    int ColumnCount() const { return model_->columnCountShown(); }
    TColumn* Columns(int index);
    // The columns shown (the Enter rule's "field count").
    int FieldCount() const { return model_->columnCountShown(); }

    unsigned Options() const { return options_; }
    void SetOptions(unsigned options);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);

    // The focused column.
    int SelectedIndex() const;
    void SetSelectedIndex(int column);
    db::Field* SelectedField() const;

    TBookmarkList& SelectedRows() { return selectedRows_; }
    std::vector<int> selectedRowNumbers() const;

    void SetFooter(const std::vector<FooterItem>& items);
    const std::vector<FooterItem>& Footer() const { return footer_; }
    // The footer value of a field (count or sum over every row); null when none.
    QVariant FooterValue(const QString& fieldName) const;
    QString FooterText(const QString& fieldName) const;

    void SetRowColorRule(RowColorRule rule) { model_->setRowColorRule(std::move(rule)); }

    // Runs before each cell is drawn; without it cells are drawn the default way.
    std::function<void(TDrawCellInfo& info)> OnDrawColumnCell;
    // What a cell is drawn with, after OnDrawColumnCell.
    TDrawCellInfo cellLook(int row, int column) const;

    // Widens every column narrower than its title or the formatted text of the rows on
    // screen; a column that is wide enough keeps its width. Runs by itself after the
    // rows load or scroll and after a window sets a width.
    void FitColumnsToContent();

    std::function<void(TColumn* Column)> OnTitleClick;
    std::function<void(QObject* Sender)> OnCellClick;
    std::function<void(QObject* Sender)> OnDblClick;
    std::function<void(QObject* Sender)> OnEnter;
    std::function<void(QObject* Sender)> OnExit;

signals:
    void titleClick(talvo::dataaware::TColumn* column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class TBookmarkList;
    class FooterBar;
    void rowsReloaded();
    void followDataSet(int row);
    void selectionToMarks();
    void marksToSelection();
    void applyOptions();
    void layoutFooter();
    void rebuildColumns();
    void scheduleFit();

    DataSetModel* model_;
    std::vector<std::unique_ptr<TColumn>> columns_;
    TBookmarkList selectedRows_{*this};
    std::vector<db::Bookmark> marks_;
    std::vector<FooterItem> footer_;
    FooterBar* footerBar_;
    unsigned options_ = dgTitles | dgIndicator | dgColumnResize;
    bool readOnly_ = false;
    bool syncing_ = false;
    bool fitPending_ = false;
    bool fitting_ = false;
};

// The VCL data grid.
class TDBGrid : public DataGrid {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
};

// The DevExpress grid with its DB table view: the same grid in the DevExpress
// look (no indicator column, alternating rows). It is deliberately no TDBGrid:
// the windows' Enter rule treats the two differently.
class TcxGrid : public DataGrid {
    Q_OBJECT
public:
    explicit TcxGrid(QWidget* parent = nullptr);
};

} // namespace talvo::dataaware
