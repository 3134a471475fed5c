#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "platform/format/ConvertError.h"

// Dates and times as the original installations wrote and read them:
// short date "dd/mm/yyyy", long time "hh:nn:ss", Portuguese month and day
// names, whatever the machine's locale.
namespace talvo::format {

// The run-time's date-time: days since 30/12/1899, the time as the fraction
// of a day. Before that day the fraction still counts forward (-1.25 is
// 29/12/1899 06:00). Several routines compare dates as these numbers.
using TDateTime = double;

// The date and time fields are read as they stand, whatever the QDateTime's
// Qt time zone setting; an invalid QDateTime (a null field) is 0, as the run-time reads a null.
TDateTime toTDateTime(const QDateTime &value);
TDateTime toTDate(const QDate &value);
// Local wall-clock time, to the millisecond; NaN gives an invalid QDateTime.
QDateTime fromTDateTime(TDateTime value);

// Mask letters (any case): d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes
// right after an h), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm,
// '/' and ':', '...' or "..." literal; any other character is copied.
QString FormatDateTime(const QString &mask, const QDateTime &value);
QString FormatDateTime(const QString &mask, const QDate &value);
QString FormatDateTime(const QString &mask, TDateTime value);
QString DateToStr(const QDate &value);
QString DateToStr(const QDateTime &value);
QString TimeToStr(const QTime &value);
QString TimeToStr(const QDateTime &value);
// "dd/mm/yyyy hh:nn:ss", the time left out at midnight exactly.
QString DateTimeToStr(const QDateTime &value);
QString DateTimeToStr(TDateTime value);

// "d/m/y" or "d/m" (this year); a year of one or two digits falls within the
// 100 years from 50 years ago. Blanks around are allowed, nothing else.
bool TryStrToDate(const QString &text, QDate &value);
QDate StrToDate(const QString &text);
// A date, a date followed by a time "h:n[:s[,zzz]]" with an optional AM/PM,
// or a time alone (on 30/12/1899).
bool TryStrToDateTime(const QString &text, QDateTime &value);
QDateTime StrToDateTime(const QString &text);

} // namespace talvo::format
