#pragma once
// Text forms of values, fixed to what the installations used (decimal comma,
// "dd/mm/yyyy"), never the machine's locale. Fields and parameters convert only
// through these functions, so the display rules live in one place.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace talvo::db::text {

// "10,5" -> 10.5, as Oracle reads a number with NLS_NUMERIC_CHARACTERS ',.' and the
// client's StrToFloat does: optional sign, digits, decimal comma, exponent. Blanks around
// are ignored; anything else (a point, letters) is no number.
std::optional<double> parseNumber(const QString& text);
std::optional<qint64> parseInteger(const QString& text);

// "dd/mm/yyyy" with an optional "hh:nn[:ss]"; two-digit years read 00-49 as 20xx.
std::optional<QDateTime> parseDateTime(const QString& text);

// 10.5 -> "10,5": up to 15 significant digits, no thousands separator.
QString floatToStr(double value);
// "dd/mm/yyyy", with " hh:nn:ss" only when the time is not midnight.
QString dateTimeToStr(const QDateTime& value);

// The value's text as the program sees it (AsString of a field or parameter).
QString variantToText(const QVariant& value);

// Display masks: "#,##0.00", ",0.00", "0" for numbers; "dd/mm/yyyy hh:nn" for dates.
QString formatFloat(const QString& mask, double value);
QString formatDateTime(const QString& mask, const QDateTime& value);

} // namespace talvo::db::text
