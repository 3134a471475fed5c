/*
 * Converts between QString and single-byte Windows-1252 text, with one 32-entry table serving both
 * directions. Decoding indexes the table by byte, while encoding looks characters up in a hash
 * inverted from it. Since the entries are distinct and none falls in the ranges copied directly,
 * any bytes decoded and encoded again come back unchanged.
 */
#include "platform/format/Windows1252.h"

#include <QHash>

namespace talvo::format {

namespace {

// Bytes 80..9F; A0..FF are the Latin-1 characters of the same number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char16_t, char> &reverseTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(kHighControls[i], char(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    const auto &table = reverseTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // U+0080 to U+009F are left out because those bytes carry other characters: U+0080 itself
        // ends as '?', while U+0081 is in the table and keeps byte 81.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += char(c);
        } else if (auto it = table.constFind(c); it != table.constEnd()) {
            out += *it;
        } else {
            // a character beyond the BMP is one '?', not two
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            out += '?';
        }
    }
    return out;
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        // Plain char may be signed; without the cast, byte 80 would compare as negative and miss
        // the table range.
        const auto byte = static_cast<unsigned char>(b);
        out += QChar(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte));
    }
    return out;
}

} // namespace talvo::format
