#pragma once
// A dataset: fields, the rows of an open result held in memory, a current record,
// browse/edit/insert states with their events, filtering, locating, bookmarks and
// cached updates. Query and ClientDataSet fill it; bound controls follow it through
// DataSetListener.

#include "platform/db/Field.h"
#include "platform/db/RowStore.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::db {

enum DataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum UpdateKind { ukModify, ukInsert, ukDelete };
enum UpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
enum UpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

enum LocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// A remembered record. It stays valid across a reopen while the same position exists,
// the way the list windows use it to come back to their row.
struct Bookmark {
    qint64 record = -1;
    bool isNull() const { return record < 0; }
};

class DataSet;
class FilterExpression;

// What a bound control or grid model hears. Nothing is sent between DisableControls
// and the matching EnableControls, which then sends one dataSetChanged.
class DataSetListener {
public:
    virtual ~DataSetListener() = default;
    virtual void dataSetChanged(DataSet&) {}             // opened, closed, rows added or removed, refiltered
    virtual void dataSetScrolled(DataSet&) {}            // another record is current
    virtual void recordChanged(DataSet&, Field*) {}      // a value of the current record; nullptr: all of them
    virtual void stateChanged(DataSet&) {}               // browse, edit, insert, inactive
    virtual void layoutChanged(DataSet&) {}              // display format or visibility of a field
    virtual void updateRecord(DataSet&) {}               // before a post: write what is being typed into the field
};

class DataSet : public QObject {
    Q_OBJECT
public:
    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    using NotifyEvent = std::function<void(DataSet&)>;
    NotifyEvent BeforeOpen, AfterOpen;
    NotifyEvent BeforeInsert, AfterInsert, AfterEdit;
    NotifyEvent BeforePost, AfterPost, BeforeDelete, AfterDelete;
    NotifyEvent BeforeScroll, AfterScroll;
    // Runs when a cached update fails; `action` starts as uaFail (raise the error).
    std::function<void(DataSet&, const DatabaseError&, UpdateKind, UpdateAction& action)> OnUpdateError;

    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool on) { on ? Open() : Close(); }
    DataSetState State() const { return state_; }

    FieldList& Fields() { return fields_; }
    const FieldList& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    Field* FieldByName(const QString& name) const { return fields_.FieldByName(name); }
    Field* FindField(const QString& name) const { return fields_.FindField(name); }

    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    // Every row of the result: reads the rest of it first.
    int RecordCount() const;
    int RecNo() const; // 1-based; 0 when empty
    void SetRecNo(int recNo);

    // keyFields "A;B"; keyValues one value, or a QVariantList with one per field.
    bool Locate(const QString& keyFields, const QVariant& keyValues, LocateOptions options = {});

    Bookmark GetBookmark() const;
    void GotoBookmark(const Bookmark& bookmark);
    bool BookmarkValid(const Bookmark& bookmark) const;
    void FreeBookmark(Bookmark& bookmark) { bookmark = Bookmark(); }

    // Simple expressions: FIELD = 'x', FIELD > 10, FIELD <> NULL, IS [NOT] NULL, AND, OR,
    // NOT, parentheses; 'ab*' on a text compares the beginning.
    const QString& Filter() const { return filterText_; }
    void SetFilter(const QString& expression);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool on);

    // Reading on demand: a query keeps its result open and reads rows as navigation,
    // a grid or a search needs them. MoreRows: the result may hold rows not read yet;
    // FetchedCount: the rows navigation shows among those read; FetchRows reads up to
    // `count` more that it shows and returns how many (no notice is sent).
    bool MoreRows() const { return more_; }
    int FetchedCount() const { return int(visible_.size()); }
    int FetchRows(int count);
    void FetchAll();

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit that changed something, cancels one that did not.
    void CheckBrowseMode();
    bool Modified() const { return modified_; }
    virtual bool CanModify() const { return !readOnly_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool on);
    // Writes the pending changes in the order they were made; the cache keeps them until
    // CommitUpdates, so a rolled-back transaction can apply them again.
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    bool UpdatesPending() const;
    UpdateStatus GetUpdateStatus() const;

    void addListener(DataSetListener* listener);
    void removeListener(DataSetListener* listener);

    QString componentName() const;
    // The database is letting its connection go: drop what was prepared on it.
    virtual void connectionClosing() {}

    // Any row as navigation counts them (0 to RecordCount() - 1), read without moving
    // the cursor or firing an event: grids and look-up lists show every row this way.
    // The stored values: a row being edited shows what was typed only through Fields.
    // A row past those read so far is read first.
    QVariant rowValue(int row, int field) const;
    Bookmark rowBookmark(int row) const;
    // Where the record being inserted shows among those rows: in front of the record
    // that was current (Insert) or after the last one (Append); -1 when not inserting.
    int insertPosition() const;

    // Used by Field.
    QVariant fieldValue(int index) const
    {
        // Every field read of a grid, a report or a walk comes here: a browsing
        // dataset reads the current row straight from the store.
        if (state_ == dsBrowse && !applying_ && pos_ >= 0 && pos_ < int(visible_.size()))
            return store_.value(visible_[std::size_t(pos_)], index);
        return bufferedValue(index);
    }
    QVariant fieldOldValue(int index) const;
    bool fieldModified(int index) const;
    void setFieldValue(Field& field, const QVariant& value);
    void notifyLayout();

protected:
    // Defines the fields (setFields) and loads the rows (endLoadedRow), every one or,
    // reading on demand, the first ones with setMoreRows(true).
    virtual void openCursor() = 0;
    virtual void closeCursor() {}
    // Reading on demand: loads the next row of the result; false at its end (the cursor
    // is then done with). Raises DatabaseError when the read fails.
    virtual bool fetchRow() { return false; }
    void setMoreRows(bool on) { more_ = on; }
    // Writes one record to the database; the fields show the record being written
    // (Value the new values, OldValue the ones read). Raises DatabaseError on failure.
    virtual void applyRecord(UpdateKind kind);
    // Whether a post outside cached updates writes through applyRecord at once.
    virtual bool writesThrough() const { return false; }
    // Runs the whole apply; a database dataset wraps it in a transaction.
    virtual void runApply(const std::function<void()>& apply) { apply(); }

    struct ColumnDef {
        QString name;
        FieldType type = ftUnknown;
        int size = 0;
        int precision = 0;
        bool required = false;
    };
    // Keeps the existing field objects (and their display settings) when the columns
    // are the same as before. Repeated names become NAME_1, NAME_2, ...
    void setFields(const std::vector<ColumnDef>& columns);
    void setFieldType(int index, FieldType type);
    // Loading a row: its values into loadingStore(), one per field in order, then
    // endLoadedRow.
    RowStore& loadingStore() { return store_; }
    void endLoadedRow()
    {
        store_.endRow();
        recs_.emplace_back();
        order_.push_back(int(recs_.size()) - 1);
    }
    // The type of the first loaded value of a field that is not null (type detection
    // after a load); QMetaType::UnknownType when every one is null.
    int loadedType(int index) const { return store_.firstType(index); }
    [[noreturn]] void error(const QString& message) const;
    void checkActive() const;

private:
    friend class FilterExpression;
    // A stored record; its values are row `rec` of store_.
    struct Rec {
        int old = -1;              // original values in olds_, once changed in the cache
        quint32 seq = 0;           // order of the first cached change
        UpdateStatus status = usUnmodified;
        bool dead = false;         // written away or cancelled; kept so bookmarks stay stable
    };

    QVariant bufferedValue(int index) const;
    bool fetchOne();
    // Reads on until navigation shows `position` (0-based) or the result ends.
    void ensureRow(int position) const;
    void fetchAllRows() const;
    // Reads on until record `rec` (a bookmark's) is read or the result ends.
    void ensureRec(qint64 rec) const;
    std::vector<QVariant> recValues(int rec) const;
    std::vector<QVariant> originalValues(int rec) const;
    QVariant originalValue(int rec, int index) const;
    int currentRec() const;
    int positionOf(int rec) const;
    bool passesFilter(int rec) const;
    void rebuildVisible();
    void setState(DataSetState s);
    void moveTo(int position);
    void beginScroll();
    void endScroll();
    void checkCanModify() const;
    void checkRequired() const;
    void startInsert(bool append);
    void discardEdit();
    void clearRows();
    void applyOne(int rec, UpdateKind kind);
    void setApplyTarget(const QVariant* now, const QVariant* old);
    void clearApplyTarget() { setApplyTarget(nullptr, nullptr); }

    enum class Notice { Changed, Scrolled, Record, State, Layout, Update };
    void notify(Notice n, Field* field = nullptr);

    FieldList fields_;
    DataSetState state_ = dsInactive;
    RowStore store_;
    std::vector<Rec> recs_;
    std::vector<std::vector<QVariant>> olds_;
    std::vector<int> order_;   // live records in display order, cached deletions included
    std::vector<int> visible_; // what navigation walks: not deleted, passing the filter
    int pos_ = -1;             // index into visible_
    bool bof_ = true, eof_ = true;
    bool more_ = false;        // the cursor may hold rows not read yet

    // edit buffer
    std::vector<QVariant> buffer_;
    std::vector<char> changed_;
    bool modified_ = false;
    int editRec_ = -1;
    int insertBefore_ = -1; // record the new one goes in front of; -1 appends

    // record being applied
    const QVariant* applyNow_ = nullptr;
    const QVariant* applyOld_ = nullptr;
    bool applying_ = false;

    bool cachedUpdates_ = false;
    bool readOnly_ = false;
    quint32 nextSeq_ = 1;

    QString filterText_;
    bool filtered_ = false;
    std::unique_ptr<FilterExpression> filter_;

    int disableCount_ = 0;
    bool pendingNotice_ = false;
    std::vector<DataSetListener*> listeners_;
};

} // namespace talvo::db
