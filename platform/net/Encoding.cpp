/*
 * Converts between text and the bytes HTTP carries. Encoding goes through the charset first and
 * then percent-encodes the resulting bytes; decoding undoes the escapes first and the charset
 * last, because one character may span several escapes. The URL and form functions are thin
 * compositions of the two percent helpers with encodeText and decodeText. Nothing here keeps
 * state, and malformed input is passed through or replaced, not reported, except where a function
 * returns a flag.
 */
#include "platform/net/Encoding.h"

#include "platform/format/Windows1252.h"


namespace talvo::net {

namespace {

// Explicit ASCII ranges keep the answer independent of the locale, and bytes from 0x80 up fail
// every range, so they get escaped.
bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == '.' || c == '~';
}

// Works on bytes, so the charset decides the result: an e with acute accent is E9 in Latin-1 and
// becomes %E9, but is C3 A9 in UTF-8 and becomes %C3%A9.
QByteArray percentEncode(const QByteArray& bytes, bool spaceAsPlus)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // Worst case: each byte turns into three characters.
    out.reserve(bytes.size() * 3);
    // The unsigned type matters: a negative char shifted right would index outside hex.
    for (unsigned char c : bytes) {
        if (unreserved(c)) {
            out.append(static_cast<char>(c));
        } else if (c == ' ' && spaceAsPlus) {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0x0F]);
        }
    }
    return out;
}

// Lenient inverse of percentEncode: an escape that is cut short or has a non-hex digit stays as
// literal text, so "100%" and "%2G" come out unchanged.
QByteArray percentDecode(const QByteArray& in, bool plusIsSpace)
{
    QByteArray out;
    out.reserve(in.size());
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        // Both digits must exist: in "%41" (size 3) the test at i = 0 is 2 < 3 and the result is
        // byte 0x41.
        if (c == '%' && i + 2 < in.size()) {
            const int hi = hexValue(in[i + 1]);
            const int lo = hexValue(in[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.append(static_cast<char>(hi * 16 + lo));
                i += 2;
                // Skips the plus handling below, so an escaped %2B stays a plus sign even when
                // plusIsSpace is set.
                continue;
            }
        }
        out.append(plusIsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

} // namespace

Charset charsetFromName(const QString& name, bool* ok)
{
    // Quotes are dropped because a charset parameter in a Content-Type header may be quoted.
    const QString n = name.trimmed().toLower().remove(QLatin1Char('"'));
    Charset result = Charset::Utf8;
    bool known = true;
    if (n == u"utf-8" || n == u"utf8")
        result = Charset::Utf8;
    else if (n == u"iso-8859-1" || n == u"iso8859-1" || n == u"latin1" || n == u"latin-1" || n == u"iso_8859-1"
             || n == u"l1")
        result = Charset::Latin1;
    else if (n == u"windows-1252" || n == u"cp1252" || n == u"win-1252" || n == u"x-cp1252")
        result = Charset::Windows1252;
    else if (n == u"us-ascii" || n == u"ascii")
        result = Charset::Ascii;
    else
        known = false;
    if (ok)
        *ok = known;
    return result;
}

// Strict check of the whole array; an empty one is valid. The loop has no step of its own: each
// branch moves i past a complete sequence.
bool isValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            // Lead bytes C0 and C1 are left out since they could only start overlong two-byte
            // forms.
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The sequence would run past the end: with n = 2, i = 0 and extra = 2, the last byte
        // needed is at index 2.
        if (i + extra >= n)
            return false;
        // Each continuation byte adds six bits: E2 82 AC starts at 0x02, grows to 0x82 and ends as
        // U+20AC.
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeText(const QByteArray& bytes, Charset charset)
{
    switch (charset) {
    case Charset::Utf8:
        return QString::fromUtf8(bytes);
    case Charset::Latin1:
        return QString::fromLatin1(bytes);
    case Charset::Ascii: {
        // Latin-1 maps each byte to one character, so bytes above 0x7F can be found afterwards and
        // turned into the replacement character.
        QString out = QString::fromLatin1(bytes);
        for (QChar& c : out)
            if (c.unicode() > 0x7F)
                c = QChar(0xFFFD);
        return out;
    }
    case Charset::Windows1252:
        return talvo::format::fromWindows1252(bytes);
    }
    return QString::fromUtf8(bytes);
}

QByteArray encodeText(const QString& text, Charset charset)
{
    switch (charset) {
    case Charset::Utf8:
        return text.toUtf8();
    case Charset::Latin1:
    case Charset::Ascii: {
        // Up to this limit the code unit equals the byte value. A character outside the BMP is two
        // surrogates and so becomes two question marks.
        const char16_t limit = charset == Charset::Latin1 ? 0xFF : 0x7F;
        QByteArray out;
        out.reserve(text.size());
        for (QChar c : text)
            out.append(c.unicode() <= limit ? static_cast<char>(c.unicode()) : '?');
        return out;
    }
    case Charset::Windows1252:
        return talvo::format::toWindows1252(text);
    }
    return text.toUtf8();
}

QString urlEncode(const QString& text, Charset charset)
{
    // The encoded form is pure ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(percentEncode(encodeText(text, charset), false));
}

QString urlDecode(const QString& text, Charset charset, bool plusIsSpace)
{
    return decodeText(percentDecode(text.toLatin1(), plusIsSpace), charset);
}

QByteArray formEncode(const QList<QPair<QString, QString>>& fields, Charset charset)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        // Testing the output is enough to place separators, as each pair writes at least its
        // equals sign, even with an empty name and value.
        if (!out.isEmpty())
            out.append('&');
        out.append(percentEncode(encodeText(name, charset), true));
        out.append('=');
        out.append(percentEncode(encodeText(value, charset), true));
    }
    return out;
}

QByteArray formJoinRaw(const QList<QPair<QString, QString>>& fields, Charset charset)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty())
            out.append('&');
        out.append(encodeText(name, charset));
        out.append('=');
        out.append(encodeText(value, charset));
    }
    return out;
}

// Splits before decoding, so an escaped %26 or %3D stays part of the data. Only the first equals
// sign separates: "a=1=2" gives the value "1=2", "a" gives an empty value, and empty parts as in
// "a=1&&b=2" are skipped. Order and duplicate names are kept.
QList<QPair<QString, QString>> formDecode(const QByteArray& encoded, Charset charset)
{
    QList<QPair<QString, QString>> out;
    if (encoded.isEmpty())
        return out;
    for (const QByteArray& part : encoded.split('&')) {
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        out.append({decodeText(percentDecode(name, true), charset), decodeText(percentDecode(value, true), charset)});
    }
    return out;
}

} // namespace talvo::net
