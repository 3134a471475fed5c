/*
 * Converts tabular rows to JSON and back, with a FieldKind per column deciding how each value is
 * written or read. On the way out, a cursor's rows pass through rowToJson and valueToJson; on the
 * way in, jsonToRows fixes the columns first and then fills a MemoryRows through jsonToVariant.
 * Both directions share the lenient date, time and boolean readers, so text from either side is
 * understood alike. A value that cannot be read as its date, time or numeric kind becomes null
 * instead of raising an error. An optional ColumnMap selects, orders and renames the members.
 */
#include "platform/json/Rows.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace talvo::json {

// Only the wanted name is trimmed, not the column's own. With duplicate names the first column
// wins, and a blank name gives -1 even if a column has an empty name.
int RowSource::indexOf(const QString& name) const
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < columnCount(); ++i)
        if (columnName(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void MemoryRows::addColumn(const QString& name, FieldKind kind) { m_columns.append({name, kind}); }

// Fits the row to the columns known at this moment: missing values become invalid QVariants and
// surplus ones are dropped. Columns must therefore be added before rows, since valueAt checks an
// index against the current column count and not against the stored row's length.
void MemoryRows::addRow(const QVector<QVariant>& values)
{
    QVector<QVariant> row = values;
    row.resize(columnCount());
    m_rows.append(row);
}

QVariant MemoryRows::valueAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return m_rows.at(row).at(column);
}

// An unknown name arrives as column -1, which the range check turns into an invalid QVariant.
QVariant MemoryRows::valueAt(int row, const QString& column) const { return valueAt(row, indexOf(column)); }

namespace {

// Decided by the first letter, in either case, so "true", "Yes" and "Sim" are true. A digit counts
// only as the whole text: "1" is true, "10" is false.
bool textIsTrue(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return false;
    const QChar c = s.at(0).toUpper();
    return c == u'T' || c == u'Y' || c == u'S' || s == u"1";
}

QDate dateOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    for (const char* mask : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        // Only the first ten characters are read, so a text with a time after the date, such as
        // "2024-03-05T10:00:00", still gives its date.
        const QDate d = QDate::fromString(t.left(10), QLatin1String(mask));
        if (d.isValid())
            return d;
    }
    return {};
}

QDateTime dateTimeOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString t = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    // The ISO forms have been tried by now; validity is tested before each mask so that a
    // successful parse is not overwritten. "05/03/2024" falls through to the last mask and gives
    // midnight on 5 March.
    for (const char* mask : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        if (dt.isValid())
            break;
        dt = QDateTime::fromString(t, QLatin1String(mask));
    }
    return dt;
}

QTime timeOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QTime)
        return v.toTime();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().time();
    const QString t = v.toString().trimmed();
    QTime tm = QTime::fromString(t, Qt::ISODateWithMs);
    return tm.isValid() ? tm : QTime::fromString(t, Qt::ISODate);
}

} // namespace

Json valueToJson(const QVariant& value, FieldKind kind)
{
    // Tested before the kind, so a null boolean stays null and does not turn into false, nor a
    // null string into "".
    if (!value.isValid() || value.isNull())
        return nullptr;
    switch (kind) {
    case FieldKind::String:
    case FieldKind::Memo:
        return value.toString().toStdString();
    case FieldKind::Integer: {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        if (ok)
            return static_cast<std::int64_t>(v);
        // Text that is no plain integer gets a second reading as a decimal rounded to no places:
        // "1.234,56" becomes 1234.56 and then 1235. A result too large for 64 bits comes back as a
        // floating number and is refused as null.
        const Json d = decimalFromText(value.toString(), 0);
        return d.is_number_integer() ? d : Json(nullptr);
    }
    case FieldKind::Float: {
        if (value.metaType().id() == QMetaType::QString)
            return decimalFromText(value.toString());
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok && std::isfinite(v) ? Json(v) : Json(nullptr);
    }
    case FieldKind::Decimal: {
        // Text keeps all its decimal places here; the four-place rounding below applies only to
        // values that are already numeric.
        if (value.metaType().id() == QMetaType::QString)
            return decimalFromText(value.toString());
        bool ok = false;
        const double v = value.toDouble(&ok);
        // Money columns carry at most four places; anything past that is binary noise.
        return ok ? decimal(v, 4) : Json(nullptr);
    }
    case FieldKind::Boolean:
        if (value.metaType().id() == QMetaType::QString)
            return textIsTrue(value.toString());
        return value.toBool();
    case FieldKind::Date: {
        const QDate d = dateOf(value);
        return d.isValid() ? Json(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()) : Json(nullptr);
    }
    case FieldKind::DateTime: {
        const QDateTime dt = dateTimeOf(value);
        return dt.isValid() ? Json(dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString())
                            : Json(nullptr);
    }
    case FieldKind::Time: {
        const QTime t = timeOf(value);
        return t.isValid() ? Json(t.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString()) : Json(nullptr);
    }
    case FieldKind::Blob:
        return value.toByteArray().toBase64().toStdString();
    }
    return nullptr;
}

// Without a map every column is written under its own name in column order. With one, the map's
// order rules, and a column the row lacks is written as the mapping's absent value, so the member
// is still present.
Json rowToJson(const RowSource& row, const ColumnMap* map)
{
    Json out = Json::object();
    if (!map) {
        for (int c = 0; c < row.columnCount(); ++c)
            out[row.columnName(c).toStdString()] = valueToJson(row.value(c), row.columnKind(c));
        return out;
    }
    for (const ColumnMapping& m : *map) {
        const int c = row.indexOf(m.column);
        out[m.key.toStdString()] = c < 0 ? m.absent : valueToJson(row.value(c), m.kind.value_or(row.columnKind(c)));
    }
    return out;
}

// Rewinds the cursor before reading and leaves it at its end, so the caller's position is not
// kept. No rows give an empty array, not null.
Json rowsToJson(RowCursor& rows, const ColumnMap* map)
{
    Json out = Json::array();
    for (rows.first(); !rows.atEnd(); rows.next())
        out.push_back(rowToJson(rows, map));
    return out;
}

namespace {

// Integers must be tested before numbers in general, because is_number() is true for them too.
// Null, objects and arrays count as String.
FieldKind kindOf(const Json& v)
{
    if (v.is_boolean())
        return FieldKind::Boolean;
    if (v.is_number_integer())
        return FieldKind::Integer;
    if (v.is_number())
        return FieldKind::Float;
    return FieldKind::String;
}

QVariant jsonToVariant(const Json& v, FieldKind kind)
{
    if (v.is_null())
        return {};
    switch (kind) {
    case FieldKind::Integer:
        if (v.is_number())
            return QVariant::fromValue<qlonglong>(v.get<qlonglong>());
        // A value that is not a number leaves the switch to be parsed as text below: "12" gives
        // 12, "abc" gives null.
        break;
    case FieldKind::Float:
    case FieldKind::Decimal:
        if (v.is_number())
            return v.get<double>();
        if (v.is_string()) {
            const Json d = decimalFromText(QString::fromStdString(v.get<std::string>()));
            return d.is_null() ? QVariant() : QVariant(d.get<double>());
        }
        return {};
    case FieldKind::Boolean:
        if (v.is_boolean())
            return v.get<bool>();
        if (v.is_string())
            return textIsTrue(QString::fromStdString(v.get<std::string>()));
        if (v.is_number())
            return v.get<double>() != 0;
        return {};
    case FieldKind::Date: {
        const QDate d = dateOf(text(v));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldKind::DateTime: {
        const QDateTime dt = dateTimeOf(text(v));
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case FieldKind::Time: {
        const QTime t = timeOf(text(v));
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case FieldKind::Blob:
        return QByteArray::fromBase64(text(v).toLatin1());
    case FieldKind::String:
    case FieldKind::Memo:
        break;
    }
    if (kind == FieldKind::Integer) {
        bool ok = false;
        const qlonglong n = text(v).toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    // Strings arrive unquoted, while an object or array stored in a text column is kept as its
    // compact JSON.
    return text(v);
}

} // namespace

// A single object is treated as a list of one. Any other value that is not an array gives no rows,
// though the columns of a map are still created.
MemoryRows jsonToRows(const Json& json, const ColumnMap* map)
{
    Json list = json.is_array() ? json : Json::array();
    if (json.is_object())
        list.push_back(json);

    MemoryRows rows;
    QList<QPair<std::string, FieldKind>> columns; // member and kind, in column order
    if (map) {
        for (const ColumnMapping& m : *map) {
            rows.addColumn(m.column, m.kind.value_or(FieldKind::String));
            columns.append({m.key.toStdString(), m.kind.value_or(FieldKind::String)});
        }
    } else {
        // Runs parallel to columns and tells whether a kind came from a non-null value. For
        // {"a":null} followed by {"a":5}, column a is first noted as String and then settled as
        // Integer, keeping its original position. A column that is null throughout stays String.
        QList<bool> settled;
        for (const Json& item : list) {
            if (!item.is_object())
                continue;
            for (auto it = item.begin(); it != item.end(); ++it) {
                qsizetype at = -1;
                // Keys are compared exactly here, so "Id" and "id" become two columns, although
                // indexOf would find only the first of them.
                for (qsizetype i = 0; i < columns.size(); ++i)
                    if (columns[i].first == it.key())
                        at = i;
                if (at < 0) {
                    columns.append({it.key(), kindOf(it.value())});
                    settled.append(!it.value().is_null());
                } else if (!settled[at] && !it.value().is_null()) {
                    columns[at].second = kindOf(it.value());
                    settled[at] = true;
                }
            }
        }
        for (const auto& [key, kind] : columns)
            rows.addColumn(QString::fromStdString(key), kind);
    }

    // Elements that are not objects are skipped, so the row count can be lower than the array's
    // length. A member an object lacks becomes a null value, which keeps the values aligned with
    // the columns.
    for (const Json& item : list) {
        if (!item.is_object())
            continue;
        QVector<QVariant> values;
        for (const auto& [key, kind] : columns)
            values.append(item.contains(key) ? jsonToVariant(item[key], kind) : QVariant());
        rows.addRow(values);
    }
    return rows;
}

} // namespace talvo::json
