#include "platform/oracle/Decimal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace talvo::oracle::decimal {

namespace {

constexpr int kMaxDigits = 36;

__int128 pow10(int n)
{
    __int128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

int digits(__int128 v)
{
    if (v < 0)
        v = -v;
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// The exponent after 'e' as atoi reads it: blanks, a sign, digits.
int parseExponent(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        neg = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        v = std::min(v * 10 + (s[i] - '0'), 1000000000LL);
    return int(neg ? -v : v);
}

std::optional<Dec> parse(std::string_view s)
{
    size_t i = 0;
    bool neg = false;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    __int128 m = 0;
    int scale = 0, nd = 0;
    bool any = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            any = true;
            if (m == 0 && c == '0' && !point)
                continue;
            if (nd >= kMaxDigits) {
                if (!point)
                    return std::nullopt;
                continue;  // digits past what we keep: the value came from a double anyway
            }
            m = m * 10 + (c - '0');
            ++nd;
            if (point)
                ++scale;
        } else if (c == '.' && !point) {
            point = true;
        } else
            break;
    }
    if (!any)
        return std::nullopt;
    int exp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
        exp = parseExponent(s.substr(i + 1));
    scale -= exp;
    if (scale < 0) {
        if (nd - scale > kMaxDigits)
            return std::nullopt;
        m *= pow10(-scale);
        scale = 0;
    }
    if (scale > kMaxDigits)
        return std::nullopt;
    return Dec{neg ? -m : m, scale};
}

// Plain notation into buf (room for any Dec this file makes); returns the length,
// 0 when it does not fit.
int writePlain(const Dec& d, char* buf, int room)
{
    char tmp[64];
    int n = 0;
    __int128 m = d.mantissa < 0 ? -d.mantissa : d.mantissa;
    do {
        if (n == int(sizeof tmp))
            return 0;
        tmp[n++] = char('0' + int(m % 10));
        m /= 10;
    } while (m > 0);
    const int intDigits = std::max(n - std::max(d.scale, 0), 1);
    const int fracDigits = std::max(d.scale, 0);
    const int len = (d.mantissa < 0 ? 1 : 0) + intDigits + (fracDigits > 0 ? 1 + fracDigits : 0);
    if (len > room)
        return 0;
    int at = 0;
    if (d.mantissa < 0)
        buf[at++] = '-';
    // digit k counts from the most significant of the padded number
    const int total = intDigits + fracDigits;
    for (int k = 0; k < total; ++k) {
        if (k == intDigits)
            buf[at++] = '.';
        const int fromRight = total - 1 - k;
        buf[at++] = fromRight < n ? tmp[fromRight] : '0';
    }
    return at;
}

// Significant digits of the shortest text of a finite double.
int shortestDigits(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const char* end = std::find(buf, r.ptr, 'e');
    int first = -1, last = -1, k = 0;
    for (const char* p = buf; p != end; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        if (*p != '0') {
            if (first < 0)
                first = k;
            last = k;
        }
        ++k;
    }
    return first < 0 ? 1 : last - first + 1;
}

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

std::optional<Dec> fromString(const std::string& s)
{
    return parse(s);
}

std::optional<Dec> fromDouble(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return parse(std::string_view(buf, std::size_t(r.ptr - buf)));
}

Dec fromInt(std::int64_t v) { return Dec{__int128(v), 0}; }

std::string toString(const Dec& d)
{
    char buf[160];
    if (const int n = writePlain(d, buf, int(sizeof buf)))
        return std::string(buf, std::size_t(n));
    __int128 m = d.mantissa < 0 ? -d.mantissa : d.mantissa;
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(m % 10)));
        m /= 10;
    } while (m > 0);
    if (d.scale > 0) {
        while (int(s.size()) <= d.scale)
            s.insert(s.begin(), '0');
        s.insert(s.end() - d.scale, '.');
    }
    if (d.mantissa < 0)
        s.insert(s.begin(), '-');
    return s;
}

// from_chars reads '.' whatever the C locale says (a Qt application runs under the
// user's locale, where strtod may want a comma).
double toDouble(const Dec& d)
{
    char buf[160];
    int n = writePlain(d, buf, int(sizeof buf));
    std::string big;
    const char* text = buf;
    if (n == 0) {
        big = toString(d);
        text = big.data();
        n = int(big.size());
    }
    double v = 0;
    const auto r = std::from_chars(text, text + n, v);
    if (r.ec == std::errc::result_out_of_range) {
        // strtod's answers: infinity on overflow, zero on underflow
        const double mag = digits(d.mantissa) > d.scale ? HUGE_VAL : 0.0;
        return d.mantissa < 0 ? -mag : mag;
    }
    return v;
}

bool fitsInt64(const Dec& d)
{
    const Dec n = normalize(d);
    return n.scale == 0 && n.mantissa <= INT64_MAX && n.mantissa >= INT64_MIN;
}

std::int64_t toInt64(const Dec& d) { return std::int64_t(normalize(d).mantissa); }

Dec rescale(const Dec& d, int scale)
{
    if (scale <= d.scale)
        return d;
    return Dec{d.mantissa * pow10(scale - d.scale), scale};
}

std::optional<Dec> add(Dec a, Dec b)
{
    const int s = std::max(a.scale, b.scale);
    if (digits(a.mantissa) + (s - a.scale) > kMaxDigits || digits(b.mantissa) + (s - b.scale) > kMaxDigits)
        return std::nullopt;
    a = rescale(a, s);
    b = rescale(b, s);
    Dec r{a.mantissa + b.mantissa, s};
    if (digits(r.mantissa) > kMaxDigits + 1)
        return std::nullopt;
    return r;
}

std::optional<Dec> multiply(const Dec& a, const Dec& b)
{
    const Dec x = normalize(a), y = normalize(b);
    if (digits(x.mantissa) + digits(y.mantissa) > kMaxDigits + 2)
        return std::nullopt;
    Dec r{x.mantissa * y.mantissa, x.scale + y.scale};
    if (r.scale > kMaxDigits)
        r = roundHalfAway(r, kMaxDigits);
    return normalize(r);
}

std::optional<Dec> divide(const Dec& a, const Dec& b)
{
    const Dec x = normalize(a), y = normalize(b);
    if (y.mantissa == 0)
        return std::nullopt;
    const bool negative = (x.mantissa < 0) != (y.mantissa < 0);
    const __int128 n = x.mantissa < 0 ? -x.mantissa : x.mantissa;
    const __int128 d = y.mantissa < 0 ? -y.mantissa : y.mantissa;
    __int128 q = n / d, r = n % d;
    int scale = x.scale - y.scale;
    // long division, one digit at a time, while the remainder lasts (r < d < 10^37:
    // r * 10 stays inside 128 bits)
    while (r != 0 && digits(q) < kMaxDigits && scale < 2 * kMaxDigits) {
        r *= 10;
        q = q * 10 + r / d;
        r %= d;
        ++scale;
    }
    if (r != 0 && r * 2 >= d)
        ++q;
    if (scale < 0) {
        if (digits(q) - scale > kMaxDigits + 2)
            return std::nullopt;
        q *= pow10(-scale);
        scale = 0;
    }
    return normalize(Dec{negative ? -q : q, scale});
}

Dec roundHalfAway(const Dec& d, int places)
{
    if (places >= d.scale)
        return d;
    const int drop = d.scale - places;
    if (drop > kMaxDigits + 2)
        return Dec{0, std::max(places, 0)};
    const __int128 p = pow10(drop);
    __int128 q = d.mantissa / p;
    const __int128 rem = d.mantissa % p;
    if ((rem < 0 ? -rem : rem) * 2 >= p)
        q += d.mantissa < 0 ? -1 : 1;
    if (places < 0)
        return Dec{q * pow10(-places), 0};
    return Dec{q, places};
}

Dec truncate(const Dec& d, int places)
{
    if (places >= d.scale)
        return d;
    const int drop = d.scale - places;
    if (drop > kMaxDigits + 2)
        return Dec{0, std::max(places, 0)};
    const __int128 q = d.mantissa / pow10(drop);
    if (places < 0)
        return Dec{q * pow10(-places), 0};
    return Dec{q, places};
}

Dec normalize(Dec d)
{
    while (d.scale > 0 && d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        --d.scale;
    }
    return d;
}

bool hasAtMostDecimals(double v, int places)
{
    if (places < 0 || places >= int(std::size(kPow10)))
        return false;
    const double p = v * kPow10[places];
    if (!(std::fabs(p) < 9007199254740992.0))
        return false;  // too large to test this way, or not finite
    // a / 10^places is exact over exact, so the division rounds once: when it gives v
    // back, that decimal reads as v and the shortest text has no more decimals.
    const double a = std::nearbyint(p);
    return a / kPow10[places] == v || (a - 1) / kPow10[places] == v || (a + 1) / kPow10[places] == v;
}

double clean15(double v)
{
    if (!std::isfinite(v) || v == 0)
        return v;
    const double mag = std::fabs(v);
    if (mag < 1e15 && v == std::trunc(v))
        return v;
    // With 15 significant digits or fewer the shortest text is what %.15g prints, and
    // it reads back as v (normal numbers only: there the 15-digit steps are wider than
    // the double's).
    if (mag > 1e-300 && mag < 1e300 && shortestDigits(v) <= 15)
        return v;
    char buf[40];
    const auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    double out = v;
    std::from_chars(buf, w.ptr, out);
    return out;
}

} // namespace talvo::oracle::decimal
