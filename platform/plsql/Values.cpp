/*
 * Converts and combines PL/SQL values held in QVariant. The conversions, operators and comparison
 * first reduce their operands with normalize, so later steps deal with a few types and one form of
 * NULL. Arithmetic and comparison then build on toNumber, toText and toDate, which take the
 * decimal character and date format from the session state passed in. No state is kept between
 * calls, and errors found here leave as an oracle::OracleError raised through oraError.
 */
#include "platform/plsql/Values.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace talvo::plsql {

void oraError(int code, const QString& message)
{
    // The code is padded to five digits, so 932 reads ORA-00932.
    const QString text = QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QLatin1Char('0')).arg(message);
    throw oracle::OracleError(code, text.toStdString());
}

void valueError(const QString& what)
{
    oraError(6502, QStringLiteral("PL/SQL: numeric or value error: ") + what);
}

namespace {

// Expects a normalized value: a plain Int or Float would answer false.
bool isNumber(const QVariant& v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}

// Rounding to 15 significant digits drops binary noise: 0.1 + 0.2 is 0.30000000000000004 as a
// double and comes back as 0.3. Infinity passes through unchanged, so number() can still raise the
// overflow.
double clean15(double v)
{
    if (!std::isfinite(v))
        return v;
    return QString::number(v, 'g', 15).toDouble();
}

// Whole doubles of a safe size become qlonglong, so 4/2 prints "2".
QVariant number(double v)
{
    // Must come before the cast below, which is undefined for a double outside the qlonglong
    // range.
    if (!std::isfinite(v))
        valueError(QStringLiteral("numeric overflow"));
    // The limit lies just under 2^53, below which a double holds whole numbers exactly; 1e16 stays
    // a double.
    if (std::floor(v) == v && std::fabs(v) < 9.0e15)
        return QVariant(qlonglong(v));
    return QVariant(v);
}

double asDouble(const QVariant& v) { return v.typeId() == QMetaType::LongLong ? double(v.toLongLong()) : v.toDouble(); }

// The date format elements the installations use; other characters are literals.
struct DateElement {
    const char* name;
    int width;
};
// Order matters because elementAt takes the first match: with HH ahead of HH24, the "24" would be
// left over as literal characters. YYYY precedes YY for the same reason.
const DateElement kElements[] = {{"HH24", 2}, {"YYYY", 4}, {"RRRR", 4}, {"DD", 2}, {"MM", 2}, {"MI", 2},
                                 {"SS", 2},   {"YY", 2},   {"RR", 2},   {"HH", 2}};

const DateElement* elementAt(const QString& fmt, int i)
{
    for (const DateElement& e : kElements)
        if (fmt.mid(i, int(qstrlen(e.name))).toUpper() == QLatin1String(e.name))
            return &e;
    return nullptr;
}

QString formatDate(const QDateTime& d, const QString& fmt)
{
    QString out;
    for (int i = 0; i < fmt.size();) {
        const DateElement* e = elementAt(fmt, i);
        if (!e) {
            out += fmt[i++];
            continue;
        }
        const QString n = QLatin1String(e->name);
        // Two-letter years keep the last two digits, 2024 giving 24. HH runs on a 12-hour clock:
        // hours 0 and 12 give 12, hour 15 gives 3.
        int v = 0;
        if (n == "YYYY" || n == "RRRR" || n == "YY" || n == "RR")
            v = n.size() == 2 ? d.date().year() % 100 : d.date().year();
        else if (n == "MM")
            v = d.date().month();
        else if (n == "DD")
            v = d.date().day();
        else if (n == "HH24")
            v = d.time().hour();
        else if (n == "HH")
            v = d.time().hour() % 12 == 0 ? 12 : d.time().hour() % 12;
        else if (n == "MI")
            v = d.time().minute();
        else
            v = d.time().second();
        out += QStringLiteral("%1").arg(v, e->width, 10, QLatin1Char('0'));
        i += n.size();
    }
    return out;
}

std::optional<QDateTime> parseDate(const QString& text, const QString& fmt)
{
    // Elements the format or the text leaves out keep these values, so a date without a time part
    // means midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int p = 0;
    const QString t = text.trimmed();
    for (int i = 0; i < fmt.size();) {
        const DateElement* e = elementAt(fmt, i);
        // A literal in the format accepts one non-digit, whichever it is, and may be absent before
        // a digit: under DD/MM/YYYY both 05-03-2024 and 05032024 parse.
        if (!e) {
            if (p < t.size() && !t[p].isDigit())
                ++p;
            ++i;
            continue;
        }
        const QString n = QLatin1String(e->name);
        int len = 0;
        while (p + len < t.size() && t[p + len].isDigit() && len < e->width)
            ++len;
        // With DD/MM/YYYY HH24:MI:SS, the text 31/12/2024 is used up when HH24 is reached, which
        // ends the loop; a missing day or month fails instead.
        if (len == 0) {
            if (p >= t.size() && n != "DD" && n != "MM" && n != "YYYY" && n != "RRRR")
                break;  // the time part may be left out
            return std::nullopt;
        }
        const int v = t.mid(p, len).toInt();
        p += len;
        // A four-letter year given with one or two digits takes the RR rule, which splits at 50:
        // 24 becomes 2024 and 75 becomes 1975. YY stays in the 2000s.
        if (n == "YYYY" || n == "RRRR")
            year = len <= 2 ? (v < 50 ? 2000 + v : 1900 + v) : v;
        else if (n == "YY")
            year = 2000 + v;
        else if (n == "RR")
            year = v < 50 ? 2000 + v : 1900 + v;
        else if (n == "MM")
            month = v;
        else if (n == "DD")
            day = v;
        else if (n == "HH24" || n == "HH")
            hour = v;
        else if (n == "MI")
            minute = v;
        else
            second = v;
        i += n.size();
    }
    // Text left over after the format means the value does not match it.
    if (p != t.size())
        return std::nullopt;
    const QDate d(year, month, day);
    const QTime tm(hour, minute, second);
    // Elements are read without range checks, so 31/02 or hour 25 is caught here.
    if (!d.isValid() || !tm.isValid())
        return std::nullopt;
    return QDateTime(d, tm);
}

QString numberText(const QVariant& v, const oracle::SessionState& s)
{
    if (v.typeId() == QMetaType::LongLong)
        return QString::number(v.toLongLong());
    QString t = QString::number(v.toDouble(), 'g', 15);
    if (t.contains('e')) {
        // Exponent form is rewritten as plain digits: 1e-07 becomes 0.000000100000000 and,
        // trimmed, 0.0000001. The trimming stops once the point is gone, so the zeros of a large
        // whole number survive.
        t = QString::number(v.toDouble(), 'f', 15);
        while (t.contains('.') && (t.endsWith('0') || t.endsWith('.')))
            t.chop(1);
    }
    // TO_CHAR(0.5) is ".5" on the server.
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    // Replaced last because the steps above look for a point. With ",." as the session's
    // characters, 0.5 ends up as ",5".
    const QChar decimal = s.nlsNumericCharacters.isEmpty() ? QChar('.') : s.nlsNumericCharacters[0];
    t.replace('.', decimal);
    return t;
}

} // namespace

// Applying it twice gives the same result, so the functions below can hand normalized values to
// one another freely.
QVariant normalize(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
        return QVariant(v.toLongLong());
    case QMetaType::ULongLong:
        // Values above the qlonglong maximum would wrap to negative, so they continue as doubles.
        return v.toULongLong() > quint64(std::numeric_limits<qlonglong>::max()) ? QVariant(v.toDouble())
                                                                                : QVariant(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(v.toDouble());
    case QMetaType::QDate:
        return QVariant(v.toDate().startOfDay());
    case QMetaType::QDateTime:
    case QMetaType::Bool:
        return v;
    case QMetaType::QByteArray:
        return v.toByteArray().isEmpty() ? QVariant() : v;
    default: {
        const QString t = v.toString();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    }
}

QVariant toNumber(const QVariant& raw, const oracle::SessionState& s)
{
    const QVariant v = normalize(raw);
    if (v.isNull() || isNumber(v))
        return v;
    if (v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::QDateTime)
        valueError(QStringLiteral("number expected"));
    QString t = v.toString().trimmed();
    const QChar decimal = s.nlsNumericCharacters.isEmpty() ? QChar('.') : s.nlsNumericCharacters[0];
    // Where the decimal character is a comma, "1,5" gives 1.5, while "1.5" is refused rather than
    // read as a grouped number.
    if (decimal != '.') {
        if (t.contains('.'))
            valueError(QStringLiteral("character to number conversion error"));
        t.replace(decimal, '.');
    }
    bool ok = false;
    // Whole numbers are tried first to keep their digits: 9007199254740993 has no exact double.
    const qlonglong i = t.toLongLong(&ok);
    if (ok)
        return QVariant(i);
    const double d = t.toDouble(&ok);
    if (!ok || t.isEmpty() || t.contains(QLatin1String("inf"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        valueError(QStringLiteral("character to number conversion error"));
    return number(d);
}

QVariant toText(const QVariant& raw, const oracle::SessionState& s)
{
    const QVariant v = normalize(raw);
    if (v.isNull())
        return v;
    if (isNumber(v))
        return numberText(v, s);
    if (v.typeId() == QMetaType::QDateTime)
        return formatDate(v.toDateTime(), s.nlsDateFormat);
    if (v.typeId() == QMetaType::Bool)
        valueError(QStringLiteral("character expected"));
    return v.toString();
}

QVariant toDate(const QVariant& raw, const oracle::SessionState& s)
{
    const QVariant v = normalize(raw);
    if (v.isNull() || v.typeId() == QMetaType::QDateTime)
        return v;
    if (v.typeId() != QMetaType::QString)
        valueError(QStringLiteral("date expected"));
    // The engine hands dates it could not type back in their stored form.
    const QDateTime stored = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Tried ahead of the session format, so the stored form is understood whatever nlsDateFormat
    // says.
    if (stored.isValid())
        return stored;
    const auto d = parseDate(v.toString(), s.nlsDateFormat);
    if (!d)
        oraError(1858, QStringLiteral("a non-numeric character was found where a numeric was expected"));
    return *d;
}

QVariant convert(const QVariant& raw, const VarType& type, const oracle::SessionState& s)
{
    const QVariant v = normalize(raw);
    // NULL fits each declared type, so size, precision and padding are not looked at.
    if (v.isNull())
        return v;
    switch (type.base) {
    case VarType::Any:
        return v;
    case VarType::Boolean:
        if (v.typeId() != QMetaType::Bool)
            valueError(QStringLiteral("BOOLEAN expected"));
        return v;
    case VarType::Date:
        return toDate(v, s);
    case VarType::Text: {
        QString t = toText(v, s).toString();
        // Text that is too long raises an error instead of being cut. The check precedes the
        // padding, which fills 'abc' in a CHAR(5) with two blanks.
        if (type.size > 0 && t.size() > type.size)
            valueError(QStringLiteral("character string buffer too small"));
        if (type.padded && type.size > 0)
            t = t.leftJustified(type.size, ' ');
        return t;
    }
    case VarType::Number: {
        QVariant n = toNumber(v, s);
        // A qlonglong has no decimals to round. Halves go away from zero: at scale 1, 1.25 becomes
        // 12.5, then 13, then 1.3, and -1.25 becomes -1.3.
        if (type.scale >= 0 && n.typeId() == QMetaType::Double) {
            const double f = std::pow(10.0, type.scale);
            const double x = n.toDouble() * f;
            n = number(clean15((x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5)) / f));
        }
        if (type.precision > 0) {
            // Digits left of the decimal point: NUMBER(5,2) leaves 3, so 999.99 fits and 1000 does
            // not. The test follows the rounding, so 999.996 also fails, having become 1000.
            const int whole = type.precision - std::max(type.scale, 0);
            if (std::fabs(asDouble(n)) >= std::pow(10.0, whole))
                valueError(QStringLiteral("number precision too large"));
        }
        return n;
    }
    }
    return v;
}

QVariant negate(const QVariant& raw, const oracle::SessionState& s)
{
    const QVariant v = toNumber(raw, s);
    if (v.isNull())
        return v;
    // The smallest qlonglong has no positive counterpart, so it is negated as a double.
    if (v.typeId() == QMetaType::LongLong && v.toLongLong() != std::numeric_limits<qlonglong>::min())
        return QVariant(-v.toLongLong());
    return number(-asDouble(v));
}

QVariant binary(const QString& op, const QVariant& ra, const QVariant& rb, const oracle::SessionState& s)
{
    const QVariant a = normalize(ra);
    const QVariant b = normalize(rb);
    // Handled before the NULL test because NULL joins as empty text: 'a' || NULL is 'a', and two
    // NULLs give NULL.
    if (op == QLatin1String("||")) {
        const QString t = toText(a, s).toString() + toText(b, s).toString();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    if (a.isNull() || b.isNull())
        return {};
    const bool aDate = a.typeId() == QMetaType::QDateTime;
    const bool bDate = b.typeId() == QMetaType::QDateTime;
    if (aDate || bDate) {
        // The difference of two dates is in days: 12 hours are 43200 seconds, giving 0.5.
        if (op == QLatin1String("-") && aDate && bDate)
            return number(clean15(double(b.toDateTime().secsTo(a.toDateTime())) / 86400.0));
        // The number counts days and is rounded to whole seconds, so adding 0.5 moves the date by
        // 43200 seconds.
        if (aDate && !bDate && (op == QLatin1String("+") || op == QLatin1String("-"))) {
            const double days = asDouble(toNumber(b, s)) * (op == QLatin1String("-") ? -1 : 1);
            return a.toDateTime().addSecs(qint64(std::llround(days * 86400.0)));
        }
        if (bDate && !aDate && op == QLatin1String("+"))
            return b.toDateTime().addSecs(qint64(std::llround(asDouble(toNumber(a, s)) * 86400.0)));
        // Reached by combinations such as date + date, number - date or a date in a product.
        oraError(932, QStringLiteral("inconsistent datatypes: expected NUMBER got DATE"));
    }
    const QVariant x = toNumber(a, s);
    const QVariant y = toNumber(b, s);
    const bool ints = x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong;
    const char o = op.at(0).toLatin1();
    // Two whole operands also divide as doubles, so 7/2 gives 3.5; number() turns 4/2 back into a
    // whole 2.
    if (o == '/') {
        if (asDouble(y) == 0)
            oraError(1476, QStringLiteral("divisor is equal to zero"));
        return number(clean15(asDouble(x) / asDouble(y)));
    }
    if (ints) {
        qlonglong r = 0;
        const qlonglong i = x.toLongLong(), j = y.toLongLong();
        // With / and || dealt with above, an operator other than + or - multiplies. A result
        // beyond qlonglong falls through to the double arithmetic below.
        const bool overflow = o == '+' ? __builtin_add_overflow(i, j, &r)
                              : o == '-' ? __builtin_sub_overflow(i, j, &r)
                                         : __builtin_mul_overflow(i, j, &r);
        if (!overflow)
            return QVariant(r);
    }
    const double i = asDouble(x), j = asDouble(y);
    return number(clean15(o == '+' ? i + j : o == '-' ? i - j : i * j));
}

std::optional<int> compare(const QVariant& ra, const QVariant& rb, const oracle::SessionState& s)
{
    const QVariant a = normalize(ra);
    const QVariant b = normalize(rb);
    // NULL has no order, not even against another NULL, so the caller must handle the empty
    // result.
    if (a.isNull() || b.isNull())
        return std::nullopt;
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool) {
        if (a.typeId() != b.typeId())
            oraError(6550, QStringLiteral("PLS-00306: wrong number or types of arguments in call to '='"));
        return sign(int(a.toBool()), int(b.toBool()));
    }
    // One numeric side makes the comparison numeric: '10' against 9 gives 1, though as text '10'
    // sorts before '9'.
    if (isNumber(a) || isNumber(b)) {
        const QVariant x = toNumber(a, s), y = toNumber(b, s);
        // Compared as integers because doubles would make neighbouring values above 2^53 equal.
        if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong)
            return sign(x.toLongLong(), y.toLongLong());
        return sign(asDouble(x), asDouble(y));
    }
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return sign(toDate(a, s).toDateTime(), toDate(b, s).toDateTime());
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace talvo::plsql
