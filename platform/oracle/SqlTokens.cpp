// The rewriter's shared pieces: names, quotes and errors; the tokenizer, the token-range
// helpers and the script splitter.

#include "platform/oracle/SqlTranslator.h"

#include "platform/oracle/Engine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace talvo::oracle::sql {

// Turns SQL text into tokens and gives the rewriter the helpers that read ranges of them. A script
// is first cut into statements by splitScript, while tokenize reads a single statement and raises
// an Oracle-numbered error through fail when the text can't be read. The Translator members then
// work on half-open index ranges [b, e) of the token vector, and where only the top level counts
// they step with next(), which jumps over a parenthesised group. The naming helpers go the other
// way and write identifiers and literals back out with the quoting they need.
std::string upper(std::string s)
{
    // The cast matters: std::toupper is undefined for a negative value other than EOF, which a
    // byte of a UTF-8 letter is where char is signed.
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

[[noreturn]] void fail(int code, const std::string& msg, const std::string& statement)
{
    // Room for the prefix of a five-digit code: 911 gives "ORA-00911: ", eleven characters and the
    // terminator.
    char buf[16];
    std::snprintf(buf, sizeof buf, "ORA-%05d: ", code);
    throw OracleError(code, buf + msg, statement);
}

namespace {

// A byte with the high bit set counts as a letter, so a UTF-8 name stays one word. Unicode blanks
// have such bytes too, which is why tokenize must test unicodeBlank separately.
bool wordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }
bool wordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' || (c & 0x80);
}

} // namespace

// Words that are never names in an expression.
const std::set<std::string>& keywords()
{
    // Held in upper case and matched exactly, so look up Token::upper, not Token::text.
    static const std::set<std::string> k = {
        "AND", "OR", "NOT", "IS", "IN", "LIKE", "BETWEEN", "ESCAPE", "EXISTS", "CASE", "WHEN", "THEN", "ELSE",
        "END", "DISTINCT", "UNIQUE", "ALL", "ANY", "SOME", "AS", "ASC", "DESC", "NULLS", "FIRST", "LAST", "OVER",
        "PARTITION", "BY", "ORDER", "ROWS", "RANGE", "UNBOUNDED", "PRECEDING", "FOLLOWING", "CURRENT", "ROW",
        "PRIOR", "SELECT", "FROM", "WHERE", "GROUP", "HAVING", "UNION", "INTERSECT", "MINUS", "EXCEPT", "ON",
        "USING", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL", "SET", "VALUES", "INTO",
        "WITH", "FOR", "UPDATE", "WITHIN", "KEEP", "START", "CONNECT"};
    return k;
}

// A column as a table declares it: an unquoted name is kept in upper case, as
// Oracle's dictionary has it, so that a quoted name finds it only written so.
std::string columnIdent(const Dialect& d, const Token& t)
{
    if (t.type == TokType::Quoted)
        return t.text;
    // $ and # force quotes whatever the dialect, and the quoted form is upper case: v$x becomes
    // "V$X".
    if (d.quotesEveryName() || t.text.find_first_of("$#") != std::string::npos || d.reserved(t.upper))
        return '"' + t.upper + '"';
    return t.upper;
}

// A name as an expression or clause refers to it. Unlike columnIdent, a plain name that needs no
// quotes keeps its written case: emp stays emp here, while columnIdent gives EMP.
std::string ident(const Dialect& d, const Token& t)
{
    if (t.type == TokType::Quoted)
        return t.text;
    if (t.text.find_first_of("$#") != std::string::npos
        || (t.type == TokType::Word && (d.quotesEveryName() || d.reserved(t.upper))))
        return '"' + t.upper + '"';
    return t.text;
}

// Wraps text in the quote character and doubles each one inside, so the text can't end the literal
// early: O'Neil in single quotes becomes 'O''Neil'.
std::string quoted(const std::string& text, char quote)
{
    std::string out(1, quote);
    for (char c : text) {
        if (c == quote)
            out += quote;
        out += c;
    }
    return out + quote;
}

// Expects the bare name; one that already has its quotes would get them doubled and wrapped again.
std::string quoteIdent(const std::string& name)
{
    return quoted(name, '"');
}

std::string sqlString(const std::string& s)
{
    return quoted(s, '\'');
}

// First top-level index in [b, e) of the word w (optionally followed by w2), or e.
int Translator::findTop(int b, int e, const char* w, const char* w2) const
{
    // A word inside parentheses, such as the FROM of a subquery, is not found because next() leaps
    // from '(' to past its partner. Since e means "absent", callers can use the result directly as
    // the end of a clause.
    for (int i = b; i < e; i = next(i))
        if (word(i, e, w) && (!w2 || word(i + 1, e, w2)))
            return i;
    return e;
}

// Splits a list at its top-level commas; the tokens of f(a, g(b, c)) between the outer parentheses
// give two parts, a and g(b, c).
std::vector<std::pair<int, int>> Translator::splitCommas(int b, int e) const
{
    std::vector<std::pair<int, int>> parts;
    int s = b;
    for (int i = b; i < e; i = next(i))
        if (t_[i].type == TokType::Comma) {
            parts.push_back({s, i});
            s = i + 1;
        }
    // An empty range gives no parts, but once a comma was seen the remainder is kept even when
    // empty, so "a," gives a and an empty range.
    if (s < e || !parts.empty())
        parts.push_back({s, e});
    return parts;
}

// Top-level AND terms of a condition; a single term when an OR sits at the top.
std::vector<std::pair<int, int>> Translator::splitAnd(int b, int e) const
{
    // An OR binds weaker than AND, so splitting a AND b OR c would change its meaning; the whole
    // range goes back as one term. An OR within parentheses doesn't count.
    for (int i = b; i < e; i = next(i))
        if (word(i, e, "OR"))
            return {{b, e}};
    std::vector<std::pair<int, int>> terms;
    int s = b;
    int betweens = 0;
    int caseDepth = 0;
    for (int i = b; i < e; i = next(i)) {
        if (word(i, e, "CASE"))
            ++caseDepth;
        else if (word(i, e, "END"))
            --caseDepth;
        else if (word(i, e, "BETWEEN"))
            ++betweens;
        else if (word(i, e, "AND") && caseDepth == 0) {
            // The first AND after a BETWEEN belongs to it: x BETWEEN 1 AND 5 AND y = 2 gives the
            // two terms x BETWEEN 1 AND 5 and y = 2.
            if (betweens > 0) {
                --betweens;
                continue;
            }
            terms.push_back({s, i});
            s = i + 1;
        }
    }
    terms.push_back({s, e});
    return terms;
}

bool Translator::hasOuterMark(int b, int e) const
{
    // Steps token by token, not with next(), which would jump over the very parentheses looked
    // for. So a (+) nested inside a call is found too.
    for (int i = b; i + 2 < e + 0 && i + 2 < int(t_.size()); ++i)
        if (t_[i].type == TokType::LParen && isOp(i + 1, e, "+") && t_[i + 2].type == TokType::RParen)
            return true;
    return false;
}

// Joins the tokens without blanks, unquoted words in upper case and quoted names by their bare
// contents, so that a . b and "A"."B" both give A.B, while "a" stays lower case and differs.
std::string Translator::normalizedName(int b, int e) const
{
    std::string s;
    for (int i = b; i < e; ++i)
        s += t_[i].type == TokType::Word ? t_[i].upper : t_[i].type == TokType::Quoted ? t_[i].upper : t_[i].text;
    return s;
}

// The key form of a schema-qualified name: hr and emp give HR.EMP. Case is folded for both parts,
// even if the name was quoted.
std::string mangle(const std::string& schema, const std::string& name)
{
    return upper(schema) + "." + upper(name);
}

// The bytes of a blank other than ASCII's at s[i] (UTF-8: no-break space, the
// typographic spaces, line and paragraph separators, ideographic space); 0 when none.
// A criterion typed or pasted with them reads as with plain spaces.
std::size_t unicodeBlank(std::string_view s, std::size_t i)
{
    // Reads past the end as 0, which matches none of the sequences below, so a character cut off
    // at the end of the text is no blank.
    const auto at = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned b0 = at(i), b1 = at(i + 1), b2 = at(i + 2);
    if (b0 == 0xC2 && (b1 == 0x85 || b1 == 0xA0))
        return 2;
    if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80)
        return 3;
    // The range stops at 0x8A (U+200A), so the zero-width space U+200B is not taken as a blank.
    if (b0 == 0xE2 && b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
        return 3;
    if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F)
        return 3;
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80)
        return 3;
    return 0;
}

// Reads the text left to right, the order of the tests deciding between readings that start alike.
// Blanks and comments leave no token; `statement` serves only the error messages.
std::vector<Token> tokenize(std::string_view s, const std::string& statement)
{
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // Must come before the word test, as wordStart would accept the first byte of such a blank
        // as a letter.
        if (const std::size_t blank = unicodeBlank(s, i)) {
            i += blank;
            continue;
        }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        // Hints are dropped like any other comment, and one that is never closed swallows the rest
        // of the text.
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            continue;
        }
        // The N prefix has to be tested before words, or N'abc' would read as a word N and a
        // string. The prefix is dropped: the token's text is 'abc'.
        if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            size_t j = c == '\'' ? i + 1 : i + 2;
            std::string text = "'";
            for (;;) {
                if (j >= n)
                    fail(1756, "quoted string not properly terminated", statement);
                if (s[j] == '\'') {
                    // A doubled quote stays doubled in the token, so its text is still a valid
                    // literal as it stands.
                    if (j + 1 < n && s[j + 1] == '\'') {
                        text += "''";
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += s[j++];
            }
            text += '\'';
            out.push_back({TokType::String, text, {}});
            i = j + 1;
            continue;
        }
        if (c == '"') {
            const size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos)
                fail(1740, "missing double quote in identifier", statement);
            std::string inner(s.substr(i + 1, end - i - 1));
            // The third field holds the contents with their case kept, not upper-cased, so a
            // comparison against it is case-sensitive for quoted names.
            out.push_back({TokType::Quoted, quoteIdent(inner), inner});
            i = end + 1;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t j = i;
            while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            // A point followed by another point is left out of the number, so in 1..10 the number
            // ends at 1.
            if (j < n && s[j] == '.' && !(j + 1 < n && s[j + 1] == '.')) {
                ++j;
                while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                    ++j;
            }
            // The exponent is taken only when a digit follows the E and its optional sign: 2E-3 is
            // one number, but 2em is the number 2 and the word em.
            if (j < n && (s[j] == 'e' || s[j] == 'E')) {
                size_t k = j + 1;
                if (k < n && (s[k] == '+' || s[k] == '-'))
                    ++k;
                if (k < n && std::isdigit(static_cast<unsigned char>(s[k]))) {
                    j = k;
                    while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                        ++j;
                }
            }
            std::string number(s.substr(i, j - i));
            // past Oracle's NUMBER range (under 1E126): an overflow, as Oracle answers
            if (const double v = std::strtod(number.c_str(), nullptr); !std::isfinite(v) || v >= 1e126)
                fail(1426, "numeric overflow", statement);
            out.push_back({TokType::Number, std::move(number), {}});
            i = j;
            continue;
        }
        if (wordStart(c)) {
            size_t j = i + 1;
            // The blank test is needed in the loop as well: a no-break space between two names
            // would otherwise join them, its bytes passing wordChar.
            while (j < n && wordChar(s[j]) && !unicodeBlank(s, j))
                ++j;
            std::string w(s.substr(i, j - i));
            out.push_back({TokType::Word, w, upper(w)});
            i = j;
            continue;
        }
        // A colon counts only with a word character right after it, which covers :1 and :name and
        // leaves := to the operators below.
        if (c == '?' || (c == ':' && i + 1 < n && (wordChar(s[i + 1])))) {
            size_t j = i + 1;
            while (j < n && wordChar(s[j]) && !unicodeBlank(s, j))
                ++j;
            out.push_back({TokType::Param, std::string(s.substr(i, j - i)), {}});
            i = j;
            continue;
        }
        switch (c) {
        case '(':
            out.push_back({TokType::LParen, "(", {}});
            ++i;
            continue;
        case ')':
            out.push_back({TokType::RParen, ")", {}});
            ++i;
            continue;
        case ',':
            out.push_back({TokType::Comma, ",", {}});
            ++i;
            continue;
        case ';':
            out.push_back({TokType::Semicolon, ";", {}});
            ++i;
            continue;
        default:
            break;
        }
        // Tried before the single characters, or <= would come out as < and =. A lone | or ! is in
        // neither set and ends in ORA-00911.
        static const char* const two[] = {"||", "<=", ">=", "<>", "!=", "^=", "~=", ":=", "=>"};
        bool matched = false;
        for (const char* op : two)
            if (s.substr(i, 2) == op) {
                out.push_back({TokType::Op, op, {}});
                i += 2;
                matched = true;
                break;
            }
        if (matched)
            continue;
        if (std::string_view("+-*/=<>.@%").find(c) != std::string_view::npos) {
            out.push_back({TokType::Op, std::string(1, c), {}});
            ++i;
            continue;
        }
        fail(911, "invalid character", statement);
    }
    return out;
}

// Cuts a script into trimmed statements without their terminators, with comments removed.
// Statements end at a semicolon, at a line holding just "/", or at the end of the text.
std::vector<std::string> splitScript(std::string_view s)
{
    std::vector<std::string> out;
    std::string cur;
    bool block = false;  // inside a PL/SQL block: only "/" on its own line ends it
    auto flush = [&]() {
        // Blank text adds no statement, so a "/" line after a semicolon yields nothing extra.
        size_t b = cur.find_first_not_of(" \t\r\n");
        if (b != std::string::npos) {
            size_t e = cur.find_last_not_of(" \t\r\n");
            out.push_back(cur.substr(b, e - b + 1));
        }
        cur.clear();
        block = false;
    };
    size_t i = 0;
    const size_t n = s.size();
    bool lineStart = true;
    while (i < n) {
        const char c = s[i];
        if (lineStart) {
            size_t j = i;
            while (j < n && (s[j] == ' ' || s[j] == '\t'))
                ++j;
            // The slash must be the last character on its line; blanks before it are allowed, but
            // after it they make it ordinary text.
            if (j < n && s[j] == '/' && (j + 1 == n || s[j + 1] == '\n' || s[j + 1] == '\r')) {
                flush();
                i = j + 1;
                continue;
            }
        }
        lineStart = false;
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            // Stops at the newline without consuming it, so the next pass still copies it and
            // marks a new line start.
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            cur += ' ';
            continue;
        }
        // Copies quoted text whole, so a semicolon or comment mark in it has no effect. A doubled
        // quote reads as two adjacent literals, which copies the same characters; an unclosed one
        // takes the rest without an error here.
        if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < n && s[j] != c)
                ++j;
            cur.append(s.substr(i, std::min(n, j + 1) - i));
            i = j + 1;
            continue;
        }
        // Looks at the first word of a statement only, while nothing but blanks has been gathered;
        // a BEGIN further on doesn't open a block.
        if (!block && std::isalpha(static_cast<unsigned char>(c)) && cur.find_first_not_of(" \t\r\n") == std::string::npos) {
            size_t j = i;
            while (j < n && std::isalpha(static_cast<unsigned char>(s[j])))
                ++j;
            const std::string w = upper(std::string(s.substr(i, j - i)));
            block = w == "BEGIN" || w == "DECLARE";
        }
        if (c == ';' && !block) {
            flush();
            ++i;
            continue;
        }
        if (c == '\n')
            lineStart = true;
        cur += c;
        ++i;
    }
    // The last statement may lack a terminator.
    flush();
    return out;
}

} // namespace talvo::oracle::sql
