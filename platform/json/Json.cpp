#include "platform/json/Json.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace talvo::json {

Json parse(const QString& text) { return parse(text.toUtf8()); }

namespace {

// Nesting of objects and arrays in a reply: far above any document a service sends, far
// below what would exhaust the stack of the code that walks it.
constexpr int kMaxDepth = 512;

struct TooDeep {};

} // namespace

Json parse(const QByteArray& utf8)
{
    // A document nested deeper than the limit does not parse, like one with bad syntax.
    const Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(utf8.constBegin(), utf8.constEnd(), limit, false);
    } catch (const TooDeep&) {
        return Json(Json::value_t::discarded);
    }
}

QString toText(const Json& j, bool asciiEscapes)
{
    return QString::fromStdString(j.dump(-1, ' ', asciiEscapes, Json::error_handler_t::replace));
}

QByteArray toUtf8(const Json& j)
{
    return QByteArray::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString text(const Json& value)
{
    if (value.is_null() || value.is_discarded())
        return {};
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return toText(value);
}

namespace {

bool keyMatches(const std::string& key, const QString& wanted)
{
    return QString::fromStdString(key).trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}

// Walked with a stack of its own, so a document built deep in code cannot exhaust the
// thread's stack.
const Json* search(const Json& root, const QString& key)
{
    struct Place {
        const Json* node;
        Json::const_iterator next; // the next member of an object to look at
    };
    std::vector<Place> stack;
    auto enter = [&stack](const Json* node) {
        while (node->is_array() && !node->empty())
            node = &node->front();
        if (node->is_object())
            stack.push_back({node, node->begin()});
    };
    enter(&root);
    while (!stack.empty()) {
        Place& top = stack.back();
        if (top.next == top.node->end()) {
            stack.pop_back();
            continue;
        }
        const auto it = top.next++;
        if (keyMatches(it.key(), key))
            return &it.value();
        enter(&it.value());
    }
    return nullptr;
}

} // namespace

const Json* findField(const Json& root, const QString& key) { return search(root, key.trimmed()); }

QString findFieldText(const QString& jsonText, const QString& key)
{
    const Json j = parse(jsonText);
    if (!isValid(j))
        return {};
    const Json* found = findField(j, key);
    return found ? text(*found) : QString();
}

Json standardError(const QString& message)
{
    Json j = Json::object();
    j["errorCode"] = "404";
    j["status"] = "Erro";
    j["message"] = message.toStdString();
    return j;
}

QString errorMessage(const Json& object)
{
    if (!object.is_object())
        return {};
    for (const char* key : {"message", "mensagem"})
        if (object.contains(key))
            return text(object[key]);
    return {};
}

namespace {

// Shortest text of a decimal: no trailing zeros, no lone point, no "-0".
Json fromCleanText(QString t)
{
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (t == u"-0" || t.isEmpty())
        t = QStringLiteral("0");
    if (!t.contains(QLatin1Char('.'))) {
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        if (ok)
            return Json(static_cast<std::int64_t>(v));
    }
    // The double nearest to the decimal text is written back by the shortest round-trip
    // form, which is that same text.
    return Json(std::strtod(t.toLatin1().constData(), nullptr));
}

} // namespace

namespace {

// Rounds decimal text (digits, optional point, optional leading "-") half away from zero.
QString roundText(const QString& text, int scale)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    QString frac = point < 0 ? QString() : digits.mid(point + 1);
    if (frac.size() <= scale)
        return text;
    const bool up = frac.at(scale) >= QLatin1Char('5');
    QString kept = whole + frac.left(scale);
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept.at(i) == QLatin1Char('9')) {
            kept[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            kept.prepend(QLatin1Char('1'));
        else
            kept[i] = QChar(kept.at(i).unicode() + 1);
    }
    QString out = kept.left(kept.size() - scale);
    if (scale > 0)
        out += QLatin1Char('.') + kept.right(scale);
    return negative ? QLatin1Char('-') + out : out;
}

} // namespace

Json decimal(double value, int scale)
{
    if (!std::isfinite(value))
        return nullptr;
    scale = std::clamp(scale, 0, 15);
    // Rounded on the shortest decimal text of the double, not on its binary value,
    // so 2.675 gives 2.68 as a person reading 2.675 expects.
    const QString shortest = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return fromCleanText(roundText(shortest, scale));
}

Json decimalFromText(const QString& input, int scale)
{
    QString t = input.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        return nullptr;
    if (scale >= 0)
        return decimal(v, scale);
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return plain.match(t).hasMatch() ? fromCleanText(t) : Json(v);
}

} // namespace talvo::json
