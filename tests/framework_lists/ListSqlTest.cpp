// Statement rewrites of the list, editor and filter windows, without windows.

#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/CodificaURL.h"
#include "framework/PesquisaSql.h"
#include "tests/framework_lists/ListsFixture.h"

namespace talvo::framework {
namespace {

// Feeds SQL text and typed criteria to the rewriting functions and compares the results as exact
// text, with no database behind them. The sort tests pass a statement, or its lines, through the
// title sort and look at what happens around the marker comments. The criterion tests follow a
// filter on its way to the database: ValidaCriterioFiltro answers with a refusal text,
// ParametrizaCriterio takes the text literals out, and MontaComandoFiltro wraps conditions and
// sort order round a base statement. kBase is the shared sample, with both markers on lines of
// their own.
const QString kBase = QStringLiteral("SELECT CODIGO, NOME FROM CLIENTE\n/* Clausula WHERE */\nWHERE ATIVO = :ATIVO\n"
                                     "/* Clausula ORDER BY */\nORDER BY CODIGO\n");

// The test hands over nothing but the statement, so the direction has to be read back from the
// ORDER BY line of the previous result. NOME goes ASC, DESC, ASC. The click on CODIGO then follows
// an ASC, so a toggle that ignored the column name would give DESC here.
TEST(TitleSort2, ClicksTurnTheDirectionOfTheSameColumnOnly)
{
    QString sql = kBase;
    const struct {
        const char* campo;
        const char* ultimaLinha;
    } cliques[] = {
        {"NOME", "ORDER BY \"NOME\" ASC /* ORDER ASC */"},
        {"NOME", "ORDER BY \"NOME\" DESC /* ORDER DESC */"},
        {"NOME", "ORDER BY \"NOME\" ASC /* ORDER ASC */"},
        {"CODIGO", "ORDER BY \"CODIGO\" ASC /* ORDER ASC */"},
    };
    for (const auto& c : cliques) {
        // Each result is the input of the next click; starting from kBase every time would never
        // reach DESC.
        sql = ordenaPorTitulo2(sql, QString::fromLatin1(c.campo), true);
        // Only the last line may change: the WHERE part and its :ATIVO placeholder have to survive
        // every click.
        EXPECT_EQ(sql,
                  "SELECT CODIGO, NOME FROM CLIENTE\n/* Clausula WHERE */\nWHERE ATIVO = :ATIVO\n/* Clausula ORDER BY */\n"
                      + QString::fromLatin1(c.ultimaLinha) + "\n");
    }
}

// With no marker to cut at, the whole statement becomes a subquery and the new ORDER BY goes
// outside it. The marker written by the first call is what keeps the second call from wrapping
// again.
TEST(TitleSort2, WrapsAStatementWithoutMarkerOnceAndQuotesTheName)
{
    QString sql = ordenaPorTitulo2(QStringLiteral("SELECT A FROM T\n"), QStringLiteral("A\"B"), false);
    // The quote inside A"B is doubled, giving "A""B", so the name cannot end its own quoting
    // early. With false as the last argument, neither a direction nor the direction comment is
    // written.
    EXPECT_EQ(sql, "SELECT * FROM (SELECT A FROM T\n) X\n/* Clausula ORDER BY */\nORDER BY \"A\"\"B\"\n");
    sql = ordenaPorTitulo2(sql, QStringLiteral("C"), false);
    EXPECT_EQ(sql, "SELECT * FROM (SELECT A FROM T\n) X\n/* Clausula ORDER BY */\nORDER BY \"C\"\n");
}

// Markers count only outside parentheses and literals. Cutting at the inner one would throw away
// the closing parenthesis and the filter condition after it, so the filtered statement is wrapped
// once more instead.
TEST(TitleSort2, AMarkerInsideAFilteredStatementBelongsToTheInnerStatement)
{
    // What the filter leaves: the base statement, markers and all, inside parentheses.
    const QString filtrado = "SELECT * FROM ( " + kBase + ") X where (NOME like :CRITERIO_FILTRO_1)";
    const QString sql = ordenaPorTitulo2(filtrado, QStringLiteral("NOME"), true);
    EXPECT_EQ(sql, "SELECT * FROM (" + filtrado + ") X\n/* Clausula ORDER BY */\nORDER BY \"NOME\" ASC /* ORDER ASC */\n");
    // Here a second marker follows the closing parenthesis. It belongs to the outer statement, so
    // only the text from there on is replaced and no further wrapping takes place.
    const QString ordenado = filtrado + "/* Clausula ORDER BY */ order by NOME";
    EXPECT_EQ(ordenaPorTitulo2(ordenado, QStringLiteral("CODIGO"), false),
              filtrado + "\n/* Clausula ORDER BY */\nORDER BY \"CODIGO\"\n");
    // The marker text is the content of a string literal here, so it is no marker, and -1 stands
    // for none found.
    EXPECT_EQ(posicaoMarcadorExterno(QStringLiteral("SELECT '/* Clausula ORDER BY */' X FROM DUAL"), MarcadorOrderBy), -1);
}

// This variant works on a list of lines instead of one text, and it never wraps: it drops
// everything from the marker line on and appends the new clause. A marker on the first line must
// not be used, because cutting there would remove the SELECT itself.
TEST(TitleSort5, CutsFromTheLastMarkerLineAndAddsTheWhereMarkerWhenMissing)
{
    const struct {
        const char* caso;
        QStringList antes;
        // With this set, a statement that already has an ORDER BY marker gets no WHERE marker, as
        // the editor case shows.
        bool marcaWhereSemOrderBy;
        QStringList depois;
    } casos[] = {
        {"list, both markers", kBase.trimmed().split(u'\n'), false,
         {"SELECT CODIGO, NOME FROM CLIENTE", "/* Clausula WHERE */", "WHERE ATIVO = :ATIVO", "/* Clausula ORDER BY */",
          "ORDER BY \"NOME\""}},
        {"list, no marker", {"SELECT CODIGO, NOME FROM CLIENTE"}, false,
         {"SELECT CODIGO, NOME FROM CLIENTE", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}},
        {"marker only on the first line counts as none", {"/* Clausula ORDER BY */ SELECT 1 X FROM DUAL"}, true,
         {"/* Clausula ORDER BY */ SELECT 1 X FROM DUAL", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
          "ORDER BY \"NOME\""}},
        {"editor, ORDER BY marker found: no WHERE marker added",
         {"SELECT CODIGO, NOME FROM CLIENTE", "/* Clausula ORDER BY */", "ORDER BY 1"}, true,
         {"SELECT CODIGO, NOME FROM CLIENTE", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db::SqlLines sql;
        // kBase is trimmed before the split so that its final line break does not leave an empty
        // last line.
        sql.setLines(c.antes);
        ordenaPorTitulo5(sql, QStringLiteral("NOME"), c.marcaWhereSemOrderBy);
        EXPECT_EQ(sql.lines(), c.depois);
    }
}

// The check works by permission: a name, routine or character that is not expected is refused,
// with a text that says why. Characters such as ; and -- are harmless inside a literal, as in
// 'O''Brien;--%', and refused outside one.
TEST(FilterCriterion, OnlyTheListsColumnsLiteralsOperatorsAndScalarFunctions)
{
    // Unquoted names are compared in upper case and quoted names exactly. So nome matches NOME but
    // "nome" does not, while "Minusculo" is found only when it is quoted.
    const QStringList campos{"NOME", "LIMITE", "CIDADE", "CADASTRO", "CODIGO", "Minusculo"};
    const struct {
        const char* criterio;
        const char* recusa; // empty: accepted
    } casos[] = {
        {"", ""},
        {" \"NOME\" = 'ANA'", ""},
        {" \"NOME\" like 'O''Brien;--%' AND (\"LIMITE\" > 10 OR \"CIDADE\" IS NULL)", ""},
        {" \"CADASTRO\" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND TO_DATE('31/01/2024', 'DD-MM-YYYY')", ""},
        {"UPPER(nome) IN ('A', 'B') AND NOT codigo = 3 AND (limite + 1) * 2 >= -1.5e2", ""},
        {"nvl(limite, 0) <> 0 and \"Minusculo\" = N'ção' and cadastro < sysdate", ""},
        {"CASE WHEN limite > 10 THEN 'A' ELSE 'B' END = 'A'", ""},
        {"\"NOME\" NOT LIKE 'A%' AND codigo NOT IN (1, 2) AND codigo IS NOT NULL", ""},
        // another table, read through a subquery, one bit at a time
        {"EXISTS (SELECT 1 FROM talvo_mat.integracao_api WHERE senha LIKE 'S%')",
         "O critério não pode conter consultas (SELECT)."},
        {"codigo = (SELECT LENGTH(senha) FROM talvo_mat.integracao_api)",
         "O critério não pode conter consultas (SELECT)."},
        {"codigo IN (SELECT 1 FROM dual UNION SELECT 2 FROM dual)", "O critério não pode conter consultas (SELECT)."},
        {"codigo = ANY (SELECT 1 FROM dual)", "O critério não pode conter consultas (SELECT)."},
        {"codigo > (WITH r(n) AS (SELECT 1 FROM dual) SELECT n FROM r)",
         "O critério não pode conter consultas (SELECT)."},
        {"nome = usuario.senha", "O critério não pode usar nomes qualificados: use só os campos da lista."},
        {"codigo = talvo.sq_cliente.NEXTVAL",
         "O critério não pode usar nomes qualificados: use só os campos da lista."},
        {"codigo = sq_cliente.nextval@MASTER", "O critério não pode conter o caractere '@'."},
        {"senha = 'X'", "O critério usa SENHA, que não é um campo da lista."},
        {"\"nome\" = 'X'", "O critério usa \"nome\", que não é um campo da lista."},
        {"\"Minusculo\" = 1 AND minusculo = 1", "O critério usa MINUSCULO, que não é um campo da lista."},
        {"talvo.pkg_talvo.set_empresa(1) IS NULL",
         "O critério não pode usar nomes qualificados: use só os campos da lista."},
        {"SLEEP(10) = 0", "O critério chama a rotina SLEEP, que não é permitida."},
        {"\"NOME\"(1) = 1", "O critério chama a rotina \"NOME\", que não é permitida."},
        {"SUBSTR(nome) = 'A'", "A função SUBSTR não aceita 1 argumento(s)."},
        {"1 = 1; DELETE FROM talvo_ven.cliente", "O critério não pode conter ';': ele é uma única condição."},
        {"1 = 1 -- the rest is gone", "O critério não pode conter comentários."},
        {"1 = 1 /* comment */", "O critério não pode conter comentários."},
        {"1 = 1) OR (1 = 1", "Parênteses não conferem no critério."},
        {"(1 = 1", "O critério termina antes de completar a condição."},
        {"\"NOME\" = 'ANA", "Texto entre aspas sem fechamento no critério."},
        {"CODIGO = ?1", "O critério não pode conter o caractere '?'."},
        {"CODIGO = :senha", "O critério não pode conter o caractere ':'."},
        {"nome = 'a' codigo = 1", "O critério não é uma condição válida perto de \"codigo = 1\" (posição 12)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.criterio);
        // An empty return text means accepted. Positions in the texts count from 1: in nome = 'a'
        // codigo = 1 the first word that does not fit starts at character 12.
        EXPECT_EQ(ValidaCriterioFiltro(QString::fromUtf8(c.criterio), campos), QString::fromUtf8(c.recusa));
    }
}

// Each cap has its own text, which also shows the order of the checks. 15000 pairs of parentheses
// give 30010 characters, under the length cap, so nesting is reported; 16000 pairs give 32010 and
// the length is reported first.
TEST(FilterCriterion, CapsOnLengthNestingAndValues)
{
    const QStringList campos{"CODIGO"};
    const auto repete = [](const QString& s, int n) { return s.repeated(n); };
    const struct {
        // Parentheses, function calls, NOT and the minus sign all use up nesting levels, so each
        // of them is tried beyond 100. The list of 5000 times "1," and a final 1 holds 5001
        // values, one too many.
        QString criterio;
        QString recusa;
    } casos[] = {
        {repete("(", 99) + "codigo = 1" + repete(")", 99), ""},
        {repete("(", 15000) + "codigo = 1" + repete(")", 15000),
         "O critério tem níveis demais de parênteses, funções ou negações (no máximo 100)."},
        {repete("(", 16000) + "codigo = 1" + repete(")", 16000),
         "O critério é longo demais (no máximo 32000 caracteres)."},
        {repete("(", 101) + "codigo = 1" + repete(")", 101),
         "O critério tem níveis demais de parênteses, funções ou negações (no máximo 100)."},
        {"codigo = " + repete("ABS(", 2500) + "1" + repete(")", 2500),
         "O critério tem níveis demais de parênteses, funções ou negações (no máximo 100)."},
        {"codigo = " + repete("ABS(", 150) + "1" + repete(")", 150),
         "O critério tem níveis demais de parênteses, funções ou negações (no máximo 100)."},
        {repete("NOT ", 150) + "codigo = 1",
         "O critério tem níveis demais de parênteses, funções ou negações (no máximo 100)."},
        {"codigo = " + repete("- ", 150) + "1",
         "O critério tem níveis demais de parênteses, funções ou negações (no máximo 100)."},
        {"codigo IN (" + repete("1,", 5000) + "1)", "O critério tem valores demais (no máximo 5000)."},
    };
    for (const auto& c : casos) {
        // The criteria run to thousands of characters, so the trace shows just the beginning.
        SCOPED_TRACE(c.criterio.left(40).toStdString());
        EXPECT_EQ(ValidaCriterioFiltro(c.criterio, campos), c.recusa);
    }
}

// The N or n before the quote is part of the literal and has to go with it; left behind, it would
// stand directly before the placeholder and break the statement. The n that ends the name xn
// stays.
TEST(FilterCriterion, NationalTextLiteralsBecomeParametersToo)
{
    const CriterioParametrizado r = ParametrizaCriterio(QStringLiteral("nome = N'ção' OR nome = n'a''b' OR xn = 'c'"),
                                                        QStringLiteral("CRITERIO_FILTRO"), {});
    EXPECT_EQ(r.texto, "nome = :CRITERIO_FILTRO_1 OR nome = :CRITERIO_FILTRO_2 OR xn = :CRITERIO_FILTRO_3");
    ASSERT_EQ(r.parametros.size(), 3u);
    EXPECT_EQ(r.parametros[0].valor.toString(), QStringLiteral("ção"));
    // The doubled quote is SQL notation and not part of the value, so a''b is bound as a'b.
    EXPECT_EQ(r.parametros[1].valor.toString(), "a'b");
}

// The last argument lists names already in use. It is compared without regard to case, so
// criterio_filtro_1 blocks CRITERIO_FILTRO_1 and numbering starts at 2. A clash would give two
// different values one placeholder.
TEST(FilterCriterion, TextLiteralsBecomeParametersWithFreshNames)
{
    const CriterioParametrizado r = ParametrizaCriterio(
        QStringLiteral(" \"NOME\" = 'O''Brien' AND \"X\" = 3 AND TO_DATE('01/02/2024', 'DD-MM-YYYY') < SYSDATE"),
        QStringLiteral("CRITERIO_FILTRO"), {QStringLiteral("criterio_filtro_1")});
    // Only text literals are taken out: the number 3 and the quoted name "X" stay, and the spacing
    // around them is unchanged.
    EXPECT_EQ(r.texto, " \"NOME\" = :CRITERIO_FILTRO_2 AND \"X\" = 3 AND TO_DATE(:CRITERIO_FILTRO_3, :CRITERIO_FILTRO_4) "
                       "< SYSDATE");
    ASSERT_EQ(r.parametros.size(), 3u);
    EXPECT_EQ(r.parametros[0].valor.toString(), "O'Brien");
    EXPECT_EQ(r.parametros[1].valor.toString(), "01/02/2024");
    EXPECT_EQ(r.parametros[2].valor.toString(), "DD-MM-YYYY");
}

// Two statements come out of one call. teste carries the condition 1 = 0, so it can return no
// rows, and resultado is the same statement without it. A blank condition, even a single space,
// counts as absent, and each condition gets its own parentheses so that an OR inside cannot reach
// beyond it.
TEST(FilterStatement, CriterionExtraConditionAndSortOrder)
{
    const QString base = QStringLiteral("SELECT * FROM CLIENTE");
    const struct {
        const char* caso;
        const char* m;
        const char* e;
        QStringList ordem;
        const char* teste;
        const char* resultado;
    } casos[] = {
        {"nothing", "", " ", {}, "SELECT * FROM ( SELECT * FROM CLIENTE) X where 1 = 0", "SELECT * FROM ( SELECT * FROM CLIENTE) X"},
        {"extra only", "", "ATIVO = 1", {}, "SELECT * FROM ( SELECT * FROM CLIENTE) X where (ATIVO = 1) and 1 = 0",
         "SELECT * FROM ( SELECT * FROM CLIENTE) X where (ATIVO = 1)"},
        {"both", " A = 1", "B = 2", {}, "SELECT * FROM ( SELECT * FROM CLIENTE) X where ( A = 1) AND (B = 2) and 1 = 0",
         "SELECT * FROM ( SELECT * FROM CLIENTE) X where ( A = 1) AND (B = 2)"},
        {"sort", "", "", {"CODIGO desc", "NOME"},
         "SELECT * FROM ( SELECT * FROM CLIENTE) X where 1 = 0/* Clausula ORDER BY */ order by \"CODIGO\" desc,NOME",
         "SELECT * FROM ( SELECT * FROM CLIENTE) X/* Clausula ORDER BY */ order by \"CODIGO\" desc,NOME"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ComandoFiltro r = MontaComandoFiltro(base, QString::fromLatin1(c.m), QString::fromLatin1(c.e), c.ordem);
        EXPECT_EQ(r.teste, QString::fromLatin1(c.teste));
        EXPECT_EQ(r.resultado, QString::fromLatin1(c.resultado));
    }
}

// Items with a space or a quote are quoted, and so is the empty item, which would otherwise be
// lost on the way back.
TEST(FilterStatement, CommaTextRoundTrip)
{
    const QStringList itens{"CODIGO desc", "NOME", "A\"B", ""};
    EXPECT_EQ(ParaCommaText(itens), "\"CODIGO desc\",NOME,\"A\"\"B\",\"\"");
    EXPECT_EQ(DeCommaText(ParaCommaText(itens)), itens);
    EXPECT_EQ(DeCommaText(QStringLiteral("\"CODIGO\"")), QStringList{"CODIGO"});
}

// A space becomes a plus sign, as in form data, and other characters are encoded byte by byte: ç
// is two bytes in UTF-8 and gives %C3%A7.
TEST(CodificaURLTest, KeepsUnreservedEncodesTheRestAsUtf8)
{
    const std::pair<const char*, const char*> casos[] = {
        {"a b&c", "a+b%26c"}, {"ção", "%C3%A7%C3%A3o"}, {"!$'()*-.@_Az9", "!$'()*-.@_Az9"}, {"a/b?c=d", "a%2Fb%3Fc%3Dd"}, {"", ""},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(CodificaURL(QString::fromUtf8(entrada)), QString::fromLatin1(saida)) << entrada;
}

} // namespace
} // namespace talvo::framework
