#pragma once
// The rich text the system stores (the coupon tape, comments, logs) is RTF as the
// Windows rich-edit control wrote it. This reads and writes the part of RTF that
// text holds: the colour table, bold, italic, underline, font size, paragraphs,
// line breaks and tabs, Windows-1252 text with \'xx and \uN escapes. Everything
// else (fonts, pictures, styles, document information) is read over and dropped.

#include <QByteArray>

#include <stdexcept>

class QTextDocument;

namespace talvo::ui::rtf {

class RtfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the bytes start as an RTF document does ("{\rtf").
bool isRtf(const QByteArray& bytes);

// Replaces the document's content by the RTF's text and formats. Throws RtfError
// when the bytes are no RTF or its groups do not close.
void read(const QByteArray& rtf, QTextDocument& document);

// Appends the RTF's content to the end of the document as new paragraphs.
void append(const QByteArray& rtf, QTextDocument& document);

// The document as RTF: one font, a colour table of the colours used, Windows-1252.
QByteArray write(const QTextDocument& document);

} // namespace talvo::ui::rtf
