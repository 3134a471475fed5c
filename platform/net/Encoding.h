#pragma once
// URL, form and charset helpers of the HTTP layer.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace talvo::net {

enum class Charset { Utf8, Latin1, Windows1252, Ascii };

// Charset by its IANA name or common alias ("utf-8", "ISO-8859-1", "latin1", "cp1252",
// "windows-1252", "us-ascii"); nullopt-like fallback: ok=false and Utf8.
Charset charsetFromName(const QString& name, bool* ok = nullptr);

QString decodeText(const QByteArray& bytes, Charset charset);
// Characters the charset cannot hold become '?'.
QByteArray encodeText(const QString& text, Charset charset);
bool isValidUtf8(const QByteArray& bytes);

// Percent-encoding of every byte outside RFC 3986's unreserved set (A-Z a-z 0-9 - _ . ~),
// over the text's bytes in the given charset.
QString urlEncode(const QString& text, Charset charset = Charset::Utf8);
// Inverse of urlEncode/formEncode ('+' becomes a blank only when plusIsSpace).
QString urlDecode(const QString& text, Charset charset = Charset::Utf8, bool plusIsSpace = false);

// application/x-www-form-urlencoded: name=value pairs joined by "&", blanks as "+".
QByteArray formEncode(const QList<QPair<QString, QString>>& fields, Charset charset = Charset::Utf8);
// Pairs joined by "&" with no encoding at all: the way a client with parameter
// encoding switched off posts its field list (callers encode values themselves).
QByteArray formJoinRaw(const QList<QPair<QString, QString>>& fields, Charset charset = Charset::Utf8);
// Parses a form or query string (without the leading "?").
QList<QPair<QString, QString>> formDecode(const QByteArray& encoded, Charset charset = Charset::Utf8);

} // namespace talvo::net
