/*
 * Formats dates and times from letter masks and parses them back from typed text, using fixed
 * Brazilian patterns and Portuguese names. On the way out, a QDateTime, a QDate or a day number
 * becomes a Stamp (calendar day plus milliseconds), and appendFormat walks the mask over it. On
 * the way in, scanDate and scanTime move one shared Scanner position through the text, and the Try
 * functions then demand that nothing but blanks is left. The StrTo functions wrap the Try
 * functions and turn a false result into ConvertError. Invalid Qt values format as day zero at
 * midnight.
 */
#include "platform/format/DateTime.h"
#include "platform/format/ConvertError.h"

#include <cmath>

namespace talvo::format {

namespace {

// Day zero of the day count. It also stands in for an invalid date and for the missing date of a
// time typed alone.
const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
// How far back a two-digit year reaches (the run-time's default century window).
constexpr int kCenturyWindow = 50;

// appendFormat calls itself with the patterns below, so none of them may contain ddddd, t or c, or
// the recursion would not end.
const QString kShortDateFormat = QStringLiteral("dd/mm/yyyy");
// The word "de" is quoted because its d would otherwise be read as a day token. 05/03/2024 comes
// out as "terça-feira, 5 de março de 2024".
const QString kLongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
const QString kShortTimeFormat = QStringLiteral("hh:nn");
const QString kLongTimeFormat = QStringLiteral("hh:nn:ss");
const QString kTimeAm = QStringLiteral("AM");
const QString kTimePm = QStringLiteral("PM");

const char *const kShortMonthNames[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                          "jul", "ago", "set", "out", "nov", "dez"};
const char16_t *const kLongMonthNames[12] = {u"janeiro", u"fevereiro", u"março", u"abril",
                                             u"maio", u"junho", u"julho", u"agosto",
                                             u"setembro", u"outubro", u"novembro", u"dezembro"};
// Sunday comes first to match dayOfWeek() % 7, since Qt counts Monday as 1 and Sunday as 7.
const char16_t *const kShortDayNames[7] = {u"dom", u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb"};
const char16_t *const kLongDayNames[7] = {u"domingo", u"segunda-feira", u"terça-feira",
                                          u"quarta-feira", u"quinta-feira", u"sexta-feira",
                                          u"sábado"};

// What appendFormat reads. The date must be valid, because month() - 1 indexes the name tables and
// an invalid QDate has month 0; this is why an invalid date is replaced by kEpoch before a Stamp
// is built.
struct Stamp {
    QDate date;
    int ms = 0; // milliseconds since midnight
};

Stamp stampOf(const QDateTime &value)
{
    if (!value.isValid())
        return {kEpoch, 0};
    return {value.date(), value.time().msecsSinceStartOfDay()};
}

// Straight from the day count, so no time-zone rule of this machine can move it.
// The run-time's calendar: 01/01/0001 to 31/12/9999.
constexpr double kFirstDay = -693593.0;
constexpr double kAfterLastDay = 2958466.0;

Stamp stampOf(TDateTime value)
{
    // Written as a negated range so that NaN, which fails both comparisons, is rejected as well.
    if (!(value >= kFirstDay && value < kAfterLastDay))
        throw ConvertError(QStringLiteral("'%1' is not a valid date and time").arg(value, 0, 'g', 15));
    const double whole = std::trunc(value);
    // The day is cut toward zero and the fraction taken without its sign, so -1.25 splits into day
    // -1 and 0.25 of a day: 29/12/1899 at 21600000 ms, which is 06:00.
    qint64 ms = std::llround(std::fabs(value - whole) * double(kMsPerDay));
    QDate date = kEpoch.addDays(qint64(whole));
    // A fraction within half a millisecond of a full day rounds to 86400000, which is no time of
    // day, so it becomes midnight of the following day.
    if (ms >= kMsPerDay) {
        date = date.addDays(1);
        ms -= kMsPerDay;
    }
    return {date, int(ms)};
}

// The width is a minimum: 5 at width 2 gives "05", while 12 at width 1 stays "12".
QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

// The character at i counts itself, so the result is at least 1 and a caller that adds it to its
// index moves forward. Case is ignored: "Mm" is a run of 2.
int runLength(const QString &mask, qsizetype i)
{
    const QChar c = mask[i].toLower();
    int count = 0;
    while (i + count < mask.size() && mask[i + count].toLower() == c)
        ++count;
    return count;
}

// The am/pm marker comes after the hour in a mask, so an h token has to look ahead before it can
// choose between the 12-hour and the 24-hour clock.
bool twelveHourAhead(const QString &mask, qsizetype from)
{
    const QString rest = mask.mid(from).toLower();
    return rest.contains(QLatin1String("am/pm")) || rest.contains(QLatin1String("a/p"))
        || rest.contains(QLatin1String("ampm"));
}

// Appends to out instead of returning text, so tokens that stand for a whole pattern (ddddd,
// dddddd, t, c) can call it again with the same Stamp. Each branch must advance i past what it
// consumed, or the loop would not end.
void appendFormat(QString &out, const QString &mask, const Stamp &s)
{
    const int hour = s.ms / 3600000;
    const int minute = s.ms / 60000 % 60;
    const int second = s.ms / 1000 % 60;
    const int msec = s.ms % 1000;
    const int dayOfWeek = s.date.dayOfWeek() % 7; // 0 = Sunday
    QChar last; // previous letter token, so "hh:mm" reads minutes

    const qsizetype n = mask.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = mask[i];
        if (c == u'"' || c == u'\'') {
            // An unclosed quote takes the rest of the mask as literal text.
            qsizetype end = mask.indexOf(c, i + 1);
            if (end < 0)
                end = n;
            out += mask.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const char16_t u = c.toUpper().unicode();
        // Leaves last untouched, which is how the m in "hh:mm" still sees the h across the colon.
        if (u < u'A' || u > u'Z') {
            out += c; // '/' and ':' are the Brazilian separators themselves
            ++i;
            continue;
        }
        char16_t token = u;
        // The m is then remembered as N, so in "hh:mm mm" the first pair is minutes and the second
        // is the month.
        if (token == u'M' && last == u'H')
            token = u'N';
        last = QChar(token);
        const int count = runLength(mask, i);
        switch (token) {
        case u'Y':
            out += count <= 2 ? padded(s.date.year() % 100, 2) : padded(s.date.year(), 4);
            i += count;
            break;
        case u'M':
            if (count <= 2)
                out += padded(s.date.month(), count);
            else if (count == 3)
                out += QLatin1String(kShortMonthNames[s.date.month() - 1]);
            else
                out += QString::fromUtf16(kLongMonthNames[s.date.month() - 1]);
            i += count;
            break;
        case u'D':
            switch (count) {
            case 1:
            case 2:
                out += padded(s.date.day(), count);
                break;
            case 3:
                out += QString::fromUtf16(kShortDayNames[dayOfWeek]);
                break;
            case 4:
                out += QString::fromUtf16(kLongDayNames[dayOfWeek]);
                break;
            case 5:
                appendFormat(out, kShortDateFormat, s);
                break;
            default:
                appendFormat(out, kLongDateFormat, s);
                break;
            }
            i += count;
            break;
        case u'H': {
            int h = hour;
            if (twelveHourAhead(mask, i + count)) {
                // Midnight and noon both leave 0 and are shown as 12; 13 becomes 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += padded(h, count == 1 ? 1 : 2);
            i += count;
            break;
        }
        case u'N':
            out += padded(minute, count == 1 ? 1 : 2);
            i += count;
            break;
        case u'S':
            out += padded(second, count == 1 ? 1 : 2);
            i += count;
            break;
        case u'Z':
            // Seven milliseconds print as "7" for z or zz and as "007" for zzz.
            out += padded(msec, count < 3 ? 1 : 3);
            i += count;
            break;
        case u'T':
            appendFormat(out, count == 1 ? kShortTimeFormat : kLongTimeFormat, s);
            i += count;
            break;
        case u'C':
            appendFormat(out, kShortDateFormat, s);
            // Tested on milliseconds, not on what is printed: one millisecond past midnight still
            // adds " 00:00:00".
            if (s.ms != 0) {
                out += u' ';
                appendFormat(out, kLongTimeFormat, s);
            }
            i += count;
            break;
        case u'A':
            // The marker is copied out of the mask, so its letter case survives: at 15:00 "am/pm"
            // gives "pm" and "AM/PM" gives "PM". The ampm form uses the fixed texts instead.
            if (mask.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
                out += hour < 12 ? mask.mid(i, 2) : mask.mid(i + 3, 2);
                i += 5;
            } else if (mask.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
                out += hour < 12 ? mask[i] : mask[i + 2];
                i += 3;
            } else if (mask.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
                out += hour < 12 ? kTimeAm : kTimePm;
                i += 4;
            } else {
                out += c;
                ++i;
            }
            break;
        default:
            out += c;
            ++i;
            break;
        }
    }
}

// ---- parsing ----

struct Scanner {
    // Held by reference, so the text must outlive the scanner.
    const QString &text;
    // A failed scan can leave this midway; a caller that wants another attempt must set it back
    // itself.
    qsizetype pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && text[pos] == u' ')
            ++pos;
    }
    bool take(QChar c)
    {
        if (!atEnd() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Stops after nine digits, so the value is at most 999999999 and cannot overflow an int.
    // Leading zeros count in digits, which lets scanDate tell the year "05" from "0005".
    bool number(int &value, int &digits)
    {
        value = 0;
        digits = 0;
        while (!atEnd() && text[pos] >= u'0' && text[pos] <= u'9' && digits < 9) {
            value = value * 10 + (text[pos].unicode() - u'0');
            ++digits;
            ++pos;
        }
        return digits > 0;
    }
};

// With a current year of 2024 the base is 1974: 74 becomes 1974 and stays, while 73 becomes 1973,
// falls before the base and moves on to 2073.
int expandYear(int year, int currentYear)
{
    const int base = currentYear - kCenturyWindow;
    year += base / 100 * 100;
    if (year < base)
        year += 100;
    return year;
}

bool scanDate(Scanner &sc, QDate &date)
{
    sc.skipBlanks();
    int day, month, year, digits;
    if (!sc.number(day, digits) || !sc.take(u'/') || !sc.number(month, digits))
        return false;
    if (sc.take(u'/')) {
        if (!sc.number(year, digits))
            return false;
        if (digits <= 2)
            year = expandYear(year, QDate::currentDate().year());
    } else {
        // Because the current year is filled in, "29/02" is accepted only in a leap year.
        year = QDate::currentDate().year();
    }
    if (year < 1 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

bool scanTime(Scanner &sc, int &ms)
{
    sc.skipBlanks();
    int hour, minute = 0, second = 0, msec = 0, digits;
    if (!sc.number(hour, digits))
        return false;
    bool hasMinutes = false;
    if (sc.take(u':')) {
        if (!sc.number(minute, digits))
            return false;
        hasMinutes = true;
        if (sc.take(u':')) {
            if (!sc.number(second, digits))
                return false;
            // The digits after the comma are a count of milliseconds, not a decimal fraction:
            // "10:30:15,5" means 5 ms.
            if (sc.take(u',') && !sc.number(msec, digits))
                return false;
        }
    }
    sc.skipBlanks();
    int half = 0; // 1 am, 2 pm
    const QString rest = sc.text.mid(sc.pos);
    if (rest.startsWith(kTimeAm, Qt::CaseInsensitive)) {
        half = 1;
        sc.pos += kTimeAm.size();
    } else if (rest.startsWith(kTimePm, Qt::CaseInsensitive)) {
        half = 2;
        sc.pos += kTimePm.size();
    }
    // An hour without minutes needs a marker to count as a time: "3 pm" passes, a bare "3" does
    // not.
    if (!hasMinutes && half == 0)
        return false;
    if (half != 0) {
        if (hour < 1 || hour > 12)
            return false;
        // 12 am becomes 0, 12 pm stays 12 and 3 pm becomes 15.
        hour = hour % 12 + (half == 2 ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59 || msec > 999)
        return false;
    ms = ((hour * 60 + minute) * 60 + second) * 1000 + msec;
    return true;
}

QString quoted(const QString &text) { return u'\'' + text + u'\''; }

} // namespace

TDateTime toTDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return 0;
    const double days = double(kEpoch.daysTo(value.date()));
    const double fraction = double(value.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // Before day zero the fraction is subtracted, the mirror of what stampOf undoes: 29/12/1899
    // 06:00 is day -1 and gives -1 - 0.25 = -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

TDateTime toTDate(const QDate &value)
{
    return value.isValid() ? double(kEpoch.daysTo(value)) : 0.0;
}

QDateTime fromTDateTime(TDateTime value)
{
    // Tested here first so that a number outside the calendar yields an invalid QDateTime instead
    // of the ConvertError stampOf would throw.
    if (!(value >= kFirstDay && value < kAfterLastDay))
        return {};
    const Stamp s = stampOf(value);
    return QDateTime(s.date, QTime::fromMSecsSinceStartOfDay(s.ms));
}

QString FormatDateTime(const QString &mask, const QDateTime &value)
{
    QString out;
    appendFormat(out, mask.isEmpty() ? QStringLiteral("c") : mask, stampOf(value));
    return out;
}

QString FormatDateTime(const QString &mask, const QDate &value)
{
    QString out;
    // Zero milliseconds make the "c" pattern print the date alone.
    appendFormat(out, mask.isEmpty() ? QStringLiteral("c") : mask, Stamp{value.isValid() ? value : kEpoch, 0});
    return out;
}

QString FormatDateTime(const QString &mask, TDateTime value)
{
    QString out;
    appendFormat(out, mask.isEmpty() ? QStringLiteral("c") : mask, stampOf(value));
    return out;
}

QString DateToStr(const QDate &value) { return FormatDateTime(kShortDateFormat, value); }
QString DateToStr(const QDateTime &value) { return FormatDateTime(kShortDateFormat, value); }
QString TimeToStr(const QTime &value)
{
    QString out;
    appendFormat(out, kLongTimeFormat, Stamp{kEpoch, value.isValid() ? value.msecsSinceStartOfDay() : 0});
    return out;
}
QString TimeToStr(const QDateTime &value) { return FormatDateTime(kLongTimeFormat, value); }
QString DateTimeToStr(const QDateTime &value) { return FormatDateTime(QStringLiteral("c"), value); }
QString DateTimeToStr(TDateTime value) { return FormatDateTime(QStringLiteral("c"), value); }

bool TryStrToDate(const QString &text, QDate &value)
{
    Scanner sc{text};
    QDate date;
    if (!scanDate(sc, date))
        return false;
    sc.skipBlanks();
    if (!sc.atEnd())
        return false;
    // Assigned after the whole text has been accepted, so the caller's variable keeps its old
    // value on failure.
    value = date;
    return true;
}

QDate StrToDate(const QString &text)
{
    QDate value;
    if (!TryStrToDate(text, value))
        throw ConvertError(quoted(text) + QStringLiteral(" is not a valid date"));
    return value;
}

bool TryStrToDateTime(const QString &text, QDateTime &value)
{
    Scanner sc{text};
    QDate date;
    int ms = 0;
    if (scanDate(sc, date)) {
        sc.skipBlanks();
        // A date followed by nothing but blanks is complete and means midnight.
        if (!sc.atEnd() && !scanTime(sc, ms))
            return false;
    } else {
        // For "10:30" scanDate has already read the 10 before missing its slash, so the time scan
        // must start over. An impossible date such as "31/02/2024" also comes here and fails, as
        // neither a colon nor a marker follows the 31.
        sc.pos = 0;
        date = kEpoch;
        if (!scanTime(sc, ms))
            return false;
    }
    sc.skipBlanks();
    if (!sc.atEnd())
        return false;
    value = QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms));
    return true;
}

QDateTime StrToDateTime(const QString &text)
{
    QDateTime value;
    if (!TryStrToDateTime(text, value))
        throw ConvertError(quoted(text) + QStringLiteral(" is not a valid date and time"));
    return value;
}

} // namespace talvo::format
