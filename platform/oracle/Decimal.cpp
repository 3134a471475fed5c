#include "platform/oracle/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

} // namespace

std::optional<Dec> fromString(const std::string& s)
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
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        exp = std::atoi(s.c_str() + i + 1);
    }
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

std::optional<Dec> fromDouble(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return fromString(std::string(buf, r.ptr));
}

Dec fromInt(std::int64_t v) { return Dec{__int128(v), 0}; }

std::string toString(const Dec& d)
{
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

double toDouble(const Dec& d) { return std::strtod(toString(d).c_str(), nullptr); }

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

double clean15(double v)
{
    if (!std::isfinite(v) || v == 0)
        return v;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
}

} // namespace talvo::oracle::decimal
