/*
 * Turns doubles into decimal digit strings, rounds those digits, and turns them back into a double
 * or into integer and fraction text. Each step that changes digits ends in trim, which the zero
 * test and the exact-half test rely on. fractionDigits cuts without rounding, so roundDecimal has
 * to run before it.
 */
#include "platform/format/Decimal.h"

#include <charconv>
#include <cstdlib>

namespace talvo::format {

namespace {

// Each leading zero removed lowers point by one, keeping the value: "0050" with point 3 becomes
// "5" with point 1, both 5.
void trim(Decimal &d)
{
    const auto last = d.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(last + 1);
    const auto first = d.digits.find_first_not_of('0');
    d.digits.erase(0, first);
    d.point -= int(first);
}

} // namespace

Decimal decimalFromDouble(double value, int significant)
{
    Decimal d;
    d.negative = value < 0;
    if (value == 0)
        return d;
    if (significant < 1)
        significant = 1;
    if (significant > 17)
        significant = 17;
    // to_chars ignores the C locale, unlike printf under a pt_BR LC_NUMERIC.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value < 0 ? -value : value,
                                   std::chars_format::scientific, significant - 1);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    // Scientific text has one digit before its point, but Decimal has none, hence the + 1: 2.675
    // prints as 2.67500000000000e+00 and ends as "2675" with point 1.
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    trim(d);
    return d;
}

void roundDecimal(Decimal &d, int decimals, RoundMode mode)
{
    if (d.isZero())
        return;
    // The number of leading digits that survive: 2.675 to two decimals keeps 1 + 2 = 3, and the 5
    // after them decides.
    const long keep = long(d.point) + decimals;
    if (keep >= long(d.digits.size()))
        return;
    if (keep < 0) {
        // Below half a unit of the last kept place: rounds to zero whatever the mode.
        d.digits.clear();
        d.point = 0;
        return;
    }
    const char next = d.digits[std::size_t(keep)];
    bool up;
    if (mode == RoundMode::HalfAwayFromZero) {
        up = next >= '5';
    } else if (next != '5') {
        up = next > '5';
    } else {
        // digits carry no trailing zeros, so anything after the 5 means above half
        const bool exactHalf = std::size_t(keep) + 1 == d.digits.size();
        const bool odd = keep > 0 && (d.digits[std::size_t(keep) - 1] - '0') % 2 == 1;
        up = !exactHalf || odd;
    }
    d.digits.erase(std::size_t(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9') {
            d.digits[std::size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[std::size_t(i)];
        } else {
            // The carry ran past the first digit: 9.99 to one decimal goes from "99" to "00" to
            // "100" with point 2, trimmed to "1", which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trim(d);
}

double decimalToDouble(const Decimal &d)
{
    if (d.isZero())
        return 0.0;
    std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
    double value = 0;
    std::from_chars(text.data() + (d.negative ? 1 : 0), text.data() + text.size(), value);
    return d.negative ? -value : value;
}

std::string integerDigits(const Decimal &d)
{
    if (d.isZero() || d.point <= 0)
        return {};
    std::string out = d.digits.substr(0, std::size_t(d.point));
    out.append(std::size_t(d.point) - out.size(), '0');
    return out;
}

std::string fractionDigits(const Decimal &d, int decimals)
{
    std::string out;
    for (int i = 0; i < decimals; ++i) {
        // Negative positions are the zeros right after the decimal point: 0.05 is "5" with point
        // -1 and gives "05".
        const long pos = long(d.point) + i;
        out += (pos >= 0 && pos < long(d.digits.size())) ? d.digits[std::size_t(pos)] : '0';
    }
    return out;
}

} // namespace talvo::format
