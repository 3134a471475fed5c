// Oracle's rules where a statement meets values of other kinds: implicit conversion
// with the session's NLS, conversion functions, column names and types of a result,
// sequences, scalar subqueries. Each case: statement, binds, NLS, the rows Oracle
// gives or the error it raises.

#include "tests/platform/oracle/OracleFixture.h"

#include "platform/oracle/Decimal.h"

#include <QVariantList>

namespace talvo::oracle::test {
namespace {

// The fixture's rows and a view; `db` stays null when the target is not available.
class RulesData : public OracleDatabase {
protected:
    void setUpRules(Target target, const std::string& test)
    {
        open(target, test);
        if (!db)
            return;
        db->executeScript(R"(
            INSERT INTO talvo_mat.produto VALUES (1501, 'Sebo', 1500.50, to_date('11/03/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_mat.produto VALUES (2501, 'Chifre', 7, to_date('11/03/2024 08:30', 'DD/MM/YYYY HH24:MI'));
            CREATE VIEW talvo_mat.v_produto AS SELECT codigo, preco * 2 dobro, trunc(data_cadastro) dia
              FROM talvo_mat.produto;
        )");
    }

    // The rows, "N rows" for DML, or the Oracle error's code ("ORA-01722").
    std::string run(const std::string& sql, const QVariantList& binds, const QString& nls)
    {
        db->session().nlsNumericCharacters = nls;
        try {
            auto st = db->prepare(sql);
            for (int i = 0; i < binds.size(); ++i)
                st->bind(i + 1, binds[i]);
            const std::string rows = rowsOf(*st);
            if (st->columnCount() == 0)
                return std::to_string(st->rowsAffected()) + " rows";
            return rows;
        } catch (const OracleError& e) {
            return std::string(e.what()).substr(0, 9);
        }
    }
};

struct Case {
    const char* what;
    const char* sql;
    QVariantList binds;
    const char* nls;
    const char* expected;
};

const char* const kComma = ",.";
const char* const kPoint = ".,";

const Case kConversions[] = {
    // text against a number: read as a number with the session's decimal character
    {"trunc of a number in a list of texts",
     "select codigo from talvo_mat.produto where trunc(codigo) in ('1501', '2501') order by 1", {}, kComma, "1501;2501"},
    {"bound texts in a list, as a selection is bound",
     "select codigo from talvo_mat.produto where codigo in (?1, ?2) order by 1", {"2501", "1501"}, kComma,
     "1501;2501"},
    {"NOT IN a list of texts", "select codigo from talvo_mat.produto where codigo not in ('1', '2', '3') order by 1",
     {}, kComma, "1501;2501"},
    {"a number IN a subquery of texts",
     "select codigo from talvo_mat.produto where trunc(codigo) in (select to_char(codigo_produto) from talvo_fin.titulo) "
     "order by 1",
     {}, kComma, "1;2"},
    {"a text NOT IN a subquery of numbers",
     "select descricao from talvo_mat.produto where to_char(codigo) not in (select codigo_produto from "
     "talvo_fin.titulo) order by 1",
     {}, kComma, "Chifre;Couro;Sebo"},
    {"NVL of a number against a bound text", "select codigo from talvo_mat.produto where nvl(preco, 0) = ?1", {"0"},
     kComma, "3"},
    {"a NUMBER column against a decimal-comma text",
     "select codigo from talvo_mat.produto where preco = '1500,5'", {}, kComma, "1501"},
    {"a NUMBER column in UPDATE ... WHERE", "update talvo_mat.produto set descricao = 'Sebo bovino' where preco = '1500,5'",
     {}, kComma, "1 rows"},
    {"UPDATE ... SET schema.table.column, as in a block",
     "update talvo_mat.produto set talvo_mat.produto.descricao = 'Sebo' where talvo_mat.produto.codigo = 3", {}, kComma,
     "1 rows"},
    {"a view's expression column against a bound text",
     "select codigo from talvo_mat.v_produto where dobro = ?1", {"3001"}, kComma, "1501"},
    {"a number literal against a text literal", "select count(*) from dual where 10 > '9'", {}, kComma, "1"},
    {"BETWEEN texts", "select codigo from talvo_mat.produto where preco between '1' and '2000' order by 1", {}, kComma,
     "1;1501;2501"},
    {"LIKE stays a text comparison", "select codigo from talvo_mat.produto where codigo like '15%'", {}, kComma, "1501"},
    {"'1.5' is no number under a decimal comma", "select codigo from talvo_mat.produto where preco = ?1", {"1.5"},
     kComma, "ORA-01722"},
    {"'1.234,5' is no number either", "select codigo from talvo_mat.produto where preco = ?1", {"1.234,5"}, kComma,
     "ORA-01722"},
    {"'1500.5' is a number under a decimal point", "select codigo from talvo_mat.produto where preco = ?1",
     {"1500.5"}, kPoint, "1501"},
    {"text that is no number", "select codigo from talvo_mat.produto where codigo = 'abc'", {}, kComma, "ORA-01722"},
    {"a text column against a number reads the column as a number",
     "select codigo from talvo_mat.produto where descricao = 1", {}, kComma, "ORA-01722"},
    {"a bound number against a text column keeps the text comparison",
     "select count(*) from talvo_mat.produto where descricao = ?1", {qlonglong(7)}, kComma, "0"},
    // text against a date: read with NLS_DATE_FORMAT
    {"a DATE column against a date text", "select codigo from talvo_mat.produto where data_cadastro = '11/03/2024'",
     {}, kComma, "1501"},
    {"TRUNC of a date against a bound text",
     "select codigo from talvo_mat.produto where trunc(data_cadastro) = ?1 order by 1", {"11/03/2024"}, kComma,
     "1501;2501"},
    {"a bound date", "select codigo from talvo_mat.produto where data_cadastro = ?1",
     {QDateTime(QDate(2024, 3, 11), QTime(8, 30))}, kComma, "2501"},
    {"a bound date plus days is a date", "select codigo from talvo_mat.produto where data_cadastro = ?1 + 1",
     {QDateTime(QDate(2024, 3, 10), QTime(0, 0))}, kComma, "1501"},
    {"a date of a view against a bound text", "select codigo from talvo_mat.v_produto where dia = ?1 order by 1",
     {"29/02/2024"}, kComma, "2"},
    {"a date text with a day the month lacks",
     "select codigo from talvo_mat.produto where data_cadastro = '31/02/2024'", {}, kComma, "ORA-01839"},
    {"a text that is no date", "select codigo from talvo_mat.produto where data_cadastro = 'abc'", {}, kComma,
     "ORA-01858"},
    {"a date against an unquoted 01/01/1500 (a number)",
     "select codigo from talvo_mat.produto where data_cadastro > 01/01/1500", {}, kComma, "ORA-00932"},
    {"a bound number against a date", "select codigo from talvo_mat.produto where data_cadastro = ?1",
     {qlonglong(20240311)}, kComma, "ORA-00932"},
    // conversion functions
    {"TO_NUMBER without a mask follows NLS", "select to_number('1,5'), to_number('-2') from dual", {}, kComma, "1.5|-2"},
    {"TO_NUMBER: '1.5' under a decimal comma", "select to_number('1.5') from dual", {}, kComma, "ORA-01722"},
    {"TO_NUMBER: '1.234,5' under a decimal comma", "select to_number('1.234,5') from dual", {}, kComma, "ORA-01722"},
    {"TO_NUMBER: '1.5' under a decimal point", "select to_number('1.5') from dual", {}, kPoint, "1.5"},
    {"TO_CHAR with its own NLS_NUMERIC_CHARACTERS",
     "select to_char(1234.5, 'FM9G999D00', 'NLS_NUMERIC_CHARACTERS=''.,'''), to_char(1234.5, 'FM9G999D00') from dual",
     {}, kComma, "1,234.50|1.234,50"},
    {"TO_CHAR of rates as the lists show them",
     "select to_char(1234.5678, 'FM9990D000'), to_char(0.5, 'FM9990D000'), to_char(-0.0001, 'FM9990D000'), "
     "to_char(-12.345675, 'FM9990D00000'), to_char(9999.9996, 'FM9990D000'), to_char(12345.6, 'FM9990D000') from dual",
     {}, kComma, "1234,568|0,500|0,000|-12,34568|#########|#########"},
    {"TO_CHAR of dates in the lists' formats",
     "select to_char(to_date('05/03/0099 07:08:09', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS'), "
     "to_char(to_date('31/12/2024', 'DD/MM/YYYY'), 'DD/MM/YYYY') from dual",
     {}, kComma, "05/03/0099 07:08:09|31/12/2024"},
    {"TO_NUMBER with its own NLS_NUMERIC_CHARACTERS",
     "select to_number('1,234.5', '9G999D9', 'NLS_NUMERIC_CHARACTERS=''.,''') from dual", {}, kComma, "1234.5"},
    {"TO_DATE: the 31st of February", "select to_date('31/02/2024', 'DD/MM/YYYY') from dual", {}, kComma, "ORA-01839"},
    {"TO_DATE: the 30th of February of a leap year", "select to_date('30/02/2024', 'DD/MM/YYYY') from dual", {},
     kComma, "ORA-01839"},
    {"TO_DATE: a day no month has", "select to_date('32/01/2024', 'DD/MM/YYYY') from dual", {}, kComma, "ORA-01847"},
    // scalar subqueries
    {"a scalar subquery of one row", "select (select descricao from talvo_mat.produto where codigo = 1) from dual", {},
     kComma, "Carne"},
    {"a scalar subquery of no row is NULL",
     "select (select descricao from talvo_mat.produto where codigo = 99) from dual", {}, kComma, "NULL"},
    {"a scalar subquery of two rows in the select list",
     "select (select descricao from talvo_mat.produto where preco > 5) from dual", {}, kComma, "ORA-01427"},
    {"a scalar subquery of two rows in WHERE",
     "select id from talvo_fin.titulo where codigo_produto = (select codigo from talvo_mat.produto where preco > 5)",
     {}, kComma, "ORA-01427"},
    {"a correlated scalar subquery, one row each",
     "select p.codigo, (select max(t.id) from talvo_fin.titulo t where t.codigo_produto = p.codigo) from "
     "talvo_mat.produto p where p.codigo < 4 order by 1",
     {}, kComma, "1|2;2|4;3|NULL"},
    {"a correlated scalar subquery with two rows for one of them",
     "select p.codigo, (select t.id from talvo_fin.titulo t where t.codigo_produto = p.codigo) from talvo_mat.produto p",
     {}, kComma, "ORA-01427"},
    {"ROWNUM limits a scalar subquery",
     "select (select descricao from talvo_mat.produto where preco > 5 and rownum = 1) from dual", {}, kComma, "Carne"},
    {"a row of columns set from a subquery",
     "update talvo_mat.produto p set (descricao, preco) = (select 'Osso moido', max(t.valor) from talvo_fin.titulo t "
     "where t.codigo_produto = p.codigo) where codigo = 2",
     {}, kComma, "1 rows"},
    {"a row of values against a subquery of one row",
     "select codigo from talvo_mat.produto where (codigo, preco) = (select codigo_produto, valor from "
     "talvo_fin.titulo where id = 1)",
     {}, kComma, "1"},
    // an outer join to groups: every row once, with its own key's groups or none
    {"a left join to groups of the row's key",
     "select p.codigo, s.n, s.total from talvo_mat.produto p left join (select t.codigo_produto, count(*) n, "
     "sum(t.valor) total from talvo_fin.titulo t group by t.codigo_produto) s on s.codigo_produto = p.codigo order by 1",
     {}, kComma, "1|2|30.3;2|2|0.3;3|NULL|NULL;1501|NULL|NULL;2501|NULL|NULL"},
    {"a left join to groups whose subquery has a condition of its own",
     "select p.codigo, s.n from talvo_mat.produto p left join (select t.codigo_produto, count(*) n from "
     "talvo_fin.titulo t where t.valor > 10 or t.vencimento is null group by t.codigo_produto) s "
     "on p.codigo = s.codigo_produto where p.codigo < 4 order by 1",
     {}, kComma, "1|2;2|1;3|NULL"},
    {"a left join to several groups of one key",
     "select p.codigo, s.total from talvo_mat.produto p left join (select t.codigo_produto, t.vencimento, "
     "sum(t.valor) total from talvo_fin.titulo t group by t.codigo_produto, t.vencimento) s "
     "on s.codigo_produto = p.codigo where p.codigo <= 3 order by 1, 2",
     {}, kComma, "1|10.1;1|20.2;2|0.1;2|0.2;3|NULL"},
    {"a left join to groups numbered among all of them",
     "select p.codigo, s.n, s.ordem from talvo_mat.produto p left join (select t.codigo_produto, count(*) n, "
     "row_number() over (order by t.codigo_produto desc) ordem from talvo_fin.titulo t group by t.codigo_produto) s "
     "on s.codigo_produto = p.codigo where p.codigo <= 3 order by 1",
     {}, kComma, "1|2|2;2|2|1;3|NULL|NULL"},
    {"IN and EXISTS take many rows",
     "select count(*) from talvo_mat.produto p where codigo in (select codigo_produto from talvo_fin.titulo) and "
     "exists (select 1 from talvo_fin.titulo t where t.codigo_produto = p.codigo)",
     {}, kComma, "2"},
    // text as AL32UTF8 holds it: characters are code points, a SQL text value 4,000 bytes
    {"a character outside the basic plane counts once, in two bytes or more",
     "select length('a\U0001F600b'), lengthb('a\U0001F600b'), lengthb('a\u00e7\u00e3o'), length(?1), lengthb(?1) "
     "from dual",
     {QString::fromUtf8("\U0001F402\u00e9")}, kComma, "3|6|6|2|6"},
    {"RPAD and LPAD count a character outside the basic plane once",
     "select rpad('\U0001F600', 3, 'x'), lpad('x', 3, '\U0001F600'), length(rpad('\U0001F600', 4000, '\U0001F600')) "
     "from dual",
     {}, kComma, "\U0001F600xx|\U0001F600\U0001F600x|4000"},
    {"SUBSTR and INSTR count a character outside the basic plane once",
     "select substr('a\U0001F600b\U0001F600c', 3), substr('a\U0001F600b\U0001F600c', -2, 1), "
     "instr('a\U0001F600b\U0001F600c', 'b'), instr('a\U0001F600b\U0001F600c', '\U0001F600', 1, 2), "
     "instr('a\U0001F600b\U0001F600c', '\U0001F600', -1), instr('a\U0001F600b', 'c') from dual",
     {}, kComma, "b\U0001F600c|\U0001F600|3|4|4|0"},
    {"a concatenation of 4,000 bytes", "select lengthb(rpad('a', 3998, 'a') || '\u00e9'), length(?1 || ?1) from dual",
     {QString(1000, QChar(u'\u00e9'))}, kComma, "4000|2000"},
    {"a concatenation past 4,000 characters", "select length(rpad('x', 4000, 'x') || rpad('y', 4000, 'y')) from dual",
     {}, kComma, "ORA-01489"},
    {"a concatenation past 4,000 bytes of fewer characters",
     "select length(rpad('\u00e9', 2000, '\u00e9') || 'x') from dual", {}, kComma, "ORA-01489"},
    {"a concatenation of binds past 4,000 bytes", "select length(?1 || ?1) from dual",
     {QString(1001, QChar(u'\u00e9'))}, kComma, "ORA-01489"},
    {"REPLACE up to 4,000 bytes", "select lengthb(replace(rpad('a', 2000, 'a'), 'a', '\u00e9')) from dual", {},
     kComma, "4000"},
    {"REPLACE past 4,000 bytes of fewer characters",
     "select length(replace(rpad('a', 3000, 'a'), 'a', '\u00e9')) from dual", {}, kComma, "ORA-01489"},
    {"a bound text holding a NUL is refused, not stored cut or whole",
     "insert into talvo_mat.produto (codigo, descricao) values (9, ?1)",
     {QStringLiteral("Carne") + QChar(0) + QStringLiteral("Osso")}, kComma, "ORA-01480"},
};

class RulesFixture : public ::testing::TestWithParam<Target>, public RulesData {
protected:
    void SetUp() override { setUpRules(GetParam(), currentTestName()); }
};

INSTANTIATE_TEST_SUITE_P(Targets, RulesFixture, allTargets(), TargetNames());

class ConversionTest : public ::testing::TestWithParam<std::tuple<Target, Case>>, public RulesData {
protected:
    void SetUp() override
    {
        setUpRules(std::get<0>(GetParam()), "ConversionTest." + nameOf(std::get<1>(GetParam()).what));
    }
};

TEST_P(ConversionTest, AnswersAsOracle)
{
    const Case& c = std::get<1>(GetParam());
    EXPECT_EQ(run(c.sql, c.binds, QString::fromLatin1(c.nls)), c.expected) << c.what << "\n" << c.sql;
}

INSTANTIATE_TEST_SUITE_P(Rules, ConversionTest, ::testing::Combine(allTargets(), ::testing::ValuesIn(kConversions)),
                         caseName<Case>);

// The server's text type holds no NUL: a bound text holding one is refused on both targets
// with one error naming the bind variable, and nothing is written.
TEST_P(RulesFixture, ABoundTextHoldingANulIsRefusedNamingTheBindVariable)
{
    const QString nul = QStringLiteral("Carne") + QChar(0) + QStringLiteral("Osso");
    auto st = db->prepare("update talvo_mat.produto set descricao = ?2 where codigo = ?1");
    st->bind(1, 1);
    try {
        st->bind(2, nul);
        st->step();
        ADD_FAILURE() << "the NUL should be refused";
    } catch (const OracleError& e) {
        EXPECT_STREQ(e.what(), "ORA-01480: bind variable 2 holds a NUL character, which a text value cannot hold");
        EXPECT_EQ(e.statement(), "update talvo_mat.produto set descricao = ?2 where codigo = ?1");
    }
    EXPECT_EQ(query(*db, "select descricao, length(descricao) from talvo_mat.produto where codigo = 1"), "Carne|5");
    // a text without one binds as ever
    st->bind(2, QStringLiteral("Carne moída"));
    st->step();
    EXPECT_EQ(query(*db, "select descricao from talvo_mat.produto where codigo = 1"), "Carne moída");

    // nor does a NUL the statement makes itself, kept by the file or dropped by the server
    for (const std::string sql : {"update talvo_mat.produto set descricao = 'A' || chr(0) || 'B' where codigo = 1",
                                  "update talvo_mat.produto set descricao = chr(?1 - 1) where codigo = ?1"}) {
        try {
            auto w = db->prepare(sql);
            if (w->parameterCount() > 0)
                w->bind(1, 1);
            w->step();
            ADD_FAILURE() << "CHR(0) should be refused: " << sql;
        } catch (const OracleError& e) {
            EXPECT_STREQ(e.what(), "ORA-01480: CHR(0) gives a NUL character, which a text value cannot hold") << sql;
        }
    }
    EXPECT_EQ(query(*db, "select descricao, chr(65) || chr(231) from talvo_mat.produto where codigo = 1"),
              "Carne moída|Aç");
}

TEST_P(RulesFixture, DeepNestingIsRefusedLikeBadSyntaxNotACrash)
{
    const auto repete = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string nested = "SELECT " + repete("(", 15400) + "1" + repete(")", 15400) + " FROM dual";
    const std::string calls = "SELECT " + repete("nvl(", 2460) + "1" + repete(", 0)", 2460) + " FROM dual";
    const std::string cases = "SELECT " + repete("CASE WHEN 1 = 1 THEN ", 300) + "1" + repete(" END", 300) + " FROM dual";
    for (const std::string& sql : {nested, calls, cases})
        EXPECT_EQ(run(sql, {}, ",."), "ORA-00900") << sql.substr(0, 40);
    // Deeper than the engine's own parser takes, short of the rewriter's limit: the same error.
    EXPECT_EQ(run("SELECT " + repete("(", 120) + "1" + repete(")", 120) + " FROM dual", {}, ",."), "ORA-00900");
    EXPECT_EQ(run("SELECT " + repete("nvl(", 10) + "1" + repete(", 0)", 10) + " FROM dual", {}, ",."), "1");
    EXPECT_EQ(run("SELECT " + repete("(", 60) + "1" + repete(")", 60) + " FROM dual", {}, ",."), "1");
}

TEST_P(RulesFixture, ColumnsAreNamedAsOracleNamesThem)
{
    const struct {
        const char* sql;
        const char* names;
    } cases[] = {
        {"select talvo_mat.produto.descricao from talvo_mat.produto", "DESCRICAO"},
        {"select p.rowid, p.codigo, rowid from talvo_mat.produto p", "ROWID,CODIGO,ROWID"},
        {"select talvo_mat.sq_produto.nextval, talvo_mat.sq_produto.currval from dual", "NEXTVAL,CURRVAL"},
        {"select \"CODIGO\", 1 \"Um\" from talvo_mat.produto order by \"Um\"", "CODIGO,Um"},
        {"select \"Valor\" from (select preco \"Valor\" from talvo_mat.produto)", "Valor"},
    };
    for (const auto& c : cases) {
        auto st = db->prepare(c.sql);
        QStringList names;
        for (int i = 0; i < st->columnCount(); ++i)
            names << st->column(i).name;
        EXPECT_EQ(names.join(',').toStdString(), c.names) << c.sql;
    }
}

TEST_P(RulesFixture, AQuotedNameIsExact)
{
    for (const char* sql : {"select \"codigo\" from talvo_mat.produto",
                            "select p.\"codigo\" from talvo_mat.produto p",
                            "select \"codigo\" from (select codigo from talvo_mat.produto)",
                            "update talvo_mat.produto set preco = 1 where \"codigo\" = 1"}) {
        try {
            db->execute(sql);
            ADD_FAILURE() << "no error for " << sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 904) << sql;
            EXPECT_NE(std::string(e.what()).find("\"codigo\": invalid identifier"), std::string::npos) << e.what();
        }
    }
    db->execute("CREATE TABLE talvo_mat.marca (\"codigo\" NUMBER(4), nome VARCHAR2(20))");
    db->execute("insert into talvo_mat.marca values (1, 'A')");
    EXPECT_EQ(query(*db, "select \"codigo\", \"NOME\" from talvo_mat.marca"), "1|A");
}

TEST_P(RulesFixture, ARowTakesOneNextValHoweverOftenItNamesIt)
{
    db->execute("CREATE TABLE talvo_mat.par (a NUMBER(10), b NUMBER(10))");
    db->execute("insert into talvo_mat.par values (talvo_mat.sq_produto.nextval, talvo_mat.sq_produto.nextval)");
    EXPECT_EQ(query(*db, "select a, b from talvo_mat.par"), "100|100");
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.currval, talvo_mat.sq_produto.nextval, "
                         "talvo_mat.sq_produto.nextval from dual"),
              "101|101|101");
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval, talvo_mat.sq_produto.currval from talvo_mat.produto "
                         "where codigo < 4"),
              "102|102;103|103;104|104");
    db->execute("insert into talvo_mat.par select talvo_mat.sq_produto.nextval, talvo_mat.sq_produto.nextval + 1000 "
                "from talvo_mat.produto where codigo < 3");
    EXPECT_EQ(query(*db, "select a, b from talvo_mat.par where a > 100 order by a"), "105|1105;106|1106");
    // run again, the statement draws afresh
    auto st = db->prepare("select talvo_mat.sq_produto.nextval, talvo_mat.sq_produto.nextval from dual");
    EXPECT_EQ(rowsOf(*st), "107|107");
    st->reset();
    EXPECT_EQ(rowsOf(*st), "108|108");
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.currval from dual"), "108");
}

TEST_P(RulesFixture, ResultColumnsAreTypedByTheStatementEvenWithoutRows)
{
    // every value NULL (product 3 has no price nor date) or no row at all
    const char* sql = "select preco * 2 valor, trunc(preco) inteiro, to_char(data_cadastro) texto, data_cadastro + 1 dia, "
                      "'     ' brancos, count(*) over () total, max(data_cadastro) over () ultima, "
                      "decode(preco, 1, 'um', null) nome, nvl(preco, null) preco from talvo_mat.produto";
    const struct {
        int column;
        ColumnKind kind;
        int size;
    } expected[] = {{0, ColumnKind::Number, 0}, {1, ColumnKind::Integer, 0}, {2, ColumnKind::Text, 0},
                    {3, ColumnKind::Date, 0},   {4, ColumnKind::Text, 5},    {6, ColumnKind::Date, 0},
                    {7, ColumnKind::Text, 2},   {8, ColumnKind::Number, 0}};
    for (const char* where : {" where 1 = 0", " where codigo = 3"}) {
        auto st = db->prepare(std::string(sql) + where);
        st->step();
        for (const auto& x : expected) {
            EXPECT_EQ(st->column(x.column).kind, x.kind) << where << ", column " << x.column;
            EXPECT_EQ(st->column(x.column).size, x.size) << where << ", column " << x.column;
        }
        EXPECT_EQ(st->column(5).kind, ColumnKind::Integer);
    }
    // through subqueries and WITH queries
    const struct {
        const char* sql;
        ColumnKind kind;
    } derived[] = {
        {"select valor from (select preco * 2 valor from talvo_mat.produto) where 1 = 0", ColumnKind::Number},
        {"select x.dia + 1 from (select data_cadastro dia from talvo_mat.produto) x where 1 = 0", ColumnKind::Date},
        {"with c (nome) as (select to_char(codigo) from talvo_mat.produto) select nome from c where 1 = 0",
         ColumnKind::Text},
        {"select n from (select codigo n from talvo_mat.produto union all select 1.5 from dual) where 1 = 0",
         ColumnKind::Integer},
    };
    for (const auto& d : derived) {
        auto q = db->prepare(d.sql);
        q->step();
        EXPECT_EQ(q->column(0).kind, d.kind) << d.sql;
    }
    // a row still tells an integer from a number where the statement says number
    auto st = db->prepare("select nvl(preco, 0) from talvo_mat.produto where codigo = 3");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->column(0).kind, ColumnKind::Integer);
    EXPECT_EQ(st->value(0), QVariant(qlonglong(0)));
}

// + and - of amounts give what the exact decimals of their operands give: the same
// value and type (an integral result is an integer), whether the operands have a few
// decimals, more than four, or are too large for the short way.
TEST_P(RulesFixture, SumsAndDifferencesAreThoseOfTheExactDecimals)
{
    if (GetParam() != Target::Embedded)
        GTEST_SKIP() << "the shared server adds in its own numeric type";
    namespace dec = talvo::oracle::decimal;
    const double values[] = {0,      1,           -1,       0.1,          0.2,           0.3,
                             1.005,  0.005,       100.1,    1500.5,       12345.6789,    -0.0001,
                             0.00005, 1e-10,      7.25,     -19.99,       112589990.6842, 112589990684.26,
                             99999999999.99, 123456789012.0, 3.0000001, 2.675, 1.0 / 3};
    const auto expected = [&](double x, double y, bool minus) {
        dec::Dec b = *dec::fromDouble(y);
        if (minus)
            b.mantissa = -b.mantissa;
        const dec::Dec r = *dec::add(*dec::fromDouble(x), b);
        return dec::fitsInt64(r) ? QVariant(qlonglong(dec::toInt64(r))) : QVariant(dec::clean15(dec::toDouble(r)));
    };
    for (const double x : values)
        for (const double y : values) {
            auto st = db->prepare("select ?1 + ?2, ?1 - ?2 from dual");
            st->bind(1, x);
            st->bind(2, y);
            ASSERT_TRUE(st->step());
            for (const bool minus : {false, true}) {
                const QVariant got = st->value(minus ? 1 : 0), want = expected(x, y, minus);
                EXPECT_EQ(got.typeId(), want.typeId()) << x << (minus ? " - " : " + ") << y;
                EXPECT_EQ(show(got), show(want)) << x << (minus ? " - " : " + ") << y;
                EXPECT_EQ(got, want) << x << (minus ? " - " : " + ") << y;
            }
        }
}

} // namespace
} // namespace talvo::oracle::test
