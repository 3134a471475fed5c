/*
 * Converts between the values callers hand in, the forms a record stores and the texts a control
 * shows, and finds fields by name. Field passes reads and writes to its dataset by index or by
 * itself, and the typed getters run what comes back through convertValue, so a value of another
 * kind can still be read as a number or date. Known types settle on few forms: 64-bit integers
 * (booleans too), doubles, QDateTime, QString and QByteArray. Null stays null through the
 * conversion, and a value that does not fit raises DatabaseError.
 */
#include "platform/db/Field.h"

#include "platform/db/DataSet.h"
#include "platform/db/ShownCaption.h"
#include "platform/db/ValueText.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Language.h"

#include <cmath>
#include <utility>

namespace talvo::db {

bool isTextType(FieldType t)
{
    return t == ftString || t == ftFixedChar || t == ftWideString || t == ftMemo || t == ftWideMemo || t == ftFmtMemo;
}

bool isIntegerType(FieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftWord;
}

bool isFloatType(FieldType t)
{
    return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd;
}

bool isDateType(FieldType t)
{
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}

// Memos answer true here and in isTextType, so the order of the two tests matters to a caller.
// convertValue therefore names the four binary types itself, and memos stay QString there.
bool isBlobType(FieldType t)
{
    return t == ftMemo || t == ftWideMemo || t == ftFmtMemo || t == ftBlob || t == ftGraphic || t == ftBytes
        || t == ftVarBytes;
}

namespace {

// Bool counts as a number, so true written to an integer or float field becomes 1.
bool isNumericVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void invalid(const QVariant& v, const char* what)
{
    throw DatabaseError(QStringLiteral("'%1' is not a valid %2").arg(text::variantToText(v), QLatin1String(what)));
}

} // namespace

QVariant convertValue(FieldType t, const QVariant& value)
{
    if (value.isNull())
        return {};
    // With no known type there is nothing to convert to, so the value keeps the form it came in.
    if (t == ftUnknown)
        return value;
    if (t == ftBlob || t == ftGraphic || t == ftBytes || t == ftVarBytes) {
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        // Anything that is not yet bytes is stored as the UTF-8 bytes of its text.
        return text::variantToText(value).toUtf8();
    }
    if (isTextType(t)) {
        if (value.typeId() == QMetaType::QString)
            return value;
        return text::variantToText(value);
    }
    if (isIntegerType(t) || t == ftBoolean) {
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            return QVariant(qlonglong(std::llround(value.toDouble())));
        case QMetaType::QString: {
            const QString s = value.toString();
            // Only the two words are special to a boolean; other text goes on to the integer
            // parser, so "1" and "0" work as well.
            if (t == ftBoolean) {
                if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                    return QVariant(qlonglong(1));
                if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                    return QVariant(qlonglong(0));
            }
            if (auto v = text::parseInteger(s))
                return QVariant(qlonglong(*v));
            invalid(value, "integer value");
        }
        default:
            if (isNumericVariant(value))
                return QVariant(value.toLongLong());
            invalid(value, "integer value");
        }
    }
    if (isFloatType(t)) {
        if (value.typeId() == QMetaType::Double)
            return value;
        if (value.typeId() == QMetaType::QString) {
            if (auto v = text::parseNumber(value.toString()))
                return *v;
            invalid(value, "floating point value");
        }
        if (isNumericVariant(value))
            return value.toDouble();
        invalid(value, "floating point value");
    }
    if (isDateType(t)) {
        if (value.typeId() == QMetaType::QDateTime)
            return value;
        // A plain date gets midnight, so date fields of every kind hold a QDateTime and compare
        // with each other.
        if (value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString();
            if (auto v = text::parseDateTime(s))
                return *v;
            // ISO text is tried only after the session's own format has failed, so that format
            // wins where both could read the text.
            const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
            if (iso.isValid())
                return iso;
        }
        invalid(value, "date and time");
    }
    return value;
}

QVariant convertValue(const Field& field, const QVariant& value)
{
    const FieldType t = field.DataType();
    const bool integer = isIntegerType(t);
    // Only text going into a numeric field needs the field's own error message; the rest follows
    // the plain type conversion.
    if (value.typeId() != QMetaType::QString || !(integer || isFloatType(t)))
        return convertValue(t, value);
    const QString typed = value.toString();
    if (integer) {
        if (auto v = text::parseInteger(typed))
            return QVariant(qlonglong(*v));
    } else if (auto v = text::parseNumber(typed)) {
        return *v;
    }
    const int language = ui::libraryFor(field.dataSet()).language().activeLanguage();
    // A caption set by a live ShownCaption takes precedence over the field's label, so the message
    // can name what the user sees on screen.
    const QString& caption = ShownCaption::current();
    throw DatabaseError(
        format::fieldNumberError(typed, caption.isEmpty() ? field.DisplayLabel() : caption, integer, language).message());
}

namespace {
// One caption per thread: a scope opened on one thread does not change the messages raised on
// another.
thread_local QString shownCaption;
} // namespace

// Keeps the caption it replaces and puts it back on destruction, so scopes nest as long as the
// inner one ends first.
ShownCaption::ShownCaption(QString caption)
    : previous_(std::exchange(shownCaption, std::move(caption)))
{
}

ShownCaption::~ShownCaption()
{
    shownCaption = std::move(previous_);
}

const QString& ShownCaption::current()
{
    return shownCaption;
}

Field::Field(DataSet* dataSet, QString name, FieldType type, int size, int index)
    : dataSet_(dataSet), name_(std::move(name)), type_(type), size_(size), index_(index)
{
}

bool Field::IsNull() const
{
    return Value().isNull();
}

QVariant Field::Value() const
{
    return dataSet_->fieldValue(index_);
}

void Field::SetValue(const QVariant& value)
{
    dataSet_->setFieldValue(*this, value);
}

QVariant Field::OldValue() const
{
    return dataSet_->fieldOldValue(index_);
}

bool Field::Modified() const
{
    return dataSet_->fieldModified(index_);
}

QString Field::AsString() const
{
    return textOf(Value());
}

// Takes only the type from the field and the value from the caller. ftDate drops the time of day;
// the other date types leave the layout to dateTimeToStr.
QString Field::textOf(const QVariant& v) const
{
    if (v.isNull())
        return {};
    if (isDateType(type_) && v.typeId() == QMetaType::QDateTime) {
        if (type_ == ftDate)
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        return text::dateTimeToStr(v.toDateTime());
    }
    return text::variantToText(v);
}

// A text field takes the empty string as it is; for the other types it has no meaning as a value
// and would be refused by the conversion.
void Field::SetAsString(const QString& value)
{
    // An empty text clears the field, as in a data-aware edit.
    if (value.isEmpty() && !isTextType(type_))
        SetValue(QVariant());
    else
        SetValue(value);
}

int Field::AsInteger() const
{
    return int(AsLargeInt());
}

qint64 Field::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    return convertValue(ftLargeint, v).toLongLong();
}

double Field::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Double)
        return v.toDouble();
    return convertValue(ftFloat, v).toDouble();
}

QDateTime Field::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    return convertValue(ftDateTime, v).toDateTime();
}

// Goes through the integer form, so any non-zero integer is true, and so is the text "true".
bool Field::AsBoolean() const
{
    const QVariant v = Value();
    if (v.isNull())
        return false;
    return convertValue(ftBoolean, v).toLongLong() != 0;
}

QByteArray Field::AsBytes() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    return convertValue(ftBlob, v).toByteArray();
}

QString Field::DisplayText() const
{
    return displayTextOf(Value());
}

QString Field::displayTextOf(const QVariant& v) const
{
    if (v.isNull())
        return {};
    if (!displayFormat_.isEmpty()) {
        // The format applies to numbers and dates only. For ftUnknown the kind of the value itself
        // decides, since the field's type says nothing.
        if (isFloatType(type_) || isIntegerType(type_)
            || (type_ == ftUnknown && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)))
            return text::formatFloat(displayFormat_, v.typeId() == QMetaType::Double
                                                         ? v.toDouble()
                                                         : convertValue(ftFloat, v).toDouble());
        if (isDateType(type_))
            return text::formatDateTime(displayFormat_, convertValue(ftDateTime, v).toDateTime());
    }
    return textOf(v);
}

// While editing, the unformatted text is given, so that what the user edits can be parsed again; a
// display format may add characters the parser does not accept.
QString Field::Text() const
{
    const DataSetState s = dataSet_->State();
    return s == dsEdit || s == dsInsert ? AsString() : DisplayText();
}

// Tells the dataset as well, because texts already shown with the old format are out of date.
void Field::SetDisplayFormat(const QString& f)
{
    displayFormat_ = f;
    dataSet_->notifyLayout();
}

void FieldList::outOfRange() const
{
    databaseError(QStringLiteral("Field index out of range"), ownerName_);
}

// Scans in column order, so of two columns with the same name the first one is found.
Field* FieldList::FindField(const QString& name) const
{
    for (const auto& f : fields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field* FieldList::FieldByName(const QString& name) const
{
    if (Field* f = FindField(name))
        return f;
    databaseError(QStringLiteral("Field '%1' not found").arg(name), ownerName_);
}

// The returned pointer survives later additions, because the vector moves only the owning
// pointers; it ends with clear() or the list.
Field* FieldList::add(std::unique_ptr<Field> field)
{
    fields_.push_back(std::move(field));
    return fields_.back().get();
}

} // namespace talvo::db
