/*
 * Feeds framed TX2 lines to a Builder, then checks and completes the node tree that comes of them.
 * The Builder has to be filled before the checks run, since they ask it for the label and line
 * where a value was seen and put both in their messages. The two checks compare the tree with
 * itself and with the caller's settings, and throw KitError without changing anything. The QR code
 * step reads key, state and environment from the same tree and appends its group. The check digit
 * and the accent cleaner keep no state between calls.
 */
#include "platform/fiscalkit/ConvertCommon.h"

#include "platform/fiscalkit/KitError.h"

#include <QChar>
#include <QHash>

#include <algorithm>
#include <cctype>

namespace talvo::fiscalkit {

// Weights run 2 to 9 from the right and start again at 2, so a string of another length works too.
// For "12": 2*2 + 1*3 = 7, the rest is 7 and the digit 11 - 7 = 4.
int accessKeyDigit(const std::string& first43)
{
    int sum = 0;
    int weight = 2;
    for (auto it = first43.rbegin(); it != first43.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    // A rest of 0 or 1 would give 11 or 10, which is no single digit, so both become 0.
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace talvo::fiscalkit

namespace talvo::fiscalkit::detail {

std::function<std::string(std::string)> accentCleaner(const QString& letters)
{
    QHash<QChar, QChar> plain;
    for (QChar c : letters) {
        // The two ordinal signs have no canonical decomposition, so form D would leave them as
        // they are; they are mapped by hand. For the other letters the first character of form D
        // is the bare letter.
        if (c == QChar(0xBA))
            plain.insert(c, QLatin1Char('o'));
        else if (c == QChar(0xAA))
            plain.insert(c, QLatin1Char('a'));
        else
            plain.insert(c, QString(c).normalized(QString::NormalizationForm_D).at(0));
    }
    // The table is captured by value, so the cleaner outlives this call. A value without a listed
    // letter comes back as the bytes it came in.
    return [plain](std::string value) {
        QString text = QString::fromStdString(value);
        bool changed = false;
        for (QChar& c : text) {
            auto it = plain.constFind(c);
            if (it != plain.constEnd()) {
                c = *it;
                changed = true;
            }
        }
        return changed ? text.toStdString() : value;
    };
}

namespace {

// An empty string is not digits. The cast matters: isdigit on a negative char, as UTF-8 bytes can
// be, is undefined.
bool digits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A value wider than its field is returned whole, so the comparison with the key fails instead of
// passing on a cut value.
std::string padded(const std::string& s, std::size_t width)
{
    return s.size() >= width ? s : std::string(width - s.size(), '0') + s;
}

} // namespace

void checkKeyAndEnvironment(const Builder& b, const Node& inf, const KeyPaths& p,
                            const std::string& tpAmbPath, int tpAmb)
{
    const auto idSeen = b.seen().find(p.idLabel);
    const int idLine = idSeen == b.seen().end() ? 0 : idSeen->second.line;
    const std::string idLabel = idSeen == b.seen().end() ? p.idLabel : idSeen->second.label;
    std::string id;
    for (const auto& [name, value] : inf.attrs)
        if (name == "Id")
            id = value;
    if (id.empty())
        throw KitError(lineMessage(idLine, "campo \"" + idLabel + "\" (Id) ausente."));
    // The min keeps substr from throwing when the Id is shorter than its prefix; such an Id then
    // fails the shape test and gets the proper message.
    const std::string key = id.substr(std::min(id.size(), p.prefix.size()));
    // The issuer's CNPJ inside the key may hold letters (the alphanumeric CNPJ).
    const bool keyShape = key.size() == 44 && digits(key.substr(0, 6)) && digits(key.substr(18))
        && std::all_of(key.begin() + 6, key.begin() + 18, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'Z'); });
    if (id.compare(0, p.prefix.size(), p.prefix) != 0 || !keyShape)
        throw KitError(lineMessage(idLine, "o Id \"" + id + "\" de \"" + idLabel + "\" não é \"" + p.prefix
                                               + "\" seguido de 44 dígitos."));

    struct Part {
        const std::string* path;
        std::size_t pos, width;
        bool yearMonth;
    };
    // Position and width of each field in the key. The parts follow one another without gaps and
    // add up to 44; the position of a part is the sum of the widths before it.
    const Part parts[] = {
        {&p.cUF, 0, 2, false},    {&p.dhEmi, 2, 4, true},  {&p.cnpj, 6, 14, false},
        {&p.mod, 20, 2, false},   {&p.serie, 22, 3, false}, {&p.number, 25, 9, false},
        {&p.tpEmis, 34, 1, false}, {&p.code, 35, 8, false}, {&p.cDV, 43, 1, false},
    };
    for (const Part& part : parts) {
        const Node* n = inf.at(*part.path);
        // An issuer identified by CPF has no CNPJ node; its 11 digits are padded to the 14 of the
        // same slot.
        if (part.path == &p.cnpj && !n)
            n = inf.at(p.cpf);
        if (!n || !n->hasValue)
            throw KitError(lineMessage(idLine, "falta o campo " + part.path->substr(part.path->rfind('/') + 1)
                                                   + " de que a chave de acesso é formada."));
        std::string expected;
        // "2024-05-17T10:00:00" gives "24" and "05", so "2405" is expected. A date that is too
        // short gives an empty string, which cannot equal four characters and is refused.
        if (part.yearMonth)
            expected = n->text.size() >= 7 ? n->text.substr(2, 2) + n->text.substr(5, 2) : std::string();
        else
            expected = padded(n->text, part.width);
        if (key.substr(part.pos, part.width) != expected)
            throw KitError(lineMessage(n->line, "a chave de acesso de \"" + idLabel + "\" (linha "
                                                    + std::to_string(idLine) + ") não confere com \""
                                                    + n->label + "\"."));
    }
    // The loop has shown that the cDV field agrees with the key; this shows that the digit itself
    // is right for the other 43.
    if (accessKeyDigit(key.substr(0, 43)) != key[43] - '0')
        throw KitError(lineMessage(idLine, "o dígito verificador da chave de acesso de \"" + idLabel
                                               + "\" não confere."));

    const Node* amb = inf.at(tpAmbPath);
    if (!amb || !amb->hasValue)
        throw KitError(lineMessage(idLine, "falta o campo tpAmb."));
    if (amb->text != std::to_string(tpAmb))
        throw KitError(lineMessage(amb->line, "\"" + amb->label + "=" + amb->text
                                                  + "\" não confere com o ambiente do componente ("
                                                  + (tpAmb == 1 ? "produção" : "homologação") + ")."));
}

void checkVersion(const Builder& b, const Node& inf, const std::string& versionLabel,
                  const std::string& expected, const char* kind)
{
    const auto seen = b.seen().find(versionLabel);
    std::string version;
    for (const auto& [name, value] : inf.attrs)
        if (name == "versao")
            version = value;
    // The label must have been seen as well as have a value, because the next message dereferences
    // its entry for the line.
    if (seen == b.seen().end() || version.empty())
        throw KitError(lineMessage(0, "falta o campo \"" + versionLabel + "\" (versão do leiaute)."));
    if (version != expected)
        throw KitError(lineMessage(seen->second.line, std::string(kind) + " versão " + version + " de \""
                                                          + seen->second.label + "\" não suportada; o kit gera a versão "
                                                          + expected + "."));
}

// Two flags hold the state: seenMain once the main group was opened, mainOpen until its salvar.
// The order enforced is the main group, closed, then the parts.
int readFramed(const std::vector<Tx2Line>& lines, Builder& b, const Frame& frame)
{
    bool seenMain = false;
    bool mainOpen = false;
    int last = 0;
    for (const Tx2Line& line : lines) {
        last = line.number;
        // Controls are taken before any test of the frame, so they may stand ahead of the main
        // group or between parts.
        if (line.pair && frame.controls.count(line.lower)) {
            frame.onControl(line);
            continue;
        }
        if (!line.pair) {
            const bool open = line.lower.rfind("incluir", 0) == 0;
            const bool save = line.lower.rfind("salvar", 0) == 0;
            if (!open && !save)
                throw KitError(lineMessage(line.number, "instrução \"" + line.label + "\" desconhecida."));
            // The verb is cut off by its length: "incluircte" from 7 and "salvarcte" from 6 both
            // give "cte".
            const std::string name = line.lower.substr(open ? 7 : 6);
            if (name == frame.main) {
                if (open && seenMain)
                    throw KitError(lineMessage(line.number, "um só documento por texto: segundo \"" + line.label + "\"."));
                if (!open && !mainOpen)
                    throw KitError(lineMessage(line.number, "\"" + line.label + "\" sem \"" + frame.mainLabel + "\"."));
                seenMain = open || seenMain;
                mainOpen = open;
                continue;
            }
            if (!seenMain || mainOpen)
                throw KitError(lineMessage(line.number, "a parte \"" + line.label + "\" vem depois dos campos do documento."));
            if (open)
                b.openPart(name, line);
            else
                b.closePart(name, line);
            continue;
        }
        // A field needs an open group to land in: the main one, or after it a part the Builder
        // still has open.
        if (!seenMain || (!mainOpen && b.currentScope().empty()))
            throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" fora de \"" + frame.mainLabel
                                                        + "\" e de uma parte."));
        b.value(line);
    }
    if (!seenMain)
        throw KitError(lineMessage(last, "texto sem \"" + frame.mainLabel + "\"."));
    if (mainOpen)
        throw KitError(lineMessage(last, "campos do documento sem o salvar correspondente."));
    b.finish(last);
    return last;
}

void addQrCode(Node& root, const Node& inf, const std::string& supl, const std::string& element,
               const std::string& keyParam, bool signKey, const ConvertOptions& options)
{
    std::string key;
    // The last 44 characters drop the prefix whatever its length; a shorter Id is taken whole.
    for (const auto& [name, value] : inf.attrs)
        if (name == "Id")
            key = value.substr(value.size() >= 44 ? value.size() - 44 : 0);
    std::string url = options.qrCodeBase(inf.value("ide/cUF")) + "?" + keyParam + "=" + key
        + "&tpAmb=" + inf.value("ide/tpAmb");
    // The signer is called for the contingency form alone, so options.signKey may stay unset
    // otherwise.
    if (signKey)
        url += "&sign=" + options.signKey(key);
    Node& s = root.add(supl, root.schema->child(lowerAscii(supl)));
    addLeaf(s, element, url);
}

Node& addLeaf(Node& parent, const std::string& name, const std::string& text)
{
    // The schema's own spelling of the name wins over the caller's. A name the schema doesn't know
    // is added as given, without a schema node.
    const SchemaNode* s = parent.schema ? parent.schema->child(lowerAscii(name)) : nullptr;
    Node& n = parent.add(s ? s->name : name, s);
    n.text = text;
    n.hasValue = true;
    return n;
}

} // namespace talvo::fiscalkit::detail
