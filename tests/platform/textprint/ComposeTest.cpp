// Where the component puts text on the grid, read back through the text rendering.

#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace talvo::textprint;

namespace {

// Each case hands a drawing function to the one test body below, which runs it on an open page of
// 4 lines by 20 columns and compares the whole page. The expected list therefore names empty lines
// too and has at least four entries.
struct ComposeCase {
    const char* name;
    std::function<void(TRDprint&)> compose;
    QStringList expected; // the page's lines, right-trimmed
};

class ComposeTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTest, RendersCellsWhereTheLayoutPutThem)
{
    CaptureSink sink;
    // Declared after the sink and before the printer, so destruction runs in reverse: the printer
    // goes first, and the sink outlives both of its users.
    ScopedPrintSink scoped(sink);
    TRDprint printer;
    // The expected texts are worked out for exactly this geometry; a change here shifts every
    // cutting case.
    printer.TamanhoQteLinhas = 4;
    printer.TamanhoQteColunas = 20;
    printer.Abrir();
    GetParam().compose(printer);
    printer.Fechar();

    // Fatal on purpose: without exactly one delivered job the line comparison below would say
    // nothing useful.
    ASSERT_EQ(sink.deliveries.size(), 1u);
    EXPECT_EQ(sink.lines(), GetParam().expected);
}

// Columns count from 1. Text at column 15 has six places left of 20, so ten digits are cut to
// "012345"; text at column -1 loses the characters falling on -1 and 0, so "ABCD" leaves "CD". The
// literal "\x1b" "C" is split because a hex escape would otherwise take the C as another digit.
const ComposeCase kCases[] = {
    {"StyledCellsKeepOneCharacterPerColumn",
     [](TRDprint& p) {
         p.Imp(1, 1, QStringLiteral("ABC"));
         p.ImpF(2, 5, QStringLiteral("bold"), negrito);
         p.ImpF(3, 3, QStringLiteral("c17"), comp17);
         // Expanded print is twice as wide on paper, yet the text rendering still gives it one
         // column: nine blanks, then X.
         p.ImpF(4, 10, QStringLiteral("X"), expandido | sublinhado);
     },
     {"ABC", "    bold", "  c17", "         X"}},
    {"LaterCellWritesOverEarlierOne",
     [](TRDprint& p) {
         p.Imp(1, 1, QStringLiteral("AAAAAA"));
         p.ImpF(1, 3, QStringLiteral("bb"), comp20);
     },
     {"AAbbAA", "", "", ""}},
    {"TextPastTheLastColumnIsCut",
     [](TRDprint& p) { p.Imp(1, 15, QStringLiteral("0123456789")); },
     {"              012345", "", "", ""}},
    {"CellStartingPastTheLastColumnIsDropped",
     [](TRDprint& p) {
         // Column 21 is the first one past the edge, so nothing remains of the text; on the next
         // row column 20 still takes the X and only the Y is lost.
         p.Imp(1, 21, QStringLiteral("gone"));
         p.Imp(2, 20, QStringLiteral("XY"));
     },
     {"", "                   X", "", ""}},
    {"RowsOutsideOneTo999AreDropped",
     [](TRDprint& p) {
         p.Imp(0, 1, QStringLiteral("zero"));
         p.Imp(-3, 1, QStringLiteral("negative"));
         // Row 1000 is dropped instead of lengthening the page, unlike row 6 in the last case,
         // which does lengthen it.
         p.Imp(1000, 1, QStringLiteral("far"));
     },
     {"", "", "", ""}},
    {"CharactersBeforeColumnOneAreCut",
     [](TRDprint& p) { p.Imp(1, -1, QStringLiteral("ABCD")); },
     {"CD", "", "", ""}},
    {"LineBreaksContinueOnTheRowsBelow",
     [](TRDprint& p) { p.ImpF(1, 3, QStringLiteral("one\r\ntwo\nthree\rfour"), comp12); },
     {"  one", "  two", "  three", "  four"}},
    {"ContinuationRowsAreCutLikeAnyOther",
     [](TRDprint& p) { p.Imp(1, 18, QStringLiteral("abcdef\r\nxy")); },
     {"                 abc", "                 xy", "", ""}},
    {"ImpDEndsOnTheColumn",
     [](TRDprint& p) {
         // The given column is that of the last character: 10 - 3 + 1 = 8, hence seven blanks
         // before "123".
         p.ImpD(1, 10, QStringLiteral("123"));
         // Ending on column 2, five characters would start at -2; those on -2, -1 and 0 are cut
         // and "45" stays.
         p.ImpD(2, 2, QStringLiteral("12345"), comp17);
         // Each line of a broken text is aligned by its own length: "99,50" starts at column 16,
         // "1,00" at 17.
         p.ImpD(3, 20, QStringLiteral("99,50\r\n1,00"));
     },
     {"       123", "45", "               99,50", "                1,00"}},
    {"ImpCCentresOnTheColumn",
     [](TRDprint& p) {
         // The start is the column less half the length, rounded down: 10 - 2 = 8 for five
         // characters, 10 - 1 = 9 for two, so an even text leans to the left.
         p.ImpC(1, 10, QStringLiteral("abcde"));
         p.ImpC(2, 10, QStringLiteral("ab"), negrito);
     },
     {"       abcde", "        ab", "", ""}},
    {"EveryCallFormWithAColour",
     [](TRDprint& p) {
         // The colour may stand before or after the text, depending on the overload. Single
         // characters on odd columns show that every form reaches the same position.
         p.ImpF(1, 1, clNone, comp17, QStringLiteral("a"));
         p.ImpF(1, 3, QStringLiteral("b"), comp12, clNone);
         p.Imp(1, 5, clNone, QStringLiteral("c"));
         p.ImpD(1, 7, QStringLiteral("d"), normal, clNone);
         p.ImpC(1, 9, QStringLiteral("e"), TFonte{negrito, comp20}, clNone);
     },
     {"a b c d e", "", "", ""}},
    {"ControlCharactersKeepTheirColumnAsBlanks",
     [](TRDprint& p) { p.Imp(1, 1, QStringLiteral("A\tB\x1b" "C")); },
     {"A B C", "", "", ""}},
    {"CellsBelowTheLastLineLengthenThePage",
     [](TRDprint& p) { p.Imp(6, 2, QStringLiteral("low")); },
     {"", "", "", "", "", " low"}},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cells, ComposeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The members' order matters: the sink is built first and destroyed last, so a printer that still
// has a job open at the end of a test finds it in place.
class JobLifeTest : public ::testing::Test {
protected:
    CaptureSink sink;
    ScopedPrintSink scoped{sink};
    TRDprint printer;
};

TEST_F(JobLifeTest, PagesFollowNovapaginaWithTheGeometryTheyClosedWith)
{
    printer.TamanhoQteLinhas = 3;
    printer.TamanhoQteColunas = 10;
    printer.Abrir();
    printer.Imp(1, 1, QStringLiteral("first"));
    printer.Novapagina();
    // Written after the job opened: takes effect on the page being composed.
    printer.TamanhoQteColunas = 40;
    // The pitch of the first page was never set, so its S10cpp below is the default; this
    // assignment reaches only the page still open.
    printer.FonteTamanhoPadrao = S17cpp;
    printer.Imp(2, 30, QStringLiteral("second"));
    printer.Fechar();

    ASSERT_EQ(sink.deliveries.size(), 1u);
    const Job& job = sink.deliveries[0].job;
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].columns, 10);
    EXPECT_EQ(job.pages[0].pitch, S10cpp);
    EXPECT_EQ(job.pages[1].columns, 40);
    EXPECT_EQ(job.pages[1].pitch, S17cpp);
    // Lines are joined by a line feed and pages by "\n\f\n", with no line end after the last line.
    // The final "\n" thus stands before the empty third row, and 29 blanks put "second" on column
    // 30.
    EXPECT_EQ(jobText(job), QStringLiteral("first\n\n\n\f\n\n") + QString(29, QLatin1Char(' ')) + QStringLiteral("second\n"));
    EXPECT_FALSE(printer.jobOpen());
}

// With AlargaColunas a page grows to its widest cell, each page on its own; the cells
// are kept whole, also those starting past the last column and continuation rows.
TEST_F(JobLifeTest, CellsPastTheLastColumnWidenThePageWhenAsked)
{
    printer.TamanhoQteLinhas = 3;
    printer.TamanhoQteColunas = 10;
    printer.AlargaColunas = true;
    printer.Abrir();
    printer.Imp(1, 8, QStringLiteral("0123456"));
    printer.Imp(2, 14, QStringLiteral("far"));
    printer.Imp(3, 9, QStringLiteral("ab\r\ncdefgh"));
    printer.Novapagina();
    printer.Imp(1, 1, QStringLiteral("short"));
    printer.Fechar();

    ASSERT_EQ(sink.deliveries.size(), 1u);
    const Job& job = sink.deliveries[0].job;
    ASSERT_EQ(job.pages.size(), 2u);
    // The widest cell decides: "far" ends on 14 + 3 - 1 = 16, while the cells at 8 and 9 both end
    // on 14. The second page falls back to the 10 columns set before.
    EXPECT_EQ(job.pages[0].columns, 16);
    EXPECT_EQ(job.pages[1].columns, 10);
    EXPECT_EQ(jobText(job), QStringLiteral("       0123456\n             far\n        ab\n        cdefgh\n\f\nshort\n\n"));
}

TEST_F(JobLifeTest, AJobOpenedAndNeverClosedIsDiscarded)
{
    printer.Abrir();
    printer.Imp(1, 1, QStringLiteral("abandoned"));
    printer.Abrir();
    printer.Imp(1, 1, QStringLiteral("kept"));
    printer.Fechar();
    ASSERT_EQ(sink.deliveries.size(), 1u);
    EXPECT_EQ(sink.lines().value(0), QStringLiteral("kept"));

    {
        // Destroyed while the sink is still installed, so a delivery made by the destructor would
        // show in the count below.
        TRDprint leftOpen;
        leftOpen.Abrir();
        leftOpen.Imp(1, 1, QStringLiteral("never closed"));
    }
    EXPECT_EQ(sink.deliveries.size(), 1u);
}

TEST_F(JobLifeTest, CallsWithoutAnOpenJobDoNothing)
{
    printer.Imp(1, 1, QStringLiteral("x"));
    printer.Novapagina();
    printer.Fechar();
    // Closing twice is allowed; the second call finds no job either.
    printer.Fechar();
    EXPECT_TRUE(sink.deliveries.empty());
}

TEST_F(JobLifeTest, ConfirmedSetupKeepsTheJobAndTheUsersChoices)
{
    // Stands in for the set-up window: it changes the printer itself, and true means the user
    // confirmed.
    sink.onSetup = [](TRDprint& p) {
        p.OpcoesPreview.Preview = true;
        p.copies = 2;
        return true;
    };
    printer.Abrir();
    EXPECT_TRUE(printer.Setup());
    printer.Imp(1, 1, QStringLiteral("x"));
    // Written after Setup and still found in the delivery, so the settings are taken when the job
    // closes, together with those chosen in the window.
    printer.OpcoesPreview.BotaoImprimir = Inativo;
    printer.Fechar();

    ASSERT_EQ(sink.deliveries.size(), 1u);
    EXPECT_EQ(sink.setupCount, 1);
    EXPECT_TRUE(sink.deliveries[0].settings.preview.Preview);
    EXPECT_EQ(sink.deliveries[0].settings.preview.BotaoImprimir, Inativo);
    EXPECT_EQ(sink.deliveries[0].settings.copies, 2);
}

TEST_F(JobLifeTest, CancelledSetupDropsTheJobAndRaisesOnCancel)
{
    sink.onSetup = [](TRDprint&) { return false; };
    // Starts as null so that the comparison below also proves that the handler ran.
    QObject* sender = nullptr;
    printer.OnCancel = [&](QObject* s) { sender = s; };
    printer.Abrir();
    printer.Imp(1, 1, QStringLiteral("before"));
    EXPECT_FALSE(printer.Setup());
    EXPECT_EQ(sender, &printer);
    EXPECT_FALSE(printer.jobOpen());
    // A layout that does not test the answer goes on; nothing of it is printed.
    printer.Imp(2, 1, QStringLiteral("after"));
    printer.Fechar();
    EXPECT_TRUE(sink.deliveries.empty());
}

TEST_F(JobLifeTest, AnExceptionOfTheCancelHandlerLeavesSetup)
{
    // A type of its own, so that no other exception can satisfy the check.
    struct Stop : std::exception {};
    sink.onSetup = [](TRDprint&) { return false; };
    printer.OnCancel = [](QObject*) { throw Stop(); };
    printer.Abrir();
    EXPECT_THROW(printer.Setup(), Stop);
    // The job is already gone when the handler throws; a caller that catches the exception has
    // nothing to clean up.
    EXPECT_FALSE(printer.jobOpen());
}

} // namespace
