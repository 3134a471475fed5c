// The statement rewrites behind the search windows.
#include "framework/PesquisaSql.h"
#include "tests/framework_search/SearchFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace talvo::framework;

// Checks the two halves of a condition together: the comparison that goes into the statement and
// the value bound to its parameter. The three LIKE operators differ in nothing but where the
// percent signs stand in the value.
TEST(PesquisaSql, EachOperatorGivesItsComparisonAndBoundValue)
{
    struct Case {
        const char* operador;
        const char* comparacao;
        const char* valor;
    };
    const Case cases[] = {
        {"Contendo", "LIKE :PARAM_PESQUISA", "%ANA%"},
        {"Iniciado", "LIKE :PARAM_PESQUISA", "ANA%"},
        {"Finalizado", "LIKE :PARAM_PESQUISA", "%ANA"},
        {"=", "= :PARAM_PESQUISA", "ANA"},
        {"<", "< :PARAM_PESQUISA", "ANA"},
        {"<=", "<= :PARAM_PESQUISA", "ANA"},
        {">", "> :PARAM_PESQUISA", "ANA"},
        {">=", ">= :PARAM_PESQUISA", "ANA"},
        {"<>", "<> :PARAM_PESQUISA", "ANA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operador);
        EXPECT_EQ(comparacaoPredicado(c.operador), c.comparacao);
        // The blanks around the text go before the percent signs are added: "  ANA " with
        // "Contendo" becomes "%ANA%". Otherwise the blanks would be part of the pattern.
        EXPECT_EQ(valorPredicado(c.operador, "  ANA "), c.valor);
    }
    // Nothing outside the two lists reaches the statement.
    EXPECT_THROW(comparacaoPredicado("= 1 OR 1"), std::invalid_argument);
    // The order of these lists is part of the contract, because windows receive the starting
    // operator as a number from 1. "Contendo" is 1 in this list and 3 in the next.
    EXPECT_EQ(operadoresPesquisa2().mid(0, 3), QStringList({"Contendo", "Iniciado", "Finalizado"}));
    EXPECT_EQ(operadoresPesquisa5().mid(0, 3), QStringList({"Iniciado", "Finalizado", "Contendo"}));
}

TEST(PesquisaSql, ColumnExpressionQuotesTheNameAndFollowsTheCase)
{
    EXPECT_EQ(expressaoColuna(CaixaPesquisa::Maiusculas, "Nome"), "Upper(\"Nome\")");
    EXPECT_EQ(expressaoColuna(CaixaPesquisa::Minusculas, "Nome"), "Lower(\"Nome\")");
    // A quote inside a column name is doubled, so the name a"b stays one quoted identifier instead
    // of ending early.
    EXPECT_EQ(expressaoColuna(CaixaPesquisa::Identico, "a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(valorNaCaixa(CaixaPesquisa::Maiusculas, "Ana"), "ANA");
    EXPECT_EQ(valorNaCaixa(CaixaPesquisa::Minusculas, "Ana"), "ana");
    EXPECT_EQ(valorNaCaixa(CaixaPesquisa::Identico, "Ana"), "Ana");
}

// Applies condition, sort, condition, sort to the same lines. Each rewrite may replace what
// follows its own marker and must leave the other's line as it was.
TEST(PesquisaSql, ConditionReplacesTheOldOneAndKeepsTheSort)
{
    talvo::db::SqlLines sql;
    // The two marker lines are the anchors of the rewrites. The caller's statement sits in
    // parentheses, so a WHERE added outside works whatever clauses the inner text has.
    sql.setLines({"SELECT * FROM (", "select nome from cliente", ")", MarcadorWhere, MarcadorOrderBy});
    aplicaCondicaoPesquisa(sql, "Upper(\"NOME\")", "LIKE :PARAM_PESQUISA");
    aplicaOrdenacaoPesquisa(sql, "NOME");
    aplicaCondicaoPesquisa(sql, "\"NOME\"", "= :PARAM_PESQUISA");
    EXPECT_EQ(sql.lines(), QStringList({"SELECT * FROM (", "select nome from cliente", ")", MarcadorWhere,
                                        "WHERE \"NOME\" = :PARAM_PESQUISA", MarcadorOrderBy, "ORDER BY \"NOME\""}));
    aplicaOrdenacaoPesquisa(sql, "CIDADE");
    // mid(4) skips the wrapped statement and the first marker, leaving the condition, the second
    // marker and the one remaining sort line.
    EXPECT_EQ(sql.lines().mid(4), QStringList({"WHERE \"NOME\" = :PARAM_PESQUISA", MarcadorOrderBy,
                                               "ORDER BY \"CIDADE\""}));
}

TEST(PesquisaSql, FirstGenerationTitleClickTogglesTheDirection)
{
    struct Case {
        const char* texto;
        const char* campo;
        const char* esperado;
    };
    // NOME sorted ASC turns to DESC and back again. Clicking CODIGO on a text sorted by NOME DESC
    // starts at ASC. Each pass adds one blank before "where", which is why the expected texts have
    // two or three of them.
    const Case cases[] = {
        {"select * from cliente\n", "NOME", "select * from cliente\n order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from cliente where nome like :wordsearch\n", "NOME",
         "select * from cliente  where nome like :wordsearch order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from cliente  where nome like :wordsearch order by \"NOME\" ASC /* ORDER ASC */\n", "NOME",
         "select * from cliente   where nome like :wordsearch order by \"NOME\" DESC /* ORDER DESC */"},
        {"select * from cliente where nome like :wordsearch order by \"NOME\" DESC /* ORDER DESC */\n", "NOME",
         "select * from cliente  where nome like :wordsearch order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from cliente where nome like :wordsearch order by \"NOME\" DESC /* ORDER DESC */\n", "CODIGO",
         "select * from cliente  where nome like :wordsearch order by \"CODIGO\" ASC /* ORDER ASC */"},
        {"select * from cliente order by codigo\n", "NOME", "select * from cliente  order by \"NOME\" ASC /* ORDER ASC */"},
        // An order part that is exactly the clicked column leaves the statement unsorted.
        {"select * from cliente order by \"NOME\"\n", "NOME", "select * from cliente "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ordenaTextoPorCampo(c.texto, c.campo), c.esperado);
    }
}
