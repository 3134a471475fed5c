#pragma once
// Bytes for printers and printer files: Windows-1252 from the format layer, or plain
// ASCII with the accents folded away.

#include <QByteArray>
#include <QString>

namespace talvo::textprint {

enum class CodePage {
    Windows1252, // the code page the original installations wrote
    Ascii,       // accents folded to plain letters, for printers without an accented table
};

// One plain ASCII character per character: accented letters lose their accents, a few
// typographic signs become their plain forms, anything else becomes '?'.
QByteArray toAsciiFolded(const QString& text);
QByteArray encode(const QString& text, CodePage codePage);

} // namespace talvo::textprint
