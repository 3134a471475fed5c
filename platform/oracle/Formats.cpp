// Oracle's date and number format models (TO_CHAR, TO_DATE), with the NLS settings
// of the installations: Portuguese month and day names, decimal comma.

#include "platform/oracle/Decimal.h"
#include "platform/oracle/Internal.h"

#include <QTimeZone>

#include <cmath>

namespace talvo::oracle::detail {

namespace dec = talvo::oracle::decimal;

namespace {

const char* const kMonths[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO",
                               "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char* const kMonthsShort[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char* const kMonthsEnglish[] = {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY",
                                      "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
// Sunday first, as Brazil's territory counts the week.
const char* const kDays[] = {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                             "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"};
const char* const kDaysShort[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};

// Date format elements, longest first so "MONTH" wins over "MON" and "MM".
const char* const kElements[] = {"SSSSS", "YYYY", "RRRR", "SYYYY", "MONTH", "HH24", "HH12", "A.M.", "P.M.",
                                 "YYY", "DDD", "DAY", "MON", "YY", "RR", "MM", "DD", "DY", "HH", "MI", "SS",
                                 "AM", "PM", "IW", "WW", "FM", "Y", "D", "Q", "W", "J"};

QString element(const QString& f, int at)
{
    for (const char* e : kElements) {
        const QString el = QString::fromLatin1(e);
        if (f.mid(at, el.size()).compare(el, Qt::CaseInsensitive) == 0)
            return el;
    }
    return {};
}

// Names follow the case of the element: "MONTH" JANEIRO, "Month" Janeiro, "month" janeiro.
QString cased(const QString& name, const QString& written)
{
    if (written.size() > 1 && written[0].isUpper() && written[1].isLower()) {
        QString n = name.toLower();
        n[0] = n[0].toUpper();
        return n;
    }
    return written[0].isLower() ? name.toLower() : name;
}

[[noreturn]] void raise(int code, const std::string& msg) { throw makeError(code, msg); }

} // namespace

bool isDateText(const char* s, int n)
{
    const auto digits = [s](int at, int count) {
        for (int k = at; k < at + count; ++k)
            if (unsigned(static_cast<unsigned char>(s[k]) - '0') > 9u)
                return false;
        return true;
    };
    return n == 19 && s[4] == '-' && s[7] == '-' && s[10] == ' ' && s[13] == ':' && s[16] == ':' && digits(0, 4)
        && digits(5, 2) && digits(8, 2) && digits(11, 2) && digits(14, 2) && digits(17, 2);
}

QDateTime parseDateText(const QString& s)
{
    const auto n = [&](int at, int len) { return QStringView(s).mid(at, len).toInt(); };
    return QDateTime(QDate(n(0, 4), n(5, 2), n(8, 2)), QTime(n(11, 2), n(14, 2), n(17, 2)), Qt::UTC);
}

QString dateText(const QDateTime& d)
{
    const QDate date = d.date();
    const QTime time = d.time();
    const int year = date.year();
    if (year < 0 || year > 9999)
        return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, date.month(), date.day(), time.hour(),
                                 time.minute(), time.second());
    // Written by hand: it runs for every date a statement binds or a function gives.
    char16_t out[19];
    auto put = [&out](int at, int value, int width) {
        for (int k = at + width - 1; k >= at; --k, value /= 10)
            out[k] = char16_t(u'0' + value % 10);
    };
    put(0, year, 4);
    out[4] = u'-';
    put(5, date.month(), 2);
    out[7] = u'-';
    put(8, date.day(), 2);
    out[10] = u' ';
    put(11, time.hour(), 2);
    out[13] = u':';
    put(14, time.minute(), 2);
    out[16] = u':';
    put(17, time.second(), 2);
    return QString(reinterpret_cast<const QChar*>(out), 19);
}

QString formatDate(const QDateTime& dt, const QString& f)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    bool fm = false;
    auto num = [&](int v, int width) {
        out += fm ? QString::number(v) : QString("%1").arg(v, width, 10, QChar('0'));
    };
    int i = 0;
    while (i < f.size()) {
        if (f[i] == '"') {
            const int end = f.indexOf('"', i + 1);
            out += f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        const QString el = element(f, i);
        if (el.isEmpty()) {
            out += f[i++];
            continue;
        }
        const QString written = f.mid(i, el.size());
        i += el.size();
        if (el == "FM") {
            fm = !fm;
        } else if (el == "YYYY" || el == "RRRR" || el == "SYYYY") {
            num(d.year(), 4);
        } else if (el == "YYY") {
            num(d.year() % 1000, 3);
        } else if (el == "YY" || el == "RR") {
            num(d.year() % 100, 2);
        } else if (el == "Y") {
            num(d.year() % 10, 1);
        } else if (el == "MM") {
            num(d.month(), 2);
        } else if (el == "MONTH") {
            QString name = cased(QString::fromUtf8(kMonths[d.month() - 1]), written);
            out += fm ? name : name.leftJustified(9);
        } else if (el == "MON") {
            out += cased(QString::fromUtf8(kMonthsShort[d.month() - 1]), written);
        } else if (el == "DDD") {
            num(d.dayOfYear(), 3);
        } else if (el == "DD") {
            num(d.day(), 2);
        } else if (el == "DAY") {
            QString name = cased(QString::fromUtf8(kDays[d.dayOfWeek() % 7]), written);
            out += fm ? name : name.leftJustified(13);
        } else if (el == "DY") {
            out += cased(QString::fromUtf8(kDaysShort[d.dayOfWeek() % 7]), written);
        } else if (el == "D") {
            out += QString::number(d.dayOfWeek() % 7 + 1);
        } else if (el == "HH24") {
            num(t.hour(), 2);
        } else if (el == "HH" || el == "HH12") {
            num(t.hour() % 12 == 0 ? 12 : t.hour() % 12, 2);
        } else if (el == "MI") {
            num(t.minute(), 2);
        } else if (el == "SS") {
            num(t.second(), 2);
        } else if (el == "SSSSS") {
            num(t.msecsSinceStartOfDay() / 1000, 5);
        } else if (el == "AM" || el == "PM") {
            out += cased(t.hour() < 12 ? "AM" : "PM", written);
        } else if (el == "A.M." || el == "P.M.") {
            out += cased(t.hour() < 12 ? "A.M." : "P.M.", written);
        } else if (el == "Q") {
            out += QString::number((d.month() - 1) / 3 + 1);
        } else if (el == "WW") {
            num((d.dayOfYear() - 1) / 7 + 1, 2);
        } else if (el == "W") {
            out += QString::number((d.day() - 1) / 7 + 1);
        } else if (el == "IW") {
            num(d.weekNumber(), 2);
        } else if (el == "J") {
            out += QString::number(d.toJulianDay());
        }
    }
    return out;
}

QDateTime parseDate(const QString& input, const QString& f, const SessionState& s)
{
    const QDate today = (s.fixedNow.isValid() ? s.fixedNow : QDateTime::currentDateTime()).date();
    int year = today.year(), month = today.month(), day = 1, hour = 0, minute = 0, second = 0;
    bool pm = false, twelve = false;
    int i = 0, p = 0;
    const QString in = input.trimmed();
    auto skipSeparators = [&]() {
        while (p < in.size() && !in[p].isLetterOrNumber())
            ++p;
    };
    auto readNumber = [&](int maxDigits, int& digits) {
        skipSeparators();
        int v = 0;
        digits = 0;
        bool neg = false;
        if (p < in.size() && in[p] == '-') {
            neg = true;
            ++p;
        }
        while (p < in.size() && in[p].isDigit() && digits < maxDigits) {
            v = v * 10 + in[p].digitValue();
            ++p;
            ++digits;
        }
        if (digits == 0)
            raise(1858, "a non-numeric character was found where a numeric was expected");
        return neg ? -v : v;
    };
    auto rr = [&](int yy) { return yy < 50 ? 2000 + yy : 1900 + yy; };
    while (i < f.size()) {
        if (p >= in.size())
            break;  // Oracle lets the input stop before the format does
        if (f[i] == '"') {
            const int end = f.indexOf('"', i + 1);
            const QString lit = f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            if (in.mid(p, lit.size()).compare(lit, Qt::CaseInsensitive) == 0)
                p += lit.size();
            else
                raise(1861, "literal does not match format string");
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        const QString el = element(f, i);
        if (el.isEmpty()) {
            if (f[i].isLetterOrNumber())
                raise(1821, "date format not recognized");
            ++i;
            if (p < in.size() && !in[p].isLetterOrNumber())
                ++p;
            continue;
        }
        i += el.size();
        int digits = 0;
        if (el == "FM") {
            continue;
        } else if (el == "YYYY" || el == "SYYYY") {
            year = readNumber(4, digits);
        } else if (el == "RRRR") {
            year = readNumber(4, digits);
            if (digits <= 2)
                year = rr(year);
        } else if (el == "YY") {
            year = today.year() / 100 * 100 + readNumber(2, digits);
        } else if (el == "RR") {
            year = readNumber(4, digits);
            if (digits <= 2)
                year = rr(year);
        } else if (el == "YYY") {
            year = today.year() / 1000 * 1000 + readNumber(3, digits);
        } else if (el == "Y") {
            year = today.year() / 10 * 10 + readNumber(1, digits);
        } else if (el == "MM") {
            month = readNumber(2, digits);
        } else if (el == "MON" || el == "MONTH") {
            skipSeparators();
            int e = p;
            while (e < in.size() && in[e].isLetter())
                ++e;
            const QString w = in.mid(p, e - p).toUpper();
            p = e;
            month = 0;
            for (int m = 0; m < 12 && !month; ++m) {
                const QString pt = QString::fromUtf8(kMonths[m]), en = QString::fromLatin1(kMonthsEnglish[m]);
                if (w == pt || w == en || (w.size() == 3 && (pt.startsWith(w) || en.startsWith(w))))
                    month = m + 1;
            }
            if (!month)
                raise(1843, "not a valid month");
        } else if (el == "DD") {
            day = readNumber(2, digits);
        } else if (el == "DDD") {
            const int doy = readNumber(3, digits);
            const QDate d = QDate(year, 1, 1).addDays(doy - 1);
            month = d.month();
            day = d.day();
        } else if (el == "DY" || el == "DAY") {
            skipSeparators();
            while (p < in.size() && (in[p].isLetter() || in[p] == '-'))
                ++p;
        } else if (el == "D") {
            readNumber(1, digits);
        } else if (el == "HH24") {
            hour = readNumber(2, digits);
        } else if (el == "HH" || el == "HH12") {
            hour = readNumber(2, digits);
            twelve = true;
        } else if (el == "MI") {
            minute = readNumber(2, digits);
        } else if (el == "SS") {
            second = readNumber(2, digits);
        } else if (el == "SSSSS") {
            const int secs = readNumber(5, digits);
            hour = secs / 3600;
            minute = secs / 60 % 60;
            second = secs % 60;
        } else if (el == "AM" || el == "PM" || el == "A.M." || el == "P.M.") {
            skipSeparators();
            const QString w = in.mid(p, 4).toUpper();
            pm = w.startsWith("PM") || w.startsWith("P.M.");
            p += w.startsWith("A.M.") || w.startsWith("P.M.") ? 4 : 2;
        } else if (el == "J") {
            const QDate d = QDate::fromJulianDay(readNumber(7, digits));
            year = d.year();
            month = d.month();
            day = d.day();
        } else {
            raise(1821, "date format not recognized");
        }
    }
    while (p < in.size() && in[p].isSpace())
        ++p;
    if (p < in.size())
        raise(1830, "date format picture ends before converting entire input string");
    if (twelve) {
        if (hour < 1 || hour > 12)
            raise(1849, "hour must be between 1 and 12");
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (year == 0 || year < -4713 || year > 9999)
        raise(1841, "(full) year must be between -4713 and +9999, and not be 0");
    if (month < 1 || month > 12)
        raise(1843, "not a valid month");
    if (day < 1 || day > 31)
        raise(1847, "day of month must be between 1 and last day of month");
    if (day > QDate(year, month, 1).daysInMonth())
        raise(1839, "date not valid for month specified");
    if (hour < 0 || hour > 23)
        raise(1850, "hour must be between 0 and 23");
    if (minute < 0 || minute > 59)
        raise(1851, "minutes must be between 0 and 59");
    if (second < 0 || second > 59)
        raise(1852, "seconds must be between 0 and 59");
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Number format models: 9 0 , . G D L $ S MI FM.
QString formatNumber(double v, bool isInteger, std::int64_t iv, const QString& fmtIn, const SessionState& s)
{
    QString f = fmtIn;
    bool fm = false;
    if (f.startsWith("FM", Qt::CaseInsensitive)) {
        fm = true;
        f = f.mid(2);
    }
    bool leadingSign = false, trailingMi = false;
    if (f.startsWith('S', Qt::CaseInsensitive)) {
        leadingSign = true;
        f = f.mid(1);
    }
    if (f.endsWith("MI", Qt::CaseInsensitive)) {
        trailingMi = true;
        f.chop(2);
    }
    const QChar dChar = s.nlsNumericCharacters.isEmpty() ? QChar(',') : s.nlsNumericCharacters[0];
    const QChar gChar = s.nlsNumericCharacters.size() < 2 ? QChar('.') : s.nlsNumericCharacters[1];
    int point = -1;
    for (int i = 0; i < f.size(); ++i)
        if (f[i] == '.' || f[i].toUpper() == 'D') {
            point = i;
            break;
        }
    const QString intMask = point < 0 ? f : f.left(point);
    const QString fracMask = point < 0 ? QString() : f.mid(point + 1);
    int fracDigits = 0;
    for (QChar c : fracMask)
        if (c == '9' || c == '0')
            ++fracDigits;
    dec::Dec value = isInteger ? dec::fromInt(iv) : dec::fromDouble(v).value_or(dec::Dec{});
    value = dec::roundHalfAway(value, fracDigits);
    value = dec::rescale(value, fracDigits);
    const bool negative = value.mantissa < 0;
    if (negative)
        value.mantissa = -value.mantissa;
    const std::string all = dec::toString(value);
    std::string intDigits = fracDigits ? all.substr(0, all.size() - fracDigits - 1) : all;
    const std::string fracPart = fracDigits ? all.substr(all.size() - fracDigits) : std::string();
    if (intDigits == "0")
        intDigits.clear();
    int intSlots = 0, firstZero = -1;
    for (int i = 0; i < intMask.size(); ++i)
        if (intMask[i] == '9' || intMask[i] == '0') {
            if (intMask[i] == '0' && firstZero < 0)
                firstZero = intSlots;
            ++intSlots;
        }
    if (int(intDigits.size()) > intSlots)
        return QString(f.size() + 1, '#');
    // integer part, right to left
    QString intOut;
    int digitIndex = int(intDigits.size()) - 1;
    int slot = intSlots - 1;
    bool significant = true;  // digits or forced zeros still to the left
    // a currency symbol ahead of every digit floats: it stands against the first digit shown
    int firstSlot = 0;
    while (firstSlot < intMask.size() && intMask[firstSlot] != '9' && intMask[firstSlot] != '0')
        ++firstSlot;
    QString floating;
    for (int i = intMask.size() - 1; i >= 0; --i) {
        const QChar m = intMask[i].toUpper();
        if ((m == 'L' || m == '$') && i < firstSlot) {
            floating.prepend(m == 'L' ? s.nlsCurrency : QStringLiteral("$"));
        } else if (m == '9' || m == '0') {
            if (digitIndex >= 0)
                intOut.prepend(QChar(intDigits[digitIndex--]));
            else if (firstZero >= 0 && slot >= firstZero)
                intOut.prepend('0');
            else if (slot == intSlots - 1 && fracDigits == 0)
                intOut.prepend('0');  // zero shows one digit
            else
                intOut.prepend(' ');
            --slot;
            significant = digitIndex >= 0 || (firstZero >= 0 && slot >= firstZero);
        } else if (m == ',' || m == 'G') {
            intOut.prepend(significant ? (m == 'G' ? gChar : QChar(',')) : QChar(' '));
        } else if (m == 'L') {
            intOut.prepend(s.nlsCurrency);
        } else if (m == '$') {
            intOut.prepend('$');
        } else {
            intOut.prepend(intMask[i]);
        }
    }
    // the sign sits right before the first digit
    const QString sign = negative ? "-" : (leadingSign ? "+" : (trailingMi ? "" : " "));
    int firstNonBlank = 0;
    while (firstNonBlank < intOut.size() && intOut[firstNonBlank] == ' ')
        ++firstNonBlank;
    // the sign goes ahead of a floating currency symbol ("-R$7,00")
    QString out = intOut.left(firstNonBlank) + (trailingMi ? QString() : sign) + floating + intOut.mid(firstNonBlank);
    if (point >= 0) {
        out += f[point] == '.' ? QChar('.') : dChar;
        QString frac;
        int k = 0;
        for (QChar c : fracMask) {
            if (c == '9' || c == '0')
                frac += QChar(fracPart[k++]);
            else
                frac += c;
        }
        if (fm) {
            // fill mode drops the zeros the 9s of the fraction would show
            int end = frac.size();
            int m = fracMask.size() - 1;
            while (end > 0 && frac[end - 1] == '0' && m >= 0 && fracMask[m] == '9') {
                --end;
                --m;
            }
            frac.truncate(end);
        }
        out += frac;
    }
    if (trailingMi)
        out += negative ? "-" : (fm ? "" : " ");
    if (fm)
        out = out.trimmed();
    return out;
}

} // namespace talvo::oracle::detail
