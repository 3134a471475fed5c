#include "platform/db/RowStore.h"

namespace talvo::db {

void RowStore::reset(int columns)
{
    columns_ = columns;
    rows_ = 0;
    cells_ = {};
    texts_ = {};
    dates_ = {};
    bytes_ = {};
    others_ = {};
}

int RowStore::addRow()
{
    cells_.resize(cells_.size() + std::size_t(columns_));
    return rows_++;
}

void RowStore::putOther(Cell& c, QVariant& v)
{
    const int type = v.typeId();
    if (type == QMetaType::QDateTime) {
        c.at = dates_.size();
        c.kind = Kind::Date;
        dates_.push_back(v.toDateTime());
    } else if (type == QMetaType::QByteArray) {
        c.at = bytes_.size();
        c.kind = Kind::Bytes;
        bytes_.push_back(v.toByteArray());
    } else if (type == QMetaType::QString) {
        c.at = texts_.size();
        c.kind = Kind::Text;
        texts_.push_back(v.toString());
    } else {
        c.at = others_.size();
        c.kind = Kind::Other;
        others_.push_back(std::move(v));
    }
}

void RowStore::release(Cell& c)
{
    switch (c.kind) {
    case Kind::Text:
        texts_[c.at] = QString();
        break;
    case Kind::Date:
        dates_[c.at] = QDateTime();
        break;
    case Kind::Bytes:
        bytes_[c.at] = QByteArray();
        break;
    case Kind::Other:
        others_[c.at] = QVariant();
        break;
    default:
        break;
    }
    c = Cell();
}

void RowStore::set(int row, int column, const QVariant& value)
{
    Cell& c = cell(row, column);
    // A value of the same kind takes the place of the old one in its list.
    switch (c.kind) {
    case Kind::Text:
        if (value.typeId() == QMetaType::QString) {
            texts_[c.at] = value.toString();
            return;
        }
        break;
    case Kind::Date:
        if (value.typeId() == QMetaType::QDateTime) {
            dates_[c.at] = value.toDateTime();
            return;
        }
        break;
    default:
        break;
    }
    release(c);
    QVariant v = value;
    put(c, v);
}

void RowStore::readRow(int row, std::vector<QVariant>& out) const
{
    out.resize(std::size_t(columns_));
    for (int c = 0; c < columns_; ++c)
        out[std::size_t(c)] = value(row, c);
}

void RowStore::writeRow(int row, const QVariant* values)
{
    for (int c = 0; c < columns_; ++c)
        set(row, c, values[c]);
}

int RowStore::firstType(int column) const
{
    for (int r = 0; r < rows_; ++r) {
        const Cell& c = cell(r, column);
        switch (c.kind) {
        case Kind::Null:
            continue;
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
        case Kind::Other:
            return others_[c.at].typeId();
        }
    }
    return QMetaType::UnknownType;
}

} // namespace talvo::db
