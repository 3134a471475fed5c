#pragma once
// Text routines the bank-slip registration client applies to JSON text and to the
// message lines of a slip.

#include <QString>

namespace talvo::finance {

class TFMXUtils {
public:
    // Every "\uXXXX" escape replaced by the character of its last two hexadecimal digits
    // (codes above 255 keep only their low byte). A "\u" not followed by four hexadecimal
    // digits raises a conversion error.
    static QString ReplaceHexToString(const QString& H);
    // Pairs of hexadecimal digits to characters; the first character is dropped and at
    // most the next 100 are kept.
    static QString HexToString(const QString& H);
    // 7-bit ASCII: letters with diacritics become the plain letter, anything else outside
    // ASCII a question mark.
    static QString RemoveAcento(const QString& AInputString);
    static QString StringToHex(const QString& S);
    static QString ReplaceCommaText(const QString& ALista);
};

} // namespace talvo::finance
