// The packet framer on byte streams cut at random points, as a serial port hands them over.

#include "platform/serial/ComPort.h"
#include "platform/ui/Guard.h"

#include <gtest/gtest.h>

#include <random>

using namespace talvo::serial;

namespace {

// One framer set-up with a byte stream and what must come out of it. A size of 0 means no fixed
// length. leftOver holds raw bytes as Latin-1 text.
struct FramingCase {
    const char* name;
    QString start;
    QString stop;
    int size;
    bool include;
    bool caseInsensitive;
    QByteArray stream;
    QStringList packets;
    QString leftOver; // bytes of an unfinished packet still buffered at the end
};

const QString stx = QString(QChar(2));
const QString etx = QString(QChar(3));

// In the first case the inner ":" of "034:0001" does not end the packet, because the stop string
// is ":" followed by ETX. In the second, two CR LF in a row give an empty packet, and byte C7 is
// read as Ç. Literals such as "\x02" "AB" are split because the hex escape would otherwise swallow
// the letters.
std::vector<FramingCase> cases()
{
    return {
        {"cheque reader: STX '<' ... ':' ETX, noise between frames", stx + u'<', u':' + etx, 0, false, false,
         QByteArray("ruido\x02<12345678<9012345678>901234567890:\x03lixo\x02<034:0001:\x03\x02<9"),
         {QStringLiteral("12345678<9012345678>901234567890"), QStringLiteral("034:0001")}, QStringLiteral("\x02<9")},
        {"bar-code reader: no start, CR LF stop, Windows-1252 text", QString(), QStringLiteral("\r\n"), 0, false, false,
         QByteArray("23790.12345 60000.000001\r\nP\xC7\r\n\r\n34191"),
         {QStringLiteral("23790.12345 60000.000001"), QStringLiteral("PÇ"), QString()}, QStringLiteral("34191")},
        {"start and fixed size", QStringLiteral("#"), QString(), 4, false, false, QByteArray("x#abcdzz#efgh#ij"),
         {QStringLiteral("abcd"), QStringLiteral("efgh")}, QStringLiteral("#ij")},
        {"start only: a packet ends at the next start", QStringLiteral("@@"), QString(), 0, false, false,
         QByteArray("@@one@@two@@thr"), {QStringLiteral("one"), QStringLiteral("two")}, QStringLiteral("@@thr")},
        {"start and stop kept in the packet", stx, etx, 0, true, false, QByteArray("\x02" "AB\x03\x03\x02" "C\x03"),
         {stx + QStringLiteral("AB") + etx, stx + u'C' + etx}, QString()},
        {"start and stop in either case", QStringLiteral("st"), QStringLiteral("EN"), 0, false, true,
         QByteArray("xxSTabcEnsTdefen"), {QStringLiteral("abc"), QStringLiteral("def")}, QString()},
    };
}

struct Collected {
    QStringList packets;
    QString discarded;
};

// Applies the case's settings to the framer and feeds it the pieces in order. The caller owns the
// framer so it can look at the buffer afterwards, but must not feed it again: the handlers refer
// to the local result.
Collected run(const FramingCase& c, const std::vector<QByteArray>& pieces, TComDataPacket& framer)
{
    Collected got;
    framer.StartString = c.start;
    framer.StopString = c.stop;
    framer.Size = c.size;
    framer.IncludeStrings = c.include;
    framer.CaseInsensitive = c.caseInsensitive;
    framer.OnPacket = [&](QObject* sender, const QString& p) {
        EXPECT_EQ(sender, &framer);
        got.packets << p;
    };
    framer.OnDiscard = [&](QObject*, const QString& d) { got.discarded += d; };
    for (const QByteArray& piece : pieces)
        framer.feed(piece);
    return got;
}

} // namespace

TEST(ComDataPacket, FramesAStreamSplitAtRandomPoints)
{
    // The fixed seed repeats the same cuts on each run, so a failure can be reproduced.
    std::mt19937 random(19);
    for (const FramingCase& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<QByteArray>> splits;
        splits.push_back({c.stream}); // all at once
        std::vector<QByteArray> single;
        for (char b : c.stream)
            single.push_back(QByteArray(1, b));
        splits.push_back(single); // one byte at a time
        for (int round = 0; round < 200; ++round) {
            std::vector<QByteArray> pieces;
            qsizetype at = 0;
            while (at < c.stream.size()) {
                // The range starts at 0 to include empty pieces; they do not advance the position,
                // so the loop simply draws again.
                const qsizetype n = std::uniform_int_distribution<qsizetype>(0, c.stream.size() - at)(random);
                pieces.push_back(c.stream.mid(at, n)); // empty reads happen too
                at += n;
            }
            splits.push_back(pieces);
        }
        for (const auto& pieces : splits) {
            // A new framer for each split, since bytes left over from the previous one would join
            // the next stream.
            TComDataPacket framer;
            const Collected got = run(c, pieces, framer);
            ASSERT_EQ(got.packets, c.packets) << pieces.size() << " pieces";
            // The unfinished rest must be the same however the stream was cut.
            ASSERT_EQ(QString::fromLatin1(framer.buffered()), c.leftOver) << pieces.size() << " pieces";
        }
    }
}

TEST(ComDataPacket, NoiseBeforeAStartIsDiscardedAndAnOverlongPacketDropped)
{
    TComDataPacket framer;
    framer.MaxBufferSize = 64;
    // Only the settings matter here, as run does not read the stream or the expected results.
    const FramingCase c{"", QStringLiteral("<"), QStringLiteral(">"), 0, false, false, {}, {}, {}};
    const Collected got = run(c, {QByteArray("abc<"), QByteArray(100, 'x'), QByteArray("><ok>")}, framer);
    EXPECT_EQ(got.packets, QStringList{QStringLiteral("ok")});
    // "abc" is noise before the start. The "<" and 100 bytes then exceed the limit of 64 and are
    // dropped together. The late ">" now stands outside a packet and is discarded too, until
    // "<ok>" starts afresh.
    EXPECT_EQ(got.discarded, QStringLiteral("abc<") + QString(100, u'x') + u'>');
}

TEST(ComDataPacket, AFailingHandlerGoesToTheErrorHandlerAndTheNextPacketStillArrives)
{
    std::vector<std::string> errors;
    // The handler is global and refers to the local list, so the previous one is kept and put back
    // before the test ends.
    const auto previous = talvo::ui::setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            errors.push_back(x.what());
        }
    });
    TComDataPacket framer;
    framer.StopString = QStringLiteral("\r\n");
    QStringList got;
    framer.OnPacket = [&](QObject*, const QString& p) {
        if (p == u"ruim")
            throw std::runtime_error("Erro na leitura do cheque!");
        got << p;
    };
    // Both packets arrive in one call, so the exception from the first must not leave feed before
    // the second is handled.
    framer.feed("ruim\r\nbom\r\n");
    talvo::ui::setExceptionHandler(previous);
    EXPECT_EQ(got, QStringList{QStringLiteral("bom")});
    EXPECT_EQ(errors, std::vector<std::string>{"Erro na leitura do cheque!"});
}
