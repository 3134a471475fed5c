#include "platform/format/Rounding.h"

#include "platform/format/Decimal.h"

#include <cmath>
#include <stdexcept>

namespace talvo::format {

namespace {

double roundDecimalValue(double value, int decimals, RoundMode mode)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    Decimal d = decimalFromDouble(value);
    // Nothing to cut at that place: keep the double as it is, not its 15-digit image.
    if (long(d.point) + decimals >= long(d.digits.size()))
        return value;
    roundDecimal(d, decimals, mode);
    return decimalToDouble(d);
}

} // namespace

std::int64_t Round(double value)
{
    // Beyond 15 digits the double is returned unchanged; nearbyint settles it (ties to even).
    const double r = std::nearbyint(roundDecimalValue(value, 0, RoundMode::HalfEven));
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        throw std::range_error("Invalid floating point operation");
    return std::int64_t(r);
}

double RoundTo(double value, int digit)
{
    return roundDecimalValue(value, -digit, RoundMode::HalfEven);
}

double SimpleRoundTo(double value, int digit)
{
    return roundDecimalValue(value, -digit, RoundMode::HalfAwayFromZero);
}

double roundHalfAwayFromZero(double value, int decimals)
{
    return roundDecimalValue(value, decimals, RoundMode::HalfAwayFromZero);
}

} // namespace talvo::format
