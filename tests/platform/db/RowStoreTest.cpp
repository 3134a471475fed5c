// The row store gives back every value exactly as it went in: same type, same value,
// null or not, also when a column's values stop sharing one type.

#include "platform/db/RowStore.h"

#include <gtest/gtest.h>

using talvo::db::RowStore;

namespace {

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
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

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
