#pragma once
// JSON helpers over nlohmann::ordered_json: members keep the order in which they were set,
// strings and numbers are written exactly as set.

#include <QString>
#include <nlohmann/json.hpp>

namespace talvo::json {

using Json = nlohmann::ordered_json;

// Parses text; a text that is no JSON gives a discarded value (isValid() false), never throws.
Json parse(const QString& text);
Json parse(const QByteArray& utf8);
inline bool isValid(const Json& j) { return !j.is_discarded(); }

// Compact text. asciiEscapes writes every character past 0x7F as \u00XX-style escapes,
// as the old JSON writer did.
QString toText(const Json& j, bool asciiEscapes = false);
QByteArray toUtf8(const Json& j);

// Value of a member as text: a string as it is, null as "", anything else as its JSON text.
QString text(const Json& value);

// Depth-first search for the first member whose trimmed key equals key case-insensitively:
// each member's key is tested before its value is descended into; objects are searched and,
// of an array, only its first element. nullptr when there is none.
const Json* findField(const Json& root, const QString& key);
// The same over a text: the member's text(), or "" when not found or the text does not parse.
QString findFieldText(const QString& jsonText, const QString& key);

// The integration layer's standard error object, pairs in this order:
// {"errorCode":"404","status":"Erro","message":<message>} ("404" whatever the failure).
Json standardError(const QString& message);
// "message" of an error object (or "mensagem"); "" when neither is a member.
QString errorMessage(const Json& object);

// A decimal number without binary-float noise: value rounded half away from zero to `scale`
// places and stored so that it is written in its shortest form (10.1 -> 10.1,
// 0.1 + 0.2 -> 0.3, 10.0 -> 10).
Json decimal(double value, int scale = 2);
// From decimal text, with a point or the Brazilian comma ("1.234,56", "10.10", "-3").
// A text that is no number gives null.
Json decimalFromText(const QString& text, int scale = -1);

} // namespace talvo::json
