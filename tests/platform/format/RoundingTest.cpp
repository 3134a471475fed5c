/*
 * Compares four rounding functions on tables of values, mostly ties and values whose double lies
 * just beside a decimal tie. Round and RoundTo send ties to the even digit; SimpleRoundTo and
 * roundHalfAwayFromZero send them away from zero.
 */
#include "platform/format/Rounding.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace talvo::format;

namespace {

// The sign of digit depends on the function. For RoundTo and SimpleRoundTo it is a power of ten,
// so -2 means hundredths; for roundHalfAwayFromZero it counts decimals, so 2 means hundredths and
// -2 hundreds.
struct Case {
    double value;
    int digit;
    double expected;
};

} // namespace

TEST(Round, TiesGoToEven)
{
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0},
        // 0.295 * 100 is 29.4999999999999964 as a double; it is read as 29.5
        {0.295 * 100, 30}, {0.285 * 100, 28},
        {4503599627370497.0, 4503599627370497LL}, // past 15 digits the double is kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
    // 1e19 is above the 64-bit maximum of about 9.22e18 and NaN has no integer, so both throw.
    EXPECT_THROW(Round(1e19), std::range_error);
    EXPECT_THROW(Round(std::numeric_limits<double>::quiet_NaN()), std::range_error);
}

// 1.235 and 1.245 both give 1.24, since 4 is the even neighbour of each.
TEST(RoundTo, TiesGoToEvenAtTheGivenPower)
{
    const Case cases[] = {
        {1234567, 3, 1235000}, {1.234, -2, 1.23}, {1.235, -2, 1.24}, {1.245, -2, 1.24},
        {2.675, -2, 2.68},     {2.665, -2, 2.66}, {-1.235, -2, -1.24}, {-1.245, -2, -1.24},
        // the four-decimal rounding of the tax rates
        {0.12345, -4, 0.1234}, {0.12355, -4, 0.1236}, {17.99995, -4, 18.0},
        {1250, 2, 1200},       {1350, 2, 1400},   {0.004, -2, 0},
        {123456789.123456789, -2, 123456789.12},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundTo(c.value, c.digit), c.expected) << c.value << " at " << c.digit;
}

// The rule shows against RoundTo: 1.245 gives 1.25 here and 1.24 there, 1250 gives 1300 and 1200.
TEST(SimpleRoundTo, TiesGoAwayFromZero)
{
    const Case cases[] = {
        {1234567, 3, 1235000}, {1.234, -2, 1.23},  {1.235, -2, 1.24}, {-1.235, -2, -1.24},
        {2.675, -2, 2.68},     {1.245, -2, 1.25},  {-0.005, -2, -0.01}, {1250, 2, 1300},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(SimpleRoundTo(c.value, c.digit), c.expected) << c.value << " at " << c.digit;
    // Without a digit it rounds to hundredths.
    EXPECT_DOUBLE_EQ(SimpleRoundTo(1.005), 1.01);
}

TEST(RoundHalfAwayFromZero, AsSqlRound)
{
    const Case cases[] = {
        {2.5, 0, 3},          {-2.5, 0, -3},        {1234.5678, 2, 1234.57}, {0.285, 2, 0.29},
        {1.005, 2, 1.01},     {1250, -2, 1300},     {-1250, -2, -1300},      {1249.99, -2, 1200},
        {0.0000001, 2, 0},    {1e20, 2, 1e20},      {-0.5, 0, -1},           {99.995, 2, 100},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(c.value, c.digit), c.expected) << c.value << " to " << c.digit;
}
