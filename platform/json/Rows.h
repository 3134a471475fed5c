#pragma once
// Rows and datasets to JSON and back. The converters work on a small row interface that
// any dataset can be adapted to: column names, column kinds and the current row's values.

#include "platform/json/Json.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace talvo::json {

enum class FieldKind { String, Memo, Integer, Float, Decimal, Boolean, Date, DateTime, Time, Blob };

// One row: the current row of a dataset, or a plain record.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual FieldKind columnKind(int column) const = 0;
    virtual QVariant value(int column) const = 0; // null QVariant for a null field

    // Column by name, case-insensitive; -1 when there is none.
    int indexOf(const QString& name) const;
};

// A dataset: a row source that walks its rows.
class RowCursor : public RowSource {
public:
    virtual void first() = 0;
    virtual bool atEnd() const = 0;
    virtual void next() = 0;
};

// Rows held in memory: for tests, and as the result of jsonToRows.
class MemoryRows : public RowCursor {
public:
    void addColumn(const QString& name, FieldKind kind);
    void addRow(const QVector<QVariant>& values); // missing trailing values are null
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    QVariant valueAt(int row, int column) const;
    QVariant valueAt(int row, const QString& column) const;

    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    QString columnName(int column) const override { return m_columns.at(column).first; }
    FieldKind columnKind(int column) const override { return m_columns.at(column).second; }
    QVariant value(int column) const override { return valueAt(m_current, column); }
    void first() override { m_current = 0; }
    bool atEnd() const override { return m_current >= rowCount(); }
    void next() override { ++m_current; }

private:
    QList<QPair<QString, FieldKind>> m_columns;
    QList<QVector<QVariant>> m_rows;
    int m_current = 0;
};

// Column -> member. kind overrides the column's own kind; absent is written when the
// row has no such column (or the column name is empty).
struct ColumnMapping {
    QString column;
    QString key;
    std::optional<FieldKind> kind;
    Json absent = nullptr;
};
using ColumnMap = QList<ColumnMapping>;

// One value by kind: null -> null; String/Memo -> string; Integer -> integer; Float -> number;
// Decimal -> decimal() of the value (text with comma or point accepted); Boolean -> true/false
// (text beginning with T, t, Y, y, S, s or "1" is true); Date -> "yyyy-MM-dd";
// DateTime -> "yyyy-MM-ddTHH:mm:ss.zzz"; Time -> "HH:mm:ss.zzz"; Blob -> base64 string.
// A value that cannot be converted to the kind becomes null.
Json valueToJson(const QVariant& value, FieldKind kind);

// The current row as an object: without a map every column under its own name, in column
// order; with a map the map's members in map order.
Json rowToJson(const RowSource& row, const ColumnMap* map = nullptr);
// Every row from the first to the end, as an array of objects; the cursor is left at the end.
Json rowsToJson(RowCursor& rows, const ColumnMap* map = nullptr);

// An array of objects (or one object) as rows. Columns are the members in order of first
// appearance; without a map each column's kind comes from its first non-null value
// (string, integer, float, boolean; objects and arrays are kept as JSON text). With a map,
// member `key` fills `column` converted to the mapping's kind (dates from "yyyy-MM-dd",
// ISO date-times or "dd/MM/yyyy"), and only mapped members are taken.
MemoryRows jsonToRows(const Json& json, const ColumnMap* map = nullptr);

} // namespace talvo::json
