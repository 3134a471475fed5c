#pragma once
// The rows of a dataset, column by column. A column keeps its values unwrapped in a
// vector of their own type (integers, numbers, texts, dates, bytes) with a null flag
// per row; a QVariant is made only when a value is asked for. A column whose values
// do not share one type (expressions, program-defined fields of no type) falls back
// to holding QVariants, so every value comes back exactly as it went in.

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
    int columnCount() const { return int(cols_.size()); }
    int rowCount() const { return rows_; }
    void reserve(std::size_t rows);

    // Loading: append(column, value) for every column of the new row, in any order,
    // then endRow().
    void append(int column, QVariant&& value) { cols_[std::size_t(column)].append(std::move(value), rows_); }
    void endRow() { ++rows_; }
    // A new row of nulls; returns its number.
    int addRow();

    QVariant value(int row, int column) const { return cols_[std::size_t(column)].value(std::size_t(row)); }
    bool isNull(int row, int column) const { return cols_[std::size_t(column)].null[std::size_t(row)] != 0; }
    void set(int row, int column, const QVariant& value);
    // The whole row into `out` (resized to the column count).
    void readRow(int row, std::vector<QVariant>& out) const;
    // Writes `values` (one per column) into the row.
    void writeRow(int row, const QVariant* values);

    // The type of the first non-null value of a column; UnknownType when all are null.
    int firstType(int column) const;

private:
    enum class Kind : std::uint8_t { Empty, Int, Real, Text, Date, Bytes, Any };

    struct Column {
        Kind kind = Kind::Empty; // Empty: no value yet, every row null
        std::vector<std::uint8_t> null;
        std::vector<qint64> ints;
        std::vector<double> reals;
        std::vector<QString> texts;
        std::vector<QDateTime> dates;
        std::vector<QByteArray> bytes;
        std::vector<QVariant> any;

        void append(QVariant&& v, int rows);
        QVariant value(std::size_t row) const;
        void set(std::size_t row, const QVariant& v, int rows);
        void reserve(std::size_t rows);
        // Takes the kind for a first value of type `type` with `rows` null rows before it.
        void start(int type, int rows);
        // Holds QVariants from now on.
        void widen(int rows);
        void pushDefault();
        bool push(QVariant& v, int type);
        bool store(std::size_t row, const QVariant& v);
    };

    std::vector<Column> cols_;
    int rows_ = 0;
};

} // namespace talvo::db
