#pragma once
// Field types and the fields of a dataset. A field holds no value of its own: it
// reads and writes the dataset's current record (or the edit buffer while editing).

#include "platform/db/DbError.h"

#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::db {

class DataSet;

enum FieldType {
    ftUnknown,
    ftString,
    ftFixedChar,
    ftWideString,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftFMTBcd,
    ftDate,
    ftTime,
    ftDateTime,
    ftTimeStamp,
    ftMemo,
    ftWideMemo,
    ftFmtMemo,
    ftBlob,
    ftGraphic,
    ftBytes,
    ftVarBytes,
};

bool isTextType(FieldType t);    // string kinds and memos
bool isIntegerType(FieldType t); // small, integer, large, word
bool isFloatType(FieldType t);   // float, currency, BCD
bool isDateType(FieldType t);    // date, time, date-time
bool isBlobType(FieldType t);    // memos, blobs, graphics, bytes
// The value a field or parameter of type `t` stores for `value`; a text is read the
// way Oracle reads it with the session's NLS (comma decimals, "dd/mm/yyyy").
// Raises DatabaseError when the text is no value of that type.
QVariant convertValue(FieldType t, const QVariant& value);

class Field;
// The same for a value written into a field: a text that is no number for a numeric field
// is refused naming the field's display label, in the language of its dataset's library.
QVariant convertValue(const Field& field, const QVariant& value);

enum ProviderFlag { pfInUpdate = 0x1, pfInWhere = 0x2, pfInKey = 0x4, pfHidden = 0x8 };
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProviderFlags)

class Field {
public:
    Field(DataSet* dataSet, QString name, FieldType type, int size, int index);

    DataSet* dataSet() const { return dataSet_; }
    const QString& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Precision() const { return precision_; }
    void SetPrecision(int p) { precision_ = p; }
    int Index() const { return index_; }
    int FieldNo() const { return index_ + 1; }

    bool IsNull() const;
    QVariant Value() const;
    void SetValue(const QVariant& value);
    void Clear() { SetValue(QVariant()); }
    // The value as read from the database (null for a record inserted since).
    QVariant OldValue() const;
    QVariant NewValue() const { return Value(); }

    // A null value reads as empty text, 0, false or an invalid date.
    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value) { SetValue(QVariant(qlonglong(value))); }
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value) { SetValue(QVariant(qlonglong(value))); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(value); }
    double AsCurrency() const { return AsFloat(); }
    void SetAsCurrency(double value) { SetValue(value); }
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value) { SetValue(value); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { SetValue(QVariant(qlonglong(value ? 1 : 0))); }
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value) { SetValue(value); }

    // The text a control shows: DisplayFormat applied while browsing.
    QString DisplayText() const;
    // What AsString and DisplayText would give if the field held `value` (another
    // row's value, read without moving the dataset).
    QString textOf(const QVariant& value) const;
    QString displayTextOf(const QVariant& value) const;
    QString Text() const;
    void SetText(const QString& value) { SetAsString(value); }

    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f);
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& m) { editMask_ = m; }
    const QString& DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void SetDisplayLabel(const QString& l) { displayLabel_ = l; }
    int DisplayWidth() const { return displayWidth_ > 0 ? displayWidth_ : (size_ > 0 ? size_ : 10); }
    void SetDisplayWidth(int w) { displayWidth_ = w; }
    bool Required() const { return required_; }
    void SetRequired(bool r) { required_ = r; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r) { readOnly_ = r; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    ProviderFlags GetProviderFlags() const { return providerFlags_; }
    void SetProviderFlags(ProviderFlags f) { providerFlags_ = f; }
    // Set since the record entered edit or insert state (large objects keep no text
    // copy to compare, so callers ask this instead).
    bool Modified() const;

    // Runs after a value is written while editing.
    std::function<void(Field&)> OnChange;
    // Runs before a value is written; raise to refuse it.
    std::function<void(Field&, const QVariant& newValue)> OnValidate;

private:
    friend class DataSet;
    DataSet* dataSet_;
    QString name_;
    FieldType type_;
    int size_;
    int precision_ = 0;
    int index_;
    QString displayFormat_, editMask_, displayLabel_;
    int displayWidth_ = 0;
    bool required_ = false, readOnly_ = false, visible_ = true;
    ProviderFlags providerFlags_ = ProviderFlags(pfInUpdate) | pfInWhere;
};

// The fields of a dataset in column order: Fields()[i], FieldByName(name).
class FieldList {
public:
    int Count() const { return int(fields_.size()); }
    Field* operator[](int index) const
    {
        if (index < 0 || index >= Count())
            outOfRange();
        return fields_[std::size_t(index)].get();
    }
    Field* FindField(const QString& name) const; // without case; nullptr when missing
    Field* FieldByName(const QString& name) const;

    void clear() { fields_.clear(); }
    Field* add(std::unique_ptr<Field> field);
    void setOwnerName(const QString& name) { ownerName_ = name; }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    [[noreturn]] void outOfRange() const;
    std::vector<std::unique_ptr<Field>> fields_;
    QString ownerName_;
};

// A field defined by the program (client datasets).
struct FieldDef {
    QString name;
    FieldType type = ftString;
    int size = 0;
    bool required = false;
};

class FieldDefs {
public:
    void Add(const QString& name, FieldType type, int size = 0, bool required = false)
    {
        defs_.push_back({name, type, size, required});
    }
    void Clear() { defs_.clear(); }
    int Count() const { return int(defs_.size()); }
    const FieldDef& operator[](int i) const { return defs_.at(i); }
    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

private:
    std::vector<FieldDef> defs_;
};

} // namespace talvo::db
