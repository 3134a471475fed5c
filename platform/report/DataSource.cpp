/*
 * Turns field values into printed text and keeps rows in memory. displayText() fetches the current
 * row's value and passes it to formatValue(), which picks the formatter by the variant's type.
 * MemoryDataSource looks a field up by its position in the row, so set the fields before the rows:
 * a row is padded to the field count of the moment it is added.
 */
#include "platform/report/DataSource.h"

#include "platform/report/ReportError.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"

#include <QDate>
#include <QDateTime>

namespace talvo::report {

QString DataSource::displayText(const QString& name, const QString& displayFormat) const
{
    return formatValue(value(name), displayFormat);
}

QString formatValue(const QVariant& value, const QString& displayFormat)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        if (displayFormat.isEmpty())
            return format::IntToStr(value.toLongLong());
        return format::FormatFloat(displayFormat, value.toDouble());
    case QMetaType::Double:
    case QMetaType::Float:
        if (displayFormat.isEmpty())
            return format::FloatToStr(value.toDouble());
        return format::FormatFloat(displayFormat, value.toDouble());
    case QMetaType::QDate:
        if (displayFormat.isEmpty())
            return format::DateToStr(value.toDate());
        return format::FormatDateTime(displayFormat, value.toDate());
    case QMetaType::QDateTime:
        if (displayFormat.isEmpty())
            return format::DateTimeToStr(value.toDateTime());
        return format::FormatDateTime(displayFormat, value.toDateTime());
    case QMetaType::QTime:
        if (displayFormat.isEmpty())
            return format::TimeToStr(value.toTime());
        // FormatDateTime gets a date along with the time here, so a mask with date parts would
        // print this fixed day.
        return format::FormatDateTime(displayFormat, QDateTime(QDate(1899, 12, 30), value.toTime()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Raw bytes, such as a picture, have no readable form, so they give no text under any mask.
    case QMetaType::QByteArray:
        return {};
    default:
        return value.toString();
    }
}

void MemoryDataSource::addRow(const QVariantList& values)
{
    if (values.size() > fields_.size())
        throw ReportError(QStringLiteral("Row of %1 values for %2 fields")
                              .arg(values.size())
                              .arg(fields_.size()));
    QVariantList row = values;
    // With three fields, a row of {1} is stored as {1, null, null}; a row longer than the fields
    // has already thrown.
    while (row.size() < fields_.size())
        row.append(QVariant());
    rows_.push_back(std::move(row));
}

int MemoryDataSource::indexOf(const QString& name) const
{
    // The first match wins when two names differ only in case.
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant MemoryDataSource::value(const QString& name) const
{
    const int index = indexOf(name);
    // The name is checked before the position, so a wrong field name throws even past the last
    // row, where a known one gives null.
    if (index < 0)
        throw ReportError(QStringLiteral("Field '%1' not found").arg(name));
    if (eof())
        return {};
    return rows_[pos_][index];
}

} // namespace talvo::report
