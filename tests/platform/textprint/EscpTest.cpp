// The bytes a dot-matrix printer receives, and where rows fall when the spacing changes.

#include "platform/textprint/CodePage.h"
#include "platform/textprint/Escp.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"

#include <functional>
#include <gtest/gtest.h>

using namespace talvo::textprint;

namespace {

// Takes the size explicitly because the printer codes contain zero bytes, such as the position
// "\x1b$\x00\x00", at which a plain C string would end.
QByteArray bytes(const char* text, size_t size)
{
    return QByteArray(text, qsizetype(size));
}
// Subtracts the terminating zero that sizeof counts, so it works on literals only. Adjacent
// literals are joined before being measured; they are split where a hex escape would otherwise
// take the next letter as a digit, as in "\x1b" "E".
#define B(literal) bytes(literal, sizeof(literal) - 1)

// Composes a job through the component and returns it as the sink received it.
Job compose(const std::function<void(TRDprint&)>& work, TRDprint* settings = nullptr)
{
    CaptureSink sink;
    ScopedPrintSink scoped(sink);
    TRDprint own;
    // A caller that needs its own geometry or pitch passes a prepared printer and keeps ownership
    // of it; otherwise a fresh one with the defaults is used.
    TRDprint& printer = settings ? *settings : own;
    printer.Abrir();
    work(printer);
    printer.Fechar();
    // The job is copied out before the local sink goes away; at() throws if nothing was delivered.
    return sink.deliveries.at(0).job;
}

TEST(Escp, SmallJobGivesTheExpectedBytes)
{
    TRDprint printer;
    printer.TamanhoQteLinhas = 3;
    printer.TamanhoQteColunas = 20;
    printer.FonteTamanhoPadrao = S10cpp;
    printer.TamanhoQteLPP = Seis;
    const Job job = compose(
        [](TRDprint& p) {
            p.Imp(1, 1, QStringLiteral("AB"));
            p.ImpF(2, 5, QStringLiteral("Cd"), negrito | comp17);
            p.Novapagina();
            p.Imp(1, 3, QStringLiteral("é"));
        },
        &printer);

    // The head position is in 1/60 inch, low byte first: column 5 at 10 cpi is 4 x 6 = 24, or
    // 0x18. The empty third row gets no line end of its own, since the form feed finishes the
    // page.
    const QByteArray page1 = B("\x1b@"          // reset
                               "\x1b" "2"       // 1/6 inch lines
                               "\x1b" "C\x03"   // form of 3 lines
                               "\x1b$\x00\x00" "\x12\x1bP" "AB\r\n"
                               "\x1b$\x18\x00" "\x1bP\x1b\x0f" "\x1b" "E" "Cd\r\n"
                               "\f");
    // Bold and the compressed pitch are still on after the form feed, so the second page must
    // switch both off before its plain text. Reset, spacing and form length are not sent again.
    // Column 3 gives 2 x 6 = 12, or 0x0c.
    const QByteArray page2 = B("\x1b$\x0c\x00" "\x12\x1bP" "\x1b" "F");

    // Both ASCII modes reduce the accented letter to "e"; only Windows-1252 sends its own byte,
    // 0xe9. The job ends with a reset, leaving no style behind for the next one.
    EXPECT_EQ(escpBytes(job, Transliterate), page1 + page2 + B("e\r\n\f\x1b@"));
    EXPECT_EQ(escpBytes(job, SemAcento), page1 + page2 + B("e\r\n\f\x1b@"));
    EXPECT_EQ(escpBytes(job, Windows1252), page1 + page2 + B("\xe9\r\n\f\x1b@"));
}

// Pairs the page's default pitch with the style of one cell, because some styles build on the
// default and others replace it.
struct StyleCase {
    const char* name;
    TFonteTamanho pagePitch;
    TFonte style;
    QByteArray codes; // between the head position and the text
};

class EscpStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(EscpStyle, SelectsPitchAndAttributes)
{
    TRDprint printer;
    printer.FonteTamanhoPadrao = GetParam().pagePitch;
    const Job job = compose([](TRDprint& p) { p.ImpF(1, 1, QStringLiteral("x"), GetParam().style); }, &printer);
    const QByteArray all = escpBytes(job, Transliterate);
    const QByteArray head = B("\x1b$\x00\x00");
    const qsizetype from = all.indexOf(head) + head.size();
    // What lies between the head position and the printed "x" is the selection code, so no
    // expected code may contain a lowercase x.
    EXPECT_EQ(all.mid(from, all.indexOf('x', from) - from), GetParam().codes);
}

// An empty style follows the page, while normal means 10 cpi even on a 20 cpi page. The narrow
// pitches are compressed forms of wider ones: 17 comes from 10 cpi and 20 from 12. Expanded
// doubles whatever pitch is in force, and 5 cpi is 10 cpi doubled.
const StyleCase kStyles[] = {
    {"DefaultPitch12", S12cpp, {}, B("\x12\x1bM")},
    {"DefaultPitch5IsWidePica", S05cpp, {}, B("\x12\x1bP\x1bW\x01")},
    {"Normal", S20cpp, normal, B("\x12\x1bP")},
    {"Comp12", S10cpp, comp12, B("\x12\x1bM")},
    {"Comp15", S10cpp, comp15, B("\x12\x1bg")},
    {"Comp17", S10cpp, comp17, B("\x1bP\x1b\x0f")},
    {"Comp20", S10cpp, comp20, B("\x1bM\x1b\x0f")},
    {"Expanded", S12cpp, expandido, B("\x12\x1bM\x1bW\x01")},
    {"BoldItalicUnderline", S12cpp, TFonte{negrito, italico, sublinhado}, B("\x12\x1bM\x1b" "E" "\x1b" "4" "\x1b-1")},
};

INSTANTIATE_TEST_SUITE_P(Styles, EscpStyle, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
    TFonteTamanho pitch;
    int column;
    int sixtieths; // head position the printer receives
};

class EscpPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(EscpPosition, ColumnsFollowTheDefaultPitch)
{
    TRDprint printer;
    // Wide enough for column 161, which would otherwise be dropped as lying past the edge.
    printer.TamanhoQteColunas = 200;
    printer.FonteTamanhoPadrao = GetParam().pitch;
    // The cell is compressed on purpose: its position must still follow the page's pitch and not
    // its own.
    const Job job = compose([](TRDprint& p) { p.ImpF(1, GetParam().column, QStringLiteral("x"), comp17); }, &printer);
    const int n = GetParam().sixtieths;
    // Splits the position into low and high byte: 480 is 0x01e0 and goes out as e0 01. It is the
    // one case that needs the high byte.
    EXPECT_TRUE(escpBytes(job, Transliterate).contains(QByteArray("\x1b$") + char(n & 0xff) + char(n >> 8)));
}

INSTANTIATE_TEST_SUITE_P(Pitches, EscpPosition,
                         ::testing::Values(PositionCase{S10cpp, 11, 60}, PositionCase{S12cpp, 11, 50},
                                           PositionCase{S15cpp, 11, 40}, PositionCase{S17cpp, 11, 35},
                                           PositionCase{S17cpp, 2, 4}, PositionCase{S20cpp, 11, 30},
                                           PositionCase{S05cpp, 3, 24}, PositionCase{S20cpp, 161, 480}));

// Text beyond Latin-1 (signs of Windows-1252's own range, a character outside it, one
// beyond the BMP) among accented and plain letters, in each accent mode.
TEST(Escp, TextOfEveryRangeReachesThePrinterInItsCodePage)
{
    TRDprint printer;
    printer.TamanhoQteColunas = 60;
    const QString text = QStringLiteral("Pre\u00e7o \u20ac 5 \u2013 \u0152uvre \u0411 ") + QString::fromUtf8("\xf0\x9f\x98\x80") +
                         QStringLiteral(" n\u00ba 7");
    const Job job = compose([&](TRDprint& p) { p.Imp(1, 1, text); }, &printer);
    struct Case {
        TAcentuacao accents;
        QByteArray printed;
    };
    // A character without an equivalent prints as a question mark. The one beyond the BMP takes
    // two UTF-16 units and is expected as one mark in Windows-1252 but as two when transliterated.
    const Case cases[] = {
        {Windows1252, B("Pre\xe7o \x80 5 \x96 \x8cuvre ? ? n\xba 7")},
        {Transliterate, B("Preco ? 5 - ?uvre ? ?? no 7")},
    };
    for (const Case& c : cases) {
        const QByteArray all = escpBytes(job, c.accents);
        // The line end is part of the search, so the match must reach the end of the row with
        // nothing printed after it.
        EXPECT_TRUE(all.contains(c.printed + "\r\n")) << int(c.accents) << ": " << all.toHex(' ').toStdString();
    }
}

// Plain text goes out eight characters at a time, the last few with the ones before
// them: runs of exactly eight, a run broken by an accent, a control character, the
// edges of printable ASCII, a character beyond Latin-1 after a plain run or among the
// last few, each as its code page gives it.
TEST(Escp, TextAroundRunsOfPlainCharactersKeepsEveryCharacter)
{
    const QString texts[] = {
        QStringLiteral("ABCDEFGH"),
        QStringLiteral("ABCDEFGHIJKLMNOP"),
        QStringLiteral("ABCDEFG\u00e9IJKLMNOPQ"),
        QStringLiteral("ABCDEFGHIJKLMN\u007fP"),
        QStringLiteral("ABCDEFGH\u20acJKLMNOPQRS"),
        QStringLiteral("~ }{ABCD\u001fxyz 0123\u00ff"),
        QStringLiteral("ABCDEFGHIJ\u00e7\u2013"),
        QStringLiteral("\u00e3o ABCD\u20ac"),
    };
    for (const QString& text : texts) {
        TRDprint printer;
        printer.TamanhoQteColunas = 40;
        const Job job = compose([&](TRDprint& p) { p.Imp(1, 1, text); }, &printer);
        // Compared with the text as placed, not as written, because placing already turns control
        // characters into blanks.
        const QString placed = job.pages.at(0).rows.at(0).cells.at(0).text;
        ASSERT_EQ(placed.size(), text.size());
        for (const TAcentuacao accents : {Windows1252, Transliterate, SemAcento}) {
            // Both modes other than Windows-1252 print in ASCII. The expected bytes come from
            // encode itself, so this checks that the ESC/P output agrees with it.
            const QByteArray printed = encode(placed, accents == Windows1252 ? CodePage::Windows1252 : CodePage::Ascii);
            const QByteArray all = escpBytes(job, accents);
            EXPECT_TRUE(all.contains(printed + "\r\n"))
                << text.toStdString() << " " << int(accents) << ": " << all.toHex(' ').toStdString();
        }
    }
}

TEST(Escp, OverwrittenCellKeepsItsTailAtItsOwnPitch)
{
    TRDprint printer;
    printer.TamanhoQteColunas = 40;
    // comp17 "abcdef" at column 1; "X" in the default pitch over its third column.
    const Job job = compose(
        [](TRDprint& p) {
            p.ImpF(1, 1, QStringLiteral("abcdef"), comp17);
            p.Imp(1, 3, QStringLiteral("X"));
        },
        &printer);
    const QByteArray all = escpBytes(job, Transliterate);
    EXPECT_TRUE(all.contains(B("\x1b$\x00\x00\x1bP\x1b\x0f" "ab")));
    // Two columns of 6 sixtieths give 12, or 0x0c, and the compressed pitch is switched off for
    // this one character.
    EXPECT_TRUE(all.contains(B("\x1b$\x0c\x00\x12\x1bP" "X")));
    // "def" goes on where the compressed text puts it: 3 characters of 3.5/60 inch in.
    EXPECT_TRUE(all.contains(B("\x1b$\x0b\x00\x1bP\x1b\x0f" "def")));
}

TEST(Spacing, LineSpacingChangedMidPageMovesOnlyTheRowsAfterIt)
{
    TRDprint printer;
    printer.TamanhoQteLinhas = 8;
    const Job job = compose([](TRDprint& p) {
        p.Imp(1, 1, QStringLiteral("six"));
        p.Imp(2, 1, QStringLiteral("six"));
        // The spacing counts from the cells placed after it is written, so the same page can mix
        // both values.
        p.TamanhoQteLPP = Oito;
        p.Imp(3, 1, QStringLiteral("eight"));
        p.Imp(4, 1, QStringLiteral("eight"));
        p.TamanhoQteLPP = Seis;
        p.Imp(6, 1, QStringLiteral("six"));
    }, &printer);
    const Page& page = job.pages.at(0);

    EXPECT_DOUBLE_EQ(page.rowTop(1), 0.0);
    EXPECT_DOUBLE_EQ(page.rowTop(3), 2.0 / 6);
    // Row 5 has no cell: it keeps the spacing of the row above.
    EXPECT_DOUBLE_EQ(page.rowTop(6), 2.0 / 6 + 3.0 / 8);
    // Rows 1 and 2 are 1/6 inch high, rows 3 to 5 are 1/8, and rows 6 to 8 are 1/6 again, the last
    // two being empty and following row 6.
    EXPECT_DOUBLE_EQ(page.formHeight(), 2.0 / 6 + 3.0 / 8 + 3.0 / 6);
    EXPECT_EQ(pageLines(page).value(2), QStringLiteral("eight"));

    // A spacing code goes out only where the value changes, before rows 3 and 6. Empty row 5 is a
    // bare line end, and rows 7 and 8 are covered by the form feed.
    EXPECT_EQ(escpBytes(job, Transliterate),
              B("\x1b@\x1b" "2" "\x1b" "C\x08"
                "\x1b$\x00\x00\x12\x1bP" "six\r\n"
                "\x1b$\x00\x00" "six\r\n"
                "\x1b" "0" "\x1b$\x00\x00" "eight\r\n"
                "\x1b$\x00\x00" "eight\r\n"
                "\r\n"
                "\x1b" "2" "\x1b$\x00\x00" "six\r\n"
                "\f\x1b@"));
}

TEST(Spacing, LeadingEmptyRowsTakeTheSpacingOfTheFirstCells)
{
    TRDprint printer;
    const Job job = compose([](TRDprint& p) {
        p.TamanhoQteLPP = Oito;
        p.Imp(3, 1, QStringLiteral("x"));
        // Changed back after the only cell was placed, so it must not reach the two empty rows
        // above: they stay at 1/8 inch each.
        p.TamanhoQteLPP = Seis;
    }, &printer);
    EXPECT_DOUBLE_EQ(job.pages.at(0).rowTop(3), 2.0 / 8);
}

} // namespace
