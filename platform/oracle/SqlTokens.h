#pragma once
// The tokens the SQL rewriter reads a statement as.

#include <string>

namespace talvo::oracle::sql {

enum class TokType { Word, Quoted, String, Number, Param, Op, LParen, RParen, Comma, Semicolon };

struct Token {
    TokType type;
    std::string text;   // as written (strings keep their quotes)
    std::string upper;  // upper case of a word; the contents of a quoted identifier
};

} // namespace talvo::oracle::sql
