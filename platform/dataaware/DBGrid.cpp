/*
 * Presents a dataset as a table and keeps three things in step: the current row, the marked rows
 * and the column layout. The dataset's current record and the view's current index follow each
 * other through currentChanged and followDataSet, and syncing_ stops one from answering the
 * other's change. Marked rows are kept as bookmarks in marks_, which are turned into a view
 * selection and read back from it. A reload rebuilds the columns first, then restores marks,
 * current row and footer. Width fitting is put off to the event loop, so that many changes lead to
 * one pass.
 */
#include "platform/dataaware/DBGrid.h"

#include "platform/format/Numbers.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace talvo::dataaware {

// A column object holds only its grid and position and asks the model each time. After a change of
// columns that keeps their number, the same object therefore describes whatever now stands at its
// position.
QString TColumn::FieldName() const
{
    return grid_->model().shownColumn(index_).fieldName;
}

db::Field* TColumn::Field() const
{
    return grid_->model().columnField(index_);
}

QString TColumn::Title() const
{
    return grid_->model().headerData(index_, Qt::Horizontal, Qt::DisplayRole).toString();
}

// ---- marked rows --------------------------------------------------------------------

int TBookmarkList::Count() const
{
    return int(grid_.marks_.size());
}

// An index out of range, negative ones included, throws std::out_of_range.
db::Bookmark TBookmarkList::Items(int index) const
{
    return grid_.marks_.at(std::size_t(index));
}

// Bookmarks are compared by their record alone, as are those removed in SetCurrentRowSelected.
bool TBookmarkList::Find(const db::Bookmark& mark) const
{
    return std::any_of(grid_.marks_.begin(), grid_.marks_.end(),
                       [&](const db::Bookmark& m) { return m.record == mark.record; });
}

bool TBookmarkList::CurrentRowSelected() const
{
    const db::DataSet* ds = grid_.model().dataSet();
    return ds && !ds->IsEmpty() && Find(ds->GetBookmark());
}

// Does nothing unless multi-select is on and there is a current record. Any existing mark is
// removed before one is added, so marking a row twice leaves one mark; marksToSelection then puts
// the list in row order.
void TBookmarkList::SetCurrentRowSelected(bool on)
{
    const db::DataSet* ds = grid_.model().dataSet();
    if (!ds || ds->IsEmpty() || !(grid_.options_ & dgMultiSelect))
        return;
    const db::Bookmark mark = ds->GetBookmark();
    auto& m = grid_.marks_;
    m.erase(std::remove_if(m.begin(), m.end(), [&](const db::Bookmark& b) { return b.record == mark.record; }),
            m.end());
    if (on)
        m.push_back(mark);
    grid_.marksToSelection();
}

void TBookmarkList::Clear()
{
    grid_.marks_.clear();
    grid_.marksToSelection();
}

// Drops marks whose records are gone; without a dataset that is all of them.
void TBookmarkList::Refresh()
{
    const db::DataSet* ds = grid_.model().dataSet();
    auto& m = grid_.marks_;
    m.erase(std::remove_if(m.begin(), m.end(),
                           [&](const db::Bookmark& b) { return !ds || !ds->BookmarkValid(b); }),
            m.end());
    grid_.marksToSelection();
}

// ---- footer -------------------------------------------------------------------------

class DataGrid::FooterBar : public QWidget {
public:
    explicit FooterBar(DataGrid& grid) : QWidget(&grid), grid_(grid) { setObjectName(QStringLiteral("Footer")); }

protected:
    // Draws each total under its column, skipping hidden columns and those without text. The
    // totals are worked out again on every paint, so a repaint is enough to bring them up to date.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        // Column positions count from the viewport's left edge, while the bar starts at the left
        // of the row header, so the header's width is added.
        const int offset = grid_.verticalHeader()->isVisible() ? grid_.verticalHeader()->width() : 0;
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        for (int c = 0; c < grid_.model().columnCountShown(); ++c) {
            if (grid_.isColumnHidden(c))
                continue;
            const QString text = grid_.FooterText(grid_.model().shownColumn(c).fieldName);
            if (text.isEmpty())
                continue;
            const QRect cell(offset + grid_.columnViewportPosition(c), 2,
                             grid_.columnWidth(c), height() - 4);
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(cell.adjusted(1, 0, -2, -1));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(cell.adjusted(3, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    DataGrid& grid_;
};

// ---- grid ---------------------------------------------------------------------------

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), model_(new DataSetModel(this)), footerBar_(new FooterBar(*this))
{
    // Must come before the connection to selectionModel below, because setModel gives the view a
    // new selection model.
    setModel(model_);
    footerBar_->hide();
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(14);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        TColumn* c = Columns(section);
        if (!c)
            return;
        emit titleClick(c);
        if (OnTitleClick)
            ui::guarded(this, [&] { OnTitleClick(c); });
    });
    connect(this, &QAbstractItemView::clicked, this, [this] {
        if (OnCellClick)
            ui::guarded(this, [&] { OnCellClick(this); });
    });
    // Connected before scheduleFit, so the columns are rebuilt before a fit is requested.
    connect(model_, &DataSetModel::reloaded, this, &DataGrid::rowsReloaded);
    connect(model_, &DataSetModel::currentRowChanged, this, &DataGrid::followDataSet);
    connect(model_, &DataSetModel::valuesChanged, footerBar_, qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::rowsInserted, footerBar_, qOverload<>(&QWidget::update));
    connect(horizontalHeader(), &QHeaderView::sectionResized, footerBar_, qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, footerBar_, qOverload<>(&QWidget::update));
    // Selections made by the grid itself run under syncing_; only the user's are turned into
    // marks.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!syncing_)
            selectionToMarks();
    });
    // The fit follows the event that set things up: a window's AfterOpen sets its
    // widths after the rows load, so the fit runs once control is back in the loop.
    connect(model_, &DataSetModel::reloaded, this, &DataGrid::scheduleFit);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &DataGrid::scheduleFit);
    connect(model_, &DataSetModel::valuesChanged, this, &DataGrid::scheduleFit);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DataGrid::scheduleFit);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // A width a person drags is theirs; one a window sets is followed by the fit.
        if (!fitting_ && QApplication::mouseButtons() == Qt::NoButton)
            scheduleFit();
    });
    // Lets the model ask whether a row is marked. The answer comes from the bookmarks, not from
    // the view's selection.
    model_->isRowSelected = [this](int row) {
        const db::Bookmark b = model_->bookmark(row);
        return !b.isNull() && selectedRows_.Find(b);
    };
    applyOptions();
    // The handler is looked up for each cell, so one assigned after construction takes effect too.
    setItemDelegate(new CellLookDelegate(*this, [this](const QModelIndex& index) -> std::optional<CellLook> {
        if (!OnDrawColumnCell)
            return std::nullopt;
        return cellLook(index.row(), index.column());
    }));
    ui::attachKeyEvents(*this, *this);
}

// Reads any field of the cell's row, whether or not a column shows it; without a grid the result
// is an empty value.
QVariant TDrawCellInfo::Value(const QString& fieldName) const
{
    return Grid ? Grid->model().value(Row, fieldName) : QVariant();
}

// Collects the text, colours and state the cell would have by default, then calls the handler last
// so that it starts from them. Check box columns carry no text.
TDrawCellInfo DataGrid::cellLook(int row, int column) const
{
    TDrawCellInfo info;
    info.Grid = this;
    info.Row = row;
    info.Column = column >= 0 && column < int(columns_.size()) ? columns_[std::size_t(column)].get() : nullptr;
    info.Text = model_->shownColumn(column).checkBox ? QString() : model_->displayText(row, column);
    const QModelIndex i = model_->index(row, column);
    info.Background = model_->data(i, Qt::BackgroundRole).value<QColor>();
    info.FontColor = model_->data(i, Qt::ForegroundRole).value<QColor>();
    // The dataset's current row counts as selected even when the view has not selected it.
    info.Selected = selectionModel()->isRowSelected(row, {}) || row == model_->currentRow();
    info.Focused = hasFocus();
    if (OnDrawColumnCell)
        ui::guarded([&] { OnDrawColumnCell(info); });
    return info;
}

DataGrid::~DataGrid() = default;

void DataGrid::SetDataSource(DataSource* source)
{
    model_->setDataSource(source);
}

void DataGrid::SetColumns(const std::vector<ColumnSpec>& columns)
{
    model_->setColumns(columns);
}

TColumn* DataGrid::Columns(int index)
{
    if (index < 0 || index >= int(columns_.size()))
        return nullptr;
    return columns_[std::size_t(index)].get();
}

// Keeps the column objects when their number is unchanged, so pointers to them stay valid;
// otherwise all are replaced and old pointers dangle. The widths are set afresh on every reload.
void DataGrid::rebuildColumns()
{
    const int n = model_->columnCountShown();
    if (int(columns_.size()) != n) {
        columns_.clear();
        for (int i = 0; i < n; ++i)
            columns_.push_back(std::make_unique<TColumn>(this, i));
    }
    // Width from the field's display width, as the VCL grid sizes its default columns.
    const QFontMetrics fm(font());
    for (int c = 0; c < n; ++c) {
        const db::Field* f = model_->columnField(c);
        // A display width of 100 counts as 40 characters and one of 1 as 4; a column without a
        // field gets 10. With digits 7 pixels wide, 10 characters and a 50 pixel title, the column
        // becomes 70 + 12 = 82 pixels wide.
        const int chars = f ? std::clamp(f->DisplayWidth(), 4, 40) : 10;
        const int title = fm.horizontalAdvance(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        setColumnWidth(c, std::max(fm.horizontalAdvance(u'0') * chars, title) + 12);
    }
}

// A burst of changes leads to a single fit: requests are ignored while one is waiting. The flag is
// cleared before the fit runs, so later changes can ask for another.
void DataGrid::scheduleFit()
{
    if (fitPending_)
        return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        FitColumnsToContent();
    });
}

// Widens columns whose content or title does not fit and never narrows one. A visible grid
// measures the rows on screen, a hidden one the first rows, in both cases at most kFitRowLimit of
// them. With no rows, last is -1 and no cells are measured.
void DataGrid::FitColumnsToContent()
{
    const int n = model_->columnCountShown();
    const int rows = model_->rowCount();
    if (n == 0)
        return;
    int first = 0;
    int last = std::min(rows, kFitRowLimit) - 1;
    if (isVisible() && rows > 0) {
        first = std::max(0, rowAt(0));
        // rowAt gives -1 below the last row, which means that the rows end on screen and the last
        // one closes the range.
        const int bottom = rowAt(viewport()->height() - 1);
        last = std::min(bottom < 0 ? rows - 1 : bottom, first + kFitRowLimit - 1);
    }
    // Keeps the width changes made here from scheduling another fit through sectionResized.
    fitting_ = true;
    for (int c = 0; c < n; ++c) {
        // Hidden and zero-width columns are left alone; fitting would otherwise open them up.
        if (isColumnHidden(c) || columnWidth(c) <= 0)
            continue;
        std::vector<QModelIndex> cells;
        for (int r = first; r <= last; ++r)
            cells.push_back(model_->index(r, c));
        int need = contentWidth(*this, cells) + (showGrid() ? 1 : 0);
        if (horizontalHeader()->isVisible())
            need = std::max(need, horizontalHeader()->sectionSizeHint(c));
        if (columnWidth(c) < need)
            setColumnWidth(c, need);
    }
    fitting_ = false;
}

void DataGrid::SetOptions(unsigned options)
{
    options_ = options;
    applyOptions();
}

void DataGrid::SetReadOnly(bool on)
{
    readOnly_ = on;
    applyOptions();
}

// Derives all the view's settings from options_ and readOnly_, so it must run after either
// changes. Editing needs both dgEditing and a grid that is not read-only.
void DataGrid::applyOptions()
{
    model_->setEditable((options_ & dgEditing) && !readOnly_);
    setEditTriggers((options_ & dgEditing) && !readOnly_
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setVisible(options_ & dgTitles);
    verticalHeader()->setVisible(options_ & dgIndicator);
    // Multi-select works on whole rows even without dgRowSelect, since a mark stands for a record
    // and not for a cell.
    const bool rows = (options_ & dgRowSelect) || (options_ & dgMultiSelect);
    setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode((options_ & dgMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    // Marks exist only under multi-select, so turning it off forgets them.
    if (!(options_ & dgMultiSelect))
        marks_.clear();
}

// Without a current cell the answer is column 0, so SelectedField then gives the first column's
// field.
int DataGrid::SelectedIndex() const
{
    const int c = currentIndex().column();
    return c < 0 ? 0 : c;
}

void DataGrid::SetSelectedIndex(int column)
{
    if (column < 0 || column >= FieldCount())
        return;
    const int row = model_->currentRow();
    // The view's current index changes here on the grid's own account, so currentChanged must not
    // pass it on to the dataset.
    syncing_ = true;
    selectionModel()->setCurrentIndex(model_->index(std::max(row, 0), column),
                                      (options_ & dgMultiSelect) ? QItemSelectionModel::NoUpdate
                                                                 : QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
    if (row < 0)
        selectionModel()->clearCurrentIndex();
}

db::Field* DataGrid::SelectedField() const
{
    return model_->columnField(SelectedIndex());
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Moving between columns of the dataset's current row needs no dataset move.
    if (syncing_ || !current.isValid() || current.row() == model_->currentRow())
        return;
    // The user moved to another row: the dataset follows (posting a pending edit).
    syncing_ = true;
    const bool moved = ui::guarded(this, [&] { model_->moveTo(current.row()); });
    // Released before followDataSet, which returns at once while the flag is set. If the move
    // failed, that call puts the view back on the row the dataset is still on.
    syncing_ = false;
    if (!moved)
        followDataSet(model_->currentRow());
}

// Brings the view to the dataset's row and stays in the same column where possible; with no
// current cell it takes column 0. A negative row clears the current index.
void DataGrid::followDataSet(int row)
{
    if (syncing_)
        return;
    syncing_ = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        const int column = std::clamp(currentIndex().column(), 0, std::max(0, FieldCount() - 1));
        // Under multi-select only the current index moves and the marks stay as they are.
        // Otherwise the selection is replaced by the cell, or by the whole row with dgRowSelect;
        // NoUpdate adds no flag to the combination.
        const auto how = (options_ & dgMultiSelect)
            ? QItemSelectionModel::NoUpdate
            : (QItemSelectionModel::ClearAndSelect
               | ((options_ & dgRowSelect) ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
        selectionModel()->setCurrentIndex(model_->index(row, column), how);
        scrollTo(model_->index(row, column));
    }
    syncing_ = false;
}

void DataGrid::rowsReloaded()
{
    rebuildColumns();
    // A footer sums every row.
    if (!footer_.empty())
        ui::guarded(this, [this] { model_->fetchAll(); });
    // The marks survive a reopen as long as their records are still there.
    // A mark past the rows read so far reads on up to its record.
    const db::DataSet* ds = model_->dataSet();
    ui::guarded(this, [&] {
        marks_.erase(std::remove_if(marks_.begin(), marks_.end(),
                                    [&](const db::Bookmark& b) { return !ds || !ds->BookmarkValid(b); }),
                     marks_.end());
        // Follows the bookmark checks, which may have read further rows, and precedes
        // marksToSelection, which needs the row numbers of the marks.
        model_->catchUp();
    });
    marksToSelection();
    followDataSet(model_->currentRow());
    layoutFooter();
}

// Builds the marks anew from the view's selection, in row order. It does nothing outside
// multi-select, where a selection is just the current cell or row.
void DataGrid::selectionToMarks()
{
    if (!(options_ & dgMultiSelect))
        return;
    std::vector<int> rows = selectedRowNumbers();
    marks_.clear();
    for (int r : rows) {
        const db::Bookmark b = model_->bookmark(r);
        if (!b.isNull())
            marks_.push_back(b);
    }
    // Row colours depend on the marks through isRowSelected, so the whole viewport is repainted,
    // not just the cells whose selection changed.
    viewport()->update();
}

// Sorts the marks by row and selects those rows in the view. A mark whose row is negative sorts to
// the front and selects nothing, but stays in the list.
void DataGrid::marksToSelection()
{
    // Without this flag the selection change would run selectionToMarks, which would rebuild
    // marks_ from the selection and lose the marks that have no row.
    syncing_ = true;
    QItemSelection sel;
    std::sort(marks_.begin(), marks_.end(), [&](const db::Bookmark& a, const db::Bookmark& b) {
        return model_->rowOfBookmark(a) < model_->rowOfBookmark(b);
    });
    for (const db::Bookmark& b : marks_) {
        const int r = model_->rowOfBookmark(b);
        if (r >= 0)
            sel.select(model_->index(r, 0), model_->index(r, std::max(0, model_->columnCount() - 1)));
    }
    if (options_ & dgMultiSelect)
        selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
    viewport()->update();
}

std::vector<int> DataGrid::selectedRowNumbers() const
{
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows.push_back(i.row());
    // The selection model lists rows in the order of its ranges, not from top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Totals cover the whole dataset, so all rows are read before the footer is laid out. An empty
// list removes the footer.
void DataGrid::SetFooter(const std::vector<FooterItem>& items)
{
    footer_ = items;
    if (!footer_.empty())
        ui::guarded(this, [this] { model_->fetchAll(); });
    layoutFooter();
}

// Works out one total over the given rows. A count takes every row, nulls included, while the
// others skip null and non-numeric values: 10, null and 20 give a count of 3, a sum of 30 and an
// average of 15. With no numbers at all the sum is 0 and the others are null.
QVariant footerValue(const DataSetModel& model, const std::vector<int>& rows, const FooterItem& item)
{
    if (item.kind == skCount)
        return int(rows.size());
    long double sum = 0;
    int counted = 0;
    double lo = 0, hi = 0;
    for (int r : rows) {
        const QVariant v = model.value(r, item.fieldName);
        if (v.isNull())
            continue;
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            continue;
        // The first number sets both limits, so the starting zeros never pass for a minimum or
        // maximum.
        if (counted == 0 || d < lo)
            lo = d;
        if (counted == 0 || d > hi)
            hi = d;
        sum += d;
        ++counted;
    }
    switch (item.kind) {
    // The sum is rounded to four decimal places, which removes the binary remainders of decimal
    // fractions: ten values of 0.1 give exactly 1.
    case skSum:
        // Money is summed in cents, so a column of cents adds up to the cent.
        return double(std::llround(sum * 10000.0L)) / 10000.0;
    case skAverage:
        return counted ? QVariant(double(sum / counted)) : QVariant();
    case skMin:
        return counted ? QVariant(lo) : QVariant();
    case skMax:
        return counted ? QVariant(hi) : QVariant();
    default:
        return {};
    }
}

// A null total gives an empty text, and the footer bar then draws no box for that column. Without
// a mask of its own a count is shown whole, and other totals with two decimals and grouped
// thousands.
QString footerText(const DataSetModel& model, const std::vector<int>& rows, const FooterItem& item)
{
    const QVariant v = footerValue(model, rows, item);
    if (v.isNull())
        return {};
    QString mask = item.format;
    if (mask.isEmpty())
        mask = item.kind == skCount ? QStringLiteral("0") : QStringLiteral(",0.00");
    return format::FormatFloat(mask, v.toDouble());
}

namespace {

// Lists the row numbers from 0 up. It covers only the rows the model has read, so its callers run
// fetchAll first.
std::vector<int> allRows(const DataSetModel& model)
{
    std::vector<int> rows(std::size_t(model.rowCount()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r] = int(r);
    return rows;
}

} // namespace

// Looks the item up by field name without regard to case; the first match wins, and a field
// without a footer item gives an empty value. The call may read the rest of the dataset.
QVariant DataGrid::FooterValue(const QString& fieldName) const
{
    const auto it = std::find_if(footer_.begin(), footer_.end(), [&](const FooterItem& f) {
        return f.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0;
    });
    if (it == footer_.end())
        return {};
    model_->fetchAll();
    return footerValue(*model_, allRows(*model_), *it);
}

QString DataGrid::FooterText(const QString& fieldName) const
{
    const auto it = std::find_if(footer_.begin(), footer_.end(), [&](const FooterItem& f) {
        return f.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0;
    });
    if (it == footer_.end())
        return {};
    model_->fetchAll();
    return footerText(*model_, allRows(*model_), *it);
}

// All placing of the footer happens in updateGeometries, which the table view also calls by
// itself.
void DataGrid::layoutFooter()
{
    updateGeometries();
}

void DataGrid::updateGeometries()
{
    // The table view sets the margins for its headers; the footer takes room below.
    QTableView::updateGeometries();
    const bool on = !footer_.empty();
    const int h = on ? fontMetrics().height() + 8 : 0;
    QMargins m = viewportMargins();
    // The margins are read after the base class has set them, so only the bottom one changes here.
    // Setting them can resize the viewport and lead back to this method, hence the test for a real
    // difference.
    if (m.bottom() != h) {
        m.setBottom(h);
        setViewportMargins(m);
    }
    footerBar_->setVisible(on);
    if (on) {
        const QRect vp = viewport()->geometry();
        // The bar fills the room freed below the viewport, inside the frame and under the row
        // header as well; paintEvent relies on that left edge.
        footerBar_->setGeometry(frameWidth(), vp.bottom() + 1, width() - 2 * frameWidth(), h);
        footerBar_->raise();
        footerBar_->update();
    }
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Taller: more rows on screen to fit.
    if (event->size().height() > event->oldSize().height())
        scheduleFit();
    layoutFooter();
}

// Switching windows or closing a pop-up menu also brings focus back, but it does not count as
// entering the grid. focusOutEvent leaves out the same reasons, so the two events stay paired.
void DataGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (OnEnter && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        ui::guarded(this, [&] { OnEnter(this); });
}

void DataGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    if (OnExit && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        ui::guarded(this, [&] { OnExit(this); });
}

// The base class goes first and may already have opened a cell editor when the handler runs.
void DataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (OnDblClick)
        ui::guarded(this, [&] { OnDblClick(this); });
}

TDBGrid::TDBGrid(QWidget* parent) : DataGrid(parent)
{
    setStyleSheet(QStringLiteral("QTableView { gridline-color: #c0c0c0; }"));
}

TcxGrid::TcxGrid(QWidget* parent) : DataGrid(parent)
{
    // Replaces the whole option set: with dgEditing, dgIndicator and dgMultiSelect absent, the
    // grid has no in-place editing and no row header, and selects one whole row at a time.
    SetOptions(dgTitles | dgColumnResize | dgRowSelect);
    setAlternatingRowColors(true);
    setShowGrid(false);
}

} // namespace talvo::dataaware
