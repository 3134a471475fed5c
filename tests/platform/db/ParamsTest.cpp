// Parameters: how :name is found in the text and how values reach the engine.

#include "DbFixture.h"

#include "platform/db/ValueText.h"

using namespace talvo::db;
using talvo::db::test::column;
using talvo::db::test::allTargets;
using talvo::db::test::DbFixture;
using talvo::db::test::TargetNames;

namespace {

struct ParseCase {
    const char* what;
    const char* sql;
    const char* engineSql;
    QStringList names;
};

class ParamParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParamParser, RewritesNamesToPositions)
{
    const ParseCase& c = GetParam();
    const ParsedSql p = parseSqlParams(QString::fromUtf8(c.sql));
    EXPECT_EQ(p.engineSql, QString::fromUtf8(c.engineSql)) << c.what;
    EXPECT_EQ(p.names, c.names) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParamParser,
    ::testing::Values(
        ParseCase{"plain", "select * from t where a = :a and b = :b", "select * from t where a = ?1 and b = ?2", {"a", "b"}},
        ParseCase{"repeated name in another case is one parameter", "where x = :Empresa or y = :EMPRESA",
                  "where x = ?1 or y = ?1", {"Empresa"}},
        ParseCase{"digits are a name", "WHERE CODIGO = :1", "WHERE CODIGO = ?1", {"1"}},
        ParseCase{"doubled colon is a literal colon", "/*EMPRESA(R) AND X = ::EMPRESA EMPRESA(R)*/",
                  "/*EMPRESA(R) AND X = :EMPRESA EMPRESA(R)*/", {}},
        ParseCase{"found inside comments", "/* :antes */ select :depois from dual", "/* ?1 */ select ?2 from dual",
                  {"antes", "depois"}},
        ParseCase{"not inside literals", "where to_char(d, 'HH24:MI:SS') = :hora",
                  "where to_char(d, 'HH24:MI:SS') = ?1", {"hora"}},
        ParseCase{"quote doubled inside a literal", "select 'it''s :x' from dual where a = :a",
                  "select 'it''s :x' from dual where a = ?1", {"a"}},
        ParseCase{"quoted identifier", "select \"A:B\" from t", "select \"A:B\" from t", {}},
        ParseCase{"PL/SQL assignment stays", "begin x := :valor; end;", "begin x := ?1; end;", {"valor"}},
        ParseCase{"quoted parameter name", "where a = :\"meu param\"", "where a = ?1", {"meu param"}},
        ParseCase{"colon before a blank stays", "select 'a' || ' : ' from dual", "select 'a' || ' : ' from dual", {}},
        ParseCase{"name ends at punctuation", "values (:a,:b);", "values (?1,?2);", {"a", "b"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct ConvertCase {
    FieldType type;
    QVariant in;
    QVariant out; // invalid: raises
};

TEST(ParamValues, TextIsReadWithTheSessionNls)
{
    const ConvertCase cases[] = {
        {ftFloat, QString("10,5"), 10.5},
        {ftFloat, QString(" -3 "), -3.0},
        {ftFloat, QString("1.234,5"), QVariant()},
        {ftFloat, QString("abc"), QVariant()},
        {ftInteger, QString("42"), QVariant(qlonglong(42))},
        {ftInteger, QString("4,2"), QVariant()},
        {ftInteger, 4.6, QVariant(qlonglong(5))},
        {ftDateTime, QString("05/01/2024"), QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
        {ftDateTime, QString("05/01/2024 13:45:10"), QDateTime(QDate(2024, 1, 5), QTime(13, 45, 10))},
        {ftDateTime, QString("31/02/2024"), QVariant()},
        {ftString, 10.5, QString("10,5")},
        {ftString, QDateTime(QDate(2024, 1, 5), QTime(0, 0)), QString("05/01/2024")},
        {ftBlob, QString("abc"), QByteArray("abc")},
    };
    for (const auto& c : cases) {
        Param p("P", c.type);
        if (c.out.isValid()) {
            p.SetValue(c.in);
            EXPECT_EQ(p.bindValue(), c.out) << c.type << " " << c.in.toString().toStdString();
        } else {
            EXPECT_THROW(p.SetValue(c.in), DatabaseError) << c.type << " " << c.in.toString().toStdString();
        }
    }
}

TEST(ParamValues, TypeFollowsTheFirstValueAndAsSettersSetIt)
{
    Param p("P");
    p.SetValue(QVariant(qlonglong(3)));
    EXPECT_EQ(p.DataType(), ftInteger);
    p.SetAsString("x");
    EXPECT_EQ(p.DataType(), ftString);
    p.SetAsFloat(1.5);
    EXPECT_EQ(p.AsString(), "1,5");
    p.Clear();
    EXPECT_TRUE(p.IsNull());
    EXPECT_TRUE(p.Bound());
}

// An empty date goes to the engine as a NULL of a date, so the server keeps its kind.
TEST(ParamValues, AnEmptyDateIsANullDate)
{
    Param cleared("D");
    cleared.SetAsDateTime(QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    cleared.Clear();
    Param nullDate("D");
    nullDate.SetValue(QVariant(QMetaType::fromType<QDateTime>()));
    EXPECT_EQ(nullDate.DataType(), ftDateTime);
    for (const Param* p : {&cleared, &nullDate}) {
        EXPECT_TRUE(p->bindValue().isNull());
        EXPECT_EQ(p->bindValue().typeId(), QMetaType::QDateTime);
    }
    Param number("N");
    number.SetAsInteger(3);
    number.Clear();
    EXPECT_FALSE(number.bindValue().isValid());
}

class QueryParams : public DbFixture {};

TEST_P(QueryParams, RepeatedNameBindsOneValueEverywhere)
{
    auto q = query("select codigo from cliente where nome = :n or cidade = :N order by codigo");
    ASSERT_EQ(q->ParamCount(), 1);
    q->ParamByName("n")->SetAsString("DOURADOS");
    q->Open();
    EXPECT_EQ(column(*q, "CODIGO"), QStringList({"2"}));
}

TEST_P(QueryParams, ValuesSurviveATextChangeByName)
{
    auto q = query("select codigo from cliente where codigo = :codigo");
    q->ParamByName("CODIGO")->SetAsInteger(3);
    q->SQL().Add("and nome = :nome");
    ASSERT_EQ(q->ParamCount(), 2);
    EXPECT_EQ(q->ParamByName("codigo")->AsInteger(), 3);
    EXPECT_FALSE(q->ParamByName("nome")->Bound());
}

TEST_P(QueryParams, TypedAndTextValuesFindTheSameRows)
{
    auto q = query("select codigo from cliente where cadastro = :d and valor = :v");
    q->ParamByName("d")->SetDataType(ftDateTime);
    q->ParamByName("d")->SetValue(QString("15/03/2024"));
    q->ParamByName("v")->SetDataType(ftFloat);
    q->ParamByName("v")->SetValue(QString("3,25"));
    q->Open();
    EXPECT_EQ(column(*q, "CODIGO"), QStringList({"3"}));

    q->Close();
    q->ParamByName("d")->SetAsDateTime(QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    q->ParamByName("v")->SetAsFloat(10.5);
    q->Open();
    EXPECT_EQ(column(*q, "CODIGO"), QStringList({"1"}));
}

TEST_P(QueryParams, TextReachesNumberAndDateColumnsThroughTheSessionNls)
{
    // The key-table routine binds every value as text in the program's form.
    auto q = query("insert into cliente (codigo, valor, cadastro) values (:codigo, :valor, :cadastro)");
    q->ParamByName("codigo")->SetAsString("10");
    q->ParamByName("valor")->SetAsString("1234,56");
    q->ParamByName("cadastro")->SetAsString("20/06/2024");
    q->ExecSQL();
    auto r = query("select valor, cadastro from cliente where codigo = 10");
    r->Open();
    EXPECT_EQ(r->FieldByName("VALOR")->AsFloat(), 1234.56);
    EXPECT_EQ(r->FieldByName("CADASTRO")->AsDateTime(), QDateTime(QDate(2024, 6, 20), QTime(0, 0)));
}

TEST_P(QueryParams, AParameterWithoutAValueIsAnError)
{
    auto q = query("select codigo from cliente where codigo = :codigo");
    try {
        q->Open();
        FAIL() << "opened without a value";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Q_Teste: No value for parameter 'codigo'");
    }
    q->ParamByName("codigo")->Clear(); // an explicit null is a value
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
}

TEST_P(QueryParams, SqlLinesEditAndRestore)
{
    auto q = query("select codigo from cliente");
    SqlLines& sql = q->SQL();
    const QString saved = sql.Text();
    sql.Add("where codigo = :c");
    sql.Insert(1, "/* Clausula WHERE */");
    sql.SetStrings(2, "where codigo > :c");
    EXPECT_EQ(sql.Text(), "select codigo from cliente\n/* Clausula WHERE */\nwhere codigo > :c\n");
    q->ParamByName("c")->SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    sql.Delete(1);
    EXPECT_FALSE(q->Active()) << "a change of the text closes the query";
    EXPECT_EQ(sql.Count(), 2);

    auto other = query("select 1 from dual");
    other->SQL().Assign(sql);
    EXPECT_EQ(other->SQL().Text(), sql.Text());
    sql.SetText(saved);
    EXPECT_EQ(sql.Text(), "select codigo from cliente\n");
    EXPECT_EQ(q->ParamCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, QueryParams, allTargets(), TargetNames());

} // namespace
