/*
 * Converts text to Windows-1252 bytes and back, covering Portuguese text, all 256 byte values and
 * characters the code page lacks.
 */
#include "platform/format/Windows1252.h"

#include <gtest/gtest.h>

using namespace talvo::format;

TEST(Windows1252, PortugueseTextRoundTrips)
{
    const QString text = QString::fromUtf8("Ação São João: preço R$ 1.234,56 — “aspas” € ç Ç ã õ é ü º ª");
    const QByteArray bytes = toWindows1252(text);
    // One byte for each UTF-16 unit, which holds because every character here is a single unit.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(fromWindows1252(bytes), text);
    EXPECT_EQ(toWindows1252(QString::fromUtf8("ção")), QByteArray("\xE7\xE3o"));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("€—“”")), QByteArray("\x80\x97\x93\x94"));
}

TEST(Windows1252, EveryByteReadsAndWritesBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    // It reads as the code point of the same number, which lets all 256 bytes survive the round
    // trip.
    EXPECT_EQ(text[0x81], QChar(0x81)); // unassigned byte
    EXPECT_EQ(text[0x9F], QChar(0x0178));
}

TEST(Windows1252, CharactersOutsideBecomeOneQuestionMark)
{
    EXPECT_EQ(toWindows1252(QString::fromUtf8("aĀb")), QByteArray("a?b"));
    // The emoji takes two UTF-16 units, yet one '?' must replace the pair.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("中文")), QByteArray("??"));
    EXPECT_EQ(toWindows1252(QString(QChar(0x85))), QByteArray("?")); // a C1 control Windows does not map
}
