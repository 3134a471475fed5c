/*
 * Pins down how numbers become text and text becomes numbers under Brazilian settings, with a
 * comma for decimals and a point for thousands. The mask tables all go through one helper that
 * compares FormatFloat's result row by row, while the other formatting functions have tables or
 * single checks of their own. The reading tests cover accepted texts, refused texts and the
 * messages the refusals carry, including those that name a field in the language of a given voice.
 */
#include "platform/format/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <limits>

using namespace talvo::format;

namespace {

// One row of a FormatFloat table. The texts are plain UTF-8 literals and become QString only when
// expectCases runs the row.
struct MaskCase {
    const char *mask;
    double value;
    const char *expected;
};

// Outputs under Brazilian settings (decimal ",", thousands ".").
const MaskCase kMaskCases[] = {
    // masks the print layouts use
    {"###,###,##0.00", 1234567.891, "1.234.567,89"},
    {"###,###,##0.00", 0, "0,00"},
    {"###,###,##0.00", 0.5, "0,50"},
    {"###,###,##0.00", -1234.5, "-1.234,50"},
    {"###,###,##0.00", 1234567890.12, "1.234.567.890,12"}, // more digits than places
    {"###,###,##0.00", 123456789012345, "123.456.789.012.345,00"},
    {"##,###,##0.00", 999.999, "1.000,00"},
    {"#,0.00;0", 12.345, "12,35"},
    {"#,0.00;0", -12.5, "13"}, // the negative section prints the magnitude, no sign
    {"#,0.00;0", 0, "0,00"},
    {"#,0.00;-#,0.00", -1234.5, "-1.234,50"},
    {",0.00;,0.00;,0.00", -5, "5,00"},
    {",0.00;-R$ ,0.00", -1234.5, "-R$ 1.234,50"},
    {",0.00;-R$ ,0.00", 5, "5,00"},
    {",0.000", 1234.5, "1.234,500"},
    {",0.000", 0.0005, "0,001"},
    {",0", 1234567, "1.234.567"},
    {"00#.###", 5, "005"},
    {"00#.###", 12.5, "012,5"},
    {"00#.###", 1234.5678, "1234,568"},
    {"00#.###", 0, "000"},
    {"000#.###", 7.25, "0007,25"},
    {"##0.000#", 1.5, "1,500"},
    {"##0.000#", 1.23456, "1,2346"},
    {"##0.000#", 0, "0,000"},
    {"#,##0.00####", 1.5, "1,50"},
    {"#,##0.00####", 1234.123456, "1.234,123456"},
    {"#,##0.00####", 0.1234567, "0,123457"},
    {"##,###,##0.00#", 1.2345, "1,235"},
    {"##,###,##0.00#", 1.2, "1,20"},
    {"0.##", 1.5, "1,5"},
    {"0.##", 2, "2"},
    {"0.##", 2.005, "2,01"},
    {"#0.0", 0.04, "0,0"},
    {"#0.0", 9.95, "10,0"},
    {"#0", 7.5, "8"},
    {"###.00", 0.5, ",50"},
    {"###.00", 1234.5, "1234,50"},
    {"#####.00", 0, ",00"},
    {".00", 12.5, "12,50"},
    {"#,###,###.000", 0.5, ",500"},
    {"###,###0.000", 1234567.5, "1.234.567,500"},
    {"000000", 123, "000123"},
    {"000000", 1234567, "1234567"},
    {"#######", 0, ""},
    {"#######", 123, "123"},
    {"#00000000000000", 123, "00000000000123"},
    {"#00000000000000", 12345678901234, "12345678901234"},
    {"0000000 0", 12345678, "1234567 8"},
    {"#,##0", 999.5, "1.000"},
    {"0", -1234, "-1234"},
    // '%' is a plain character: no scaling
    {"0%", 12, "12%"},
    {"0%", 12.5, "13%"},
    {"##%", 0, "%"},
    {"##0.00%", 7.5, "7,50%"},
    {"R$,0.00", 1234.5, "R$1.234,50"},
    {"R$,0.00", -3, "-R$3,00"},
    {"Total:,0", 1234, "Total:1.234"},
    // quoted literals
    {"\"Valor: \"0.00", 3, "Valor: 3,00"},
    {"0.00' kg'", 3, "3,00 kg"},
    {"'#'0", 5, "#5"},
    // scientific
    {"0.00E+00", 12345, "1,23E+04"},
    {"0.00E+00", 0.00012345, "1,23E-04"},
    {"0.00E+00", 0, "0,00E+00"},
    {"0.0E-0", 12345, "1,2E4"},
    {"0.0E-0", 0.00012345, "1,2E-4"},
    {"00.0E+0", 12345, "12,3E+3"},
    // beyond 18 integer digits the general format takes over
    {"###,###,##0.00", 1e20, "1E20"},
    {"0.00", 1e18, "1E18"},
    {"", 1234.5, "1234,5"},
    {";0.00", 1234.5, "1234,5"},
};

// Ties at the shown decimals go away from zero on the decimal digits, not on
// the binary double: 2.675 is 2.67499999999999982236431605997495353221893310546875.
const MaskCase kDecimalTies[] = {
    {"0.00", 2.675, "2,68"},
    {"0.00", 1.005, "1,01"},
    {",0.00", 129809.495, "129.809,50"},
    {"0.00", -2.675, "-2,68"},
    {"0.00", 0.1 + 0.2, "0,30"},
    {"0", 0.5, "1"},
    {"0", 1.5, "2"},
    {"0", 2.5, "3"},
};

// A negative value that rounds to zero is zero: no minus sign, the zero section if any.
const MaskCase kNegativeToZero[] = {
    {",0.00", -0.001, "0,00"},
    {"#,0.00;-#,0.00", -0.004, "0,00"},
    {"0.00;(0.00);zero", -0.004, "zero"},
    {"0.00;(0.00);zero", -0.005, "(0,01)"},
    {"0", -0.4, "0"},
    {"0.00;(0.00);zero", 0, "zero"},
};

// Runs the half-open range from begin to end. A failure is reported at the line inside this helper
// whichever table it came from, so the mask and value written after it are what identify the row.
void expectCases(const MaskCase *begin, const MaskCase *end)
{
    for (const MaskCase *c = begin; c != end; ++c)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c->mask), c->value), QString::fromUtf8(c->expected))
            << "mask " << c->mask << " value " << c->value;
}

} // namespace

// Sections are split by ';' and chosen by sign. Under "#,0.00;0" the value -12.5 uses the second
// section, which has no decimals and writes no sign, so it gives 13; zero has no section of its
// own there and uses the first. In "00.0E+0" the two places before the point take two digits, so
// 12345 becomes 12,3E+3.
TEST(FormatFloat, MasksOfThePrintLayouts)
{
    expectCases(std::begin(kMaskCases), std::end(kMaskCases));
}

// The double nearest 1.005 lies slightly below it, so rounding the binary value would give 1,00;
// the expected 1,01 needs the tie to be seen on the decimal digits.
TEST(FormatFloat, TiesRoundAwayFromZeroOnDecimalDigits)
{
    expectCases(std::begin(kDecimalTies), std::end(kDecimalTies));
}

// The section has to be chosen after rounding. At two decimals -0.004 becomes 0 and takes the
// third section, "zero", while -0.005 is a tie, goes to -0.01 and stays in the negative section as
// (0,01).
TEST(FormatFloat, NegativeRoundingToZeroPrintsZero)
{
    expectCases(std::begin(kNegativeToZero), std::end(kNegativeToZero));
}

// The mask plays no part for these values: no decimals or separators are applied, and only
// infinity shows a sign.
TEST(FormatFloat, NonFiniteValues)
{
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

// Two roundings follow each other here: the value is first brought to four decimals with ties to
// even, then the mask rounds ties away from zero. 1234.565 passes the first step unchanged, and
// the mask then makes it 1.234,57.
TEST(FormatCurr, ValueIsHeldToFourDecimalsTiesToEven)
{
    // The fourth decimal of 1.00005 is 0, which is even, so the tie goes down. The same value
    // through FormatFloat goes up on the next line, and 1.00015 goes up to the even 2.
    EXPECT_EQ(FormatCurr("0.0000", 1.00005), "1,0000");
    EXPECT_EQ(FormatFloat("0.0000", 1.00005), "1,0001");
    EXPECT_EQ(FormatCurr("0.0000", 1.00015), "1,0002");
    EXPECT_EQ(FormatCurr("#,0.00", 1234.565), "1.234,57");
    EXPECT_EQ(FormatCurr("#,0.00;-#,0.00", -1234.5), "-1.234,50");
}

TEST(FloatToStr, GeneralFormatWithFifteenDigits)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {0, "0"},
        {100, "100"},
        {1234.5, "1234,5"},
        {-1234.5, "-1234,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345, "123456789012345"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1e100, "1E100"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {-1.5e-7, "-1,5E-7"},
        {1234567.891, "1234567,891"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// The third argument is the number of significant digits. The fourth is the number of decimals for
// the fixed, number and currency forms, but the least number of exponent digits for ffExponent.
TEST(FloatToStrF, FixedNumberCurrencyAndExponent)
{
    // The same value and decimals in both forms: only ffNumber adds the thousands separator.
    EXPECT_EQ(FloatToStrF(1234.5678, ffFixed, 15, 2), "1234,57");
    EXPECT_EQ(FloatToStrF(1234.5678, ffNumber, 15, 2), "1.234,57");
    EXPECT_EQ(FloatToStrF(1234567.5, ffNumber, 15, 0), "1.234.568");
    EXPECT_EQ(FloatToStrF(1234.5, ffCurrency, 15, 2), "R$ 1.234,50");
    // The minus sign stands before the currency symbol, not between the symbol and the number.
    EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2), "-R$ 1.234,50");
    EXPECT_EQ(FloatToStrF(0.5, ffFixed, 15, 0), "1");
    EXPECT_EQ(FloatToStrF(2.675, ffFixed, 15, 2), "2,68");
    // the precision limits the significant digits before the decimals are filled
    EXPECT_EQ(FloatToStrF(1234.5678, ffFixed, 4, 2), "1235,00");
    // As with the masks, a negative value that rounds to zero loses its sign.
    EXPECT_EQ(FloatToStrF(-0.001, ffFixed, 15, 2), "0,00");
    // Precision 4 gives one digit before the comma and three after it, and the 2 pads the exponent
    // to E+00. With 0 in that place, as on the next line, the exponent is not padded: E-3.
    EXPECT_EQ(FloatToStrF(1.5, ffExponent, 4, 2), "1,500E+00");
    EXPECT_EQ(FloatToStrF(-0.00123, ffExponent, 3, 0), "-1,23E-3");
    EXPECT_EQ(FloatToStrF(0.5, ffGeneral, 15, 0), "0,5");
    EXPECT_EQ(FloatToStrF(1234.5678, ffGeneral, 5, 0), "1234,6");
}

// Decimals past the fourth are rounded off, but missing ones are not filled up: 1234.5 stays
// 1234,5.
TEST(CurrToStr, FourDecimalsAtMost)
{
    EXPECT_EQ(CurrToStr(1.23456), "1,2346");
    EXPECT_EQ(CurrToStr(1234.5), "1234,5");
    EXPECT_EQ(CurrToStr(-0.5), "-0,5");
    EXPECT_EQ(IntToStr(-1234567890123LL), "-1234567890123");
}

// Reading is stricter than writing. A point is refused even as a thousands separator, so
// "1.234,56", which the masks can produce, does not read back.
TEST(StrToFloat, CommaDecimalOnly)
{
    // Blanks around the number are accepted, and one side of the comma may be empty, as in ",5"
    // and "1,". A comma with no digit at all is among the refused texts below.
    const struct {
        const char *text;
        double value;
    } good[] = {
        {"1234,56", 1234.56}, {" -1,5 ", -1.5}, {"1,5E3", 1500}, {"2e-2", 0.02},
        {",5", 0.5},          {"1,", 1},         {"+2", 2},       {"0", 0},
    };
    for (const auto &c : good) {
        // No row expects -99, so a call that reports success without storing a result would show
        // up.
        double v = -99;
        EXPECT_TRUE(TryStrToFloat(c.text, v)) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
    }
    // "1e400" is well formed but too large for a double, and it is refused rather than read as
    // infinity.
    const char *bad[] = {"1.234,56", "1.5", "", " ", "abc", "1,2,3", "1e", "1 2", "-", ",", "1e400", "R$ 5"};
    for (const char *text : bad) {
        double v = -99;
        EXPECT_FALSE(TryStrToFloat(text, v)) << text;
        EXPECT_DOUBLE_EQ(v, -99) << "left unchanged: " << text;
        EXPECT_DOUBLE_EQ(StrToFloatDef(text, 7), 7) << text;
    }
}

TEST(StrToFloat, ErrorCarriesTheRunTimeMessage)
{
    // FAIL leaves the test when nothing is thrown, so the catch block is the only way to pass. The
    // message quotes the refused text as it was given.
    try {
        StrToFloat("1.5");
        FAIL() << "no error";
    } catch (const ConvertError &e) {
        EXPECT_EQ(e.message(), "'1.5' is not a valid floating point value");
    }
}

// A text typed into a field: refused naming the field, in the caller's language (the voice
// given, read when the text is refused); a number still reads as the plain form reads it.
TEST(StrToFloat, ATypedTextThatIsNoNumberIsRefusedNamingTheField)
{
    struct Case {
        const char *what;
        // The voice is a parameter, not captured, because the loop below makes a new one for each
        // language after this table is built.
        std::function<void(talvo::messages::Voice &)> convert;
        const char *portuguese, *spanish, *english;
    } cases[] = {
        {"a float", [](auto &voice) { StrToFloat("12,5x", "Valor Unitário", voice); },
         "'12,5x' não é um valor numérico válido para o campo \"Valor Unitário\".",
         "'12,5x' no es un valor numérico válido para el campo \"Valor Unitário\".",
         "'12,5x' is not a valid floating point value for the field \"Valor Unitário\"."},
        {"an integer", [](auto &voice) { StrToInt("1,5", "Parcelas", voice); },
         "'1,5' não é um número inteiro válido para o campo \"Parcelas\".",
         "'1,5' no es un número entero válido para el campo \"Parcelas\".",
         "'1,5' is not a valid integer value for the field \"Parcelas\"."},
        {"a long integer", [](auto &voice) { StrToInt64("9223372036854775808", "Número", voice); },
         "'9223372036854775808' não é um número inteiro válido para o campo \"Número\".",
         "'9223372036854775808' no es un número entero válido para el campo \"Número\".",
         "'9223372036854775808' is not a valid integer value for the field \"Número\"."},
    };
    for (const auto &c : cases) {
        // Each conversion runs once per language, nine runs in all. The field name is data and
        // stays as given in every language; only the sentence around it changes.
        for (const auto &[language, expected] : {std::pair{talvo::messages::Portuguese, c.portuguese},
                                                 std::pair{talvo::messages::Spanish, c.spanish},
                                                 std::pair{talvo::messages::English, c.english}}) {
            SCOPED_TRACE(std::string(c.what) + ", language " + std::to_string(language));
            // A new voice each time keeps the language of one run from reaching the next.
            talvo::messages::Voice voice;
            voice.setLanguage(language);
            try {
                c.convert(voice);
                // Unlike FAIL, this records the failure and carries on with the remaining
                // languages and conversions.
                ADD_FAILURE() << "no error";
            } catch (const ConvertError &e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(expected));
                // what() must carry the same text as message(), encoded as UTF-8, for handlers
                // that only know std::exception.
                EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(expected));
            }
        }
    }
    // No language is set here, since a readable number never needs a message.
    talvo::messages::Voice voice;
    EXPECT_EQ(StrToFloat(" -1234,5 ", "Valor", voice), -1234.5);
    EXPECT_EQ(StrToInt("$FF", "Parcelas", voice), 255);
    EXPECT_EQ(StrToInt64("-9223372036854775808", "Número", voice), std::numeric_limits<std::int64_t>::min());
}

// A leading blank is accepted but a trailing one is not: " -45" reads, "12 " is refused. Hex is
// marked by '$' or "0x", and leading zeros stay decimal, so "007" is 7.
TEST(StrToInt, DecimalAndHexInRange)
{
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    const struct {
        const char *text;
        int value;
    } good[] = {
        {"123", 123}, {" -45", -45}, {"+7", 7}, {"$FF", 255}, {"0x1a", 26},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"007", 7},
    };
    for (const auto &c : good) {
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
        EXPECT_EQ(StrToIntDef(c.text, -1), c.value) << c.text;
    }
    // The first two lie one past either end of the int range, so they must be refused, not wrapped
    // around. "$" and "0x" are prefixes with no digit after them.
    const char *bad[] = {"2147483648", "-2147483649", "12 ", "1.000", "", "abc", "1,5", "$", "--1", "0x"};
    for (const char *text : bad) {
        EXPECT_EQ(StrToIntDef(text, -1), -1) << text;
        EXPECT_THROW(StrToInt(text), ConvertError) << text;
    }
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One above the 64-bit maximum read two lines earlier.
    EXPECT_THROW(StrToInt64("9223372036854775808"), ConvertError);
    try {
        StrToInt("abc");
    } catch (const ConvertError &e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid integer value");
    }
}
