/*
 * Converts between values and their text by handing the work to the format library. The parsers
 * return an empty optional for text they cannot read, and the formatters return an empty string
 * for a null value or an invalid date-time.
 */
#include "platform/db/ValueText.h"

#include "platform/format/Format.h"

namespace talvo::db::text {

std::optional<double> parseNumber(const QString& text)
{
    double v = 0;
    if (format::TryStrToFloat(text, v))
        return v;
    return std::nullopt;
}

// The whole trimmed text must be a decimal integer within 64 bits: " 12 " gives 12, while "12,0"
// and an empty text give nothing.
std::optional<qint64> parseInteger(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (ok)
        return v;
    return std::nullopt;
}

std::optional<QDateTime> parseDateTime(const QString& text)
{
    // A time alone is no date for the server.
    if (!text.contains('/'))
        return std::nullopt;
    QDateTime v;
    if (format::TryStrToDateTime(text, v))
        return v;
    return std::nullopt;
}

QString floatToStr(double value)
{
    return format::FloatToStr(value);
}

QString dateTimeToStr(const QDateTime& value)
{
    return value.isValid() ? format::DateTimeToStr(value) : QString();
}

QString variantToText(const QVariant& value)
{
    // Tested before the type, so a null number becomes an empty string and not "0".
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return floatToStr(value.toDouble());
    case QMetaType::QDateTime:
        return dateTimeToStr(value.toDateTime());
    case QMetaType::QDate:
        return format::DateToStr(value.toDate());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

QString formatFloat(const QString& mask, double value)
{
    return mask.isEmpty() ? floatToStr(value) : format::FormatFloat(mask, value);
}

QString formatDateTime(const QString& mask, const QDateTime& value)
{
    // Checked before the mask is looked at, so no mask is ever applied to an invalid date.
    if (!value.isValid())
        return {};
    return mask.isEmpty() ? dateTimeToStr(value) : format::FormatDateTime(mask, value);
}

} // namespace talvo::db::text
