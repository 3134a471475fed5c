// The row store gives back every value exactly as it went in: same type, same value,
// null or not, also when a column's values stop sharing one type.

#include "platform/db/RowStore.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using talvo::db::RowStore;

namespace {

// A case's name as a test name: letters and digits, the rest underscores.
const auto caseName = [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
};

const QDateTime kDia(QDate(2024, 3, 15), QTime(13, 45, 10));

struct ColumnCase {
    const char* name;
    std::vector<QVariant> loaded;  // appended one per row
    std::vector<QVariant> written; // then set over the same rows
    int firstType;                 // after the load
};

class Store : public ::testing::TestWithParam<ColumnCase> {};

void expectSame(const QVariant& got, const QVariant& want, int row)
{
    EXPECT_EQ(got.isValid(), want.isValid()) << "row " << row;
    EXPECT_EQ(got.typeId(), want.typeId()) << "row " << row;
    EXPECT_EQ(got, want) << "row " << row;
}

TEST_P(Store, ValuesComeBackAsTheyWentIn)
{
    const ColumnCase& c = GetParam();
    RowStore s;
    s.reset(2);
    for (const QVariant& v : c.loaded) {
        s.append(QVariant(v));
        s.append(QVariant(qlonglong(s.rowCount())));
        s.endRow();
    }
    ASSERT_EQ(s.rowCount(), int(c.loaded.size()));
    EXPECT_EQ(s.firstType(0), c.firstType);
    for (int r = 0; r < s.rowCount(); ++r) {
        expectSame(s.value(r, 0), c.loaded[std::size_t(r)], r);
        EXPECT_EQ(s.isNull(r, 0), !c.loaded[std::size_t(r)].isValid());
        EXPECT_EQ(s.value(r, 1), QVariant(qlonglong(r))) << "the next column is untouched";
    }
    for (int r = 0; r < s.rowCount(); ++r)
        s.set(r, 0, c.written[std::size_t(r)]);
    std::vector<QVariant> row;
    for (int r = 0; r < s.rowCount(); ++r) {
        expectSame(s.value(r, 0), c.written[std::size_t(r)], r);
        s.readRow(r, row);
        ASSERT_EQ(row.size(), 2u);
        expectSame(row[0], c.written[std::size_t(r)], r);
    }
}

const QVariant null;

INSTANTIATE_TEST_SUITE_P(
    Columns, Store,
    ::testing::Values(
        ColumnCase{"integers", {null, qlonglong(7), null, qlonglong(-3)}, {qlonglong(1), null, qlonglong(2), null},
                   QMetaType::LongLong},
        ColumnCase{"numbers", {0.1, null, 1000.05}, {null, 2.5, 0.0}, QMetaType::Double},
        ColumnCase{"texts", {QStringLiteral("AÇÚCAR"), null, QVariant(QString())},
                   {null, QStringLiteral("x"), QStringLiteral("y")}, QMetaType::QString},
        ColumnCase{"dates", {kDia, null}, {null, QDateTime(QDate(2000, 1, 1), QTime(0, 0))}, QMetaType::QDateTime},
        ColumnCase{"bytes", {QByteArray("\x00\x01", 2), null}, {null, QByteArray("z")}, QMetaType::QByteArray},
        ColumnCase{"all null", {null, null, null}, {null, QStringLiteral("late"), qlonglong(5)},
                   QMetaType::UnknownType},
        ColumnCase{"mixed on load", {null, qlonglong(1), QStringLiteral("dois"), 3.5, kDia},
                   {qlonglong(9), null, 1.25, QStringLiteral("x"), null}, QMetaType::LongLong},
        ColumnCase{"typed, then another type written", {QStringLiteral("a"), QStringLiteral("b")},
                   {QStringLiteral("c"), qlonglong(4)}, QMetaType::QString},
        ColumnCase{"types of no column kind", {QVariant(int(4)), QVariant(true), null},
                   {QVariant(QDate(2024, 1, 2)), null, QVariant(short(1))}, QMetaType::Int}),
    caseName);

TEST(RowStore, AddedRowsStartNullAndWriteRowFillsThem)
{
    RowStore s;
    s.reset(3);
    s.append(QVariant(qlonglong(1)));
    s.append(QStringLiteral("um"));
    s.append(QVariant());
    s.endRow();
    const int r = s.addRow();
    ASSERT_EQ(r, 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(s.isNull(r, c));
    QVariant values[] = {QVariant(qlonglong(2)), QStringLiteral("dois"), QVariant(1.5)};
    s.writeRow(r, values);
    EXPECT_EQ(s.value(1, 0), QVariant(qlonglong(2)));
    EXPECT_EQ(s.value(1, 1), QVariant(QStringLiteral("dois")));
    EXPECT_EQ(s.value(1, 2), QVariant(1.5));
    EXPECT_TRUE(s.isNull(0, 2));
    s.reset(1);
    EXPECT_EQ(s.rowCount(), 0);
    EXPECT_EQ(s.columnCount(), 1);
}

} // namespace

// Long stores: rows go into chunks that are packed once full, texts into shared blocks
// of characters, so the cases below run over thousands of rows, read back after the
// packing and after writes into packed rows.
namespace {

constexpr int kLongRows = 3000;

// Same type, same value, null or not; a text's null-ness and a date's time zone too.
void expectExact(const QVariant& got, const QVariant& want, int row)
{
    ASSERT_EQ(got.isValid(), want.isValid()) << "row " << row;
    ASSERT_EQ(got.typeId(), want.typeId()) << "row " << row;
    EXPECT_EQ(got.isNull(), want.isNull()) << "row " << row;
    if (want.typeId() == QMetaType::QString) {
        EXPECT_EQ(got.toString().isNull(), want.toString().isNull()) << "row " << row;
        EXPECT_EQ(got.toString(), want.toString()) << "row " << row;
    } else if (want.typeId() == QMetaType::QDateTime) {
        const QDateTime g = got.toDateTime(), w = want.toDateTime();
        EXPECT_EQ(g.timeSpec(), w.timeSpec()) << "row " << row;
        EXPECT_EQ(g.isValid(), w.isValid()) << "row " << row;
        if (w.isValid()) {
            EXPECT_EQ(g.offsetFromUtc(), w.offsetFromUtc()) << "row " << row;
            EXPECT_EQ(g.date(), w.date()) << "row " << row;
            EXPECT_EQ(g.time(), w.time()) << "row " << row;
        }
    } else if (want.typeId() == QMetaType::Double) {
        EXPECT_EQ(std::signbit(got.toDouble()), std::signbit(want.toDouble())) << "row " << row;
    }
    if (want.isValid() && !want.isNull()) {
        EXPECT_EQ(got, want) << "row " << row;
    }
}

QString lengthText(int n, char16_t first)
{
    QString s(n, QChar(first));
    for (int i = 0; i < n; ++i)
        s[i] = QChar(char16_t(first + (i % 23)));
    return s;
}

struct LongColumn {
    const char* name;
    std::function<QVariant(int)> loaded;
    std::vector<std::pair<int, QVariant>> written; // after the load, in order
    int firstType;
};

void PrintTo(const LongColumn& c, std::ostream* os) { *os << c.name; }

class LongStore : public ::testing::TestWithParam<LongColumn> {};

TEST_P(LongStore, ValuesComeBackAcrossChunksAndWrites)
{
    const LongColumn& c = GetParam();
    RowStore s;
    s.reset(3);
    std::vector<QVariant> want;
    for (int r = 0; r < kLongRows; ++r) {
        want.push_back(c.loaded(r));
        s.append(qlonglong(r));
        s.append(QVariant(want.back()));
        s.appendText(QString::number(r));
        s.endRow();
    }
    EXPECT_EQ(s.firstType(1), c.firstType);
    for (int r = 0; r < kLongRows; ++r) {
        expectExact(s.value(r, 1), want[std::size_t(r)], r);
        ASSERT_EQ(s.isNull(r, 1), !want[std::size_t(r)].isValid()) << "row " << r;
    }
    for (const auto& [row, v] : c.written) {
        s.set(row, 1, v);
        want[std::size_t(row)] = v;
    }
    std::vector<QVariant> values;
    for (int r = 0; r < kLongRows; ++r) {
        expectExact(s.value(r, 1), want[std::size_t(r)], r);
        s.readRow(r, values);
        ASSERT_EQ(values.size(), 3u);
        ASSERT_EQ(values[0], QVariant(qlonglong(r))) << "the columns beside are untouched";
        ASSERT_EQ(values[2], QVariant(QString::number(r))) << "the columns beside are untouched";
    }
}

const QDateTime kLocal(QDate(2024, 3, 15), QTime(13, 45, 10));
const QDateTime kUtc(QDate(2024, 3, 15), QTime(13, 45, 10), Qt::UTC);
const QDateTime kOffset(QDate(2024, 3, 15), QTime(13, 45, 10), Qt::OffsetFromUTC, -3 * 3600);
const QDateTime kZone(QDate(2024, 3, 15), QTime(13, 45, 10), QTimeZone(-3 * 3600));

INSTANTIATE_TEST_SUITE_P(
    Columns, LongStore,
    ::testing::Values(
        // Every length up to the cached ones and past them, around the longest kept in
        // blocks, some far longer; empty and null texts between them.
        LongColumn{"texts of many lengths",
                   [](int r) {
                       if (r % 97 == 0)
                           return QVariant(QString());
                       if (r % 89 == 0)
                           return QVariant(QString(QLatin1StringView("")));
                       if (r % 500 == 7)
                           return QVariant(lengthText(40000 + r, u'a'));
                       if (r % 50 == 3)
                           return QVariant(lengthText(2030 + r % 40, u'k'));
                       return QVariant(lengthText(r % 140, u'A'));
                   },
                   {},
                   QMetaType::QString},
        LongColumn{"texts beyond Latin-1",
                   [](int r) {
                       static const QString words[] = {QStringLiteral("AÇÚCAR ÿ"), QString::fromUtf8("ação € 5"),
                                                       QString::fromUtf8("clave 𝄞 sol"), QString::fromUtf8("łódź")};
                       return QVariant(words[r % 4] + (r % 3 ? QString::number(r) : QString()));
                   },
                   {{5, QString::fromUtf8("𝄞")}, {2999, QStringLiteral("x")}},
                   QMetaType::QString},
        // The same few values handed over as one shared text: rows name one copy, and a
        // write to one row leaves the others.
        LongColumn{"repeated texts",
                   [](int r) {
                       static const QString values[] = {QStringLiteral("S"), QStringLiteral("N"),
                                                        QStringLiteral("SAO PAULO"), QStringLiteral("SP")};
                       return QVariant(values[r % 4]);
                   },
                   {{4, QStringLiteral("SAO PAULO")}, {8, QStringLiteral("S2")}, {1500, QVariant()},
                    {2998, qlonglong(4)}},
                   QMetaType::QString},
        LongColumn{"dates of every time zone kind",
                   [](int r) {
                       const QDateTime ds[] = {kLocal, kUtc, kOffset, kZone, QDateTime()};
                       return QVariant(ds[r % 5].addSecs(r / 5));
                   },
                   {{3, kLocal}, {1200, kUtc.addDays(1)}, {2900, QVariant()}},
                   QMetaType::QDateTime},
        LongColumn{"integers and numbers at their limits",
                   [](int r) {
                       switch (r % 6) {
                       case 0:
                           return QVariant(std::numeric_limits<qlonglong>::min() + r);
                       case 1:
                           return QVariant(std::numeric_limits<qlonglong>::max() - r);
                       case 2:
                           return QVariant(-0.0);
                       case 3:
                           return QVariant(std::numeric_limits<double>::denorm_min() * r);
                       case 4:
                           return QVariant();
                       }
                       return QVariant(1e308 / r);
                   },
                   {{0, 0.5}, {1, QVariant()}, {4, qlonglong(-1)}},
                   QMetaType::LongLong},
        // One value throughout; writes into packed rows change only their own row.
        LongColumn{"one value throughout",
                   [](int) { return QVariant(qlonglong(42)); },
                   {{5, qlonglong(9)}, {6, QVariant()}, {2000, QStringLiteral("dois mil")}, {2001, 42.0}},
                   QMetaType::LongLong},
        LongColumn{"null until late",
                   [](int r) { return r == 2500 ? QVariant(kUtc) : QVariant(); },
                   {{10, QStringLiteral("dez")}, {2500, QVariant()}},
                   QMetaType::QDateTime},
        LongColumn{"every kind in turn",
                   [](int r) {
                       switch (r % 8) {
                       case 0:
                           return QVariant(qlonglong(r));
                       case 1:
                           return QVariant(r / 4.0);
                       case 2:
                           return QVariant(QString::number(r % 5));
                       case 3:
                           return QVariant(kLocal.addDays(r));
                       case 4:
                           return QVariant(QByteArray(r % 7, char(r)));
                       case 5:
                           return QVariant(bool(r % 3));
                       case 6:
                           return QVariant(QMetaType::fromType<QString>()); // a typed null
                       }
                       return QVariant();
                   },
                   {{2, QByteArray("b")}, {4, QStringLiteral("quatro")}, {6, QVariant(QDate(2024, 1, 2))},
                    {2047, 1.5}},
                   QMetaType::LongLong}),
    caseName);

// One cell written again and again, in a packed row and in the last one, with a
// column that holds the same text throughout around it.
struct Rewrite {
    const char* name;
    QVariant from;
    std::vector<QVariant> to; // written in turn; each read back before the next
};

void PrintTo(const Rewrite& c, std::ostream* os) { *os << c.name; }

class Rewrites : public ::testing::TestWithParam<Rewrite> {};

TEST_P(Rewrites, EachWriteReplacesOneCell)
{
    const Rewrite& c = GetParam();
    RowStore s;
    s.reset(2);
    for (int r = 0; r < kLongRows; ++r) {
        s.append(QVariant(c.from));
        s.appendInt(r);
        s.endRow();
    }
    for (const int row : {10, kLongRows - 1}) {
        for (const QVariant& v : c.to) {
            s.set(row, 0, v);
            expectExact(s.value(row, 0), v, row);
            expectExact(s.value(row - 1, 0), c.from, row - 1);
            EXPECT_EQ(s.value(row, 1), QVariant(qlonglong(row)));
        }
        s.set(row, 0, c.from);
        expectExact(s.value(row, 0), c.from, row);
    }
    for (int r = 0; r < kLongRows; ++r)
        expectExact(s.value(r, 0), c.from, r);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Rewrites,
    ::testing::Values(
        Rewrite{"text longer shorter empty null",
                QStringLiteral("MEDIO"),
                {QStringLiteral("MEDIO MAIS LONGO"), QStringLiteral("M"), QString(QLatin1StringView("")), QString(), QStringLiteral("MEDIO")}},
        Rewrite{"text to other kinds and back",
                QStringLiteral("S"),
                {qlonglong(1), QVariant(), 2.5, kUtc, QString::fromUtf8("𝄞"), QStringLiteral("S")}},
        Rewrite{"number to text", QVariant(7.25), {QStringLiteral("sete"), QStringLiteral("oito"), QVariant(8.0)}},
        Rewrite{"null to values", QVariant(), {QStringLiteral("x"), qlonglong(3), QVariant()}},
        Rewrite{"date to another time zone kind", QVariant(kLocal), {kUtc, kOffset, kZone, QDateTime(), QStringLiteral("d")}},
        Rewrite{"empty text to null text", QVariant(QString(QLatin1StringView(""))), {QString(), QString(QLatin1StringView("")), QStringLiteral("e")}}),
    caseName);

TEST(RowStore, RowsAddedAfterReadsLeaveEarlierRowsAsTheyWere)
{
    RowStore s;
    s.reset(2);
    const auto text = [](int r) { return QStringLiteral("linha %1").arg(r % 300); };
    for (int r = 0; r < 1500; ++r) {
        s.appendText(text(r));
        s.appendInt(r);
        s.endRow();
        EXPECT_EQ(s.value(r, 0).toString(), text(r));
    }
    // Rows a grid adds, past the packed ones, then more loaded after them.
    for (int r = 1500; r < 2600; ++r) {
        ASSERT_EQ(s.addRow(), r);
        EXPECT_TRUE(s.isNull(r, 0));
        const QVariant values[] = {text(r), qlonglong(r)};
        s.writeRow(r, values);
    }
    for (int r = 2600; r < kLongRows; ++r) {
        s.append(QVariant(text(r)));
        s.append(QVariant(qlonglong(r)));
        s.endRow();
    }
    ASSERT_EQ(s.rowCount(), kLongRows);
    for (int r = 0; r < kLongRows; ++r) {
        ASSERT_EQ(s.value(r, 0), QVariant(text(r))) << "row " << r;
        ASSERT_EQ(s.value(r, 1), QVariant(qlonglong(r))) << "row " << r;
    }
    s.reset(1);
    EXPECT_EQ(s.rowCount(), 0);
    EXPECT_EQ(s.firstType(0), QMetaType::UnknownType);
    s.appendText(QStringLiteral("de novo"));
    s.endRow();
    EXPECT_EQ(s.value(0, 0), QVariant(QStringLiteral("de novo")));
}

// Writes after the load into several columns of the same packed rows, each column of
// another form (null throughout, one value, one kind, kinds of their own, a repeated
// text, a run of one date): every cell keeps its own value, the written ones theirs.
TEST(RowStore, WritesIntoSeveralColumnsOfPackedRowsKeepEveryCell)
{
    constexpr int kColumns = 7;
    const auto loaded = [](int r, int c) -> QVariant {
        switch (c) {
        case 6:
            return QStringLiteral("N%1").arg(r);
        case 0:
            return QVariant();
        case 1:
            return qlonglong(7);
        case 2:
            return qlonglong(r);
        case 3:
            return r % 2 ? QVariant(qlonglong(r)) : QVariant(QString::number(r));
        case 4:
            return QStringLiteral("UF");
        }
        return kLocal;
    };
    RowStore s;
    s.reset(kColumns);
    std::vector<std::vector<QVariant>> want(kLongRows);
    for (int r = 0; r < kLongRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            want[std::size_t(r)].push_back(loaded(r, c));
            s.append(QVariant(want[std::size_t(r)].back()));
        }
        s.endRow();
    }
    const struct {
        int row, column;
        QVariant value;
    } writes[] = {
        {5, 0, QStringLiteral("cinco")}, {6, 1, qlonglong(8)},    {7, 4, qlonglong(1)},
        {8, 2, QStringLiteral("oito")},  {9, 3, kUtc},            {10, 5, kLocal.addDays(1)},
        {5, 1, QVariant()},              {1100, 0, qlonglong(3)}, {1101, 5, QVariant()},
        {1102, 4, QStringLiteral("UF")}, {2999, 1, 2.5},          {11, 5, kLocal},
        {12, 6, qlonglong(12)},          {1103, 6, QVariant()},
    };
    for (const auto& w : writes) {
        s.set(w.row, w.column, w.value);
        want[std::size_t(w.row)][std::size_t(w.column)] = w.value;
    }
    std::vector<QVariant> row;
    for (int r = 0; r < kLongRows; ++r) {
        s.readRow(r, row);
        for (int c = 0; c < kColumns; ++c) {
            SCOPED_TRACE(testing::Message() << "column " << c);
            expectExact(s.value(r, c), want[std::size_t(r)][std::size_t(c)], r);
            expectExact(row[std::size_t(c)], want[std::size_t(r)][std::size_t(c)], r);
            ASSERT_EQ(s.isNull(r, c), !want[std::size_t(r)][std::size_t(c)].isValid()) << "row " << r << " column " << c;
        }
    }
}

// Texts read again and again from the same cells, as a walk and a grid read them: in
// order, backwards and jumping, two columns holding the same texts, a cell rewritten
// between reads, and a caller changing the string it was given.
TEST(RowStore, TextsReadAgainComeBackAsTheyWentIn)
{
    const QString texts[] = {QStringLiteral("MS"), QStringLiteral("SP"), QStringLiteral("CAMPO GRANDE"),
                             QStringLiteral(""), QStringLiteral("S\u00e3o Jo\u00e3o \u20ac"), QStringLiteral("MS")};
    const auto text = [&](int r, int c) { return texts[std::size_t((r * (c + 1) + r / 7) % 6)]; };
    constexpr int kRows = 3000;
    RowStore s;
    s.reset(2);
    for (int r = 0; r < kRows; ++r) {
        s.appendText(QString(text(r, 0)));
        s.appendText(QString(text(r, 1)));
        s.endRow();
    }
    const auto expectRow = [&](int r) {
        for (int c = 0; c < 2; ++c) {
            const QVariant v = s.value(r, c);
            ASSERT_EQ(v.typeId(), QMetaType::QString) << r << "," << c;
            ASSERT_FALSE(v.toString().isNull()) << r << "," << c;
            ASSERT_EQ(v.toString(), text(r, c)) << r << "," << c;
        }
    };
    for (int r = 0; r < kRows; ++r)
        expectRow(r);
    for (int r = kRows - 1; r >= 0; --r)
        expectRow(r);
    for (int r = 0; r < kRows; r += 37)
        expectRow((r * 7919) % kRows);

    QString given = s.value(5, 0).toString();
    given[0] = QLatin1Char('X');
    EXPECT_EQ(s.value(5, 0).toString(), text(5, 0));

    // A cell rewritten between two reads of the same cell.
    EXPECT_EQ(s.value(10, 1).toString(), text(10, 1));
    s.set(10, 1, QVariant(QStringLiteral("OUTRO")));
    EXPECT_EQ(s.value(10, 1), QVariant(QStringLiteral("OUTRO")));
    s.set(10, 1, QVariant(text(11, 1)));
    EXPECT_EQ(s.value(10, 1), QVariant(text(11, 1)));
    EXPECT_EQ(s.value(11, 1), QVariant(text(11, 1)));

    // After a reset, the same place in the blocks holds another text of the same length.
    ASSERT_EQ(s.value(0, 0), QVariant(QStringLiteral("MS")));
    s.reset(2);
    s.appendText(QStringLiteral("AB"));
    s.appendText(QStringLiteral("CD"));
    s.endRow();
    EXPECT_EQ(s.value(0, 0), QVariant(QStringLiteral("AB")));
    EXPECT_EQ(s.value(0, 1), QVariant(QStringLiteral("CD")));
}

} // namespace

namespace {

// Texts handed over as the engine's UTF-8 bytes come back as QString::fromUtf8 makes
// them: Latin-1 decoded straight into the blocks, anything else (characters beyond
// Latin-1, bytes that are no UTF-8) as before; empty is not null. Each column takes
// them another way: cycling through the table (the column's last texts and the cache of
// texts seen), never the same twice (a column that stops looking its texts up), given
// as bytes and as strings in turn, and texts of one length that differ at one end.
TEST(RowStore, TextsLoadedAsUtf8ComeBackAsFromUtf8)
{
    const std::string texts[] = {
        "",
        "MS",
        "SP",
        "CAMPO GRANDE",
        "S\xC3\xA3o Jo\xC3\xA3o",
        "A\xC3\x87\xC3\x83O",
        "\xC2\xA0" "a\xC2\xBF",
        "pre\xC3\xA7o 10\xE2\x82\xAC",
        "\xE4\xB8\xAD\xE6\x96\x87",
        "\xF0\x9F\x98\x80 ok",
        "abc\xC3",
        "\xC3(",
        "\xC0\x80",
        "x\x80y\xFF",
        std::string("a\0b", 3),
        std::string(16, 'Q'),
        std::string(17, 'R') + "\xC3\xA9",
        std::string(64, 'S'),
        std::string(65, 'T'),
        std::string(60, 'u') + "\xC3\xA3\xC3\xA3\xC3\xA3\xC3\xA3",   // 64 characters in 68 bytes
        std::string(2048, 'v'),
        std::string(2049, 'w'),
        std::string(2000, 'x') + "\xC3\xB5" + std::string(40, 'y') + "\xE2\x82\xAC",
    };
    constexpr int kCount = int(std::size(texts));
    // Texts of one length, told apart by their first or last characters.
    const std::string alike[] = {"CAMPO GRANDE", "CAMPO GRANDX", "XAMPO GRANDE", "CAMPO GRAND\xC3\x89",
                                 "ABCDE",        "ABCDX",        "XBCDE",        "ABCDEFG", "ABCDEFX"};
    const auto cell = [&](int r, int c) -> std::string {
        switch (c) {
        case 0:
            return texts[std::size_t((r + r / 50) % kCount)];
        case 1:
            return "CLIENTE NUMERO " + std::to_string(r);
        case 2:
            return "Jo\xC3\xA3o " + std::to_string(r) + (r % 3 ? "" : " \xE2\x82\xAC");
        case 3:
            return texts[std::size_t((r / 2) % kCount)];
        default:
            return alike[std::size_t(r % std::size(alike))];
        }
    };
    constexpr int kRows = 3000, kColumns = 5;
    RowStore s;
    s.reset(kColumns);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const std::string t = cell(r, c);
            if (c == 3 && r % 2)
                s.appendText(QString::fromUtf8(t.data(), qsizetype(t.size())));
            else
                s.appendUtf8(t.data(), qsizetype(t.size()));
        }
        s.endRow();
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const std::string t = cell(r, c);
            const QString want = QString::fromUtf8(t.data(), qsizetype(t.size()));
            const QVariant got = s.value(r, c);
            ASSERT_EQ(got.typeId(), QMetaType::QString) << r << "," << c;
            ASSERT_EQ(got.toString().isNull(), want.isNull()) << r << "," << c;
            ASSERT_EQ(got.toString(), want) << r << "," << c;
        }
    }
    // A loaded cell written with its own text stays; another text replaces it.
    s.set(4, 0, QVariant(s.value(4, 0)));
    s.set(5, 0, QVariant(QStringLiteral("Ol\u00e1")));
    EXPECT_EQ(s.value(4, 0).toString(), QString::fromStdString(cell(4, 0)));
    EXPECT_EQ(s.value(5, 0).toString(), QStringLiteral("Ol\u00e1"));
    EXPECT_EQ(s.value(6, 0).toString(), QString::fromStdString(cell(6, 0)));
}

} // namespace
