#pragma once
// Tokens of a PL/SQL block, with their place in the text so that SQL statements can
// be handed to the engine as written, with variables swapped for parameters.

#include <QString>

#include <vector>

namespace talvo::plsql {

enum class Tok { Word, Quoted, String, Number, Bind, Op, End };

struct Token {
    Tok type = Tok::End;
    QString text;    // as written
    QString upper;   // Word: upper case; Quoted: the name inside; String: the value; Bind: name without ':'/'?'
    int begin = 0;   // offsets in the block text
    int end = 0;
};

// Throws oracle::OracleError (ORA-06550) on an unterminated quote or comment, or a
// character PL/SQL does not know.
std::vector<Token> tokenize(const QString& text);

// 1-based line and column of an offset, for error messages.
void lineColumn(const QString& text, int offset, int& line, int& column);

// "ORA-06550: line L, column C:\n<what>" as an OracleError naming the block.
[[noreturn]] void compileError(const QString& text, int offset, const QString& what);

} // namespace talvo::plsql
