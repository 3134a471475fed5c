/*
 * Checks a typed criterion by parsing it against a small grammar, and separately swaps its text
 * literals for bound parameters. The check first cuts the whole text into tokens, then descends
 * from OR through AND, NOT, comparison, sum and product to single operands; what the grammar does
 * not know is refused by throwing. The parsing steps advance one shared position and hand back a
 * nesting weight, compared with the limit only at the end. The parameter step does not run the
 * check: it only finds quotes and names, with the same helpers.
 */
#include "framework/CriterioFiltro.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace talvo::framework {

namespace {

// Nome covers each word outside quotes, so keywords, functions and columns are told apart only by
// the parser; a NomeEntreAspas can be nothing but a column.
enum class Tipo { Fim, Nome, NomeEntreAspas, Texto, Numero, Simbolo };

struct Token {
    Tipo tipo = Tipo::Fim;
    QString texto; // the name upper-cased, the quoted name as written, the symbol
    int posicao = 0;
};

bool ehInicioNome(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool ehParteNome(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// The index just after the literal or quoted name that starts at `i`; -1 when it is not closed.
int fimDoTextoEntre(const QString& s, int i)
{
    // Only the kind of quote that opened the text closes it, and a doubled one is content: in
    // 'it''s' the quotes at 3 and 4 are skipped as a pair and the one at 6 closes, giving 7.
    const QChar aspa = s[i];
    for (int j = i + 1; j < s.size(); ++j) {
        if (s[j] != aspa)
            continue;
        if (j + 1 < s.size() && s[j + 1] == aspa) {
            ++j; // doubled quote inside
            continue;
        }
        return j + 1;
    }
    return -1;
}

// Thrown from any depth of the tokenizer or parser and caught in ValidaCriterioFiltro, which hands
// motivo to its caller as the result.
struct Recusa {
    QString motivo;
};

// The scalar functions a criterion may call, with their argument counts. None of them
// reads a table, writes, or touches the session.
const QHash<QString, std::pair<int, int>>& funcoesPermitidas()
{
    constexpr int muitos = 255;
    // the embedded engine's functions take at most 127 arguments: GREATEST, LEAST and
    // COALESCE are one call there (DECODE's searches are split over calls that fit)
    constexpr int muitosNaFuncao = 127;
    // Each name maps to its fewest and most arguments, so SUBSTR takes 2 or 3. The keys must be
    // upper case, because nome looks them up with the upper-cased token.
    static const QHash<QString, std::pair<int, int>> funcoes{
        {QStringLiteral("ABS"), {1, 1}},        {QStringLiteral("ADD_MONTHS"), {2, 2}},
        {QStringLiteral("CEIL"), {1, 1}},       {QStringLiteral("CHR"), {1, 1}},
        {QStringLiteral("COALESCE"), {2, muitosNaFuncao}}, {QStringLiteral("CONCAT"), {2, 2}},
        {QStringLiteral("DECODE"), {3, muitos}}, {QStringLiteral("FLOOR"), {1, 1}},
        {QStringLiteral("GREATEST"), {1, muitosNaFuncao}}, {QStringLiteral("INITCAP"), {1, 1}},
        {QStringLiteral("INSTR"), {2, 4}},      {QStringLiteral("LAST_DAY"), {1, 1}},
        {QStringLiteral("LEAST"), {1, muitosNaFuncao}}, {QStringLiteral("LENGTH"), {1, 1}},
        {QStringLiteral("LOWER"), {1, 1}},      {QStringLiteral("LPAD"), {2, 3}},
        {QStringLiteral("LTRIM"), {1, 2}},      {QStringLiteral("MOD"), {2, 2}},
        {QStringLiteral("MONTHS_BETWEEN"), {2, 2}}, {QStringLiteral("NULLIF"), {2, 2}},
        {QStringLiteral("NVL"), {2, 2}},        {QStringLiteral("NVL2"), {3, 3}},
        {QStringLiteral("POWER"), {2, 2}},      {QStringLiteral("REPLACE"), {2, 3}},
        {QStringLiteral("ROUND"), {1, 2}},      {QStringLiteral("RPAD"), {2, 3}},
        {QStringLiteral("RTRIM"), {1, 2}},      {QStringLiteral("SIGN"), {1, 1}},
        {QStringLiteral("SQRT"), {1, 1}},       {QStringLiteral("SUBSTR"), {2, 3}},
        {QStringLiteral("TO_CHAR"), {1, 3}},    {QStringLiteral("TO_DATE"), {1, 3}},
        {QStringLiteral("TO_NUMBER"), {1, 3}},  {QStringLiteral("TRANSLATE"), {3, 3}},
        {QStringLiteral("TRIM"), {1, 1}},       {QStringLiteral("TRUNC"), {1, 2}},
        {QStringLiteral("UPPER"), {1, 1}},
    };
    return funcoes;
}

// Words of a condition that are neither names nor functions.
const QSet<QString>& palavrasDaCondicao()
{
    static const QSet<QString> palavras{
        QStringLiteral("AND"),  QStringLiteral("OR"),   QStringLiteral("NOT"),  QStringLiteral("IN"),
        QStringLiteral("BETWEEN"), QStringLiteral("LIKE"), QStringLiteral("ESCAPE"), QStringLiteral("IS"),
        QStringLiteral("NULL"), QStringLiteral("CASE"), QStringLiteral("WHEN"), QStringLiteral("THEN"),
        QStringLiteral("ELSE"), QStringLiteral("END"),  QStringLiteral("SYSDATE"),
    };
    return palavras;
}

// How deep the statement the server's parser receives nests, in its own steps, as the
// criterion is written for it: each call and operator becomes a call, a CASE takes
// several steps, parentheses right inside parentheses are written once. The embedded
// engine's parser takes about a hundred steps, some of them the list's statement's own.
constexpr int kPesoMaximo = 85;
// A weight is added to the heaviest operand and not to the sum of the operands, because only the
// deepest branch counts: A = ABS(ROUND(B, 2)) weighs the greater of 1 and 1 + 3 + 3, which is 7.
constexpr int kPesoNegacao = 1;
constexpr int kPesoSinal = 1;
constexpr int kPesoParenteses = 3;
constexpr int kPesoChamada = 3;
constexpr int kPesoChamadaLonga = 8; // GREATEST, LEAST: written with each argument twice
constexpr int kPesoConcat = 5;       // CONCAT: as ||, a call of the text of each
constexpr int kPesoLista = 8;        // IN (...): a comparison call for each member
constexpr int kPesoOperador = 3;
constexpr int kPesoCase = 6;

// Serves one criterion and one run: neither tokens_ nor pos_ is reset, so a second analisa would
// start on the first run's end token. It keeps a reference to the text, which must outlive it.
class Analisador {
public:
    Analisador(const QString& texto, const QStringList& campos) : s_(texto)
    {
        for (const QString& c : campos)
            exatos_.insert(c);
    }

    void analisa()
    {
        leTokens();
        if (tokens_.size() == 1)
            return; // nothing typed: no criterion
        const int peso = condicao();
        // The grammar stops at the first token it cannot use, so without this test "A = 1)" or "A
        // = 1 B = 2" would pass with its tail unread.
        if (atual().tipo != Tipo::Fim)
            inesperado();
        // A plain sum shows the limit: 28 additions weigh 1 + 28 * 3 = 85 and pass, one more gives
        // 88 and is refused.
        if (peso > kPesoMaximo)
            recusa(QStringLiteral("O critério encadeia funções, operações ou negações demais para o servidor: "
                                  "simplifique a condição."));
    }

private:
    const QString& s_;
    QSet<QString> exatos_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int profundidade_ = 0;

    [[noreturn]] static void recusa(const QString& motivo) { throw Recusa{motivo}; }

    void leTokens()
    {
        const int n = int(s_.size());
        int literais = 0;
        // Counts text and number literals alike, before the token is stored: the 5000th passes and
        // the next one is refused.
        auto conta = [&] {
            if (++literais > kCriterioLiteraisMaximo)
                recusa(QStringLiteral("O critério tem valores demais (no máximo %1).").arg(kCriterioLiteraisMaximo));
        };
        for (int i = 0; i < n;) {
            const QChar c = s_[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            // Tested where a token starts, so the dashes inside a literal such as 'a--b' are
            // content. It also means that 1--2 is refused, while 1 - -2 is read as two operators.
            if (s_.mid(i, 2) == QLatin1String("--") || s_.mid(i, 2) == QLatin1String("/*"))
                recusa(QStringLiteral("O critério não pode conter comentários."));
            const bool nacional = (c == u'N' || c == u'n') && i + 1 < n && s_[i + 1] == u'\'';
            if (c == u'\'' || nacional) {
                const int inicio = nacional ? i + 1 : i;
                const int fim = fimDoTextoEntre(s_, inicio);
                if (fim < 0)
                    recusa(QStringLiteral("Texto entre aspas sem fechamento no critério."));
                conta();
                tokens_.push_back({Tipo::Texto, s_.mid(inicio, fim - inicio), i});
                i = fim;
                continue;
            }
            if (c == u'"') {
                const int fim = fimDoTextoEntre(s_, i);
                if (fim < 0)
                    recusa(QStringLiteral("Texto entre aspas sem fechamento no critério."));
                // For "A""B" the outer quotes are cut off first and the doubled one inside is then
                // halved, leaving A"B. The case is kept, unlike in a bare name.
                QString nome = s_.mid(i + 1, fim - i - 2);
                nome.replace(QStringLiteral("\"\""), QStringLiteral("\""));
                tokens_.push_back({Tipo::NomeEntreAspas, nome, i});
                i = fim;
                continue;
            }
            if (c.isDigit() || (c == u'.' && i + 1 < n && s_[i + 1].isDigit())) {
                int fim = i;
                while (fim < n && s_[fim].isDigit())
                    ++fim;
                if (fim < n && s_[fim] == u'.') {
                    ++fim;
                    while (fim < n && s_[fim].isDigit())
                        ++fim;
                }
                // The exponent belongs to the number only if a digit follows: 1E+3 is one token,
                // while 1ELSE gives the number 1 and the word ELSE.
                if (fim < n && (s_[fim] == u'e' || s_[fim] == u'E')) {
                    int e = fim + 1;
                    if (e < n && (s_[e] == u'+' || s_[e] == u'-'))
                        ++e;
                    if (e < n && s_[e].isDigit()) {
                        while (e < n && s_[e].isDigit())
                            ++e;
                        fim = e;
                    }
                }
                conta();
                tokens_.push_back({Tipo::Numero, s_.mid(i, fim - i), i});
                i = fim;
                continue;
            }
            if (ehInicioNome(c)) {
                int fim = i;
                while (fim < n && ehParteNome(s_[fim]))
                    ++fim;
                tokens_.push_back({Tipo::Nome, s_.mid(i, fim - i).toUpper(), i});
                i = fim;
                continue;
            }
            // The two-character symbols must come first: with "<" ahead of "<=", A <= 1 would be
            // cut into "<" and "=" and refused.
            static const char* const simbolos[] = {"<>", "!=", "^=", "<=", ">=", "||", "=", "<", ">",
                                                   "+",  "-",  "*",  "/",  "(",  ")",  ",",  "."};
            bool achou = false;
            for (const char* simbolo : simbolos) {
                const QLatin1String sim(simbolo);
                if (s_.mid(i, sim.size()) == sim) {
                    tokens_.push_back({Tipo::Simbolo, QString(sim), i});
                    i += int(sim.size());
                    achou = true;
                    break;
                }
            }
            if (achou)
                continue;
            if (c == u';')
                recusa(QStringLiteral("O critério não pode conter ';': ele é uma única condição."));
            recusa(QStringLiteral("O critério não pode conter o caractere '%1'.").arg(c));
        }
        // Sentinel: the parser moves past a token only after recognising it, and it never steps
        // over this one, so atual always has a token to look at.
        tokens_.push_back({Tipo::Fim, QString(), n});
    }

    const Token& atual() const { return tokens_[pos_]; }
    const Token& seguinte() const { return tokens_[std::min(pos_ + 1, tokens_.size() - 1)]; }

    bool ehPalavra(const char* p) const { return atual().tipo == Tipo::Nome && atual().texto == QLatin1String(p); }
    bool ehSimbolo(const char* p) const { return atual().tipo == Tipo::Simbolo && atual().texto == QLatin1String(p); }

    bool aceitaPalavra(const char* p)
    {
        if (!ehPalavra(p))
            return false;
        ++pos_;
        return true;
    }
    bool aceitaSimbolo(const char* p)
    {
        if (!ehSimbolo(p))
            return false;
        ++pos_;
        return true;
    }
    void esperaPalavra(const char* p)
    {
        if (!aceitaPalavra(p))
            inesperado();
    }
    void esperaSimbolo(const char* p)
    {
        if (!aceitaSimbolo(p))
            inesperado();
    }

    [[noreturn]] static void qualificado()
    {
        recusa(QStringLiteral("O critério não pode usar nomes qualificados: use só os campos da lista."));
    }

    // The special cases go first; the general message quotes up to 20 characters from the token.
    // In "A = = 1" the second sign is at index 4, so the message shows "= 1" and position 5.
    [[noreturn]] void inesperado() const
    {
        const Token& t = atual();
        if (t.tipo == Tipo::Simbolo && t.texto == QLatin1String("."))
            qualificado();
        if (t.tipo == Tipo::Fim)
            recusa(QStringLiteral("O critério termina antes de completar a condição."));
        if (t.tipo == Tipo::Simbolo && t.texto == QLatin1String(")"))
            recusa(QStringLiteral("Parênteses não conferem no critério."));
        if (t.tipo == Tipo::Nome && t.texto == QLatin1String("SELECT"))
            recusa(QStringLiteral("O critério não pode conter consultas (SELECT)."));
        recusa(QStringLiteral("O critério não é uma condição válida perto de \"%1\" (posição %2).")
                   .arg(s_.mid(t.posicao, 20).trimmed())
                   .arg(t.posicao + 1));
    }

    // Scope guard that bounds the recursion, and so the stack, while the parse is still running;
    // the weight is known too late for that. A call takes two levels: in ABS(ABS(X)) the outer
    // condition takes one, and each call takes one in nome and one in the condicao that reads its
    // argument, five in all.
    struct Nivel {
        explicit Nivel(int& p) : p_(p)
        {
            if (++p_ > kCriterioProfundidadeMaxima)
                recusa(QStringLiteral("O critério tem níveis demais de parênteses, funções ou negações (no máximo %1).")
                           .arg(kCriterioProfundidadeMaxima));
        }
        ~Nivel() { --p_; }
        int& p_;
    };

    // Each of the parsing steps answers its weight (see kPesoMaximo).
    int condicao()
    {
        Nivel nivel(profundidade_);
        int peso = conjuncao();
        while (aceitaPalavra("OR"))
            peso = std::max(peso, conjuncao());
        return peso;
    }

    int conjuncao()
    {
        int peso = negacao();
        while (aceitaPalavra("AND"))
            peso = std::max(peso, negacao());
        return peso;
    }

    int negacao()
    {
        if (aceitaPalavra("NOT")) {
            // Each NOT recurses, so a run of them must count as levels. NOT NOT A = 1 weighs 1 + 1
            // + 1 = 3.
            Nivel nivel(profundidade_);
            return negacao() + kPesoNegacao;
        }
        return predicado();
    }

    // Comparisons take an expression on each side and cannot be chained. With no operator the
    // expression alone is accepted, because parentheses, list members and function arguments come
    // through here too: the A in ABS(A) is parsed as a condition.
    int predicado()
    {
        int peso = expressao();
        if (aceitaPalavra("IS")) {
            aceitaPalavra("NOT");
            esperaPalavra("NULL");
            return peso;
        }
        const bool negado = aceitaPalavra("NOT");
        if (aceitaPalavra("BETWEEN")) {
            peso = std::max(peso, expressao());
            // This AND belongs to BETWEEN. The bounds are read with expressao, which stops before
            // it, so conjuncao sees just the second AND of A BETWEEN 1 AND 5 AND B = 2.
            esperaPalavra("AND");
            return std::max(peso, expressao());
        }
        if (aceitaPalavra("LIKE")) {
            peso = std::max(peso, expressao());
            if (aceitaPalavra("ESCAPE"))
                peso = std::max(peso, expressao());
            return peso;
        }
        if (aceitaPalavra("IN")) {
            esperaSimbolo("(");
            if (ehPalavra("SELECT") || ehPalavra("WITH"))
                recusa(QStringLiteral("O critério não pode conter consultas (SELECT)."));
            // The heaviest member counts here, not how many there are: A IN (1, 2, 3) weighs 1 + 8
            // = 9.
            peso = std::max(peso, lista().second + kPesoLista);
            esperaSimbolo(")");
            return peso;
        }
        if (negado)
            inesperado();
        for (const char* op : {"=", "<>", "!=", "^=", "<", ">", "<=", ">="}) {
            if (aceitaSimbolo(op)) {
                if (ehPalavra("ANY") || ehPalavra("ALL") || ehPalavra("SOME"))
                    recusa(QStringLiteral("O critério não pode conter consultas (SELECT)."));
                return std::max(peso, expressao());
            }
        }
        return peso;
    }

    // The number of members and the heaviest one's weight.
    std::pair<int, int> lista()
    {
        int n = 1;
        int peso = condicao();
        while (aceitaSimbolo(",")) {
            peso = std::max(peso, condicao());
            ++n;
        }
        return {n, peso};
    }

    // A run of operators is written as calls inside calls, the first operand deepest.
    int expressao()
    {
        // Works from left to right: A + B + C weighs 1, then 1 + 3 = 4, then 4 + 3 = 7. A || B ||
        // C stays at 4, since the second || joins the call already counted; a + or - in between
        // ends that run.
        int peso = termo();
        bool juntando = false; // a run of || is one call
        for (;;) {
            const bool junta = aceitaSimbolo("||");
            if (!junta && !aceitaSimbolo("+") && !aceitaSimbolo("-"))
                return peso;
            peso = std::max(peso, termo()) + (junta && juntando ? 0 : kPesoOperador);
            juntando = junta;
        }
    }

    int termo()
    {
        int peso = fator();
        while (aceitaSimbolo("*") || aceitaSimbolo("/"))
            peso = std::max(peso, fator()) + kPesoOperador;
        return peso;
    }

    int fator()
    {
        // Signs recurse as NOT does and are bounded the same way: without Nivel, a criterion of
        // thousands of + signs would go as many calls deep.
        if (aceitaSimbolo("-") || aceitaSimbolo("+")) {
            Nivel nivel(profundidade_);
            return fator() + kPesoSinal;
        }
        return primario();
    }

    int primario()
    {
        const Token t = atual();
        switch (t.tipo) {
        case Tipo::Texto:
        case Tipo::Numero:
            ++pos_;
            return 1;
        case Tipo::NomeEntreAspas:
            if (seguinte().tipo == Tipo::Simbolo && seguinte().texto == QLatin1String("."))
                qualificado();
            if (seguinte().tipo == Tipo::Simbolo && seguinte().texto == QLatin1String("("))
                recusa(QStringLiteral("O critério chama a rotina \"%1\", que não é permitida.").arg(t.texto));
            // The match is exact: a field Nome is reached only as "Nome" in quotes, because a bare
            // name arrives upper-cased and would look for NOME.
            if (!exatos_.contains(t.texto))
                recusa(QStringLiteral("O critério usa \"%1\", que não é um campo da lista.").arg(t.texto));
            ++pos_;
            return 1;
        case Tipo::Simbolo:
            if (aceitaSimbolo("(")) {
                if (ehPalavra("SELECT") || ehPalavra("WITH"))
                    recusa(QStringLiteral("O critério não pode conter consultas (SELECT)."));
                // parentheses right inside these are written as one pair with them
                const bool dentro = ehSimbolo("(");
                const int peso = condicao();
                esperaSimbolo(")");
                // ((A)) weighs 4, the same as (A): the outer pair sees another one right inside
                // and adds nothing.
                return dentro ? peso : peso + kPesoParenteses;
            }
            inesperado();
        case Tipo::Nome:
            return nome(t);
        case Tipo::Fim:
            inesperado();
        }
        return 0;
    }

    // The order of the tests matters: the dot or parenthesis after the name is looked at before
    // the name's own meaning, so NULL( or a column followed by a parenthesis is refused as a call
    // and not taken as a value.
    int nome(const Token& t)
    {
        if (t.texto == QLatin1String("SELECT") || t.texto == QLatin1String("WITH") || t.texto == QLatin1String("EXISTS"))
            recusa(QStringLiteral("O critério não pode conter consultas (SELECT)."));
        if (seguinte().tipo == Tipo::Simbolo && seguinte().texto == QLatin1String("."))
            qualificado();
        const bool chamada = seguinte().tipo == Tipo::Simbolo && seguinte().texto == QLatin1String("(");
        if (chamada) {
            const auto f = funcoesPermitidas().constFind(t.texto);
            if (f == funcoesPermitidas().constEnd())
                recusa(QStringLiteral("O critério chama a rotina %1, que não é permitida.").arg(t.texto));
            // Steps over the name and the "(" already seen. t is the caller's copy, so it still
            // names the function once the arguments are read.
            pos_ += 2;
            Nivel nivel(profundidade_);
            const auto [argumentos, peso] = lista();
            esperaSimbolo(")");
            if (argumentos < f->first || argumentos > f->second)
                recusa(QStringLiteral("A função %1 não aceita %2 argumento(s).").arg(t.texto).arg(argumentos));
            const bool longa = t.texto == QLatin1String("GREATEST") || t.texto == QLatin1String("LEAST");
            return peso + (longa                                   ? kPesoChamadaLonga
                           : t.texto == QLatin1String("CONCAT") ? kPesoConcat
                                                                : kPesoChamada);
        }
        if (t.texto == QLatin1String("NULL") || t.texto == QLatin1String("SYSDATE")) {
            ++pos_;
            return 1;
        }
        if (t.texto == QLatin1String("CASE")) {
            ++pos_;
            Nivel nivel(profundidade_);
            int peso = 0;
            // CASE A WHEN 1 THEN B END has a subject to read first, CASE WHEN A = 1 THEN B END has
            // none. Both share the loop below because condicao also accepts a plain value.
            if (!ehPalavra("WHEN"))
                peso = expressao();
            esperaPalavra("WHEN");
            do {
                peso = std::max(peso, condicao());
                esperaPalavra("THEN");
                peso = std::max(peso, expressao());
            } while (aceitaPalavra("WHEN"));
            if (aceitaPalavra("ELSE"))
                peso = std::max(peso, expressao());
            esperaPalavra("END");
            return peso + kPesoCase;
        }
        // An unquoted name is the upper-cased name, as on Oracle.
        if (palavrasDaCondicao().contains(t.texto) || !exatos_.contains(t.texto))
            recusa(QStringLiteral("O critério usa %1, que não é um campo da lista.").arg(t.texto));
        ++pos_;
        return 1;
    }
};

} // namespace

// Turns a thrown refusal into a returned message, so Recusa does not leave this function. The
// length is tested before any scanning, and blank text counts as accepted.
QString ValidaCriterioFiltro(const QString& criterio, const QStringList& campos)
{
    if (criterio.size() > kCriterioTamanhoMaximo)
        return QStringLiteral("O critério é longo demais (no máximo %1 caracteres).").arg(kCriterioTamanhoMaximo);
    try {
        Analisador(criterio, campos).analisa();
    } catch (const Recusa& r) {
        return r.motivo;
    }
    return {};
}

// With prefix P and no names used, NOME = 'it''s' AND COD = N'x' becomes NOME = :P_1 AND COD =
// :P_2, with the values it's and x. Numbers, names and blanks are copied unchanged. The criterion
// is not checked here, so text the check would refuse raises no error.
CriterioParametrizado ParametrizaCriterio(const QString& criterio, const QString& prefixo,
                                          const QStringList& nomesUsados)
{
    CriterioParametrizado r;
    QSet<QString> usados;
    for (const QString& nome : nomesUsados)
        usados.insert(nome.toUpper());
    int numero = 0;
    auto proximoNome = [&] {
        QString nome;
        // Compared in upper case, so a used name p_1 makes prefix P start at P_2. numero runs on
        // from literal to literal, which keeps the names made here distinct.
        do
            nome = QStringLiteral("%1_%2").arg(prefixo).arg(++numero);
        while (usados.contains(nome.toUpper()));
        return nome;
    };
    const int n = int(criterio.size());
    r.texto.reserve(n);
    for (int i = 0; i < n;) {
        const QChar c = criterio[i];
        // N'...' is a text literal too; the N goes with it.
        const bool nacional = (c == u'N' || c == u'n') && i + 1 < n && criterio[i + 1] == u'\'' &&
                              (i == 0 || !(criterio[i - 1].isLetterOrNumber() || criterio[i - 1] == u'_' ||
                                           criterio[i - 1] == u'$' || criterio[i - 1] == u'#'));
        if (c == u'\'' || c == u'"' || nacional) {
            const int inicio = nacional ? i + 1 : i;
            int fim = fimDoTextoEntre(criterio, inicio);
            if (fim < 0)
                fim = n;
            const QString trecho = criterio.mid(inicio, fim - inicio);
            // Only single-quoted text becomes a parameter. A name in double quotes is copied
            // whole, so that an apostrophe inside it does not start a literal.
            if (criterio[inicio] == u'\'' && trecho.size() >= 2 && trecho.endsWith(u'\'')) {
                const QString nome = proximoNome();
                r.texto += u':' + nome;
                r.parametros.push_back(
                    {QString(trecho.mid(1, trecho.size() - 2)).replace(QStringLiteral("''"), QStringLiteral("'")), nome,
                     db::ftString});
            } else {
                r.texto += criterio.mid(i, fim - i);
            }
            i = fim;
            continue;
        }
        if (ehInicioNome(c)) {
            int fim = i;
            while (fim < n && ehParteNome(criterio[fim]))
                ++fim;
            // The name is passed over in one piece, so that an N at its end is not taken for the
            // prefix of a literal.
            r.texto += criterio.mid(i, fim - i);
            i = fim;
            continue;
        }
        r.texto += c;
        ++i;
    }
    return r;
}

} // namespace talvo::framework
