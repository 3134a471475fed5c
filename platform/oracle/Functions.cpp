// Oracle's SQL functions as SQLite application-defined functions, registered on each
// connection. Conversions follow the session's NLS settings (decimal comma, "DD/MM/RRRR",
// Portuguese month and day names). The empty text is NULL in every result.

#include "platform/oracle/Decimal.h"
#include "platform/oracle/Internal.h"
#include "platform/oracle/Registry.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace talvo::oracle::detail {

namespace dec = talvo::oracle::decimal;

namespace {

Core* core(sqlite3_context* ctx) { return static_cast<Core*>(sqlite3_user_data(ctx)); }

void error(sqlite3_context* ctx, int code, const std::string& msg)
{
    sqlite3_result_error(ctx, makeError(code, msg).what(), -1);
}

// A failure inside a function: the message goes to SQLite, which hands it to the engine.
struct Fail {
    std::string text;
};
[[noreturn]] void raise(int code, const std::string& msg) { throw Fail{makeError(code, msg).what()}; }

constexpr unsigned kCallsBetweenChecks = 64;

template <typename F>
void guarded(sqlite3_context* ctx, F&& f)
{
    if (Core* c = core(ctx); c && c->interrupt && ++c->calls % kCallsBetweenChecks == 0 && (*c->interrupt)()) {
        sqlite3_interrupt(c->db);
        sqlite3_result_error_code(ctx, SQLITE_INTERRUPT);
        return;
    }
    try {
        f();
    } catch (const Fail& e) {
        sqlite3_result_error(ctx, e.text.c_str(), -1);
    } catch (const OracleError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, makeError(20000, e.what()).what(), -1);
    }
}

QString text(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

bool isDateValue(sqlite3_value* v)
{
    return sqlite3_value_type(v) == SQLITE_TEXT
        && isDateText(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    if (s.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Characters as Oracle counts them: code points (one outside the basic plane is one, not
// the pair of UTF-16 units QString holds).
qsizetype codePoints(const QString& s)
{
    qsizetype n = s.size();
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].isLowSurrogate() && s[i - 1].isHighSurrogate())
            --n;
    return n;
}

// The bytes of a text in AL32UTF8, the database's character set.
qsizetype utf8Bytes(const QString& s)
{
    qsizetype n = 0;
    for (QChar c : s)
        n += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    return n;
}

// A SQL text value holds 4,000 bytes.
constexpr qsizetype kMaxTextBytes = 4000;

void resultDate(sqlite3_context* ctx, const QDateTime& d)
{
    if (!d.isValid())
        raise(1841, "(full) year must be between -4713 and +9999, and not be 0");
    resultText(ctx, dateText(d));
}

// A date as a routine's result or SYSDATE stores it. Lists ask for these on every row:
// the years dateText writes by hand take no trip through the locale's formatter.
QString storedDateText(const QDateTime& d)
{
    const int year = d.date().year();
    if (year < 1 || year > 9999)
        return d.toString("yyyy-MM-dd HH:mm:ss");
    return dateText(d);
}

void resultDec(sqlite3_context* ctx, const dec::Dec& d)
{
    if (dec::fitsInt64(d))
        sqlite3_result_int64(ctx, dec::toInt64(d));
    else
        sqlite3_result_double(ctx, dec::toDouble(d));
}

QChar decimalChar(const SessionState& s) { return s.nlsNumericCharacters.isEmpty() ? QChar(',') : s.nlsNumericCharacters[0]; }
QChar groupChar(const SessionState& s) { return s.nlsNumericCharacters.size() < 2 ? QChar('.') : s.nlsNumericCharacters[1]; }

// Text to number the way Oracle converts it without a format: an optional sign,
// digits with at most one NLS decimal character, an optional exponent, blanks
// around. Group characters and the other decimal mark are no part of a number.
std::optional<dec::Dec> parseNumber(const QString& in, const SessionState& s)
{
    const QString t = in.trimmed();
    const QChar d = decimalChar(s);
    std::string out;
    out.reserve(std::size_t(t.size()));
    int i = 0;
    const int n = int(t.size());
    if (i < n && (t[i] == '+' || t[i] == '-'))
        out += char(t[i++].unicode());
    int digits = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        out += char(t[i++].unicode());
        ++digits;
    }
    if (i < n && t[i] == d) {
        out += '.';
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            out += char(t[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            out += char(t[i++].unicode());
        int expDigits = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            out += char(t[i++].unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return dec::fromString(out);
}

// The number in a value; NULL gives nullopt, text that is no number raises ORA-01722.
std::optional<dec::Dec> number(sqlite3_value* v, const SessionState& s)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return dec::fromInt(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        auto d = dec::fromDouble(sqlite3_value_double(v));
        if (!d)
            raise(1426, "numeric overflow");
        return d;
    }
    default: {
        auto d = parseNumber(text(v), s);
        if (!d)
            raise(1722, "invalid number");
        return d;
    }
    }
}

double numberAsDouble(sqlite3_value* v, const SessionState& s)
{
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return sqlite3_value_double(v);
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return double(sqlite3_value_int64(v));
    return dec::toDouble(*number(v, s));
}

// Oracle's default text of a number ("TM"): shortest form, NLS decimal mark, no leading zero.
QString tmText(const dec::Dec& d, const SessionState& s)
{
    QString t = QString::fromStdString(dec::toString(dec::normalize(d)));
    if (t.startsWith("0."))
        t.remove(0, 1);
    else if (t.startsWith("-0."))
        t.remove(1, 1);
    t.replace('.', decimalChar(s));
    return t;
}

// A value as Oracle turns it into text implicitly.
QString implicitText(sqlite3_value* v, const SessionState& s)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        auto d = dec::fromDouble(sqlite3_value_double(v));
        return d ? tmText(*d, s) : QString::number(sqlite3_value_double(v));
    }
    default:
        if (isDateValue(v))
            return formatDate(parseDateText(text(v)), s.nlsDateFormat);
        return text(v);
    }
}

QDateTime dateOf(sqlite3_value* v, const SessionState& s)
{
    if (isDateValue(v))
        return parseDateText(text(v));
    if (sqlite3_value_type(v) == SQLITE_TEXT)
        return parseDate(text(v), s.nlsDateFormat, s);
    raise(932, "inconsistent datatypes: expected DATE got NUMBER");
}

QDateTime addDays(const QDateTime& d, double days)
{
    return d.addSecs(std::llround(days * 86400.0));
}

// Fixed-offset date-times: no daylight saving shifts in date arithmetic.
QDateTime makeDate(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s), Qt::UTC);
}

// ---- arithmetic and text

// A number past Oracle's NUMBER range (under 1E126) is an overflow, never infinity.
double inRange(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e126)
        raise(1426, "numeric overflow");
    return v;
}

// A number of at most four decimals as its count of ten-thousandths, when small enough
// that no other such decimal reads as the same double. Then the decimal text of the
// value is that count over 10^4, and a sum of two of them, over 10^4, reads back as the
// double the exact decimal sum gives: amounts add and subtract without the text round
// trips of the decimal path.
bool tenThousandths(sqlite3_value* v, std::int64_t& out)
{
    constexpr std::int64_t kLimit = std::int64_t(1) << 50;
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        const std::int64_t i = sqlite3_value_int64(v);
        if (i >= kLimit / 10000 || i <= -kLimit / 10000)
            return false;
        out = i * 10000;
        return true;
    }
    if (sqlite3_value_type(v) != SQLITE_FLOAT)
        return false;
    const double d = sqlite3_value_double(v);
    const double p = d * 1e4;
    if (!(std::fabs(p) < double(kLimit)))
        return false;
    const double nearest = std::nearbyint(p);
    for (const double c : {nearest, nearest - 1, nearest + 1})
        if (c / 1e4 == d) {
            out = std::int64_t(c);
            return true;
        }
    return false;
}

// x + y (or x - y) over ten-thousandths, as resultDec gives the exact decimal.
bool resultTenThousandths(sqlite3_context* ctx, sqlite3_value* x, sqlite3_value* y, bool minus)
{
    std::int64_t a = 0, b = 0;
    if (!tenThousandths(x, a) || !tenThousandths(y, b))
        return false;
    const std::int64_t r = minus ? a - b : a + b;
    if (r % 10000 == 0)
        sqlite3_result_int64(ctx, r / 10000);
    else
        sqlite3_result_double(ctx, double(r) / 1e4);
    return true;
}

void fnAdd(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        if (isDateValue(a[0]) || isDateValue(a[1])) {
            if (isDateValue(a[0]) && isDateValue(a[1]))
                raise(975, "date + date not allowed");
            const int di = isDateValue(a[0]) ? 0 : 1;
            return resultDate(ctx, addDays(parseDateText(text(a[di])), numberAsDouble(a[1 - di], s)));
        }
        if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && sqlite3_value_type(a[1]) == SQLITE_INTEGER) {
            std::int64_t r;
            if (!__builtin_add_overflow(sqlite3_value_int64(a[0]), sqlite3_value_int64(a[1]), &r))
                return sqlite3_result_int64(ctx, r);
        }
        if (resultTenThousandths(ctx, a[0], a[1], false))
            return;
        auto x = number(a[0], s), y = number(a[1], s);
        if (auto r = dec::add(*x, *y))
            return resultDec(ctx, *r);
        sqlite3_result_double(ctx, inRange(dec::toDouble(*x) + dec::toDouble(*y)));
    });
}

void fnSub(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        if (isDateValue(a[0])) {
            const QDateTime d = parseDateText(text(a[0]));
            if (isDateValue(a[1])) {
                const qint64 secs = parseDateText(text(a[1])).secsTo(d);
                if (secs % 86400 == 0)
                    return sqlite3_result_int64(ctx, secs / 86400);
                return sqlite3_result_double(ctx, dec::clean15(double(secs) / 86400.0));
            }
            return resultDate(ctx, addDays(d, -numberAsDouble(a[1], s)));
        }
        if (isDateValue(a[1]))
            raise(932, "inconsistent datatypes: expected NUMBER got DATE");
        if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && sqlite3_value_type(a[1]) == SQLITE_INTEGER) {
            std::int64_t r;
            if (!__builtin_sub_overflow(sqlite3_value_int64(a[0]), sqlite3_value_int64(a[1]), &r))
                return sqlite3_result_int64(ctx, r);
        }
        if (resultTenThousandths(ctx, a[0], a[1], true))
            return;
        auto x = number(a[0], s), y = number(a[1], s);
        y->mantissa = -y->mantissa;
        if (auto r = dec::add(*x, *y))
            return resultDec(ctx, *r);
        sqlite3_result_double(ctx, inRange(dec::toDouble(*x) + dec::toDouble(*y)));
    });
}

// * and / on exact decimals, as Oracle's NUMBER does: 2/100 is 0.02, not SQLite's
// integer 0, and 0.1 * 3 equals 0.3.
void fnMul(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        if (isDateValue(a[0]) || isDateValue(a[1]))
            raise(932, "inconsistent datatypes: expected NUMBER got DATE");
        if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && sqlite3_value_type(a[1]) == SQLITE_INTEGER) {
            std::int64_t r;
            if (!__builtin_mul_overflow(sqlite3_value_int64(a[0]), sqlite3_value_int64(a[1]), &r))
                return sqlite3_result_int64(ctx, r);
        }
        const SessionState& s = *core(ctx)->session;
        auto x = number(a[0], s), y = number(a[1], s);
        if (auto r = dec::multiply(*x, *y))
            return resultDec(ctx, *r);
        sqlite3_result_double(ctx, inRange(dec::toDouble(*x) * dec::toDouble(*y)));
    });
}

void fnDiv(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        if (isDateValue(a[0]) || isDateValue(a[1]))
            raise(932, "inconsistent datatypes: expected NUMBER got DATE");
        const SessionState& s = *core(ctx)->session;
        auto x = number(a[0], s), y = number(a[1], s);
        if (y->mantissa == 0)
            raise(1476, "divisor is equal to zero");
        if (auto r = dec::divide(*x, *y))
            return resultDec(ctx, *r);
        sqlite3_result_double(ctx, dec::toDouble(*x) / dec::toDouble(*y));
    });
}

// Texts that are no dates and whole numbers read as they are stored: joined byte for byte.
bool concatStored(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    char buf[512];
    std::size_t used = 0;
    for (int i = 0; i < n; ++i) {
        const char* p = nullptr;
        std::size_t len = 0;
        char digits[24];
        switch (sqlite3_value_type(a[i])) {
        case SQLITE_NULL:
            continue;
        case SQLITE_INTEGER:
            p = digits;
            len = std::size_t(std::snprintf(digits, sizeof digits, "%lld", sqlite3_value_int64(a[i])));
            break;
        case SQLITE_TEXT:
            p = reinterpret_cast<const char*>(sqlite3_value_text(a[i]));
            len = std::size_t(sqlite3_value_bytes(a[i]));
            if (isDateText(p, int(len)))
                return false;
            break;
        default:
            return false;
        }
        if (used + len > sizeof buf)
            return false;
        std::memcpy(buf + used, p, len);
        used += len;
    }
    if (used == 0)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, buf, int(used), SQLITE_TRANSIENT);
    return true;
}

void fnConcat(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    if (concatStored(ctx, n, a))
        return;
    guarded(ctx, [&] {
        const SessionState& s = *core(ctx)->session;
        QString out;
        qsizetype bytes = 0;
        for (int i = 0; i < n; ++i) {
            const QString part = implicitText(a[i], s);
            bytes += utf8Bytes(part);
            if (bytes > kMaxTextBytes)
                raise(1489, "result of string concatenation is too long");
            out += part;
        }
        resultText(ctx, out);
    });
}

void fnNvl(sqlite3_context* ctx, int, sqlite3_value** a)
{
    sqlite3_result_value(ctx, isNull(a[0]) ? a[1] : a[0]);
}

void fnIdentity(sqlite3_context* ctx, int, sqlite3_value** a) { sqlite3_result_value(ctx, a[0]); }

void fnNvl2(sqlite3_context* ctx, int, sqlite3_value** a)
{
    sqlite3_result_value(ctx, isNull(a[0]) ? a[2] : a[1]);
}

// Oracle compares a number with text by turning the text into a number.
int compareValues(sqlite3_value* x, sqlite3_value* y, const SessionState& s)
{
    const int tx = sqlite3_value_type(x), ty = sqlite3_value_type(y);
    const bool nx = tx == SQLITE_INTEGER || tx == SQLITE_FLOAT, ny = ty == SQLITE_INTEGER || ty == SQLITE_FLOAT;
    if (nx || ny) {
        auto a = number(x, s), b = number(y, s);
        b->mantissa = -b->mantissa;
        auto d = dec::add(*a, *b);
        if (!d) {
            const double dd = dec::toDouble(*a) + dec::toDouble(*b);
            return dd < 0 ? -1 : dd > 0 ? 1 : 0;
        }
        return d->mantissa < 0 ? -1 : d->mantissa > 0 ? 1 : 0;
    }
    return text(x).compare(text(y));
}

// ---- comparisons where the statement could not tell the kinds apart: Oracle's rule,
// row by row. A number against text reads the text as a number, a date against text
// reads the text as a date (both with the session's NLS); a number never meets a date.

bool isNumberValue(sqlite3_value* v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

dec::Dec strictNumber(sqlite3_value* v, const SessionState& s)
{
    if (isDateValue(v))
        raise(932, "inconsistent datatypes: expected NUMBER got DATE");
    if (sqlite3_value_type(v) == SQLITE_BLOB)
        raise(932, "inconsistent datatypes: expected NUMBER got BLOB");
    return *number(v, s);
}

QString strictDate(sqlite3_value* v, const SessionState& s)
{
    if (isDateValue(v))
        return text(v);
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        raise(932, "inconsistent datatypes: expected DATE got NUMBER");
    return dateText(parseDate(text(v), s.nlsDateFormat, s));
}

int sign(const dec::Dec& a, dec::Dec b)
{
    b.mantissa = -b.mantissa;
    if (auto d = dec::add(a, b))
        return d->mantissa < 0 ? -1 : d->mantissa > 0 ? 1 : 0;
    const double dd = dec::toDouble(a) - dec::toDouble(dec::Dec{-b.mantissa, b.scale});
    return dd < 0 ? -1 : dd > 0 ? 1 : 0;
}

int compareBytes(sqlite3_value* x, sqlite3_value* y)
{
    const bool blob = sqlite3_value_type(x) == SQLITE_BLOB;
    const void* px = blob ? sqlite3_value_blob(x) : static_cast<const void*>(sqlite3_value_text(x));
    const void* py = sqlite3_value_type(y) == SQLITE_BLOB ? sqlite3_value_blob(y)
                                                          : static_cast<const void*>(sqlite3_value_text(y));
    const int nx = sqlite3_value_bytes(x), ny = sqlite3_value_bytes(y);
    const int c = std::memcmp(px, py, std::size_t(std::min(nx, ny)));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return nx < ny ? -1 : nx > ny ? 1 : 0;
}

// Both non-null.
int oracleCompare(sqlite3_value* x, sqlite3_value* y, const SessionState& s)
{
    if (isNumberValue(x) || isNumberValue(y)) {
        if (sqlite3_value_type(x) == SQLITE_INTEGER && sqlite3_value_type(y) == SQLITE_INTEGER) {
            const auto a = sqlite3_value_int64(x), b = sqlite3_value_int64(y);
            return a < b ? -1 : a > b ? 1 : 0;
        }
        return sign(strictNumber(x, s), strictNumber(y, s));
    }
    const bool dx = isDateValue(x), dy = isDateValue(y);
    if (dx != dy) {
        const QString a = strictDate(x, s), b = strictDate(y, s);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    return compareBytes(x, y);
}

void fnNum(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNumberValue(a[0]))
            return sqlite3_result_value(ctx, a[0]);
        resultDec(ctx, strictNumber(a[0], *core(ctx)->session));
    });
}

void fnDate(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isDateValue(a[0]))
            return sqlite3_result_value(ctx, a[0]);
        resultText(ctx, strictDate(a[0], *core(ctx)->session));
    });
}

void fnCmp(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        sqlite3_result_int(ctx, oracleCompare(a[0], a[1], *core(ctx)->session));
    });
}

// x IN (a, b, ...): 1 on a match, NULL when a member is NULL and none matched, else 0.
void fnIn(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        bool sawNull = false;
        for (int i = 1; i < n; ++i) {
            if (isNull(a[i])) {
                sawNull = true;
                continue;
            }
            if (oracleCompare(a[0], a[i], s) == 0)
                return sqlite3_result_int(ctx, 1);
        }
        if (sawNull)
            return sqlite3_result_null(ctx);
        sqlite3_result_int(ctx, 0);
    });
}

void fnDecode(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (n < 3)
            raise(938, "not enough arguments for function");
        const SessionState& s = *core(ctx)->session;
        int i = 1;
        for (; i + 1 < n; i += 2) {
            const bool match = isNull(a[0]) ? isNull(a[i]) : (!isNull(a[i]) && compareValues(a[0], a[i], s) == 0);
            if (match)
                return sqlite3_result_value(ctx, a[i + 1]);
        }
        if (i < n)
            return sqlite3_result_value(ctx, a[i]);
        sqlite3_result_null(ctx);
    });
}

// DECODE's choice: which of the searches (1, 2 ...) the value matches first, 0 if none.
// The statement's CASE then computes that result alone, as Oracle does.
void fnDecodeIndex(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        const SessionState& s = *core(ctx)->session;
        for (int i = 1; i < n; ++i) {
            const bool match = isNull(a[0]) ? isNull(a[i]) : (!isNull(a[i]) && compareValues(a[0], a[i], s) == 0);
            if (match)
                return sqlite3_result_int(ctx, i);
        }
        sqlite3_result_int(ctx, 0);
    });
}

void fnGreatestLeast(sqlite3_context* ctx, int n, sqlite3_value** a, bool greatest)
{
    guarded(ctx, [&] {
        const SessionState& s = *core(ctx)->session;
        int best = 0;
        for (int i = 0; i < n; ++i)
            if (isNull(a[i]))
                return sqlite3_result_null(ctx);
        for (int i = 1; i < n; ++i) {
            const int c = compareValues(a[i], a[best], s);
            if (greatest ? c > 0 : c < 0)
                best = i;
        }
        sqlite3_result_value(ctx, a[best]);
    });
}

void fnGreatest(sqlite3_context* ctx, int n, sqlite3_value** a) { fnGreatestLeast(ctx, n, a, true); }
void fnLeast(sqlite3_context* ctx, int n, sqlite3_value** a) { fnGreatestLeast(ctx, n, a, false); }

// ---- conversions

// The session's NLS with what a conversion's third argument names in place of it
// ("NLS_NUMERIC_CHARACTERS=''.,''").
SessionState withNlsArgument(const SessionState& session, const QString& params)
{
    SessionState s = session;
    static const QRegularExpression numeric(R"(NLS_NUMERIC_CHARACTERS\s*=\s*'?([^'\s])([^'\s])'?)",
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = numeric.match(params);
    if (m.hasMatch())
        s.nlsNumericCharacters = m.captured(1) + m.captured(2);
    else if (params.contains("NLS_NUMERIC_CHARACTERS", Qt::CaseInsensitive))
        raise(12702, "invalid NLS parameter string used in SQL function");
    return s;
}

// 'DD/MM/YYYY' and 'DD/MM/YYYY HH24:MI:SS', the formats the lists show a date in on
// every row, rearranged from the stored text (YYYY-MM-DD HH24:MI:SS) as they stand.
bool quickDayFormat(sqlite3_context* ctx, sqlite3_value* date, sqlite3_value* format)
{
    const char* f = reinterpret_cast<const char*>(sqlite3_value_text(format));
    const int fn = sqlite3_value_bytes(format);
    const bool withTime = fn == 21 && sqlite3_strnicmp(f, "DD/MM/YYYY HH24:MI:SS", 21) == 0;
    if (!withTime && !(fn == 10 && sqlite3_strnicmp(f, "DD/MM/YYYY", 10) == 0))
        return false;
    const char* v = reinterpret_cast<const char*>(sqlite3_value_text(date));
    if (std::memcmp(v, "0000", 4) == 0)
        return false;
    char out[19] = {v[8], v[9], '/', v[5], v[6], '/', v[0], v[1], v[2], v[3], ' ',
                    v[11], v[12], ':', v[14], v[15], ':', v[17], v[18]};
    sqlite3_result_text(ctx, out, withTime ? 19 : 10, SQLITE_TRANSIENT);
    return true;
}

void fnToChar(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]))
            return sqlite3_result_null(ctx);
        std::optional<SessionState> own;
        if (n > 2 && !isNull(a[2]))
            own = withNlsArgument(*core(ctx)->session, text(a[2]));
        const SessionState& s = own ? *own : *core(ctx)->session;
        const bool hasFormat = n > 1 && !isNull(a[1]);
        if (n > 1 && isNull(a[1]))
            return sqlite3_result_null(ctx);
        if (isDateValue(a[0])) {
            if (hasFormat && quickDayFormat(ctx, a[0], a[1]))
                return;
            return resultText(ctx, formatDate(parseDateText(text(a[0])), hasFormat ? text(a[1]) : s.nlsDateFormat));
        }
        if (!hasFormat)
            return resultText(ctx, implicitText(a[0], s));
        const int t = sqlite3_value_type(a[0]);
        if (t == SQLITE_INTEGER)
            return resultText(ctx, formatNumber(double(sqlite3_value_int64(a[0])), true, sqlite3_value_int64(a[0]),
                                                text(a[1]), s));
        auto d = number(a[0], s);
        const bool integral = dec::fitsInt64(*d);
        resultText(ctx, formatNumber(dec::toDouble(*d), integral, integral ? dec::toInt64(*d) : 0, text(a[1]), s));
    });
}

void fnToDate(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || (n > 1 && isNull(a[1])))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        if (isDateValue(a[0]))
            return sqlite3_result_value(ctx, a[0]);
        if (sqlite3_value_type(a[0]) != SQLITE_TEXT)
            raise(932, "inconsistent datatypes: expected DATE got NUMBER");
        resultDate(ctx, parseDate(text(a[0]), n > 1 ? text(a[1]) : s.nlsDateFormat, s));
    });
}

// Text read through a number format model (9 0 , . G D $ L S MI PR FM B), in plain
// notation with '.'. As Oracle's: a group character only where the model has G or ',',
// a decimal character only where it has D or '.', no more digits on either side of it
// than the model has places (ORA-01722).
std::string formattedNumber(const QString& v, const QString& format, const SessionState& s)
{
    QString f = format.toUpper();
    f.remove("FM");
    auto invalid = [] { raise(1722, "invalid number"); };
    bool signLead = false, signTrail = false, brackets = false, dollar = false, local = false;
    if (f.startsWith('S')) {
        signLead = true;
        f.remove(0, 1);
    } else if (f.endsWith('S')) {
        signTrail = true;
        f.chop(1);
    }
    if (f.endsWith("MI")) {
        signTrail = true;
        f.chop(2);
    } else if (f.endsWith("PR")) {
        brackets = true;
        f.chop(2);
    }
    int intPlaces = 0, fracPlaces = 0;
    bool point = false, groups = false;
    QChar decimal, group;
    for (QChar c : f) {
        if (c == '9' || c == '0')
            ++(point ? fracPlaces : intPlaces);
        else if ((c == '.' || c == 'D') && !point) {
            point = true;
            decimal = c == 'D' ? decimalChar(s) : QChar('.');
        } else if ((c == ',' || c == 'G') && !point) {
            groups = true;
            group = c == 'G' ? groupChar(s) : QChar(',');
        } else if (c == '$')
            dollar = true;
        else if (c == 'L')
            local = true;
        else if (c != 'B')
            raise(1481, "invalid number format model");
    }
    QString t = v.trimmed();
    bool negative = false;
    if (brackets && t.startsWith('<') && t.endsWith('>')) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    } else if (!t.isEmpty() && (t.front() == '-' || t.front() == '+') && !signTrail) {
        negative = t.front() == '-';
        t.remove(0, 1);
    } else if (signTrail && !t.isEmpty() && (t.back() == '-' || t.back() == '+')) {
        negative = t.back() == '-';
        t.chop(1);
    }
    if (signLead && !t.isEmpty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove(0, 1);
    }
    if (dollar && t.startsWith('$'))
        t.remove(0, 1);
    else if (local && t.startsWith(s.nlsCurrency))
        t.remove(0, s.nlsCurrency.size());
    std::string intDigits, fracDigits;
    bool inFraction = false;
    for (QChar c : t) {
        if (c.isDigit() && c.unicode() < 128)
            (inFraction ? fracDigits : intDigits) += char(c.unicode());
        else if (point && !inFraction && c == decimal)
            inFraction = true;
        else if (groups && !inFraction && c == group && !intDigits.empty())
            continue;
        else
            invalid();
    }
    if (intDigits.empty() && fracDigits.empty())
        invalid();
    if (int(intDigits.size()) > intPlaces || int(fracDigits.size()) > fracPlaces)
        invalid();
    return (negative ? "-" : "") + (intDigits.empty() ? std::string("0") : intDigits)
        + (fracDigits.empty() ? std::string() : "." + fracDigits);
}

void fnToNumber(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]))
            return sqlite3_result_null(ctx);
        std::optional<SessionState> own;
        if (n > 2 && !isNull(a[2]))
            own = withNlsArgument(*core(ctx)->session, text(a[2]));
        const SessionState& s = own ? *own : *core(ctx)->session;
        const int t = sqlite3_value_type(a[0]);
        if (t == SQLITE_INTEGER || t == SQLITE_FLOAT)
            return sqlite3_result_value(ctx, a[0]);
        if (isDateValue(a[0]))
            raise(1722, "invalid number");
        QString v = text(a[0]).trimmed();
        if (n > 1 && !isNull(a[1])) {
            auto d = dec::fromString(formattedNumber(v, text(a[1]), s));
            if (!d)
                raise(1722, "invalid number");
            return resultDec(ctx, *d);
        }
        auto d = parseNumber(v, s);
        if (!d)
            raise(1722, "invalid number");
        resultDec(ctx, *d);
    });
}

// ---- dates

QDateTime truncDate(const QDateTime& d, const QString& fmtIn)
{
    const QString f = fmtIn.toUpper().trimmed();
    const QDate day = d.date();
    if (f.isEmpty() || f == "DD" || f == "DDD" || f == "J")
        return makeDate(day.year(), day.month(), day.day());
    if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM")
        return makeDate(day.year(), day.month(), 1);
    if (f == "YYYY" || f == "YEAR" || f == "YY" || f == "Y" || f == "YYY" || f == "RRRR" || f == "RR" || f == "SYYYY")
        return makeDate(day.year(), 1, 1);
    if (f == "Q")
        return makeDate(day.year(), ((day.month() - 1) / 3) * 3 + 1, 1);
    if (f == "HH" || f == "HH24" || f == "HH12")
        return makeDate(day.year(), day.month(), day.day(), d.time().hour());
    if (f == "MI")
        return makeDate(day.year(), day.month(), day.day(), d.time().hour(), d.time().minute());
    if (f == "D" || f == "DY" || f == "DAY") {
        const QDate start = day.addDays(-(day.dayOfWeek() % 7));
        return makeDate(start.year(), start.month(), start.day());
    }
    if (f == "IW") {
        const QDate start = day.addDays(-(day.dayOfWeek() - 1));
        return makeDate(start.year(), start.month(), start.day());
    }
    raise(1898, "too many precision specifiers");
}

void fnTrunc(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || (n > 1 && isNull(a[1])))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        if (isDateValue(a[0])) {
            const char* at = reinterpret_cast<const char*>(sqlite3_value_text(a[0]));
            auto num = [at](int from, int len) {
                int v = 0;
                for (int k = from; k < from + len; ++k)
                    v = v * 10 + (at[k] - '0');
                return v;
            };
            if (n == 1 && QDate::isValid(num(0, 4), num(5, 2), num(8, 2))) {
                // To the day: the date's own text up to the time, which is all a list's
                // filters and columns ask for, row after row.
                char day[20];
                std::memcpy(day, at, 10);
                std::memcpy(day + 10, " 00:00:00", 10);
                return sqlite3_result_text(ctx, day, 19, SQLITE_TRANSIENT);
            }
            return resultDate(ctx, truncDate(parseDateText(text(a[0])), n > 1 ? text(a[1]) : QString()));
        }
        const int places = n > 1 ? int(numberAsDouble(a[1], s)) : 0;
        resultDec(ctx, dec::truncate(*number(a[0], s), places));
    });
}

void fnRound(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || (n > 1 && isNull(a[1])))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        if (isDateValue(a[0])) {
            const QDateTime d = parseDateText(text(a[0]));
            const QString f = n > 1 ? text(a[1]).toUpper() : QString("DD");
            if (f == "MM" || f == "MON" || f == "MONTH")
                return resultDate(ctx, d.date().day() >= 16 ? truncDate(d, "MM").addMonths(1) : truncDate(d, "MM"));
            if (f == "YYYY" || f == "YEAR" || f == "YY" || f == "RRRR")
                return resultDate(ctx, d.date().month() >= 7 ? truncDate(d, "YYYY").addYears(1) : truncDate(d, "YYYY"));
            return resultDate(ctx, d.time().hour() >= 12 ? truncDate(d, "DD").addDays(1) : truncDate(d, "DD"));
        }
        const int places = n > 1 ? int(numberAsDouble(a[1], s)) : 0;
        resultDec(ctx, dec::roundHalfAway(*number(a[0], s), places));
    });
}

QDateTime addMonths(const QDateTime& d, int months)
{
    const QDate day = d.date();
    const bool lastDay = day.day() == day.daysInMonth();
    QDate first(day.year(), day.month(), 1);
    first = first.addMonths(months);
    const int dd = lastDay ? first.daysInMonth() : std::min(day.day(), first.daysInMonth());
    return QDateTime(QDate(first.year(), first.month(), dd), d.time(), Qt::UTC);
}

void fnAddMonths(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        resultDate(ctx, addMonths(dateOf(a[0], s), int(std::trunc(numberAsDouble(a[1], s)))));
    });
}

void fnLastDay(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]))
            return sqlite3_result_null(ctx);
        const QDateTime d = dateOf(a[0], *core(ctx)->session);
        resultDate(ctx, QDateTime(QDate(d.date().year(), d.date().month(), d.date().daysInMonth()), d.time(),
                                  Qt::UTC));
    });
}

void fnMonthsBetween(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        const QDateTime x = dateOf(a[0], s), y = dateOf(a[1], s);
        const int months = (x.date().year() - y.date().year()) * 12 + x.date().month() - y.date().month();
        const bool bothLast = x.date().day() == x.date().daysInMonth() && y.date().day() == y.date().daysInMonth();
        if (x.date().day() == y.date().day() || bothLast)
            return sqlite3_result_int64(ctx, months);
        const double frac = (x.date().day() - y.date().day()) / 31.0
            + (x.time().msecsSinceStartOfDay() - y.time().msecsSinceStartOfDay()) / (86400000.0 * 31.0);
        sqlite3_result_double(ctx, dec::clean15(months + frac));
    });
}

void fnExtract(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[1]))
            return sqlite3_result_null(ctx);
        const QDateTime d = dateOf(a[1], *core(ctx)->session);
        const QString part = text(a[0]).toUpper();
        if (part == "YEAR")
            return sqlite3_result_int(ctx, d.date().year());
        if (part == "MONTH")
            return sqlite3_result_int(ctx, d.date().month());
        if (part == "DAY")
            return sqlite3_result_int(ctx, d.date().day());
        if (part == "HOUR")
            return sqlite3_result_int(ctx, d.time().hour());
        if (part == "MINUTE")
            return sqlite3_result_int(ctx, d.time().minute());
        if (part == "SECOND")
            return sqlite3_result_int(ctx, d.time().second());
        raise(907, "missing right parenthesis");
    });
}

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**)
{
    const SessionState& s = *core(ctx)->session;
    const QDateTime now = s.fixedNow.isValid() ? s.fixedNow : QDateTime::currentDateTime();
    resultText(ctx, storedDateText(now));
}

void fnSessionTimeZone(sqlite3_context* ctx, int, sqlite3_value**)
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    const int m = std::abs(offset) / 60;
    resultText(ctx, QString("%1%2:%3").arg(offset < 0 ? '-' : '+').arg(m / 60, 2, 10, QChar('0')).arg(m % 60, 2, 10, QChar('0')));
}

void fnDateValue(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isDateValue(a[0]) || sqlite3_value_type(a[0]) != SQLITE_TEXT)
            return sqlite3_result_value(ctx, a[0]);
        const QString t = text(a[0]);
        static const QRegularExpression iso(R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d))?)?)");
        const auto m = iso.match(t);
        if (m.hasMatch())
            return resultDate(ctx, makeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                            m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()));
        const SessionState& s = *core(ctx)->session;
        resultDate(ctx, parseDate(t, s.nlsDateFormat + " HH24:MI:SS", s));
    });
}

void fnNumberValue(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (sqlite3_value_type(a[0]) != SQLITE_TEXT)
            return sqlite3_result_value(ctx, a[0]);
        resultDec(ctx, *number(a[0], *core(ctx)->session));
    });
}

// ---- text

QString textArg(sqlite3_value* v, const SessionState& s) { return implicitText(v, s); }

bool hasSurrogates(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
}

// INSTR over code points (a text holding characters outside the basic plane).
int instrInCodePoints(const QList<uint>& str, const QList<uint>& sub, int pos, int occ)
{
    const qsizetype n = str.size(), m = sub.size();
    const auto at = [&](qsizetype i) { return i >= 0 && i + m <= n && std::equal(sub.begin(), sub.end(), str.begin() + i); };
    int found = 0;
    if (pos > 0) {
        for (qsizetype i = pos - 1; i + m <= n; ++i)
            if (at(i) && ++found == occ)
                return int(i + 1);
        return 0;
    }
    for (qsizetype i = std::min(n + pos, n - m); i >= 0; --i)
        if (at(i) && ++found == occ)
            return int(i + 1);
    return 0;
}

void fnInstr(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        for (int i = 0; i < n; ++i)
            if (isNull(a[i]))
                return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        const QString str = textArg(a[0], s), sub = textArg(a[1], s);
        const int pos = n > 2 ? int(numberAsDouble(a[2], s)) : 1;
        const int occ = n > 3 ? int(numberAsDouble(a[3], s)) : 1;
        if (pos == 0)
            return sqlite3_result_int(ctx, 0);
        if (occ <= 0)
            raise(1428, "argument '" + std::to_string(occ) + "' is out of range");
        if (hasSurrogates(str) || hasSurrogates(sub))
            return sqlite3_result_int(ctx, instrInCodePoints(str.toUcs4(), sub.toUcs4(), pos, occ));
        int found = 0;
        if (pos > 0) {
            int from = pos - 1;
            for (;;) {
                const int at = str.indexOf(sub, from);
                if (at < 0)
                    return sqlite3_result_int(ctx, 0);
                if (++found == occ)
                    return sqlite3_result_int(ctx, at + 1);
                from = at + 1;
            }
        }
        int from = str.size() + pos;  // backwards from the position counted from the end
        for (;;) {
            if (from < 0)
                return sqlite3_result_int(ctx, 0);
            const int at = str.lastIndexOf(sub, from);
            if (at < 0)
                return sqlite3_result_int(ctx, 0);
            if (++found == occ)
                return sqlite3_result_int(ctx, at + 1);
            from = at - 1;
        }
    });
}

void fnSubstr(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        for (int i = 0; i < n; ++i)
            if (isNull(a[i]))
                return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        const QString str = textArg(a[0], s);
        // positions count code points
        const QList<uint> wide = hasSurrogates(str) ? str.toUcs4() : QList<uint>();
        const qsizetype size = wide.isEmpty() ? str.size() : wide.size();
        const auto mid = [&](qsizetype from, qsizetype len) {
            if (wide.isEmpty())
                return str.mid(from, len);
            const QList<uint> part = wide.mid(from, len);
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), part.size());
        };
        int pos = int(numberAsDouble(a[1], s));
        if (pos == 0)
            pos = 1;
        if (pos < 0)
            pos = int(size) + pos + 1;
        if (pos < 1 || pos > size)
            return sqlite3_result_null(ctx);
        if (n > 2) {
            const int len = int(numberAsDouble(a[2], s));
            if (len < 1)
                return sqlite3_result_null(ctx);
            return resultText(ctx, mid(pos - 1, len));
        }
        resultText(ctx, mid(pos - 1, -1));
    });
}

void pad(sqlite3_context* ctx, int n, sqlite3_value** a, bool left)
{
    guarded(ctx, [&] {
        for (int i = 0; i < n; ++i)
            if (isNull(a[i]))
                return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        const QString str = textArg(a[0], s);
        // Oracle's SQL text type holds 4000 characters, so the result never grows past
        // that, however large the length asked (a typed RPAD(x, 2000000000) stays small).
        const double asked = numberAsDouble(a[1], s);
        if (!(asked >= 1))
            return sqlite3_result_null(ctx);
        const int len = int(std::min(asked, 4000.0));
        const QString fillText = n > 2 ? textArg(a[2], s) : QString(" ");
        if (fillText.isEmpty())
            return sqlite3_result_null(ctx);
        // in characters (code points), as the server pads
        const QList<uint> text = str.toUcs4(), fill = fillText.toUcs4();
        const auto of = [](const QList<uint>& u, qsizetype n) {
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(u.constData()), n);
        };
        if (text.size() >= len)
            return resultText(ctx, of(text, len));
        QList<uint> p;
        while (p.size() < len - text.size())
            p += fill;
        p.resize(len - text.size());
        resultText(ctx, left ? of(p, p.size()) + str : str + of(p, p.size()));
    });
}
void fnLpad(sqlite3_context* ctx, int n, sqlite3_value** a) { pad(ctx, n, a, true); }
void fnRpad(sqlite3_context* ctx, int n, sqlite3_value** a) { pad(ctx, n, a, false); }

void fnTranslate(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        for (int i = 0; i < 3; ++i)
            if (isNull(a[i]))
                return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        const QString str = textArg(a[0], s), from = textArg(a[1], s), to = textArg(a[2], s);
        QString out;
        for (QChar c : str) {
            const int k = from.indexOf(c);
            if (k < 0)
                out += c;
            else if (k < to.size())
                out += to[k];
        }
        resultText(ctx, out);
    });
}

constexpr qsizetype kMaxText = 4000;  // UTF-16 units: a longer text has more than 4,000 bytes

void fnReplace(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        QString str = textArg(a[0], s);
        if (isNull(a[1]))
            return resultText(ctx, str);
        const QString with = n > 2 ? textArg(a[2], s) : QString();
        const QString from = textArg(a[1], s);
        if (from.isEmpty())
            return resultText(ctx, str);
        // a SQL text value holds 4,000 bytes: a result plainly longer is refused before it is built
        qsizetype length = str.size();
        for (qsizetype at = str.indexOf(from); at >= 0; at = str.indexOf(from, at + from.size())) {
            length += with.size() - from.size();
            if (length > kMaxText && with.size() > from.size())
                raise(1489, "result of string concatenation is too long");
        }
        if (length > kMaxText)
            raise(1489, "result of string concatenation is too long");
        str.replace(from, with);
        if (utf8Bytes(str) > kMaxTextBytes)
            raise(1489, "result of string concatenation is too long");
        resultText(ctx, str);
    });
}

void fnChr(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]))
            return sqlite3_result_null(ctx);
        const int code = int(numberAsDouble(a[0], *core(ctx)->session));
        // as a bound text, a NUL is refused rather than kept (or dropped by the server)
        if (code == 0)
            raise(1480, "CHR(0) gives a NUL character, which a text value cannot hold");
        resultText(ctx, QString(QChar(char16_t(code))));
    });
}

void fnAscii(sqlite3_context* ctx, int, sqlite3_value** a)
{
    const QString t = textArg(a[0], *core(ctx)->session);
    if (t.isEmpty())
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, t[0].unicode());
}

void fnLength(sqlite3_context* ctx, int, sqlite3_value** a)
{
    const QString t = textArg(a[0], *core(ctx)->session);
    if (t.isEmpty())
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, int(codePoints(t)));
}

void fnLengthb(sqlite3_context* ctx, int, sqlite3_value** a)
{
    const QString t = textArg(a[0], *core(ctx)->session);
    if (t.isEmpty())
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, int(utf8Bytes(t)));
}

void trimImpl(sqlite3_context* ctx, int n, sqlite3_value** a, bool left, bool right)
{
    if (isNull(a[0]) || (n > 1 && isNull(a[1])))
        return sqlite3_result_null(ctx);
    const SessionState& s = *core(ctx)->session;
    const QString str = textArg(a[0], s);
    const QString set = n > 1 ? textArg(a[1], s) : QString(" ");
    int b = 0, e = str.size();
    if (left)
        while (b < e && set.contains(str[b]))
            ++b;
    if (right)
        while (e > b && set.contains(str[e - 1]))
            --e;
    resultText(ctx, str.mid(b, e - b));
}
void fnTrim(sqlite3_context* ctx, int n, sqlite3_value** a) { trimImpl(ctx, n, a, true, true); }
void fnLtrim(sqlite3_context* ctx, int n, sqlite3_value** a) { trimImpl(ctx, n, a, true, false); }
void fnRtrim(sqlite3_context* ctx, int n, sqlite3_value** a) { trimImpl(ctx, n, a, false, true); }

void fnUpper(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(a[0], *core(ctx)->session).toUpper());
}
void fnLower(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(a[0], *core(ctx)->session).toLower());
}
void fnInitcap(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(ctx);
    QString t = textArg(a[0], *core(ctx)->session).toLower();
    bool start = true;
    for (QChar& c : t) {
        if (c.isLetterOrNumber()) {
            if (start)
                c = c.toUpper();
            start = false;
        } else
            start = true;
    }
    resultText(ctx, t);
}

// ---- numbers

void fnMod(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && sqlite3_value_type(a[1]) == SQLITE_INTEGER) {
            const std::int64_t x = sqlite3_value_int64(a[0]), y = sqlite3_value_int64(a[1]);
            return sqlite3_result_int64(ctx, y == 0 ? x : x % y);
        }
        const double x = numberAsDouble(a[0], s), y = numberAsDouble(a[1], s);
        sqlite3_result_double(ctx, y == 0 ? x : dec::clean15(std::fmod(x, y)));
    });
}

template <double (*F)(double)>
void fnMath(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]))
            return sqlite3_result_null(ctx);
        const double r = F(numberAsDouble(a[0], *core(ctx)->session));
        if (std::isnan(r))
            raise(1428, "argument is out of range");
        if (r == std::trunc(r) && std::fabs(r) < 9e15)
            sqlite3_result_int64(ctx, std::int64_t(r));
        else
            sqlite3_result_double(ctx, r);
    });
}
double signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

void fnPower(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        const double r = inRange(std::pow(numberAsDouble(a[0], s), numberAsDouble(a[1], s)));
        if (r == std::trunc(r) && std::fabs(r) < 9e15)
            sqlite3_result_int64(ctx, std::int64_t(r));
        else
            sqlite3_result_double(ctx, dec::clean15(r));
    });
}

void fnLog(sqlite3_context* ctx, int, sqlite3_value** a)
{
    guarded(ctx, [&] {
        if (isNull(a[0]) || isNull(a[1]))
            return sqlite3_result_null(ctx);
        const SessionState& s = *core(ctx)->session;
        sqlite3_result_double(ctx, dec::clean15(std::log(numberAsDouble(a[1], s)) / std::log(numberAsDouble(a[0], s))));
    });
}

// ---- aggregates: exact sums

struct SumState {
    dec::Dec sum;
    long double fallback = 0;
    bool exact = true;
    std::int64_t count = 0;
};

// The aggregate context is raw zeroed memory with 8-byte alignment: it holds a
// pointer to the state, freed by the final call.
SumState* sumState(sqlite3_context* ctx, bool create)
{
    auto** slot = static_cast<SumState**>(sqlite3_aggregate_context(ctx, create ? sizeof(SumState*) : 0));
    if (!slot)
        return nullptr;
    if (!*slot && create)
        *slot = new SumState;
    return *slot;
}

void sumStep(sqlite3_context* ctx, int, sqlite3_value** a, int sign)
{
    if (isNull(a[0]))
        return;
    SumState* st = sumState(ctx, true);
    if (!st)
        return sqlite3_result_error_nomem(ctx);
    guarded(ctx, [&] {
        auto v = number(a[0], *core(ctx)->session);
        st->count += sign;
        if (sign < 0)
            v->mantissa = -v->mantissa;
        st->fallback += (long double)dec::toDouble(*v);
        if (st->exact) {
            if (auto r = dec::add(st->sum, *v))
                st->sum = *r;
            else
                st->exact = false;
        }
    });
}

void sumAdd(sqlite3_context* ctx, int n, sqlite3_value** a) { sumStep(ctx, n, a, 1); }
void sumRemove(sqlite3_context* ctx, int n, sqlite3_value** a) { sumStep(ctx, n, a, -1); }

void sumResult(sqlite3_context* ctx, bool average, bool final)
{
    SumState* st = sumState(ctx, false);
    std::unique_ptr<SumState> owner(final ? st : nullptr);
    if (!st || st->count == 0)
        return sqlite3_result_null(ctx);
    if (average) {
        const double total = st->exact ? dec::toDouble(st->sum) : double(st->fallback);
        const double avg = total / double(st->count);
        if (auto d = dec::fromDouble(dec::clean15(avg)))
            return resultDec(ctx, *d);
        return sqlite3_result_double(ctx, avg);
    }
    if (st->exact)
        return resultDec(ctx, st->sum);
    sqlite3_result_double(ctx, double(st->fallback));
}
void sumValue(sqlite3_context* ctx) { sumResult(ctx, false, false); }
void sumFinal(sqlite3_context* ctx) { sumResult(ctx, false, true); }
void avgValue(sqlite3_context* ctx) { sumResult(ctx, true, false); }
void avgFinal(sqlite3_context* ctx) { sumResult(ctx, true, true); }

// ---- the value of a scalar subquery: its one row, NULL for none, ORA-01427 for more

void oneStep(sqlite3_context* ctx, int, sqlite3_value** a)
{
    auto** slot = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, sizeof(sqlite3_value*) + 8));
    if (!slot)
        return sqlite3_result_error_nomem(ctx);
    auto* seen = reinterpret_cast<std::int64_t*>(slot + 1);
    if (++*seen > 1)
        return error(ctx, 1427, "single-row subquery returns more than one row");
    *slot = sqlite3_value_dup(a[0]);
}

void oneFinal(sqlite3_context* ctx)
{
    auto** slot = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, 0));
    if (!slot || !*slot)
        return sqlite3_result_null(ctx);
    sqlite3_result_value(ctx, *slot);
    sqlite3_value_free(*slot);
}

// ---- COUNT(DISTINCT x): the distinct values kept in memory. SQLite's own form opens a
// work table every time it runs, which a list's per-row subquery pays on every row
// even when it finds nothing. Values compare as SQLite's DISTINCT does: 1 and 1.0 are
// one value, a text never equals a number.

struct DistinctValue {
    int kind;           // 0 integral number, 1 other number, 2 text, 3 blob
    std::int64_t i = 0;
    double d = 0;
    std::string bytes;
    bool operator<(const DistinctValue& o) const
    {
        return std::tie(kind, i, d, bytes) < std::tie(o.kind, o.i, o.d, o.bytes);
    }
};

void countDistinctStep(sqlite3_context* ctx, int, sqlite3_value** a)
{
    DistinctValue v{0};
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        v.i = sqlite3_value_int64(a[0]);
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(a[0]);
        if (d == std::trunc(d) && std::fabs(d) < 9.2e18)
            v.i = std::int64_t(d);
        else {
            v.kind = 1;
            v.d = d;
        }
        break;
    }
    default: {
        v.kind = sqlite3_value_type(a[0]) == SQLITE_BLOB ? 3 : 2;
        const void* p = v.kind == 3 ? sqlite3_value_blob(a[0]) : static_cast<const void*>(sqlite3_value_text(a[0]));
        v.bytes.assign(static_cast<const char*>(p), std::size_t(sqlite3_value_bytes(a[0])));
    }
    }
    auto** set = static_cast<std::set<DistinctValue>**>(sqlite3_aggregate_context(ctx, sizeof(void*)));
    if (!set)
        return sqlite3_result_error_nomem(ctx);
    if (!*set)
        *set = new std::set<DistinctValue>;
    (*set)->insert(std::move(v));
}

void countDistinctFinal(sqlite3_context* ctx)
{
    auto** set = static_cast<std::set<DistinctValue>**>(sqlite3_aggregate_context(ctx, 0));
    sqlite3_result_int64(ctx, set && *set ? std::int64_t((*set)->size()) : 0);
    if (set) {
        delete *set;
        *set = nullptr;
    }
}

// ---- list aggregate: LISTAGG(value, separator) WITHIN GROUP (ORDER BY keys)

struct ListAggState {
    struct Row {
        QString value;
        std::vector<QVariant> keys;
    };
    std::vector<Row> rows;
    QString separator;
    std::vector<bool> descending;
};

QVariant keyOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return double(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_NULL:
        return {};
    default:
        return text(v);
    }
}

void listAggStep(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    auto** slot = static_cast<ListAggState**>(sqlite3_aggregate_context(ctx, sizeof(ListAggState*)));
    if (!slot)
        return sqlite3_result_error_nomem(ctx);
    if (!*slot) {
        *slot = new ListAggState;
        (*slot)->separator = isNull(a[1]) ? QString() : text(a[1]);
        for (int i = 3; i < n; i += 2)
            (*slot)->descending.push_back(sqlite3_value_int(a[i]) != 0);
    }
    if (isNull(a[0]))
        return;
    ListAggState::Row row{implicitText(a[0], *core(ctx)->session), {}};
    for (int i = 2; i < n; i += 2)
        row.keys.push_back(keyOf(a[i]));
    (*slot)->rows.push_back(std::move(row));
}

void listAggFinal(sqlite3_context* ctx)
{
    auto** slot = static_cast<ListAggState**>(sqlite3_aggregate_context(ctx, 0));
    if (!slot || !*slot)
        return sqlite3_result_null(ctx);
    std::unique_ptr<ListAggState> st(*slot);
    auto less = [&](const ListAggState::Row& x, const ListAggState::Row& y) {
        for (size_t k = 0; k < x.keys.size(); ++k) {
            const QVariant &a = x.keys[k], &b = y.keys[k];
            if (a.isNull() != b.isNull())
                return b.isNull() != st->descending[k];  // NULL sorts last ascending
            if (a.isNull())
                continue;
            const int c = QVariant::compare(a, b) == QPartialOrdering::Less ? -1
                : QVariant::compare(a, b) == QPartialOrdering::Greater   ? 1
                                                                           : 0;
            if (c != 0)
                return st->descending[k] ? c > 0 : c < 0;
        }
        return false;
    };
    std::stable_sort(st->rows.begin(), st->rows.end(), less);
    QString out;
    for (size_t i = 0; i < st->rows.size(); ++i)
        out += (i ? st->separator : QString()) + st->rows[i].value;
    resultText(ctx, out);
}

// ---- session

void fnUser(sqlite3_context* ctx, int, sqlite3_value**) { resultText(ctx, core(ctx)->session->user.toUpper()); }
// The user's number: the session's when it was given one, else the number of the
// user's row in TALVO.USUARIO (0 for a user the table does not list, or without it).
void fnUid(sqlite3_context* ctx, int, sqlite3_value**)
{
    Core* c = core(ctx);
    if (c->session->uid != 0)
        return sqlite3_result_int(ctx, c->session->uid);
    sqlite3_stmt* st = nullptr;
    std::int64_t uid = 0;
    const char* sql = "SELECT rowid FROM \"TALVO.USUARIO\" WHERE USERNAME = ?1";
    if (sqlite3_prepare_v2(c->db, sql, -1, &st, nullptr) == SQLITE_OK) {
        const QByteArray user = c->session->user.toUpper().toUtf8();
        sqlite3_bind_text(st, 1, user.constData(), int(user.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            uid = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_result_int64(ctx, uid);
}

void fnRownum(sqlite3_context* ctx, int, sqlite3_value** a)
{
    sqlite3_result_int64(ctx, ++core(ctx)->rownum[sqlite3_value_int(a[0])]);
}

void fnRaise(sqlite3_context* ctx, int, sqlite3_value** a)
{
    const QByteArray m = text(a[0]).toUtf8();
    sqlite3_result_error(ctx, m.constData(), int(m.size()));
}

// The link a function's optional last argument names: its attached file as a schema
// prefix ("" for this side). Unknown links raise ORA-02019.
std::string linkSchema(Core* c, sqlite3_value** a, int n, int at)
{
    if (n <= at)
        return {};
    const std::string name = reinterpret_cast<const char*>(sqlite3_value_text(a[at]));
    auto it = c->links.find(name);
    if (it == c->links.end())
        raise(2019, "connection description for remote database not found");
    return it->second.alias + ".";
}

// The stored name of a sequence as written: qualified, or the user's, or TALVO's.
std::string sequenceName(Core* c, const QString& written, bool& exists, const std::string& schema = {})
{
    const QString up = written.toUpper();
    QStringList candidates;
    if (up.contains('.'))
        candidates << up;
    else
        candidates << c->session->user.toUpper() + "." + up << "TALVO." + up;
    for (const QString& name : candidates) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT 1 FROM " + schema + "\"TALVO$SEQUENCES\" WHERE NAME = ?1";
        sqlite3_prepare_v2(c->db, sql.c_str(), -1, &st, nullptr);
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
        if (found) {
            exists = true;
            return name.toStdString();
        }
    }
    exists = false;
    return candidates.front().toStdString();
}

// NEXTVAL is a write on the sequence table inside the caller's transaction; the number
// is kept in the session too, so that a rollback of that transaction (or to one of its
// savepoints) writes it back and never gives it again, as Oracle's sequences do.
// A sequence through a database link (second argument: the link) lives in the
// linked file and has its own CURRVAL.
// With a slot (talvo_nextval(name, slot, namings[, link])) the statement names the
// sequence `namings` times per row: the first naming a row evaluates draws the number,
// the others give it again.
void fnNextval(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    Core* c = core(ctx);
    const bool shared = n >= 3;
    std::string schema;
    try {
        schema = linkSchema(c, a, n, shared ? 3 : 1);
    } catch (const Fail& f) {
        return sqlite3_result_error(ctx, f.text.c_str(), -1);
    }
    bool exists;
    const std::string name = sequenceName(c, text(a[0]), exists, schema);
    if (!exists)
        return error(ctx, 2289, "sequence does not exist");
    std::int64_t* left = nullptr;
    if (shared) {
        left = &c->rownum[sqlite3_value_int(a[1])];
        if (*left > 0) {
            --*left;
            return sqlite3_result_int64(ctx, c->currval[schema + name]);
        }
    }
    sqlite3_stmt* st = nullptr;
    const std::string sql = "UPDATE " + schema + "\"TALVO$SEQUENCES\" SET LAST_NUMBER = CASE WHEN LAST_NUMBER + "
        "INCREMENT_BY > MAX_VALUE AND CYCLE_FLAG = 1 THEN MIN_VALUE ELSE LAST_NUMBER + INCREMENT_BY END WHERE NAME = ?1 "
        "RETURNING LAST_NUMBER, MAX_VALUE";
    sqlite3_prepare_v2(c->db, sql.c_str(), -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        const std::string msg = sqlite3_errmsg(c->db);
        const int code = sqlite3_errcode(c->db);
        sqlite3_finalize(st);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            return error(ctx, 54, "resource busy and acquire with NOWAIT specified or timeout expired");
        return error(ctx, 600, "internal error code, arguments: [" + msg + "]");
    }
    const std::int64_t v = sqlite3_column_int64(st, 0), maxv = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    if (v > maxv)
        return error(ctx, 8004, "sequence " + name + ".NEXTVAL exceeds MAXVALUE and cannot be instantiated");
    c->currval[schema + name] = v;
    if (!sqlite3_get_autocommit(c->db))
        c->drawn[{schema, name}] = v;
    if (left)
        *left = std::max<std::int64_t>(0, sqlite3_value_int64(a[2]) - 1);
    sqlite3_result_int64(ctx, v);
}

void fnCurrval(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    Core* c = core(ctx);
    std::string schema;
    try {
        schema = linkSchema(c, a, n, 1);
    } catch (const Fail& f) {
        return sqlite3_result_error(ctx, f.text.c_str(), -1);
    }
    bool exists;
    const std::string name = sequenceName(c, text(a[0]), exists, schema);
    if (!exists)
        return error(ctx, 2289, "sequence does not exist");
    auto it = c->currval.find(schema + name);
    if (it == c->currval.end())
        return error(ctx, 8002, "sequence " + name + ".CURRVAL is not yet defined in this session");
    sqlite3_result_int64(ctx, it->second);
}

QVariant variantOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        if (isDateValue(v)) {
            // A list passes the same dates (its day, the clock's) on every row: the local
            // date of a text is made once, since making one reads the time zone.
            struct Kept {
                std::string text;
                QDateTime date;
            };
            thread_local Kept kept[2];
            thread_local unsigned next = 0;
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const std::size_t n = std::size_t(sqlite3_value_bytes(v));
            for (const Kept& k : kept)
                if (k.date.isValid() && k.text.size() == n && k.text.compare(0, n, p, n) == 0)
                    return k.date;
            Kept& k = kept[next++ % 2];
            const QDateTime d = parseDateText(text(v));
            k.date = QDateTime(d.date(), d.time());
            k.text.assign(p, n);
            return k.date;
        }
        return text(v);
    }
}

void resultVariant(sqlite3_context* ctx, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return sqlite3_result_null(ctx);
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_result_int64(ctx, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (d == std::trunc(d) && std::fabs(d) < 9e15)
            return sqlite3_result_int64(ctx, std::int64_t(d));
        return sqlite3_result_double(ctx, d);
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return resultText(ctx, storedDateText(v.toDateTime()));
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        if (b.isEmpty())
            return sqlite3_result_null(ctx);
        return sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default:
        return resultText(ctx, v.toString());
    }
}

void fnCall(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    Core* c = core(ctx);
    // The routine's name is a constant of the statement: it is looked up once per statement.
    auto* f = static_cast<const DbFunction*>(sqlite3_get_auxdata(ctx, 0));
    if (!f) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_value_text(a[0]));
        f = Registry::instance().function(name);
        if (!f)
            return error(ctx, 904, "\"" + name + "\": invalid identifier");
        sqlite3_set_auxdata(ctx, 0, const_cast<DbFunction*>(f), nullptr);
    }
    QVariantList args;
    args.reserve(n - 1);
    for (int i = 1; i < n; ++i)
        args << variantOf(a[i]);
    guarded(ctx, [&] {
        CallContext cc{*c->connection, *c->session};
        resultVariant(ctx, (*f)(cc, args));
    });
}

// pkg.routine@LINK: the routine runs on the link's side, with that side's session.
void fnRcall(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    Core* c = core(ctx);
    const std::string link = reinterpret_cast<const char*>(sqlite3_value_text(a[0]));
    const std::string name = reinterpret_cast<const char*>(sqlite3_value_text(a[1]));
    auto it = c->links.find(link);
    if (it == c->links.end() || !it->second.side)
        return error(ctx, 2019, "connection description for remote database not found");
    const DbFunction* f = Registry::instance().function(name);
    if (!f)
        return error(ctx, 904, "\"" + name + "\": invalid identifier");
    QVariantList args;
    for (int i = 2; i < n; ++i)
        args << variantOf(a[i]);
    guarded(ctx, [&] {
        Connection& side = *it->second.side;
        CallContext cc{side, side.session()};
        resultVariant(ctx, (*f)(cc, args));
    });
}

// For the dictionary views: parts of a declared type such as "NUMBER(15,2)".
void fnDecl(sqlite3_context* ctx, int, sqlite3_value** a)
{
    const QString decl = text(a[0]).toUpper();
    const QString part = text(a[1]).toUpper();
    static const QRegularExpression re(R"(^\s*([A-Z0-9_ ]+?)\s*(?:\(\s*(\d+)\s*(?:,\s*(-?\d+))?\s*\))?\s*$)");
    const auto m = re.match(decl);
    if (!m.hasMatch())
        return sqlite3_result_null(ctx);
    const QString type = m.captured(1);
    const bool isChar = type.contains("CHAR");
    const bool isNumber = type == "NUMBER" || type == "NUMERIC" || type == "DECIMAL";
    if (part == "TYPE")
        return resultText(ctx, type);
    if (part == "LENGTH") {
        if (isChar && !m.captured(2).isEmpty())
            return sqlite3_result_int(ctx, m.captured(2).toInt());
        if (isNumber)
            return sqlite3_result_int(ctx, 22);
        if (type == "DATE")
            return sqlite3_result_int(ctx, 7);
        return sqlite3_result_int(ctx, 4000);
    }
    if (part == "PRECISION" && isNumber && !m.captured(2).isEmpty())
        return sqlite3_result_int(ctx, m.captured(2).toInt());
    if (part == "SCALE" && isNumber && !m.captured(2).isEmpty())
        return sqlite3_result_int(ctx, m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    sqlite3_result_null(ctx);
}

// ---- table functions: one eponymous virtual table per registered routine

struct TfTable {
    sqlite3_vtab base{};
    Core* core = nullptr;
    std::string name;
    int columns = 0;
    int arguments = 0;
};

struct TfCursor {
    sqlite3_vtab_cursor base{};
    QList<QVariantList> rows;
    int row = 0;
};

struct TfModuleData {
    Core* core;
    std::string name;
};

int tfConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char** err)
{
    auto* data = static_cast<TfModuleData*>(aux);
    const DbTableFunction* tf = Registry::instance().tableFunction(data->name);
    if (!tf) {
        *err = sqlite3_mprintf("ORA-00904: \"%s\": invalid identifier", data->name.c_str());
        return SQLITE_ERROR;
    }
    std::string decl = "CREATE TABLE x(";
    for (int i = 0; i < tf->columns.size(); ++i)
        decl += (i ? ", \"" : "\"") + tf->columns[i].toUpper().toStdString() + "\"";
    for (int i = 0; i < tf->argumentCount; ++i)
        decl += ", \"ARG$" + std::to_string(i) + "\" HIDDEN";
    decl += ")";
    const int rc = sqlite3_declare_vtab(db, decl.c_str());
    if (rc != SQLITE_OK)
        return rc;
    auto* t = new TfTable;
    t->core = data->core;
    t->name = data->name;
    t->columns = int(tf->columns.size());
    t->arguments = tf->argumentCount;
    *out = &t->base;
    return SQLITE_OK;
}

int tfDisconnect(sqlite3_vtab* v)
{
    delete reinterpret_cast<TfTable*>(v);
    return SQLITE_OK;
}

int tfBestIndex(sqlite3_vtab* v, sqlite3_index_info* info)
{
    auto* t = reinterpret_cast<TfTable*>(v);
    int used = 0;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        const int arg = c.iColumn - t->columns;
        if (arg < 0 || c.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        if (!c.usable)
            return SQLITE_CONSTRAINT;
        info->aConstraintUsage[i].argvIndex = arg + 1;
        info->aConstraintUsage[i].omit = 1;
        used |= 1 << arg;
    }
    info->idxNum = used;
    info->estimatedCost = 10;
    return SQLITE_OK;
}

int tfOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out)
{
    *out = &(new TfCursor)->base;
    return SQLITE_OK;
}

int tfClose(sqlite3_vtab_cursor* c)
{
    delete reinterpret_cast<TfCursor*>(c);
    return SQLITE_OK;
}

int tfFilter(sqlite3_vtab_cursor* cur, int idxNum, const char*, int argc, sqlite3_value** argv)
{
    auto* c = reinterpret_cast<TfCursor*>(cur);
    auto* t = reinterpret_cast<TfTable*>(cur->pVtab);
    const DbTableFunction* tf = Registry::instance().tableFunction(t->name);
    QVariantList args;
    int k = 0;
    for (int i = 0; i < t->arguments; ++i)
        args << ((idxNum & (1 << i)) && k < argc ? variantOf(argv[k++]) : QVariant());
    try {
        CallContext cc{*t->core->connection, *t->core->session};
        c->rows = tf->rows(cc, args);
    } catch (const std::exception& e) {
        sqlite3_free(t->base.zErrMsg);
        t->base.zErrMsg = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
    c->row = 0;
    return SQLITE_OK;
}

int tfNext(sqlite3_vtab_cursor* cur)
{
    ++reinterpret_cast<TfCursor*>(cur)->row;
    return SQLITE_OK;
}

int tfEof(sqlite3_vtab_cursor* cur)
{
    auto* c = reinterpret_cast<TfCursor*>(cur);
    return c->row >= c->rows.size();
}

int tfColumn(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int col)
{
    auto* c = reinterpret_cast<TfCursor*>(cur);
    const QVariantList& r = c->rows[c->row];
    resultVariant(ctx, col < r.size() ? r[col] : QVariant());
    return SQLITE_OK;
}

int tfRowid(sqlite3_vtab_cursor* cur, sqlite3_int64* rowid)
{
    *rowid = reinterpret_cast<TfCursor*>(cur)->row + 1;
    return SQLITE_OK;
}

sqlite3_module tfModule()
{
    sqlite3_module m{};
    m.iVersion = 1;
    m.xCreate = nullptr;  // eponymous only
    m.xConnect = tfConnect;
    m.xBestIndex = tfBestIndex;
    m.xDisconnect = tfDisconnect;
    m.xDestroy = tfDisconnect;
    m.xOpen = tfOpen;
    m.xClose = tfClose;
    m.xFilter = tfFilter;
    m.xNext = tfNext;
    m.xEof = tfEof;
    m.xColumn = tfColumn;
    m.xRowid = tfRowid;
    return m;
}

} // namespace

std::optional<std::string> numberText(const QString& text, const SessionState& s)
{
    const auto d = parseNumber(text, s);
    if (!d)
        return std::nullopt;
    return dec::toString(*d);
}

void ensureTableFunctionModule(sqlite3* db, Core* c, const std::string& name)
{
    static const sqlite3_module module = tfModule();
    if (sqlite3_create_module_v2(db, name.c_str(), &module, new TfModuleData{c, name},
                                 [](void* p) { delete static_cast<TfModuleData*>(p); })
        != SQLITE_OK)
        return;
}

void registerFunctions(sqlite3* db, Core* c)
{
    using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const int vol = SQLITE_UTF8;
    struct Def {
        const char* name;
        int args;
        int flags;
        Fn fn;
    };
    const Def defs[] = {
        {"talvo_add", 2, det, fnAdd},
        {"talvo_sub", 2, det, fnSub},
        {"talvo_mul", 2, det, fnMul},
        {"talvo_div", 2, det, fnDiv},
        {"talvo_concat", -1, det, fnConcat},
        {"nvl", 2, det, fnNvl},
        {"nvl2", 3, det, fnNvl2},
        {"decode", -1, det, fnDecode},
        {"talvo_decode_index", -1, det, fnDecodeIndex},
        {"talvo_greatest", -1, det, fnGreatest},
        {"talvo_num", 1, det, fnNum},
        {"talvo_date", 1, det, fnDate},
        {"talvo_cmp", 2, det, fnCmp},
        {"talvo_in", -1, det, fnIn},
        {"talvo_least", -1, det, fnLeast},
        {"to_char", 1, det, fnToChar},
        {"to_char", 2, det, fnToChar},
        {"to_char", 3, det, fnToChar},
        {"to_date", 1, det, fnToDate},
        {"to_date", 2, det, fnToDate},
        {"to_date", 3, det, fnToDate},
        {"to_number", 1, det, fnToNumber},
        {"to_number", 2, det, fnToNumber},
        {"to_number", 3, det, fnToNumber},
        {"to_clob", 1, det, fnIdentity},
        {"trunc", 1, det, fnTrunc},
        {"trunc", 2, det, fnTrunc},
        {"round", 1, det, fnRound},
        {"round", 2, det, fnRound},
        {"talvo_round", 2, det, fnRound},
        {"add_months", 2, det, fnAddMonths},
        {"last_day", 1, det, fnLastDay},
        {"months_between", 2, det, fnMonthsBetween},
        {"talvo_extract", 2, det, fnExtract},
        {"talvo_date_value", 1, det, fnDateValue},
        {"talvo_number_value", 1, det, fnNumberValue},
        {"instr", 2, det, fnInstr},
        {"instr", 3, det, fnInstr},
        {"instr", 4, det, fnInstr},
        {"substr", 2, det, fnSubstr},
        {"substr", 3, det, fnSubstr},
        {"substrb", 2, det, fnSubstr},
        {"substrb", 3, det, fnSubstr},
        {"lpad", 2, det, fnLpad},
        {"lpad", 3, det, fnLpad},
        {"rpad", 2, det, fnRpad},
        {"rpad", 3, det, fnRpad},
        {"translate", 3, det, fnTranslate},
        {"replace", 2, det, fnReplace},
        {"replace", 3, det, fnReplace},
        {"chr", 1, det, fnChr},
        {"ascii", 1, det, fnAscii},
        {"length", 1, det, fnLength},
        {"lengthb", 1, det, fnLengthb},
        {"talvo_trim", 1, det, fnTrim},
        {"talvo_trim", 2, det, fnTrim},
        {"talvo_ltrim", 2, det, fnLtrim},
        {"talvo_rtrim", 2, det, fnRtrim},
        {"trim", 1, det, fnTrim},
        {"ltrim", 1, det, fnLtrim},
        {"ltrim", 2, det, fnLtrim},
        {"rtrim", 1, det, fnRtrim},
        {"rtrim", 2, det, fnRtrim},
        {"upper", 1, det, fnUpper},
        {"lower", 1, det, fnLower},
        {"initcap", 1, det, fnInitcap},
        {"mod", 2, det, fnMod},
        {"ceil", 1, det, fnMath<std::ceil>},
        {"floor", 1, det, fnMath<std::floor>},
        {"sqrt", 1, det, fnMath<std::sqrt>},
        {"exp", 1, det, fnMath<std::exp>},
        {"ln", 1, det, fnMath<std::log>},
        {"sign", 1, det, fnMath<signOf>},
        {"power", 2, det, fnPower},
        {"log", 2, det, fnLog},
        {"talvo_sysdate", 0, vol, fnSysdate},
        {"talvo_sessiontimezone", 0, vol, fnSessionTimeZone},
        {"talvo_user", 0, vol, fnUser},
        {"talvo_uid", 0, vol, fnUid},
        {"talvo_rownum", 1, vol, fnRownum},
        {"talvo_nextval", 1, vol, fnNextval},
        {"talvo_nextval", 2, vol, fnNextval},
        {"talvo_nextval", 3, vol, fnNextval},
        {"talvo_nextval", 4, vol, fnNextval},
        {"talvo_currval", 1, vol, fnCurrval},
        {"talvo_currval", 2, vol, fnCurrval},
        {"talvo_call", -1, vol, fnCall},
        {"talvo_rcall", -1, vol, fnRcall},
        {"talvo_raise", 1, vol, fnRaise},
        {"talvo_decl", 2, det, fnDecl},
    };
    for (const Def& d : defs)
        sqlite3_create_function_v2(db, d.name, d.args, d.flags, c, d.fn, nullptr, nullptr, nullptr);
    sqlite3_create_window_function(db, "sum", 1, det, c, sumAdd, sumFinal, sumValue, sumRemove, nullptr);
    sqlite3_create_window_function(db, "avg", 1, det, c, sumAdd, avgFinal, avgValue, sumRemove, nullptr);
    sqlite3_create_function_v2(db, "talvo_listagg", -1, det, c, nullptr, listAggStep, listAggFinal, nullptr);
    sqlite3_create_function_v2(db, "talvo_one", 1, det, c, nullptr, oneStep, oneFinal, nullptr);
    sqlite3_create_function_v2(db, "talvo_count_distinct", 1, det, c, nullptr, countDistinctStep, countDistinctFinal,
                               nullptr);
}

} // namespace talvo::oracle::detail
