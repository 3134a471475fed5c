#include "platform/db/RowStore.h"

namespace talvo::db {

void RowStore::reset(int columns)
{
    cols_.clear();
    cols_.resize(std::size_t(columns));
    rows_ = 0;
}

void RowStore::reserve(std::size_t rows)
{
    for (Column& c : cols_)
        c.reserve(rows);
}

int RowStore::addRow()
{
    for (Column& c : cols_) {
        c.null.push_back(1);
        c.pushDefault();
    }
    return rows_++;
}

void RowStore::set(int row, int column, const QVariant& value)
{
    cols_[std::size_t(column)].set(std::size_t(row), value, rows_);
}

void RowStore::readRow(int row, std::vector<QVariant>& out) const
{
    out.resize(cols_.size());
    for (std::size_t c = 0; c < cols_.size(); ++c)
        out[c] = cols_[c].value(std::size_t(row));
}

void RowStore::writeRow(int row, const QVariant* values)
{
    for (std::size_t c = 0; c < cols_.size(); ++c)
        cols_[c].set(std::size_t(row), values[c], rows_);
}

int RowStore::firstType(int column) const
{
    const Column& c = cols_[std::size_t(column)];
    switch (c.kind) {
    case Kind::Empty:
        return QMetaType::UnknownType;
    case Kind::Int:
        return QMetaType::LongLong;
    case Kind::Real:
        return QMetaType::Double;
    case Kind::Text:
        return QMetaType::QString;
    case Kind::Date:
        return QMetaType::QDateTime;
    case Kind::Bytes:
        return QMetaType::QByteArray;
    case Kind::Any:
        for (const QVariant& v : c.any)
            if (v.isValid())
                return v.typeId();
        break;
    }
    return QMetaType::UnknownType;
}

// ---- one column -----------------------------------------------------------------------

void RowStore::Column::reserve(std::size_t rows)
{
    null.reserve(rows);
    switch (kind) {
    case Kind::Empty:
        break;
    case Kind::Int:
        ints.reserve(rows);
        break;
    case Kind::Real:
        reals.reserve(rows);
        break;
    case Kind::Text:
        texts.reserve(rows);
        break;
    case Kind::Date:
        dates.reserve(rows);
        break;
    case Kind::Bytes:
        bytes.reserve(rows);
        break;
    case Kind::Any:
        any.reserve(rows);
        break;
    }
}

void RowStore::Column::start(int type, int rows)
{
    const auto n = std::size_t(rows);
    switch (type) {
    case QMetaType::LongLong:
        kind = Kind::Int;
        ints.resize(n);
        break;
    case QMetaType::Double:
        kind = Kind::Real;
        reals.resize(n);
        break;
    case QMetaType::QString:
        kind = Kind::Text;
        texts.resize(n);
        break;
    case QMetaType::QDateTime:
        kind = Kind::Date;
        dates.resize(n);
        break;
    case QMetaType::QByteArray:
        kind = Kind::Bytes;
        bytes.resize(n);
        break;
    default:
        kind = Kind::Any;
        any.resize(n);
        break;
    }
    reserve(null.capacity());
}

void RowStore::Column::widen(int rows)
{
    std::vector<QVariant> all(static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = value(i);
    ints = {};
    reals = {};
    texts = {};
    dates = {};
    bytes = {};
    any = std::move(all);
    kind = Kind::Any;
}

void RowStore::Column::pushDefault()
{
    switch (kind) {
    case Kind::Empty:
        break;
    case Kind::Int:
        ints.push_back(0);
        break;
    case Kind::Real:
        reals.push_back(0);
        break;
    case Kind::Text:
        texts.emplace_back();
        break;
    case Kind::Date:
        dates.emplace_back();
        break;
    case Kind::Bytes:
        bytes.emplace_back();
        break;
    case Kind::Any:
        any.emplace_back();
        break;
    }
}

namespace {

// The text, date or bytes a loaded value holds, taken out of it. QVariant keeps these
// types inside itself (they are small and move without throwing), never shared with
// another QVariant, so the one being loaded may be emptied in place.
template <typename T>
T take(QVariant& v)
{
    static_assert(sizeof(T) <= 3 * sizeof(void*) && std::is_nothrow_move_constructible_v<T>);
    return std::move(*static_cast<T*>(const_cast<void*>(v.constData())));
}

} // namespace

// Appends v when it is of the column's type (taking what it holds); false, with v
// untouched, when it is not.
bool RowStore::Column::push(QVariant& v, int type)
{
    switch (kind) {
    case Kind::Int:
        if (type != QMetaType::LongLong)
            return false;
        ints.push_back(*static_cast<const qlonglong*>(v.constData()));
        return true;
    case Kind::Real:
        if (type != QMetaType::Double)
            return false;
        reals.push_back(*static_cast<const double*>(v.constData()));
        return true;
    case Kind::Text:
        if (type != QMetaType::QString)
            return false;
        texts.push_back(take<QString>(v));
        return true;
    case Kind::Date:
        if (type != QMetaType::QDateTime)
            return false;
        dates.push_back(take<QDateTime>(v));
        return true;
    case Kind::Bytes:
        if (type != QMetaType::QByteArray)
            return false;
        bytes.push_back(take<QByteArray>(v));
        return true;
    case Kind::Any:
        any.push_back(std::move(v));
        return true;
    case Kind::Empty:
        break;
    }
    return false;
}

void RowStore::Column::append(QVariant&& v, int rows)
{
    const int type = v.typeId();
    if (type == QMetaType::UnknownType) {
        null.push_back(1);
        pushDefault();
        return;
    }
    if (kind == Kind::Empty)
        start(type, rows);
    if (!push(v, type)) {
        widen(rows);
        any.push_back(std::move(v));
    }
    null.push_back(0);
}

bool RowStore::Column::store(std::size_t row, const QVariant& v)
{
    const int type = v.typeId();
    switch (kind) {
    case Kind::Int:
        if (type != QMetaType::LongLong)
            return false;
        ints[row] = *static_cast<const qlonglong*>(v.constData());
        return true;
    case Kind::Real:
        if (type != QMetaType::Double)
            return false;
        reals[row] = *static_cast<const double*>(v.constData());
        return true;
    case Kind::Text:
        if (type != QMetaType::QString)
            return false;
        texts[row] = *static_cast<const QString*>(v.constData());
        return true;
    case Kind::Date:
        if (type != QMetaType::QDateTime)
            return false;
        dates[row] = *static_cast<const QDateTime*>(v.constData());
        return true;
    case Kind::Bytes:
        if (type != QMetaType::QByteArray)
            return false;
        bytes[row] = *static_cast<const QByteArray*>(v.constData());
        return true;
    case Kind::Any:
        any[row] = v;
        return true;
    case Kind::Empty:
        break;
    }
    return false;
}

void RowStore::Column::set(std::size_t row, const QVariant& v, int rows)
{
    if (!v.isValid()) {
        // Nothing of the old value is kept alive behind the flag.
        switch (kind) {
        case Kind::Text:
            texts[row] = QString();
            break;
        case Kind::Date:
            dates[row] = QDateTime();
            break;
        case Kind::Bytes:
            bytes[row] = QByteArray();
            break;
        case Kind::Any:
            any[row] = QVariant();
            break;
        default:
            break;
        }
        null[row] = 1;
        return;
    }
    if (kind == Kind::Empty)
        start(v.typeId(), rows);
    if (!store(row, v)) {
        widen(rows);
        any[row] = v;
    }
    null[row] = 0;
}

QVariant RowStore::Column::value(std::size_t row) const
{
    if (null[row])
        return {};
    switch (kind) {
    case Kind::Int:
        return QVariant(qlonglong(ints[row]));
    case Kind::Real:
        return QVariant(reals[row]);
    case Kind::Text:
        return QVariant(texts[row]);
    case Kind::Date:
        return QVariant(dates[row]);
    case Kind::Bytes:
        return QVariant(bytes[row]);
    case Kind::Any:
        return any[row];
    case Kind::Empty:
        break;
    }
    return {};
}

} // namespace talvo::db
