// Rows and datasets to JSON and back.

#include "platform/json/Rows.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace talvo::json;

namespace {

// Test data with one column for nearly every kind. The first row holds values of native types; the
// second holds nulls and texts that still need converting to their column's kind.
MemoryRows titles()
{
    MemoryRows rows;
    rows.addColumn(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), FieldKind::Integer);
    rows.addColumn(QStringLiteral("NOME_CLIENTE"), FieldKind::String);
    rows.addColumn(QStringLiteral("VALOR"), FieldKind::Decimal);
    rows.addColumn(QStringLiteral("PERCENTUAL"), FieldKind::Float);
    rows.addColumn(QStringLiteral("DATA_VENCIMENTO"), FieldKind::Date);
    rows.addColumn(QStringLiteral("DATA_EVENTO"), FieldKind::DateTime);
    rows.addColumn(QStringLiteral("ATIVO"), FieldKind::Boolean);
    // Values follow the order of the addColumn calls. 0.1 + 0.2 carries binary noise that the
    // Decimal column must not show, and the time has milliseconds so that their loss would be
    // noticed.
    rows.addRow({7, QStringLiteral("Frigorífico Ação"), 0.1 + 0.2, 2.5, QDate(2024, 3, 9),
                 QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6, 7)), true});
    rows.addRow({8, QVariant(), QStringLiteral("1.234,50"), QVariant(), QStringLiteral("31/12/2024"), QVariant(),
                 QStringLiteral("Sim")});
    return rows;
}

} // namespace

// The column's kind, not the type of the stored value, decides the JSON form. In the second row
// "1.234,50" becomes the number 1234.5, "31/12/2024" becomes "2024-12-31" and "Sim" becomes true,
// while nulls keep their key.
TEST(JsonRows, DatasetToJsonByFieldKinds)
{
    MemoryRows rows = titles();
    const Json j = rowsToJson(rows);
    EXPECT_EQ(toText(j),
              QStringLiteral(R"([{"SEQUENCIAL_TITULO_RECEBER":7,"NOME_CLIENTE":"Frigorífico Ação","VALOR":0.3,)"
                             R"("PERCENTUAL":2.5,"DATA_VENCIMENTO":"2024-03-09","DATA_EVENTO":"2024-03-09T14:05:06.007","ATIVO":true},)"
                             R"({"SEQUENCIAL_TITULO_RECEBER":8,"NOME_CLIENTE":null,"VALOR":1234.5,"PERCENTUAL":null,)"
                             R"("DATA_VENCIMENTO":"2024-12-31","DATA_EVENTO":null,"ATIVO":true}])"));
    // rowsToJson moves the cursor of the rows it is given and leaves it past the last one.
    EXPECT_TRUE(rows.atEnd());
}

TEST(JsonRows, ColumnMapChoosesKeysOrderKindsAndAbsentValues)
{
    MemoryRows rows = titles();
    // Each entry gives the source column, the JSON key, a kind, and the value to use when the
    // source has none. With no kind given, the column's own applies; String for the id turns 7
    // into "7". "valor" finds VALOR whatever its case. An unknown column and an empty column name
    // both fall back to the last field, here an empty text.
    const ColumnMap map = {
        {QStringLiteral("valor"), QStringLiteral("TituloValor"), std::nullopt, nullptr},
        {QStringLiteral("NOME_CLIENTE"), QStringLiteral("SacadoNome"), std::nullopt, nullptr},
        {QStringLiteral("SacadoTelefone"), QStringLiteral("SacadoTelefone"), FieldKind::String, ""},
        {QString(), QStringLiteral("TituloCodDesconto"), FieldKind::String, ""},
        {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("id"), FieldKind::String, nullptr},
        {QStringLiteral("ATIVO"), QStringLiteral("hibrido"), std::nullopt, false},
    };
    // rowToJson reads the row under the cursor, so the cursor has to be placed first.
    rows.first();
    EXPECT_EQ(toText(rowToJson(rows, &map)),
              QStringLiteral(R"({"TituloValor":0.3,"SacadoNome":"Frigorífico Ação","SacadoTelefone":"",)"
                             R"("TituloCodDesconto":"","id":"7","hibrido":true})"));
}

// A value that cannot be converted gives null instead of an error. The 31st of February is
// refused, not moved into March.
TEST(JsonRows, ValuesThatDoNotFitTheirKindBecomeNull)
{
    EXPECT_TRUE(valueToJson(QStringLiteral("abc"), FieldKind::Integer).is_null());
    EXPECT_TRUE(valueToJson(QStringLiteral("31/02/2024"), FieldKind::Date).is_null());
    EXPECT_TRUE(valueToJson(QVariant(), FieldKind::String).is_null());
    EXPECT_EQ(valueToJson(QStringLiteral("42"), FieldKind::Integer), Json(42));
    // Blobs are written as Base64: the two bytes 01 02 give "AQI=".
    EXPECT_EQ(valueToJson(QByteArray("\x01\x02"), FieldKind::Blob), Json("AQI="));
    EXPECT_EQ(valueToJson(QStringLiteral("no"), FieldKind::Boolean), Json(false));
}

TEST(JsonRows, JsonToRowsInfersColumnsOrUsesTheMap)
{
    // Columns are the union of the keys in the order first met, so "extra" from the second object
    // comes last. The null "valor" says nothing about its kind; the later 10.5 makes it Float. An
    // entry that is no object adds no row.
    const Json list = parse(QStringLiteral(R"([
        {"id": 1, "nome": "A", "valor": null, "ativo": true},
        {"id": 2, "valor": 10.5, "extra": {"x": 1}},
        "not an object"
    ])"));
    const MemoryRows rows = jsonToRows(list);
    // These two stop the test on a mismatch, because the lines below index columns and rows by
    // number.
    ASSERT_EQ(rows.columnCount(), 5);
    ASSERT_EQ(rows.rowCount(), 2);
    const QStringList names = {QStringLiteral("id"), QStringLiteral("nome"), QStringLiteral("valor"),
                               QStringLiteral("ativo"), QStringLiteral("extra")};
    const FieldKind kinds[] = {FieldKind::Integer, FieldKind::String, FieldKind::Float, FieldKind::Boolean,
                               FieldKind::String};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(rows.columnName(c), names[c]);
        EXPECT_EQ(rows.columnKind(c), kinds[c]) << c;
    }
    EXPECT_EQ(rows.valueAt(0, QStringLiteral("ID")).toLongLong(), 1);
    // A JSON null and, two lines down, a key the object lacks both read as an invalid QVariant.
    EXPECT_FALSE(rows.valueAt(0, QStringLiteral("valor")).isValid());
    EXPECT_DOUBLE_EQ(rows.valueAt(1, QStringLiteral("valor")).toDouble(), 10.5);
    EXPECT_FALSE(rows.valueAt(1, QStringLiteral("nome")).isValid());
    EXPECT_EQ(rows.valueAt(1, QStringLiteral("extra")).toString(), QStringLiteral(R"({"x":1})"));

    // Same layout as for writing, used in reverse: the second field is the key to look up and the
    // first names the column to fill.
    const ColumnMap map = {{QStringLiteral("DATA_EVENTO"), QStringLiteral("createdDate"), FieldKind::DateTime, nullptr},
                           {QStringLiteral("VALOR"), QStringLiteral("price"), FieldKind::Decimal, nullptr},
                           {QStringLiteral("VENCIMENTO"), QStringLiteral("due"), FieldKind::Date, nullptr}};
    // A single object, not in an array, counts as one row. "other" is not in the map, so it gets
    // no column.
    const MemoryRows mapped = jsonToRows(
        parse(QStringLiteral(R"({"createdDate":"2024-05-01T10:20:30.400Z","price":"1.500,25","due":"05/06/2024","other":1})")),
        &map);
    ASSERT_EQ(mapped.rowCount(), 1);
    ASSERT_EQ(mapped.columnCount(), 3);
    // The clock time is kept as written in the text, with its milliseconds.
    EXPECT_EQ(mapped.valueAt(0, QStringLiteral("DATA_EVENTO")).toDateTime().time(), QTime(10, 20, 30, 400));
    EXPECT_DOUBLE_EQ(mapped.valueAt(0, QStringLiteral("VALOR")).toDouble(), 1500.25);
    // Day first: 05/06/2024 is the 5th of June.
    EXPECT_EQ(mapped.valueAt(0, QStringLiteral("VENCIMENTO")).toDate(), QDate(2024, 6, 5));

    // Back to JSON: every row has every column; nested values stay as their text.
    MemoryRows again = jsonToRows(list);
    // The trip is not exact: keys an object lacked return as null, and "extra" returns as a quoted
    // text, no longer an object.
    EXPECT_EQ(toText(rowsToJson(again)),
              QStringLiteral(R"x([{"id":1,"nome":"A","valor":null,"ativo":true,"extra":null},)x"
                             R"x({"id":2,"nome":null,"valor":10.5,"ativo":null,"extra":"{\"x\":1}"}])x"));
}
