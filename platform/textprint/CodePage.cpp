#include "platform/textprint/CodePage.h"

#include "platform/format/Windows1252.h"

#include <array>

namespace talvo::textprint {

namespace {

char foldOf(char16_t c)
{
    switch (c) {
    case 0x00AA: return 'a';                       // ª
    case 0x00BA: case 0x00B0: return 'o';          // º °
    case 0x00A0: return ' ';
    case 0x00B4: case 0x2018: case 0x2019: return '\'';
    case 0x201C: case 0x201D: case 0x00AB: case 0x00BB: return '"';
    case 0x2013: case 0x2014: return '-';
    case 0x2022: case 0x00B7: return '.';
    case 0x00C6: return 'A';
    case 0x00E6: return 'a';
    case 0x00D8: return 'O';
    case 0x00F8: return 'o';
    case 0x00DF: return 's';
    default: break;
    }
    const QString parts = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    if (!parts.isEmpty() && parts.at(0).unicode() < 0x80 && parts.at(0).isLetter())
        return char(parts.at(0).unicode());
    return '?';
}

// Accented Latin-1 letters fill Portuguese text; fold them from a table.
char asciiOf(QChar ch)
{
    static const std::array<char, 128> latin1 = [] {
        std::array<char, 128> table{};
        for (char16_t c = 0x80; c <= 0xFF; ++c)
            table[c - 0x80] = foldOf(c);
        return table;
    }();
    const char16_t c = ch.unicode();
    if (c < 0x80)
        return char(c);
    return c <= 0xFF ? latin1[c - 0x80] : foldOf(c);
}

} // namespace

QByteArray toAsciiFolded(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* p = out.data();
    for (QChar ch : text)
        *p++ = asciiOf(ch);
    return out;
}

QByteArray encode(const QString& text, CodePage codePage)
{
    return codePage == CodePage::Windows1252 ? format::toWindows1252(text) : toAsciiFolded(text);
}

} // namespace talvo::textprint
