#pragma once
#include <string>

namespace talvo::format {

// A value as decimal digits, so rounding happens on the digits a person reads
// rather than on the binary double (2.675 is 2.67499999... as a double).
// value = 0.d1d2d3... x 10^point, digits without leading or trailing zeros;
// empty digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }
};

enum class RoundMode { HalfAwayFromZero, HalfEven };

// The double taken to `significant` significant digits (15 is what FloatToStr
// shows; the binary noise beyond that is dropped). NaN and infinities are not
// accepted: callers deal with them first.
Decimal decimalFromDouble(double value, int significant = 15);
// Rounds to `decimals` digits after the point (negative: tens, hundreds, ...).
void roundDecimal(Decimal &d, int decimals, RoundMode mode);
double decimalToDouble(const Decimal &d);
// Integer part digits ("" for values below 1) and exactly `decimals` fraction digits.
std::string integerDigits(const Decimal &d);
std::string fractionDigits(const Decimal &d, int decimals);

} // namespace talvo::format
