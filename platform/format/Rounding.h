#pragma once
#include <cstdint>

// Rounding on the decimal digits a value shows (15 significant digits, as
// FloatToStr prints it), so 2.675 is a tie like the person typing it meant,
// not the 2.67499999... the double holds.
namespace talvo::format {

// The run-time's Round: to the nearest integer, ties to even (2.5 -> 2, 3.5 -> 4);
// std::range_error outside the 64-bit range or for NaN.
std::int64_t Round(double value);
// To the power of ten `digit` (-2: hundredths, 3: thousands), ties to even.
double RoundTo(double value, int digit);
// To the power of ten `digit`, ties away from zero (-1.235 -> -1.24).
double SimpleRoundTo(double value, int digit = -2);
// SQL ROUND(value, decimals): ties away from zero; negative decimals round
// to tens, hundreds, ...
double roundHalfAwayFromZero(double value, int decimals);

} // namespace talvo::format
