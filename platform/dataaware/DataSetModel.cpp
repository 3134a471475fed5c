/*
 * Presents a dataset to Qt views as a table, keeping only the shape: row count, current row,
 * insertion row and a field index per column. Cell values are read from the dataset when a view
 * asks. Dataset notifications arrive through the data link and end either in reload, which resets
 * the views, or in smaller row and cell signals that leave the view's position alone. In the other
 * direction, moveTo and setData move and edit the dataset, whose notifications then update the
 * rows. While a record is being inserted, model rows and dataset rows are numbered differently, so
 * reads by row go through dataSetRow.
 */
#include "platform/dataaware/DataSetModel.h"

#include "platform/db/ValueText.h"
#include "platform/ui/Guard.h"

namespace talvo::dataaware {

QVariant GridRow::value(const QString& fieldName) const
{
    return model_.value(row_, fieldName);
}

QString GridRow::text(const QString& fieldName) const
{
    return db::text::variantToText(value(fieldName));
}

bool GridRow::selected() const
{
    return model_.isRowSelected && model_.isRowSelected(row_);
}

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel()
{
    // Unlinks while the object is still whole, so the source keeps no pointer to a destroyed link.
    if (dataSource())
        dataSource()->removeLink(this);
}

void DataSetModel::setDataSource(DataSource* source)
{
    if (source == dataSource())
        return;
    if (dataSource())
        dataSource()->removeLink(this);
    if (source)
        source->addLink(this);
    reload();
}

db::DataSet* DataSetModel::dataSet() const
{
    return dataSource() && dataSource()->active() ? dataSource()->DataSet() : nullptr;
}

void DataSetModel::setColumns(const std::vector<ColumnSpec>& columns)
{
    columns_ = columns;
    reload();
}

void DataSetModel::setRowColorRule(RowColorRule rule)
{
    colorRule_ = std::move(rule);
    // No roles are named in the signal, so views ask for the colours of each cell again. An empty
    // model has no valid corner indexes to report.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Fills shown_ and shownField_ in step, so one column number serves both. Without configured
// columns a closed dataset yields no columns at all; configured ones stay, with index -1, so their
// headers remain and their cells are blank.
void DataSetModel::rebuildShown()
{
    shown_.clear();
    shownField_.clear();
    db::DataSet* ds = dataSet();
    if (columns_.empty()) {
        if (!ds)
            return;
        for (const auto& f : ds->Fields())
            if (f->Visible()) {
                ColumnSpec c;
                c.fieldName = f->FieldName();
                shown_.push_back(c);
                shownField_.push_back(f->Index());
            }
        return;
    }
    for (const auto& c : columns_) {
        shown_.push_back(c);
        const db::Field* f = ds ? ds->FindField(c.fieldName) : nullptr;
        shownField_.push_back(f ? f->Index() : -1);
    }
}

db::Field* DataSetModel::columnField(int column) const
{
    db::DataSet* ds = dataSet();
    const int fi = fieldIndex(column);
    // The index was stored at the last rebuild, so it is checked against the present field count
    // before use.
    return ds && fi >= 0 && fi < ds->FieldCount() ? ds->Fields()[fi] : nullptr;
}

int DataSetModel::fieldIndex(int column) const
{
    return column >= 0 && column < int(shownField_.size()) ? shownField_[std::size_t(column)] : -1;
}

void DataSetModel::reload()
{
    db::DataSet* ds = dataSet();
    beginResetModel();
    // Comes first because both the row count and currentOf depend on it. With 10 records fetched
    // and an insertion at position 3, rows_ becomes 11 and current_ becomes 3.
    insertRow_ = ds ? ds->insertPosition() : -1;
    if (ds && !onDemand_)
        ds->FetchAll();
    rows_ = ds ? ds->FetchedCount() + (insertRow_ >= 0 ? 1 : 0) : 0;
    rebuildShown();
    current_ = currentOf(ds);
    endResetModel();
    // Emitted after the reset has ended, so receivers already see the new rows, columns and
    // current row.
    emit reloaded();
    emit currentRowChanged(current_);
    emit valuesChanged();
}

void DataSetModel::setReadsOnDemand(bool on)
{
    if (on == onDemand_)
        return;
    // Turning this on keeps the rows already read and takes effect at the next reload; turning it
    // off reads the remainder now.
    onDemand_ = on;
    if (!on)
        fetchAll();
}

// Only ever adds rows at the end; a smaller count is left to reload. With rows_ at 200 and 400
// records fetched, rows 200 to 399 are announced. Qt requires the announcement before the count
// changes.
void DataSetModel::catchUp()
{
    db::DataSet* ds = dataSet();
    if (!ds)
        return;
    const int have = ds->FetchedCount() + (insertRow_ >= 0 ? 1 : 0);
    if (have <= rows_)
        return;
    beginInsertRows({}, rows_, have - 1);
    rows_ = have;
    endInsertRows();
}

void DataSetModel::fetchAll()
{
    if (db::DataSet* ds = dataSet())
        ds->FetchAll();
    catchUp();
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    const db::DataSet* ds = dataSet();
    if (parent.isValid() || !ds)
        return false;
    // Also true when the dataset has read rows by itself that the views have not been told about,
    // even if nothing is left to read.
    return ds->FetchedCount() + (insertRow_ >= 0 ? 1 : 0) > rows_ || ds->MoreRows();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    db::DataSet* ds = dataSet();
    if (parent.isValid() || !ds)
        return;
    // A few screens at a time: the view asks again while its last row is in sight.
    ui::guarded(this, [&] {
        // Rows already read are handed out before more are requested. With 200 rows shown and 450
        // fetched, this call adds 250 without reading.
        if (ds->FetchedCount() + (insertRow_ >= 0 ? 1 : 0) <= rows_)
            ds->FetchRows(200);
        catchUp();
    });
}

int DataSetModel::currentOf(const db::DataSet* ds) const
{
    if (!ds)
        return -1;
    if (insertRow_ >= 0)
        return insertRow_;
    // RecNo counts from 1 and model rows from 0.
    return ds->IsEmpty() ? -1 : ds->RecNo() - 1;
}

// True for the row whose values are held in the fields during an edit or insert. Its cells must
// come from the fields, since the stored row does not yet have what was typed.
bool DataSetModel::isLiveRow(int row) const
{
    db::DataSet* ds = dataSet();
    if (!ds || row != current_)
        return false;
    return ds->State() == db::dsEdit || ds->State() == db::dsInsert;
}

// Rows below the insertion are shifted by one. With insertRow_ at 3, row 2 maps to 2, row 3 to -1
// and row 4 to 3.
int DataSetModel::dataSetRow(int row) const
{
    if (insertRow_ < 0 || row < insertRow_)
        return row;
    return row == insertRow_ ? -1 : row - 1;
}

db::Bookmark DataSetModel::bookmark(int row) const
{
    db::DataSet* ds = dataSet();
    if (!ds || row < 0 || row >= rows_)
        return {};
    return ds->rowBookmark(dataSetRow(row));
}

// A linear search over the rows known to the model, so a record the dataset has not yet read also
// gives -1.
int DataSetModel::rowOfBookmark(const db::Bookmark& mark) const
{
    db::DataSet* ds = dataSet();
    if (!ds || mark.isNull())
        return -1;
    for (int r = 0; r < rows_; ++r)
        if (bookmark(r).record == mark.record)
            return r;
    return -1;
}

void DataSetModel::moveTo(int row)
{
    db::DataSet* ds = dataSet();
    if (!ds || row == current_ || row < 0 || row >= rows_)
        return;
    // Taken before the pending edit is settled, because posting can reload the model and renumber
    // its rows. The bookmark still names the record then, and its validity is checked again in
    // case the record has gone.
    const db::Bookmark mark = bookmark(row);
    if (mark.isNull())
        return;
    if (ds->State() == db::dsEdit || ds->State() == db::dsInsert)
        ds->CheckBrowseMode();
    if (ds->BookmarkValid(mark))
        ds->GotoBookmark(mark);
}

QVariant DataSetModel::value(int row, const QString& fieldName) const
{
    db::DataSet* ds = dataSet();
    const db::Field* f = ds ? ds->FindField(fieldName) : nullptr;
    if (!f || row < 0 || row >= rows_)
        return {};
    if (isLiveRow(row))
        return f->Value();
    return ds->rowValue(dataSetRow(row), f->Index());
}

QVariant DataSetModel::value(int row, int column) const
{
    db::DataSet* ds = dataSet();
    const int fi = fieldIndex(column);
    if (!ds || fi < 0 || fi >= ds->FieldCount() || row < 0 || row >= rows_)
        return {};
    if (isLiveRow(row))
        return ds->Fields()[fi]->Value();
    return ds->rowValue(dataSetRow(row), fi);
}

QString DataSetModel::displayText(int row, int column) const
{
    db::DataSet* ds = dataSet();
    const int fi = fieldIndex(column);
    if (!ds || fi < 0 || fi >= ds->FieldCount() || row < 0 || row >= rows_)
        return {};
    const db::Field* f = ds->Fields()[fi];
    if (isLiveRow(row))
        return f->DisplayText();
    return f->displayTextOf(ds->rowValue(dataSetRow(row), fi));
}

// valueChecked may list alternatives: with "Y;1", both "y" and "1" count as ticked. For a non-text
// field with the word "True", any nonzero number is ticked too, so -1 matches as well as 1.
bool DataSetModel::checkedValue(const ColumnSpec& column, const QVariant& v, db::Field* f) const
{
    const QString have = db::text::variantToText(v);
    for (const QString& c : column.valueChecked.split(u';'))
        if (c.compare(have, Qt::CaseInsensitive) == 0)
            return true;
    if (f && !db::isTextType(f->DataType()) && !v.isNull()
        && column.valueChecked.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return v.toLongLong() != 0;
    return false;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_ || index.column() >= int(shown_.size()))
        return {};
    const ColumnSpec& column = shown_[std::size_t(index.column())];
    db::Field* f = columnField(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A check-box column gives no text, so the box stands alone in the cell.
        return column.checkBox ? QVariant() : QVariant(displayText(index.row(), index.column()));
    case Qt::EditRole:
        return db::text::variantToText(value(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (!column.checkBox)
            return {};
        return checkedValue(column, value(index.row(), index.column()), f) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        Qt::Alignment a = column.alignment;
        if (!a) {
            const bool number = f && (db::isFloatType(f->DataType()) || db::isIntegerType(f->DataType()));
            a = number ? Qt::AlignRight : Qt::AlignLeft;
        }
        return int(a | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (!colorRule_)
            return {};
        RowColors c;
        // The rule runs separately for background and foreground, so it is called twice for a cell
        // that asks for both and should stay cheap.
        ui::guarded(this, [&] { c = colorRule_(GridRow(*this, index.row())); });
        const QColor& col = role == Qt::BackgroundRole ? c.background : c.foreground;
        return col.isValid() ? QVariant(col) : QVariant();
    }
    default:
        return {};
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ColumnSpec& column = shown_[std::size_t(index.column())];
    const db::Field* f = columnField(index.column());
    // A non-null field implies an open dataset, which is why dataSet() is used here without a
    // test.
    const bool writable = f && !column.readOnly && !f->ReadOnly() && dataSet()->CanModify();
    // Check-box columns depend on writable alone and not on editable_; they never get a text
    // editor.
    if (column.checkBox && writable)
        fl |= Qt::ItemIsUserCheckable;
    else if (editable_ && writable)
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    // A copy, because moveTo can post an edit and trigger a reload that rebuilds shown_.
    const ColumnSpec column = shown_[std::size_t(index.column())];
    if (role == Qt::CheckStateRole && !column.checkBox)
        return false;
    if (role != Qt::CheckStateRole && role != Qt::EditRole)
        return false;
    return ui::guarded(this, [&] {
        moveTo(index.row());
        db::DataSet* ds = dataSet();
        db::Field* f = columnField(index.column());
        if (!ds || !f)
            return;
        // Read before Edit changes the state. If this row was already being edited, the tick joins
        // that edit and is not posted here.
        const bool wasBrowsing = ds->State() == db::dsBrowse;
        if (!dataSource()->Edit())
            return;
        if (role == Qt::CheckStateRole) {
            const bool on = value.toInt() == Qt::Checked;
            // Only the first alternative is written: "Y;1" stores "Y".
            const QString v = (on ? column.valueChecked : column.valueUnchecked).section(u';', 0, 0);
            const bool boolWord = v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
                || v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
            if (boolWord && !db::isTextType(f->DataType()))
                f->SetAsBoolean(on);
            else
                f->SetText(v);
            // A tick is a whole change of its own: it is posted at once.
            if (wasBrowsing)
                ds->Post();
        } else {
            f->SetText(value.toString());
        }
    });
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return section == current_ ? QStringLiteral("\u25B6") : QString();
        return {};
    }
    if (section < 0 || section >= int(shown_.size()))
        return {};
    const ColumnSpec& column = shown_[std::size_t(section)];
    if (role == Qt::DisplayRole) {
        if (!column.title.isEmpty())
            return column.title;
        const db::Field* f = columnField(section);
        return f ? f->DisplayLabel() : column.fieldName;
    }
    return {};
}

void DataSetModel::followCurrent()
{
    // The dataset may have moved to a record beyond the announced rows, so those must exist before
    // the current row points there.
    catchUp();
    const int old = current_;
    current_ = currentOf(dataSet());
    // Signals only on a real change, so a view that answers by calling moveTo does not start a
    // loop.
    if (old != current_) {
        if (old >= 0 && old < rowCount())
            emit headerDataChanged(Qt::Vertical, old, old);
        if (current_ >= 0)
            emit headerDataChanged(Qt::Vertical, current_, current_);
        emit currentRowChanged(current_);
    }
}

void DataSetModel::activeChanged()
{
    reload();
}

void DataSetModel::dataSetChanged()
{
    reload();
}

void DataSetModel::dataSetScrolled()
{
    followCurrent();
}

void DataSetModel::recordChanged(db::Field*)
{
    catchUp();
    db::DataSet* ds = dataSet();
    if (!ds || current_ < 0 || current_ >= rowCount())
        return;
    // Typed values, or, after a cancelled edit, the values read.
    emit dataChanged(index(current_, 0), index(current_, columnCount() - 1));
    emit valuesChanged();
}

void DataSetModel::editingChanged()
{
    db::DataSet* ds = dataSet();
    if (!ds) {
        reload();
        return;
    }
    switch (ds->State()) {
    case db::dsInsert:
        // A repeated notification during the same insertion must not add a second row.
        if (insertRow_ < 0) {
            catchUp();
            // Insert shows the new record in front of the current one, Append after the last.
            const int at = ds->insertPosition();
            beginInsertRows({}, at, at);
            insertRow_ = at;
            ++rows_;
            endInsertRows();
            // Inserting in front of row 3 puts the new record at row 3 as well; without the -1,
            // followCurrent would see no change and stay silent.
            current_ = -1; // the view's current row moved down with the insertion: point it back
            followCurrent();
        }
        break;
    case db::dsBrowse:
        // Posted or cancelled: a reset, since removing the row would make the view move
        // its current row, and with it the dataset.
        if (insertRow_ >= 0)
            reload();
        else if (current_ >= 0)
            emit dataChanged(index(current_, 0), index(current_, columnCount() - 1));
        break;
    case db::dsEdit:
        if (current_ >= 0)
            emit dataChanged(index(current_, 0), index(current_, columnCount() - 1));
        break;
    case db::dsInactive:
        reload();
        break;
    }
}

void DataSetModel::layoutChanged()
{
    reload();
}

} // namespace talvo::dataaware
