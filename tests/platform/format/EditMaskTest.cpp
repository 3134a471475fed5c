/*
 * Checks FormatMaskText by running a table of masks, values and expected texts through it. The
 * comparisons don't stop the test, so a failing row is reported with its mask and the later rows
 * still run.
 */
#include "platform/format/EditMask.h"

#include <gtest/gtest.h>

using namespace talvo::format;

TEST(FormatMaskText, InsertsLiteralsBetweenTheCharacters)
{
    // Split where the last mask has its separators: 44 digits for 44 places, so the expected text
    // can be read off piece by piece.
    const QString key = QStringLiteral("35") + "2403" + "12" + "345" + "678" + "0001" + "95" + "55" + "001"
        + "000001234" + "100001234" + "5";
    // With '!' the blanks go in front: "123" under five places gives two blanks and then 123,
    // while "00000-000" puts them at the end.
    const struct {
        QString mask;
        QString value;
        QString expected;
    } cases[] = {
        {"99.999.999/9999-99;0;_", "12345678000195", "12.345.678/0001-95"},
        {"999.999.999-99;0;_", "12345678909", "123.456.789-09"},
        {"00000-000;0;_", "12345", "12345-   "}, // missing characters are blanks, never '_'
        {"99/99/0000", "01022024", "01/02/2024"}, // literals saved: inserted where missing
        {"99/99/0000", "01/02/2024", "01/02/2024"}, // ... and not doubled where present
        {"0000000 0", "12345678", "1234567 8"},
        {"aaa 9a99;0;_", "abc1d23", "abc 1d23"},
        {"lll 9a99", "abc1d23", "abc 1d23"},
        {">lll 9a99;0;_", "abc1d23", "ABC 1D23"},
        {"!99999;0;_", "123", "  123"},
        {"\\(99\\) 9999-9999;0;_", "1133334444", "(11) 3333-4444"},
        {"99999999;0;_", "123456789", "123456789"}, // nothing of the value is dropped
        {"99999999;0;_", "", "        "},
        {"99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_", key,
         "35-2403-12.345.678/0001-95-55-001-000001234-100001234-5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatMaskText(c.mask, c.value), c.expected) << c.mask.toStdString();
}
