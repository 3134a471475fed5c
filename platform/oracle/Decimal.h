#pragma once
// Exact decimal arithmetic for the values SQLite keeps as binary doubles.
//
// What the engine guarantees: a double read from or written to a NUMBER column is
// taken as the shortest decimal that round-trips it (0.1 is 0.1), so sums, averages,
// + and -, ROUND and TRUNC are done on exact decimals of up to 38 digits, and a value
// read from a NUMBER(p,s) column is rounded to its scale. * and / are exact too
// (a quotient that does not end is cut at 36 significant digits, rounded half away);
// only what does not fit 36 digits falls back to doubles, cleaned to 15 significant
// digits when read. A stored NUMBER(p,s) value is rounded to s on the way in.

#include <cstdint>
#include <optional>
#include <string>

namespace talvo::oracle::decimal {

struct Dec {
    __int128 mantissa = 0;
    int scale = 0;  // digits after the point
};

std::optional<Dec> fromDouble(double v);
Dec fromInt(std::int64_t v);
// Parses "-12.345", "1e-3"; '.' is the decimal point.
std::optional<Dec> fromString(const std::string& s);

double toDouble(const Dec& d);
std::string toString(const Dec& d);               // plain notation, '.' as decimal point
bool fitsInt64(const Dec& d);                      // integral and in range
std::int64_t toInt64(const Dec& d);

std::optional<Dec> add(Dec a, Dec b);              // nullopt on overflow
std::optional<Dec> multiply(const Dec& a, const Dec& b);  // nullopt on overflow
// nullopt on overflow or a zero divisor; a quotient that does not end keeps 36
// significant digits.
std::optional<Dec> divide(const Dec& a, const Dec& b);
Dec rescale(const Dec& d, int scale);              // only to a larger scale
Dec roundHalfAway(const Dec& d, int places);       // places may be negative
Dec truncate(const Dec& d, int places);
Dec normalize(Dec d);                              // drops trailing zeros of the fraction

// A double cleaned of binary noise: 15 significant digits.
double clean15(double v);

// Whether the shortest decimal text of v has at most `places` digits after the point
// (then roundHalfAway(fromDouble(v), places) is v itself). False also when it cannot
// tell cheaply (very large values, places over 22): take the exact path then.
bool hasAtMostDecimals(double v, int places);

} // namespace talvo::oracle::decimal
