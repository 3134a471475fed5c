#pragma once
// The rows of a dataset, one after the other, each a run of small tagged cells: an
// integer or a number sits in its cell, a text, date or byte array sits in a list of
// its own with its place in the cell, anything else in a list of QVariants. A QVariant
// is made only when a value is asked for, and every value comes back exactly as it
// went in (same type, same value, null or not).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace talvo::db {

class RowStore {
public:
    // Drops every row and sets the number of columns.
    void reset(int columns);
    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    // Loading: append(value) for every column of the new row, in column order, then
    // endRow().
    void append(QVariant&& value)
    {
        cells_.emplace_back();
        put(cells_.back(), value);
    }
    // The same, typed: no QVariant on the way.
    void appendNull() { cells_.emplace_back(); }
    void appendInt(qint64 v) { cells_.emplace_back().set(v); }
    void appendReal(double v) { cells_.emplace_back().set(v); }
    void appendText(QString&& v) { add(Kind::Text, texts_, std::move(v)); }
    void appendDate(const QDateTime& v) { add(Kind::Date, dates_, v); }
    void appendBytes(QByteArray&& v) { add(Kind::Bytes, bytes_, std::move(v)); }
    void endRow() { ++rows_; }
    // A new row of nulls; returns its number.
    int addRow();

    QVariant value(int row, int column) const { return valueOf(cell(row, column)); }
    bool isNull(int row, int column) const { return cell(row, column).kind == Kind::Null; }
    void set(int row, int column, const QVariant& value);
    // The whole row into `out` (resized to the column count).
    void readRow(int row, std::vector<QVariant>& out) const;
    // Writes `values` (one per column) into the row.
    void writeRow(int row, const QVariant* values);

    // The type of the first non-null value of a column; UnknownType when all are null.
    int firstType(int column) const;

private:
    enum class Kind : std::uint8_t { Null, Int, Real, Text, Date, Bytes, Other };
    struct Cell {
        union {
            qint64 i;
            double d;
            std::size_t at; // place in the list of its kind
        };
        Kind kind = Kind::Null;
        Cell() : i(0) {}
        void set(qint64 v)
        {
            i = v;
            kind = Kind::Int;
        }
        void set(double v)
        {
            d = v;
            kind = Kind::Real;
        }
    };
    template <class List, class V>
    void add(Kind kind, List& list, V&& v)
    {
        Cell& c = cells_.emplace_back();
        c.at = list.size();
        c.kind = kind;
        list.push_back(std::forward<V>(v));
    }

    const Cell& cell(int row, int column) const { return cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)]; }
    Cell& cell(int row, int column) { return cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)]; }

    // Fills a new cell, taking what v holds: QVariant keeps a text, a date or a byte
    // array inside itself, never shared with another QVariant, so it can be moved out.
    void put(Cell& c, QVariant& v)
    {
        QVariant::Private& d = v.data_ptr();
        const QtPrivate::QMetaTypeInterface* t = d.typeInterface();
        if (t == QMetaType::fromType<qlonglong>().iface()) {
            c.set(qint64(*static_cast<const qlonglong*>(static_cast<const void*>(&d.data.data))));
        } else if (t == QMetaType::fromType<double>().iface()) {
            c.set(*static_cast<const double*>(static_cast<const void*>(&d.data.data)));
        } else if (t == QMetaType::fromType<QString>().iface() && !d.is_shared) {
            c.at = texts_.size();
            c.kind = Kind::Text;
            texts_.push_back(std::move(*static_cast<QString*>(static_cast<void*>(&d.data.data))));
        } else if (t) {
            putOther(c, v);
        }
    }
    void putOther(Cell& c, QVariant& v);
    QVariant valueOf(const Cell& c) const
    {
        switch (c.kind) {
        case Kind::Null:
            break;
        case Kind::Int:
            return QVariant(qlonglong(c.i));
        case Kind::Real:
            return QVariant(c.d);
        case Kind::Text:
            return QVariant(texts_[c.at]);
        case Kind::Date:
            return QVariant(dates_[c.at]);
        case Kind::Bytes:
            return QVariant(bytes_[c.at]);
        case Kind::Other:
            return others_[c.at];
        }
        return {};
    }
    // Lets go of what a cell holds in the lists before it takes another value.
    void release(Cell& c);

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    std::vector<QString> texts_;
    std::vector<QDateTime> dates_;
    std::vector<QByteArray> bytes_;
    std::vector<QVariant> others_;
};

} // namespace talvo::db
