/*
 * Turns the text of a PL/SQL block into tokens in one left-to-right pass, dropping blanks and
 * comments but keeping each token's offsets. The order of the tests matters: comments come before
 * operators and two-character operators before single ones. Whatever cannot be read goes to
 * compileError, which turns the offset into a line and column and throws, so a returned list
 * covers the whole text.
 */
#include "platform/plsql/Lexer.h"

#include "platform/oracle/Engine.h"

namespace talvo::plsql {

namespace {

bool wordStart(QChar c) { return c.isLetter(); }
bool wordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#'; }

} // namespace

void lineColumn(const QString& text, int offset, int& line, int& column)
{
    line = 1;
    column = 1;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

void compileError(const QString& text, int offset, const QString& what)
{
    int line, column;
    lineColumn(text, offset, line, column);
    const QString msg = QStringLiteral("ORA-06550: line %1, column %2:\n%3").arg(line).arg(column).arg(what);
    throw oracle::OracleError(6550, msg.toStdString(), text.toStdString());
}

// Slices are taken as [b, e), so a token's text is the source between its offsets.
std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    const int n = int(s.size());
    int i = 0;
    auto push = [&](Tok type, int b, int e, QString upper = {}) {
        out.push_back({type, s.mid(b, e - b), std::move(upper), b, e});
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            // Stops at the newline itself, which the blank test then consumes; a comment on the
            // last line ends with the text.
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const int e = int(s.indexOf(QLatin1String("*/"), i + 2));
            if (e < 0)
                compileError(s, i, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\": comment not terminated"));
            i = e + 2;
            continue;
        }
        if (c == '\'') {
            QString value;
            int j = i + 1;
            for (;;) {
                if (j >= n)
                    compileError(s, i, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\": quoted string not properly terminated"));
                if (s[j] == '\'') {
                    // A doubled quote stands for one quote in the value: 'it''s' gives it's, while
                    // the token's text keeps the source spelling.
                    if (j + 1 < n && s[j + 1] == '\'') {
                        value += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += s[j++];
            }
            push(Tok::String, i, j + 1, value);
            i = j + 1;
            continue;
        }
        if (c == '"') {
            const int e = int(s.indexOf('"', i + 1));
            if (e < 0)
                compileError(s, i, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\": quoted identifier not properly terminated"));
            // The name keeps its case here, unlike a Word, so "abc" and abc are different names
            // further on.
            push(Tok::Quoted, i, e + 1, s.mid(i + 1, e - i - 1));
            i = e + 1;
            continue;
        }
        if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
            int j = i;
            while (j < n && s[j].isDigit())
                ++j;
            // A point followed by another point is left alone, so 1..10 yields 1, the range
            // operator and 10.
            if (j < n && s[j] == '.' && !(j + 1 < n && s[j + 1] == '.')) {
                ++j;
                while (j < n && s[j].isDigit())
                    ++j;
            }
            if (j < n && (s[j] == 'e' || s[j] == 'E')) {
                int k = j + 1;
                if (k < n && (s[k] == '+' || s[k] == '-'))
                    ++k;
                // The exponent is taken only if a digit follows; otherwise the number ends before
                // the e, and 1e becomes 1 and the word E.
                if (k < n && s[k].isDigit()) {
                    j = k;
                    while (j < n && s[j].isDigit())
                        ++j;
                }
            }
            push(Tok::Number, i, j);
            i = j;
            continue;
        }
        if (wordStart(c)) {
            int j = i + 1;
            while (j < n && wordChar(s[j]))
                ++j;
            push(Tok::Word, i, j, s.mid(i, j - i).toUpper());
            i = j;
            continue;
        }
        // The character after the colon must belong to a name, which leaves := to the operator
        // table below.
        if ((c == ':' && i + 1 < n && wordChar(s[i + 1])) || (c == '?' && i + 1 < n && s[i + 1].isDigit())) {
            int j = i + 1;
            while (j < n && wordChar(s[j]))
                ++j;
            push(Tok::Bind, i, j, s.mid(i + 1, j - i - 1).toUpper());
            i = j;
            continue;
        }
        static const char* const two[] = {":=", "=>", "..", "||", "<=", ">=", "<>", "!=", "^=", "~=", "**", "<<", ">>"};
        bool matched = false;
        for (const char* op : two) {
            if (i + 1 < n && s[i] == QLatin1Char(op[0]) && s[i + 1] == QLatin1Char(op[1])) {
                push(Tok::Op, i, i + 2);
                i += 2;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (QStringLiteral("+-*/=<>.%@(),;").contains(c)) {
            push(Tok::Op, i, i + 1);
            ++i;
            continue;
        }
        compileError(s, i, QStringLiteral("PLS-00103: Encountered the symbol \"%1\"").arg(c));
    }
    // The closing End token has an empty range at the end of the text. The parser relies on it to
    // stop its scans and to place end-of-file errors.
    out.push_back({Tok::End, QString(), QString(), n, n});
    return out;
}

} // namespace talvo::plsql
