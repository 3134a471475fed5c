// A typed criterion, checked, with its literals bound and wrapped in the list's statement
// as the filter window runs it, gets on every target the rows or the error Oracle gives.

#include "framework/C_FiltroGlobal.h"
#include "tests/platform/oracle/OracleFixture.h"

#include <QElapsedTimer>

#include <functional>

namespace talvo::framework {
namespace {

using oracle::OracleError;
using oracle::Target;
using oracle::test::allTargets;
using oracle::test::currentTestName;
using oracle::test::OracleDatabase;
using oracle::test::TargetNames;

// Each test runs once for every target, on a database opened for it in SetUp. run() carries a
// criterion through the check, the binding of its literals and the building of the statement, then
// executes it and folds the outcome into one string. That string holds the selected codes, a
// refusal that starts with "refused: " or the text of the server's error. The tests compare it
// whole or look at its start, and the expected answers are the same for all targets.
class CriterionOnTargets : public ::testing::TestWithParam<Target>, public OracleDatabase {
protected:
    void SetUp() override { open(GetParam(), currentTestName()); }

    // The codes the criterion selects ("1,2"), the check's refusal or the server's error.
    std::string run(const QString& criterio)
    {
        const QStringList campos{"CODIGO", "DESCRICAO", "PRECO", "DATA_CADASTRO"};
        // A refused criterion returns before any statement is prepared. The prefix lets a test
        // tell the check's refusal from an error raised by the server.
        if (const QString recusa = ValidaCriterioFiltro(criterio, campos); !recusa.isEmpty())
            return "refused: " + recusa.toStdString();
        const CriterioParametrizado p = ParametrizaCriterio(criterio, QStringLiteral("CRITERIO_FILTRO"), {});
        const ComandoFiltro comando = MontaComandoFiltro(
            QStringLiteral("SELECT codigo, descricao, preco, data_cadastro FROM talvo_mat.produto"), p.texto,
            QString(), {QStringLiteral("CODIGO")});
        QString sql = comando.resultado;
        std::vector<QVariant> valores;
        // The number is taken before the value is stored, so the first parameter becomes ?1 and
        // sits at valores[0], and the loop below binds it at position 1.
        for (const auto& par : p.parametros) {
            sql.replace(QLatin1Char(':') + par.nome, QStringLiteral("?%1").arg(valores.size() + 1));
            valores.push_back(par.valor);
        }
        QElapsedTimer timer;
        timer.start();
        // Answers true once 20 seconds have passed, so that a criterion that runs too long can be
        // interrupted and does not hold up the whole suite.
        const std::function<bool()> tooLong = [&] { return timer.elapsed() > 20000; };
        db->setInterruptCheck(&tooLong);
        std::string out;
        try {
            auto st = db->prepare(sql.toStdString());
            for (std::size_t i = 0; i < valores.size(); ++i)
                st->bind(int(i) + 1, valores[i]);
            QStringList codigos;
            while (st->step())
                codigos << st->value(0).toString();
            // Set only after the last row, so an error in the middle of the fetch gives the
            // error's text and no partial list of codes.
            out = codigos.join(',').toStdString();
        } catch (const OracleError& e) {
            out = e.what();
        }
        // The database was given the address of a local object, so it has to be cleared before
        // this method returns, after an OracleError as well.
        db->setInterruptCheck(nullptr);
        return out;
    }
};

// Oracle's answer to each: the rows (codes 1 Carne, 2 Osso, 3 Couro) or its error.
TEST_P(CriterionOnTargets, EachCriterionGetsOraclesAnswer)
{
    // args counts CODIGO too. Odd positions give the value searched for and even ones its result:
    // DECODE(CODIGO, 1, 20, 2, 40, ...). Code 2 therefore yields 40, which is the row expected for
    // decode(255) = 40.
    const auto decode = [](int args) {
        QString t = "DECODE(CODIGO";
        for (int i = 1; i < args; ++i)
            t += ", " + QString::number(i % 2 ? (i + 1) / 2 : i * 10);
        return t + ")";
    };
    // Several cases sit right at a limit or beside one. Doubling 2000 characters gives exactly
    // 4000 and is accepted. 'C!%%' with the escape asks for a C followed by a real percent sign,
    // which no description has, so only Couro answers, through 'Co%'. An odd number of signs
    // negates: - - - CODIGO < -2 holds for code 3.
    const struct {
        QString criterio;
        std::string answer;
    } cases[] = {
        {"LENGTH(REPLACE(REPLACE(RPAD('x',4000,'x'),'x',RPAD('x',4000,'x')),'x',RPAD('x',60,'x'))) > 0",
         "ORA-01489: result of string concatenation is too long"},
        {"LENGTH(REPLACE(RPAD('x',2000,'x'),'x','yy')) = 4000 AND CODIGO > 1", "2,3"},
        {"DESCRICAO LIKE 'C%' ESCAPE '!!'", "ORA-01425: escape character must be character string of length 1"},
        {"DESCRICAO LIKE 'C!%%' ESCAPE '!' OR DESCRICAO LIKE 'Co%' ESCAPE '!'", "3"},
        {decode(255) + " = 40", "2"},
        {"POWER(10, 400) > 0", "ORA-01426: numeric overflow"},
        {"CODIGO < 1e999999999", "ORA-01426: numeric overflow"},
        {"CODIGO < 1e125 AND CODIGO <> 2", "1,3"},
        {QString(99, '(') + "CODIGO" + QString(99, ')') + " > 1", "2,3"},
        {QString::fromUtf8("CODIGO\u00a0>\u20281\u3000AND\u2003CODIGO < 3"), "2"},
        // two signs are no comment: the condition after them stays
        {"- - CODIGO > 2", "3"},
        {"- - - CODIGO < -2", "3"},
        {"CONCAT(DESCRICAO, NULL) = 'Osso' OR CONCAT('Co', 'uro') = DESCRICAO", "2,3"},
        {"DESCRICAO" + QString(" || 'a'").repeated(300) + " LIKE 'Carne%a'", "1"},
    };
    // Some criteria are hundreds of characters long, so the failure message shows only the first
    // 80.
    for (const auto& c : cases)
        EXPECT_EQ(run(c.criterio), c.answer) << c.criterio.left(80).toStdString();
}

// What the check accepts the server's parser takes, however the criterion nests: one
// level past the last accepted is refused by the check, never by the server.
TEST_P(CriterionOnTargets, TheCheckAndTheServerAgreeOnHowDeepACriterionNests)
{
    using Forma = std::function<QString(int)>;
    // Returns a function that builds the criterion at depth n: for ABS and n = 2 it gives
    // ABS(ABS(CODIGO)) > 1. The inner lambda captures by copy because the strings passed in are
    // temporaries, gone by the time it is called.
    const auto chamadas = [](const QString& abre, const QString& dentro, const QString& fecha, const QString& resto) {
        return [=](int n) { return abre.repeated(n) + dentro + fecha.repeated(n) + resto; };
    };
    // Where the opening part is empty the criterion grows to the right instead of nesting:
    // operators at 2 gives CODIGO + 1 + 1 > 1.
    const std::vector<std::pair<const char*, Forma>> formas = {
        {"parentheses", chamadas("(", "CODIGO", ")", " > 1")},
        {"NOT", chamadas("NOT ", "CODIGO > 1", "", "")},
        {"signs", chamadas("- ", "CODIGO", "", " < 0")},
        {"ABS", chamadas("ABS(", "CODIGO", ")", " > 1")},
        {"NVL", chamadas("NVL(", "CODIGO", ", 0)", " > 1")},
        {"DECODE", chamadas("DECODE(", "CODIGO", ", 1, 2)", " > 1")},
        {"GREATEST", chamadas("GREATEST(1, ", "CODIGO", ")", " > 1")},
        {"CONCAT", chamadas("CONCAT('a', ", "DESCRICAO", ")", " > 'A'")},
        {"CASE", chamadas("CASE WHEN 1 = 1 THEN ", "CODIGO", " END", " > 1")},
        {"operators", chamadas("", "CODIGO", " + 1", " > 1")},
        {"products", chamadas("", "CODIGO", " * 1", " > 1")},
        {"inner parentheses", chamadas("1 + (", "CODIGO", ")", " > 1")},
        {"IN", chamadas("CASE WHEN CODIGO IN (1, 2) THEN ", "CODIGO", " END", " > 0")},
        {"NOT (", chamadas("NOT (", "CODIGO > 1", ")", "")},
    };
    for (const auto& [nome, forma] : formas) {
        int n = 1;
        // The loop has no upper bound of its own: it ends at the first refusal by the check or at
        // the failed assertion below, so each form needs a depth that the check refuses.
        for (;; ++n) {
            const std::string r = run(forma(n));
            if (r.rfind("refused: ", 0) == 0)
                break;
            ASSERT_EQ(r.rfind("ORA-", 0), std::string::npos) << nome << " at " << n << ": " << r;
        }
        // n is the first depth refused, so a value above 8 means that at least eight levels were
        // accepted. Without this a check that refused everything would pass.
        EXPECT_GT(n, 8) << nome;
    }
}

// GREATEST, LEAST and COALESCE take as many arguments as the check lets past on every
// target (the embedded engine's functions take 127); one more is the check's refusal.
TEST_P(CriterionOnTargets, TheCheckLetsPastOnlyTheArgumentsEveryTargetTakes)
{
    // argumentos counts CODIGO as well: LEAST with 3 gives LEAST(CODIGO, 9, 9) < 3.
    const auto chamada = [](const char* f, int argumentos, const char* resto, const char* outros) {
        QString t = QString::fromLatin1(f) + "(CODIGO";
        for (int i = 1; i < argumentos; ++i)
            t += ", " + QString::fromLatin1(outros);
        return t + ")" + resto;
    };
    // The filler never decides the result: 0 is below every code, 9 is above them and NULL is
    // skipped by COALESCE. Each call thus equals CODIGO, and linhas can be told from the
    // comparison alone.
    const struct {
        const char* funcao;
        const char* resto;
        const char* outros;
        const char* linhas;
    } casos[] = {
        {"GREATEST", " > 1", "0", "2,3"},
        {"LEAST", " < 3", "9", "1,2"},
        {"COALESCE", " <> 2", "NULL", "1,3"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(run(chamada(c.funcao, 127, c.resto, c.outros)), c.linhas) << c.funcao;
        // 128 is the first count past the limit; the larger ones show that the refusal names the
        // count actually given.
        for (int argumentos : {128, 200, 255})
            EXPECT_EQ(run(chamada(c.funcao, argumentos, c.resto, c.outros)),
                      "refused: A função " + std::string(c.funcao) + " não aceita " + std::to_string(argumentos)
                          + " argumento(s).")
                << c.funcao << " " << argumentos;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CriterionOnTargets, allTargets(), TargetNames());

} // namespace
} // namespace talvo::framework
