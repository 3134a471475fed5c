/*
 * Keeps the fetched rows in memory behind a cursor and runs browsing, filtering, editing and
 * cached updates over them. A record number indexes both store_ and recs_; order_ lists those
 * numbers in row order, visible_ the ones that pass the filter, and pos_ is a position in
 * visible_. Rows are fetched on demand, so code that needs a position, a record or a total first
 * calls ensureRow, ensureRec or fetchAllRows. Edits stay in buffer_ until Post moves them to
 * store_, with cached updates also marking recs_ for ApplyUpdates. Listeners hear of changes
 * through notify.
 */
#include "platform/db/DataSet.h"

#include "platform/db/FilterExpression.h"
#include "platform/db/ValueText.h"
#include "platform/ui/Guard.h"

#include <algorithm>

namespace talvo::db {

DataSet::DataSet(QObject* parent) : QObject(parent) {}

DataSet::~DataSet() = default;

QString DataSet::componentName() const
{
    // Without an object name the bare class name serves: "talvo::db::ClientDataSet" gives
    // "ClientDataSet".
    return objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1)
                                  : objectName();
}

void DataSet::error(const QString& message) const
{
    databaseError(message, componentName());
}

void DataSet::checkActive() const
{
    if (state_ == dsInactive)
        error(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---- opening and closing ------------------------------------------------------------

void DataSet::Open()
{
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(*this);
    fields_.setOwnerName(componentName());
    clearRows();
    try {
        // When openCursor throws, closeCursor is not called: only the rows are cleared, and the
        // state is still dsInactive.
        openCursor();
    } catch (...) {
        clearRows();
        throw;
    }
    // The filter comes after openCursor because it is built against fields_, which openCursor may
    // just have replaced.
    visible_ = order_;
    if (filtered_ && !filterText_.trimmed().isEmpty()) {
        filter_ = std::make_unique<FilterExpression>(filterText_, fields_);
        rebuildVisible();
    }
    try {
        // One visible row must be in hand, or the end reached, before pos_ and eof_ below can tell
        // an empty dataset from one not read yet.
        ensureRow(0);
    } catch (...) {
        closeCursor();
        clearRows();
        throw;
    }
    pos_ = visible_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = visible_.empty();
    setState(dsBrowse);
    notify(Notice::Changed);
    if (AfterOpen)
        AfterOpen(*this);
    if (!IsEmpty() && AfterScroll)
        AfterScroll(*this);
}

// An unposted edit is dropped, not posted. The fields, the filter text and filtered_ stay, so the
// next Open filters again.
void DataSet::Close()
{
    if (!Active())
        return;
    discardEdit();
    closeCursor();
    clearRows();
    setState(dsInactive);
    notify(Notice::Changed);
}

// Record numbers start over after this, so a number kept from before, a bookmark's included, no
// longer stands for the same row.
void DataSet::clearRows()
{
    store_.reset(fields_.Count());
    recs_.clear();
    olds_.clear();
    order_.clear();
    visible_.clear();
    filter_.reset();
    pos_ = -1;
    bof_ = eof_ = true;
    more_ = false;
    nextSeq_ = 1;
}

// ---- reading on demand --------------------------------------------------------------

bool DataSet::fetchOne()
{
    // The result is true only for a row that passes the filter. False can mean a hidden row as
    // well as the end, so callers loop on more_ and not on the result.
    if (!more_)
        return false;
    const std::size_t before = order_.size();
    bool got = false;
    try {
        got = fetchRow();
    } catch (...) {
        // Ends the fetching, so that later reads do not run into the failed fetch again.
        more_ = false;
        throw;
    }
    // A fetchRow that answers true without adding to order_ also counts as the end; otherwise the
    // loops on more_ would not finish.
    if (!got || order_.size() == before) {
        more_ = false;
        return false;
    }
    const int rec = order_.back();
    if (passesFilter(rec)) {
        visible_.push_back(rec);
        return true;
    }
    return false;
}

// Reads until visible_ has an entry at this position or the rows run out, so one call may read
// many hidden rows. A negative position reads nothing. Const readers such as IsEmpty and rowValue
// rely on it, hence the const_cast.
void DataSet::ensureRow(int position) const
{
    auto* self = const_cast<DataSet*>(this);
    while (more_ && int(visible_.size()) <= position)
        self->fetchOne();
}

void DataSet::fetchAllRows() const
{
    auto* self = const_cast<DataSet*>(this);
    while (more_)
        self->fetchOne();
}

// Counts visible rows, not rows read: with 50 in visible_ and a count of 20 it reads up to
// position 69 and answers 20, or fewer if the rows end first.
int DataSet::FetchRows(int count)
{
    const int before = int(visible_.size());
    ensureRow(before + count - 1);
    return int(visible_.size()) - before;
}

void DataSet::FetchAll()
{
    fetchAllRows();
}

// Called while opening, with the columns of the result. It also empties the store, so it has to
// run before any row is added.
void DataSet::setFields(const std::vector<ColumnDef>& columns)
{
    std::vector<QString> names;
    names.reserve(columns.size());
    for (const auto& c : columns) {
        QString name = c.name;
        const auto taken = [&](const QString& n) {
            return std::any_of(names.begin(), names.end(),
                               [&](const QString& x) { return x.compare(n, Qt::CaseInsensitive) == 0; });
        };
        // Names are made unique without regard to case, since fields are looked up by name.
        // Columns ID, id, ID become ID, id_1 and ID_2: for the third, ID_1 is already taken by
        // id_1.
        if (taken(name)) {
            int k = 1;
            while (taken(c.name + '_' + QString::number(k)))
                ++k;
            name = c.name + '_' + QString::number(k);
        }
        names.push_back(name);
    }
    // With the same names in the same order the Field objects are kept, so pointers to them and
    // the handlers set on them outlive a reopening. Otherwise they are destroyed and made anew.
    bool same = fields_.Count() == int(columns.size());
    for (int i = 0; same && i < fields_.Count(); ++i)
        same = fields_[i]->FieldName() == names[i];
    if (!same) {
        fields_.clear();
        for (std::size_t i = 0; i < columns.size(); ++i)
            fields_.add(std::make_unique<Field>(this, names[i], columns[i].type, columns[i].size, int(i)));
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Field* f = fields_[int(i)];
        f->type_ = columns[i].type;
        f->size_ = columns[i].size;
        f->precision_ = columns[i].precision;
        // Taken from the column only for new fields, so a kept field holds on to the setting it
        // has.
        if (!same)
            f->required_ = columns[i].required;
    }
    store_.reset(int(columns.size()));
}

void DataSet::setFieldType(int index, FieldType type)
{
    fields_[index]->type_ = type;
}



// ---- values -------------------------------------------------------------------------

int DataSet::currentRec() const
{
    // Turns the cursor position into a record number; -1 stands for no current row.
    return pos_ >= 0 && pos_ < int(visible_.size()) ? visible_[pos_] : -1;
}

int DataSet::positionOf(int rec) const
{
    const auto it = std::find(visible_.begin(), visible_.end(), rec);
    return it == visible_.end() ? -1 : int(it - visible_.begin());
}

std::vector<QVariant> DataSet::recValues(int rec) const
{
    std::vector<QVariant> out;
    store_.readRow(rec, out);
    return out;
}

// A record has a copy in olds_ only once it was edited under cached updates; until then its stored
// row still is the original.
std::vector<QVariant> DataSet::originalValues(int rec) const
{
    const Rec& r = recs_[rec];
    return r.old >= 0 ? olds_[r.old] : recValues(rec);
}

QVariant DataSet::originalValue(int rec, int index) const
{
    const Rec& r = recs_[rec];
    return r.old >= 0 ? olds_[r.old][index] : store_.value(rec, index);
}

// Reads by position without moving the cursor. The value comes from the store even for the row
// being edited, and out of range it is an invalid QVariant.
QVariant DataSet::rowValue(int row, int field) const
{
    ensureRow(row);
    if (row < 0 || row >= int(visible_.size()) || field < 0 || field >= store_.columnCount())
        return {};
    return store_.value(visible_[std::size_t(row)], field);
}

Bookmark DataSet::rowBookmark(int row) const
{
    ensureRow(row);
    if (row < 0 || row >= int(visible_.size()))
        return {};
    return Bookmark{visible_[std::size_t(row)]};
}

// The position among the visible rows where the unposted new row belongs: that of the record it
// goes before, or one past the last. Appending to 3 rows gives 3.
int DataSet::insertPosition() const
{
    if (state_ != dsInsert)
        return -1;
    const int at = insertBefore_ >= 0 ? positionOf(insertBefore_) : -1;
    return at >= 0 ? at : int(visible_.size());
}

// Where a field's value comes from depends on what is under way: the row being written comes
// first, then the edit buffer, then the stored current row.
QVariant DataSet::bufferedValue(int index) const
{
    if (applying_)
        return applyNow_ ? applyNow_[index] : QVariant();
    if (state_ == dsEdit || state_ == dsInsert)
        return buffer_[index];
    const int rec = currentRec();
    return rec < 0 ? QVariant() : store_.value(rec, index);
}

QVariant DataSet::fieldOldValue(int index) const
{
    if (applying_)
        return applyOld_ ? applyOld_[index] : QVariant();
    if (state_ == dsInsert)
        return {};
    // While editing, the record is the one Edit opened. One inserted under cached updates and not
    // yet committed has no old value, even when edited again.
    const int rec = state_ == dsEdit ? editRec_ : currentRec();
    if (rec < 0 || recs_[rec].status == usInserted)
        return {};
    return originalValue(rec, index);
}

bool DataSet::fieldModified(int index) const
{
    return (state_ == dsEdit || state_ == dsInsert) && changed_[index];
}

// Conversion and OnValidate come before the buffer is touched, so an exception from either leaves
// the old value in place. OnValidate already sees an empty string as null.
void DataSet::setFieldValue(Field& field, const QVariant& value)
{
    if (state_ != dsEdit && state_ != dsInsert)
        error(QStringLiteral("Dataset not in edit or insert mode"));
    if (field.ReadOnly())
        error(QStringLiteral("Field '%1' cannot be modified").arg(field.FieldName()));
    QVariant v = convertValue(field, value);
    // The empty string is NULL, as the server stores it.
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        v = QVariant();
    if (field.OnValidate)
        field.OnValidate(field, v);
    buffer_[field.Index()] = v;
    changed_[field.Index()] = 1;
    // Makes CheckBrowseMode post instead of cancel; it is set even when the new value equals the
    // old one.
    modified_ = true;
    if (field.OnChange)
        field.OnChange(field);
    notify(Notice::Record, &field);
}

void DataSet::notifyLayout()
{
    notify(Notice::Layout);
}

// ---- navigation ---------------------------------------------------------------------

bool DataSet::IsEmpty() const
{
    ensureRow(0);
    // A new row still being entered counts, so the dataset is not empty during an insert.
    return visible_.empty() && state_ != dsInsert;
}

// Counts only the rows that pass the filter, and must read all remaining rows to do so.
int DataSet::RecordCount() const
{
    fetchAllRows();
    return int(visible_.size());
}

int DataSet::RecNo() const
{
    if (state_ == dsInsert)
        return -1;
    // Counts from 1, so an empty dataset, with pos_ at -1, answers 0.
    return pos_ + 1;
}

// Has to come before any new position is worked out: CheckBrowseMode may post the open edit, which
// can add a row or drop one from visible_. If that post throws, the cursor does not move.
void DataSet::beginScroll()
{
    checkActive();
    CheckBrowseMode();
    if (BeforeScroll)
        BeforeScroll(*this);
}

void DataSet::endScroll()
{
    notify(Notice::Scrolled);
    if (AfterScroll)
        AfterScroll(*this);
}

void DataSet::moveTo(int position)
{
    pos_ = visible_.empty() ? -1 : std::clamp(position, 0, int(visible_.size()) - 1);
}

void DataSet::First()
{
    beginScroll();
    ensureRow(0);
    moveTo(0);
    // eof_ stays false even when there is just one row; it takes a further Next to set it.
    bof_ = true;
    eof_ = visible_.empty();
    endScroll();
}

void DataSet::Last()
{
    beginScroll();
    fetchAllRows();
    moveTo(int(visible_.size()) - 1);
    eof_ = true;
    bof_ = visible_.empty();
    endScroll();
}

// Answers how far the cursor really went. With 5 rows and pos_ at 3, MoveBy(4) has room for 1, so
// it moves to 4, sets eof_ and returns 1. Landing exactly on the last row leaves eof_ false, so a
// loop that runs until eof_ still handles that row.
int DataSet::MoveBy(int distance)
{
    beginScroll();
    int moved = 0;
    if (distance > 0) {
        ensureRow(pos_ + distance);
        const int room = int(visible_.size()) - 1 - pos_;
        moved = std::min(distance, std::max(room, 0));
        pos_ += moved;
        if (moved < distance)
            eof_ = true;
        if (moved > 0)
            bof_ = false;
    } else if (distance < 0) {
        // Backwards works the same way: from pos_ 1, MoveBy(-3) gives -1, and since -1 is greater
        // than -3 the start was hit and bof_ is set.
        moved = -std::min(-distance, std::max(pos_, 0));
        pos_ += moved;
        if (moved > distance)
            bof_ = true;
        if (moved < 0)
            eof_ = false;
    }
    if (visible_.empty())
        bof_ = eof_ = true;
    endScroll();
    return moved;
}

void DataSet::Next()
{
    MoveBy(1);
}

void DataSet::Prior()
{
    MoveBy(-1);
}

// Takes a number counted from 1 and clamps it: with 4 rows, 10 leads to the last row and 0 to the
// first.
void DataSet::SetRecNo(int recNo)
{
    beginScroll();
    ensureRow(recNo - 1);
    moveTo(recNo - 1);
    bof_ = pos_ <= 0;
    eof_ = visible_.empty();
    endScroll();
}

namespace {

bool locateMatch(const Field& field, const QVariant& have, const QVariant& want, LocateOptions options)
{
    // An empty string looks for null, in step with setFieldValue, which stores it so.
    if (want.isNull() || (want.typeId() == QMetaType::QString && want.toString().isEmpty()))
        return have.isNull();
    if (have.isNull())
        return false;
    const FieldType t = field.DataType();
    // The partial and case options matter only for text; numbers and dates are compared by value
    // whatever the options are.
    const bool textual = isTextType(t) || t == ftUnknown || have.typeId() == QMetaType::QString;
    if (!textual || (!(options & loPartialKey) && !(options & loCaseInsensitive))) {
        if (isFloatType(t) || isIntegerType(t) || (!textual && have.typeId() == QMetaType::Double)) {
            try {
                return convertValue(ftFloat, want).toDouble() == convertValue(ftFloat, have).toDouble();
            } catch (const DatabaseError&) {
                // A key that cannot be converted to a number simply does not match; the search
                // goes on without an error.
                return false;
            }
        }
        if (isDateType(t)) {
            try {
                return convertValue(ftDateTime, want).toDateTime() == have.toDateTime();
            } catch (const DatabaseError&) {
                return false;
            }
        }
    }
    const QString h = text::variantToText(have), w = text::variantToText(want);
    const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options & loPartialKey)
        return h.startsWith(w, cs);
    return h.compare(w, cs) == 0;
}

} // namespace

// Searches the visible rows in order from the first, not from the cursor, and reads further rows
// only as far as needed. Without a match the cursor stays and no scroll event is raised. An open
// edit is finished first, because posting it could change the rows being searched.
bool DataSet::Locate(const QString& keyFields, const QVariant& keyValues, LocateOptions options)
{
    checkActive();
    CheckBrowseMode();
    std::vector<Field*> keys;
    for (const QString& name : keyFields.split(';', Qt::SkipEmptyParts))
        keys.push_back(FieldByName(name.trimmed()));
    QVariantList wanted;
    // A single key may come bare or as a list of one; several keys, as in "A;B", need a list with
    // a value for each.
    if (keys.size() == 1)
        wanted << (keyValues.typeId() == QMetaType::QVariantList && keyValues.toList().size() == 1
                       ? keyValues.toList().first()
                       : keyValues);
    else
        wanted = keyValues.toList();
    if (wanted.size() != int(keys.size()))
        error(QStringLiteral("Locate needs one value for each of the fields %1").arg(keyFields));
    for (int p = 0;; ++p) {
        ensureRow(p);
        if (p >= int(visible_.size()))
            break;
        bool all = true;
        for (std::size_t k = 0; all && k < keys.size(); ++k)
            all = locateMatch(*keys[k], store_.value(visible_[p], keys[k]->Index()), wanted[int(k)], options);
        if (all) {
            beginScroll();
            pos_ = p;
            bof_ = eof_ = false;
            endScroll();
            return true;
        }
    }
    return false;
}

Bookmark DataSet::GetBookmark() const
{
    // A record number rather than a position, so the bookmark still finds its row after others are
    // inserted, deleted or filtered out.
    const int rec = currentRec();
    return Bookmark{rec};
}

// Counts recs_ and not visible_, because a record hidden by the filter has its number too.
void DataSet::ensureRec(qint64 rec) const
{
    auto* self = const_cast<DataSet*>(this);
    while (more_ && qint64(recs_.size()) <= rec)
        self->fetchOne();
}

// A record that is deleted or hidden by the filter is not valid, though it is still in recs_.
bool DataSet::BookmarkValid(const Bookmark& bookmark) const
{
    ensureRec(bookmark.record);
    if (!Active() || bookmark.record < 0 || bookmark.record >= qint64(recs_.size()))
        return false;
    return positionOf(int(bookmark.record)) >= 0;
}

void DataSet::GotoBookmark(const Bookmark& bookmark)
{
    checkActive();
    ensureRec(bookmark.record);
    const int at = bookmark.record < 0 || bookmark.record >= qint64(recs_.size()) ? -1 : positionOf(int(bookmark.record));
    if (at < 0)
        error(QStringLiteral("Record not found"));
    beginScroll();
    pos_ = at;
    bof_ = eof_ = false;
    endScroll();
}

// ---- filter -------------------------------------------------------------------------

bool DataSet::passesFilter(int rec) const
{
    // A row deleted under cached updates is still in order_, waiting to be applied, so it has to
    // be hidden here.
    if (recs_[rec].status == usDeleted || recs_[rec].dead)
        return false;
    return !filter_ || filter_->matches([&](int field) { return store_.value(rec, field); });
}

// Covers only the rows read so far; fetchOne tests the later ones. pos_ is left alone, so callers
// must set it again afterwards.
void DataSet::rebuildVisible()
{
    visible_.clear();
    for (int rec : order_)
        if (passesFilter(rec))
            visible_.push_back(rec);
}

void DataSet::SetFilter(const QString& expression)
{
    if (expression == filterText_)
        return;
    filterText_ = expression;
    // While closed or not filtered only the text is kept; Open or SetFiltered builds the
    // expression from it.
    if (Active() && filtered_) {
        CheckBrowseMode();
        filter_.reset();
        if (!filterText_.trimmed().isEmpty())
            filter_ = std::make_unique<FilterExpression>(filterText_, fields_);
        rebuildVisible();
        First();
        notify(Notice::Changed);
    }
}

void DataSet::SetFiltered(bool on)
{
    if (on == filtered_)
        return;
    if (Active()) {
        CheckBrowseMode();
        // Built before any member changes, so an expression that fails to parse leaves the old
        // filter setting and rows as they were.
        std::unique_ptr<FilterExpression> f;
        if (on && !filterText_.trimmed().isEmpty())
            f = std::make_unique<FilterExpression>(filterText_, fields_);
        filtered_ = on;
        filter_ = std::move(f);
        rebuildVisible();
        First();
        notify(Notice::Changed);
    } else {
        filtered_ = on;
    }
}

// ---- controls -----------------------------------------------------------------------

void DataSet::DisableControls()
{
    ++disableCount_;
}

void DataSet::EnableControls()
{
    if (disableCount_ == 0)
        return;
    // Calls nest, and only the last one speaks: whatever was held back reaches the listeners as a
    // single Changed. A call without a matching DisableControls is ignored.
    if (--disableCount_ == 0 && pendingNotice_) {
        pendingNotice_ = false;
        notify(Notice::Changed);
    }
}

void DataSet::addListener(DataSetListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void DataSet::removeListener(DataSetListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void DataSet::notify(Notice n, Field* field)
{
    if (listeners_.empty())
        return;
    // Update gets through even when controls are disabled, because it asks them to hand over typed
    // input before a post, which cannot wait.
    if (disableCount_ > 0 && n != Notice::Update) {
        pendingNotice_ = true;
        return;
    }
    // A listener may add or remove listeners while being called. The loop runs over a copy and
    // skips those removed meanwhile, which may no longer exist.
    const auto copy = listeners_;
    for (DataSetListener* l : copy) {
        if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end())
            continue;
        switch (n) {
        case Notice::Changed:
            l->dataSetChanged(*this);
            break;
        case Notice::Scrolled:
            l->dataSetScrolled(*this);
            break;
        case Notice::Record:
            l->recordChanged(*this, field);
            break;
        case Notice::State:
            l->stateChanged(*this);
            break;
        case Notice::Layout:
            l->layoutChanged(*this);
            break;
        case Notice::Update:
            l->updateRecord(*this);
            break;
        }
    }
}

void DataSet::setState(DataSetState s)
{
    if (s == state_)
        return;
    // Set before the notice, so that listeners asking for the state see the new one.
    state_ = s;
    notify(Notice::State);
}

// ---- editing ------------------------------------------------------------------------

void DataSet::checkCanModify() const
{
    if (!CanModify())
        error(QStringLiteral("Cannot modify a read-only dataset"));
}

void DataSet::CheckBrowseMode()
{
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        // Must come before the test of modified_: text still sitting in a control reaches the
        // buffer only now and may set it. An edit or insert left untouched is cancelled, not
        // posted.
        notify(Notice::Update);
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void DataSet::startInsert(bool append)
{
    CheckBrowseMode();
    checkCanModify();
    if (BeforeInsert)
        BeforeInsert(*this);
    if (BeforeScroll)
        BeforeScroll(*this);
    // The buffer must be ready before setState, whose listeners may read fields, and in dsInsert
    // these come from buffer_.
    buffer_.assign(std::size_t(fields_.Count()), QVariant());
    changed_.assign(std::size_t(fields_.Count()), 0);
    modified_ = false;
    editRec_ = -1;
    // Kept as a record number, which stays right if positions shift. In an empty dataset
    // currentRec gives -1, so Insert works like Append.
    insertBefore_ = append ? -1 : currentRec();
    // A record added at the end stays after every row the result still holds.
    if (insertBefore_ < 0)
        fetchAllRows();
    bof_ = eof_ = false;
    setState(dsInsert);
    notify(Notice::Record);
    if (AfterInsert)
        AfterInsert(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

void DataSet::Insert()
{
    checkActive();
    startInsert(false);
}

void DataSet::Append()
{
    checkActive();
    startInsert(true);
}

void DataSet::Edit()
{
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    // With no row to edit, a new one is begun instead, and the events raised are those of an
    // insert.
    if (visible_.empty()) {
        Insert();
        return;
    }
    checkCanModify();
    editRec_ = currentRec();
    store_.readRow(editRec_, buffer_);
    changed_.assign(std::size_t(fields_.Count()), 0);
    modified_ = false;
    setState(dsEdit);
    if (AfterEdit)
        AfterEdit(*this);
}

void DataSet::checkRequired() const
{
    // An empty string fails too, since setFieldValue has stored it as null.
    for (const auto& f : fields_)
        if (f->Required() && buffer_[f->Index()].isNull())
            error(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel()));
}

void DataSet::Post()
{
    checkActive();
    notify(Notice::Update);
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    // Runs before checkRequired, so the handler can still fill in required fields, and an
    // exception from it keeps the row in the editor.
    if (BeforePost)
        BeforePost(*this);
    checkRequired();
    const bool inserting = state_ == dsInsert;
    const bool through = !cachedUpdates_ && writesThrough();
    if (through) {
        // Written before anything changes here: a refused row stays in the editor.
        const std::vector<QVariant> old = inserting ? std::vector<QVariant>() : recValues(editRec_);
        // An insert has no old row, so fieldOldValue answers null for it while it is written.
        setApplyTarget(buffer_.data(), inserting ? nullptr : old.data());
        try {
            applyRecord(inserting ? ukInsert : ukModify);
        } catch (...) {
            clearApplyTarget();
            throw;
        }
        clearApplyTarget();
    }
    if (inserting) {
        const int rec = store_.addRow();
        store_.writeRow(rec, buffer_.data());
        recs_.emplace_back();
        // The sequence number records when a row was first changed; ApplyUpdates writes in that
        // order.
        if (cachedUpdates_) {
            recs_[rec].status = usInserted;
            recs_[rec].seq = nextSeq_++;
        }
        // Placed in order_ even if the filter hides it, so it turns up in the right place once the
        // filter is lifted. A record to go before that is no longer there means the end.
        const auto before = std::find(order_.begin(), order_.end(), insertBefore_);
        order_.insert(insertBefore_ >= 0 ? before : order_.end(), rec);
        // The new record becomes current where Insert or Append showed it; one the
        // filter hides leaves the cursor on the record that was current.
        if (passesFilter(rec)) {
            // With visible_ holding 4, 7, 9 and insertBefore_ 7, the position is 1, giving 4, the
            // new record, 7, 9 with the cursor on the new one.
            const int at = insertBefore_ >= 0 ? positionOf(insertBefore_) : -1;
            pos_ = at >= 0 ? at : int(visible_.size());
            visible_.insert(visible_.begin() + pos_, rec);
        }
        if (!visible_.empty())
            pos_ = std::clamp(pos_, 0, int(visible_.size()) - 1);
    } else {
        const int rec = editRec_;
        // Only the first edit saves the original; later ones keep that copy, so the old values
        // remain those from before any change. An inserted record gets none and stays an insert.
        if (cachedUpdates_ && recs_[rec].status == usUnmodified) {
            olds_.push_back(recValues(rec));
            recs_[rec].old = int(olds_.size()) - 1;
            recs_[rec].status = usModified;
            recs_[rec].seq = nextSeq_++;
        }
        store_.writeRow(rec, buffer_.data());
        // An edited row that no longer passes the filter leaves the view, and the cursor goes to
        // the row after it, or to the new last one: from position 2 of 3 rows to 1.
        if (!passesFilter(rec)) {
            visible_.erase(visible_.begin() + pos_);
            pos_ = visible_.empty() ? -1 : std::min(pos_, int(visible_.size()) - 1);
        }
    }
    // Nothing may read a field between here and setState, because in an edit state values come
    // from the buffer, now empty.
    buffer_.clear();
    changed_.clear();
    modified_ = false;
    editRec_ = -1;
    bof_ = eof_ = visible_.empty();
    setState(dsBrowse);
    notify(Notice::Changed);
    if (AfterPost)
        AfterPost(*this);
}

// Leaves the state alone; the caller has to leave dsEdit or dsInsert itself before fields are read
// again.
void DataSet::discardEdit()
{
    buffer_.clear();
    changed_.clear();
    modified_ = false;
    editRec_ = -1;
}

// pos_ did not move when the insert began, so the cursor is back on the row that was current.
// Leaving a new row counts as a scroll, leaving an edit does not.
void DataSet::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    const bool wasInsert = state_ == dsInsert;
    if (wasInsert && BeforeScroll)
        BeforeScroll(*this);
    discardEdit();
    bof_ = eof_ = visible_.empty();
    setState(dsBrowse);
    notify(Notice::Record);
    if (wasInsert)
        endScroll();
}

void DataSet::Delete()
{
    checkActive();
    // A new row is not stored yet, so deleting it only cancels it, and the delete events are not
    // raised.
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (visible_.empty())
        error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify();
    if (state_ == dsEdit) {
        discardEdit();
        setState(dsBrowse);
    }
    if (BeforeDelete)
        BeforeDelete(*this);
    if (BeforeScroll)
        BeforeScroll(*this);
    const int rec = currentRec();
    if (!cachedUpdates_ && writesThrough()) {
        const std::vector<QVariant> row = recValues(rec);
        // The row is given as both new and old, so applyRecord can read its fields either way.
        setApplyTarget(row.data(), row.data());
        try {
            applyRecord(ukDelete);
        } catch (...) {
            clearApplyTarget();
            throw;
        }
        clearApplyTarget();
    }
    if (cachedUpdates_) {
        Rec& r = recs_[rec];
        // A row inserted since the last commit is just dropped, so ApplyUpdates has nothing to
        // write for it.
        if (r.status == usInserted) {
            r.dead = true;
            order_.erase(std::find(order_.begin(), order_.end(), rec));
        } else {
            // A row edited earlier keeps its sequence number and its saved original, so the delete
            // takes its turn where the edit would have.
            if (r.status == usUnmodified)
                r.seq = nextSeq_++;
            r.status = usDeleted;
        }
    } else {
        // Only marked: taking it out of recs_ would shift the numbers of the records after it,
        // which order_, visible_ and bookmarks hold.
        recs_[rec].dead = true;
        order_.erase(std::find(order_.begin(), order_.end(), rec));
    }
    // pos_ stays, so the following row slides under the cursor; after the last row it steps back
    // by one, which gives -1 when none is left.
    visible_.erase(visible_.begin() + pos_);
    if (pos_ >= int(visible_.size()))
        pos_ = int(visible_.size()) - 1;
    bof_ = eof_ = visible_.empty();
    notify(Notice::Changed);
    if (AfterDelete)
        AfterDelete(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

// ---- cached updates -----------------------------------------------------------------

void DataSet::SetCachedUpdates(bool on)
{
    if (on == cachedUpdates_)
        return;
    // Switching off throws pending changes away, it does not write them; call ApplyUpdates and
    // CommitUpdates first to keep them.
    if (Active() && !on && UpdatesPending())
        CancelUpdates();
    cachedUpdates_ = on;
}

bool DataSet::UpdatesPending() const
{
    return std::any_of(recs_.begin(), recs_.end(), [](const Rec& r) { return !r.dead && r.status != usUnmodified; });
}

UpdateStatus DataSet::GetUpdateStatus() const
{
    if (state_ == dsInsert)
        return usInserted;
    const int rec = currentRec();
    return rec >= 0 ? recs_[rec].status : usUnmodified;
}

void DataSet::applyRecord(UpdateKind)
{
    // In memory only: nothing to write.
}

// Points the fields at the row being written. The arrays are not copied, so they must live until
// the target is cleared.
void DataSet::setApplyTarget(const QVariant* now, const QVariant* old)
{
    applyNow_ = now;
    applyOld_ = old;
    applying_ = now != nullptr || old != nullptr;
}

// Writes one pending record and lets OnUpdateError decide on a failure: uaRetry tries again,
// uaSkip and uaApplied go on as if written, and uaFail, the default, passes the error on.
void DataSet::applyOne(int rec, UpdateKind kind)
{
    const std::vector<QVariant> now = recValues(rec);
    const std::vector<QVariant> old = kind == ukInsert ? std::vector<QVariant>() : originalValues(rec);
    for (;;) {
        setApplyTarget(now.data(), kind == ukInsert ? nullptr : old.data());
        applying_ = true;
        try {
            applyRecord(kind);
            clearApplyTarget();
            return;
        } catch (const DatabaseError& e) {
            UpdateAction action = uaFail;
            try {
                // The target is still set here, so the handler can read the new and old values of
                // the refused row.
                if (OnUpdateError)
                    OnUpdateError(*this, e, kind, action);
            } catch (...) {
                clearApplyTarget();
                throw;
            }
            clearApplyTarget();
            switch (action) {
            case uaFail:
                throw;
            case uaAbort:
                ui::silentAbort();
            case uaRetry:
                continue;
            case uaSkip:
            case uaApplied:
                return;
            }
        }
    }
}

void DataSet::ApplyUpdates()
{
    checkActive();
    if (!cachedUpdates_)
        error(QStringLiteral("Cannot apply updates when cached updates are off"));
    // Posts the open edit first, so that it is among the pending records collected below.
    CheckBrowseMode();
    std::vector<int> pending;
    for (int i = 0; i < int(recs_.size()); ++i)
        if (!recs_[i].dead && recs_[i].status != usUnmodified)
            pending.push_back(i);
    if (pending.empty())
        return;
    // Goes by time of first change, not by row: if record 5 was edited before record 2 was
    // deleted, 5 is written first.
    std::sort(pending.begin(), pending.end(), [&](int a, int b) { return recs_[a].seq < recs_[b].seq; });
    runApply([&] {
        for (int rec : pending) {
            // The loop leaves the status as it is; CommitUpdates clears it, and until then
            // CancelUpdates can still undo the changes.
            const UpdateStatus s = recs_[rec].status;
            applyOne(rec, s == usInserted ? ukInsert : (s == usDeleted ? ukDelete : ukModify));
        }
    });
}

// Takes the present rows as the new originals. Deleted ones leave order_ for good; they were
// already out of visible_, so the cursor needs no change.
void DataSet::CommitUpdates()
{
    checkActive();
    for (std::size_t i = 0; i < recs_.size(); ++i) {
        Rec& r = recs_[i];
        if (r.status == usDeleted) {
            r.dead = true;
            order_.erase(std::find(order_.begin(), order_.end(), int(i)));
        }
        r.status = usUnmodified;
        r.old = -1;
        r.seq = 0;
    }
    olds_.clear();
}

// Restores edited rows from their saved originals, drops inserted ones and brings deleted ones
// back where they were, as they had kept their place in order_.
void DataSet::CancelUpdates()
{
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert)
        Cancel();
    // Remembered as a record, since rows coming back or going shift positions. If that record was
    // itself an insert, now dropped, the cursor goes to the first row.
    const int before = currentRec();
    for (std::size_t i = 0; i < recs_.size(); ++i) {
        Rec& r = recs_[i];
        if (r.dead)
            continue;
        if (r.status == usInserted) {
            r.dead = true;
            order_.erase(std::find(order_.begin(), order_.end(), int(i)));
        } else if (r.old >= 0) {
            store_.writeRow(int(i), olds_[r.old].data());
        }
        r.status = usUnmodified;
        r.old = -1;
        r.seq = 0;
    }
    olds_.clear();
    rebuildVisible();
    const auto it = std::find(visible_.begin(), visible_.end(), before);
    pos_ = it != visible_.end() ? int(it - visible_.begin()) : (visible_.empty() ? -1 : 0);
    bof_ = eof_ = visible_.empty();
    notify(Notice::Changed);
}

} // namespace talvo::db
