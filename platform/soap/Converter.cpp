/*
 * Converts remotable objects to and from XML, driven by the property tables and type registry
 * rather than by code per class. On writing, an object's type information goes onto the element
 * already open, then its listed properties write themselves through their own operations, which
 * can come back to the writer for nested objects. On reading, the object is created first from the
 * element's type, then its child elements are matched to properties. The simple-value functions in
 * detail turn single values into text and back, and report malformed text as a SoapError naming
 * the element. Callers open and close the element around a value, and type attributes have to be
 * written before any text or child.
 */
#include "platform/soap/Registry.h"

#include <QDateTime>

#include <charconv>
#include <cmath>
#include <functional>

namespace talvo::soap {

namespace {

// Strips the four XML whitespace characters from both ends. The result is a view into the caller's
// text, so it is valid only as long as that text.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\r' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Being noreturn lets readers such as readBoolean and readDateTime end in this call without a
// return value.
[[noreturn]] void badValue(const xml::Element& e, const char* type, std::string_view text)
{
    throw SoapError("Valor inválido para " + std::string(type) + " no elemento " + e.name() + ": \""
                    + std::string(text) + "\"");
}

} // namespace

// ---------------------------------------------------------------------------------------
// Writer

SoapWriter::SoapWriter(xml::Writer& xml, const TRemotableTypeRegistry& registry, Style style)
    : m_xml(xml), m_registry(registry), m_style(style)
{
}

// The RPC styles write the bare name. Document style looks the class's namespace up and keeps it
// until a member of another class arrives; a nested object replaces the cached class, so the next
// outer member triggers a fresh look-up.
void SoapWriter::startMember(const ClassInfo& cls, const char* name)
{
    if (m_style != Style::Document) {
        m_xml.startElement({}, name);
        return;
    }
    if (&cls != m_memberClass) {
        m_memberClass = &cls;
        m_memberNs = m_registry.nsOf(cls);
    }
    m_xml.startElement(m_memberNs, name);
}

void SoapWriter::startElement(std::string_view ns, std::string_view name)
{
    m_xml.startElement(ns, name);
}

void SoapWriter::writeNil()
{
    m_xml.attribute(xml::XsiNamespace, "nil", "true");
}

// The prefix has to come from the XML writer, since the hint is only a proposal. An empty prefix
// yields the bare name without a colon.
void SoapWriter::writeType(std::string_view ns, std::string_view name)
{
    const std::string_view hint = ns == xml::XsdNamespace ? "xsd" : ns == SoapEncodingNamespace ? "SOAP-ENC" : "ns";
    std::string value(m_xml.prefixFor(ns, hint));
    if (!value.empty())
        value += ':';
    value += name;
    m_xml.attribute(xml::XsiNamespace, "type", value);
}

void SoapWriter::writeSimpleType(Kind kind)
{
    writeType(xml::XsdNamespace, xsdTypeName(kind));
}

// A registered item name needs both the class and the property; parameters have neither and get
// the fallback.
std::string SoapWriter::itemName(const ClassInfo* cls, const char* propName, std::string_view fallback) const
{
    if (cls && propName)
        if (const std::string* name = m_registry.itemName(*cls, propName))
            return *name;
    return std::string(fallback);
}

// Expects the object's element to be open with no content yet, because the type attribute and the
// namespace declarations belong to its start tag.
void SoapWriter::writeObject(const TRemotable& obj, const ClassInfo* declared)
{
    const ClassInfo& actual = obj.classInfo();
    if (encoded()) {
        writeType(m_registry.nsOf(actual), m_registry.xmlNameOf(actual));
    } else if (declared && &actual != declared) {
        // Literal styles mark the type only when a reader expecting the declared class would see a
        // different XML type. Two distinct classes registered under the same namespace and name
        // therefore get no xsi:type.
        const std::string_view ns = m_registry.nsOf(actual);
        const std::string_view name = m_registry.xmlNameOf(actual);
        if (ns != m_registry.nsOf(*declared) || name != m_registry.xmlNameOf(*declared))
            writeType(ns, name);
    }
    if (m_style == Style::Document) {
        // One declaration per member namespace on the contract's element, as WCF does.
        const ClassInfo* last = nullptr;
        for (const auto& cp : actual.allProps) {
            if (cp.declaring == last)
                continue;
            // last moves on only for a property that will be written, so a class whose optional
            // members are all unset causes no declaration. With three written members from a base
            // and two from a derived class, this makes two calls, not five.
            if (!cp.prop->optional() || cp.prop->ops->specified(obj)) {
                last = cp.declaring;
                m_xml.declareNamespace(m_registry.nsOf(*cp.declaring));
            }
        }
    }
    obj.ObjectToSOAP(*this);
}

// Elements go out in allProps order. An optional property that was not specified is left out
// entirely; the others are written whatever they hold.
void SoapWriter::writeProperties(const TRemotable& obj)
{
    for (const auto& cp : obj.classInfo().allProps) {
        const PropInfo& p = *cp.prop;
        if (p.optional() && !p.ops->specified(obj))
            continue;
        p.ops->write(obj, p, *this);
    }
}

// ---------------------------------------------------------------------------------------
// Reader

SoapReader::SoapReader(const TRemotableTypeRegistry& registry, Style style, const xml::Element* body)
    : m_registry(registry), m_style(style), m_body(body)
{
}

// Follows one reference only. An element without href, one whose href does not start with '#', or
// a reader built without a body gives the element back unchanged, while a local reference with no
// matching id throws.
const xml::Element& SoapReader::resolve(const xml::Element& element) const
{
    const std::string* href = element.attribute({}, "href");
    if (!href || href->empty() || (*href)[0] != '#' || !m_body)
        return element;
    // The index is built on the first reference met, so replies without references skip the walk.
    // It holds pointers into the body, which must outlive the reader. If an id occurs twice,
    // emplace keeps the first in document order.
    if (!m_idsIndexed) {
        std::function<void(const xml::Element&)> index = [&](const xml::Element& e) {
            if (const std::string* id = e.attribute({}, "id"))
                m_ids.emplace(*id, &e);
            for (const auto& c : e.children())
                index(*c);
        };
        index(*m_body);
        m_idsIndexed = true;
    }
    const auto it = m_ids.find(href->substr(1));
    if (it == m_ids.end())
        throw SoapError("Referência \"" + *href + "\" não encontrada na resposta");
    return *it->second;
}

// An xsi:type that is unknown, not a class, not derived from the declared class or not creatable
// is passed over and the declared class is used. It throws only when that class has no create
// function either. The caller takes the returned pointer.
TRemotable* SoapReader::createObject(const xml::Element& element, const ClassInfo& declared) const
{
    const ClassInfo* cls = &declared;
    if (const std::string* type = element.attribute(xml::XsiNamespace, "type")) {
        const auto [ns, name] = element.resolveQNameView(*type);
        if (const TypeInfo* t = m_registry.find(ns, name); t && t->kind == Kind::Class) {
            const auto* c = static_cast<const ClassInfo*>(t);
            if (c->inheritsFrom(declared) && c->create)
                cls = c;
        }
    }
    if (!cls->create)
        throw SoapError(std::string("A classe ") + cls->name + " não pode ser criada");
    return cls->create();
}

// Fills the object from the child elements. Children that match no property are skipped,
// properties with no child are not touched, and a repeated child is read again into the same
// property.
void SoapReader::readProperties(TRemotable& obj, const xml::Element& element)
{
    const auto& all = obj.classInfo().allProps;
    if (all.empty())
        return;
    const ClassInfo* nsClass = nullptr;
    std::string_view nsOfClass;
    std::size_t cursor = 0;
    for (const auto& childPtr : element.children()) {
        const xml::Element& child = *childPtr;
        // Members come in order: start looking after the last one matched.
        for (std::size_t n = 0; n < all.size(); ++n) {
            // The search wraps round, so order is a shortcut and not a requirement. With
            // properties A, B, C, D and children B, D, A: B is found at index 1 and sets the
            // cursor to 2, D is found at 3 and sets it to 4, and 4 % 4 brings A up first.
            const std::size_t i = (cursor + n) % all.size();
            const auto& cp = all[i];
            if (child.name() != cp.name)
                continue;
            // The namespace separates members of the same name declared by different classes. A
            // child without a namespace is accepted on its name alone, as in the RPC styles.
            if (m_style == Style::Document && !child.ns().empty()) {
                if (cp.declaring != nsClass) {
                    nsClass = cp.declaring;
                    nsOfClass = m_registry.nsOf(*nsClass);
                }
                if (child.ns() != nsOfClass)
                    continue;
            }
            // Matching uses the child's own name, but the value comes from the resolved element,
            // since a multi-ref target can bear an unrelated name.
            cp.prop->ops->read(obj, *cp.prop, resolve(child), *this);
            cursor = i + 1;
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Simple values

namespace detail {

// The type attribute must precede the text. Empty text leaves the element without content.
void writeText(SoapWriter& w, Kind kind, std::string_view text)
{
    if (w.encoded())
        w.writeSimpleType(kind);
    if (!text.empty())
        w.xml().text(text);
}

std::string formatInteger(std::int64_t value)
{
    // The longest 64-bit value, with its sign, takes 20 characters. to_chars adds no terminator,
    // so the string is cut at r.ptr.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// XML Schema spells the special values NaN, INF and -INF, which to_chars does not. Other values
// get the shortest text that reads back to the same double, independent of locale: 0.1 gives
// "0.1".
std::string formatDouble(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// Accepts a whole number within min and max, both inclusive. " +42 " gives 42; empty text, "12a"
// (parsing stops before the a) and a number too large for 64 bits all throw.
std::int64_t readInteger(const xml::Element& e, std::int64_t min, std::int64_t max, const char* type)
{
    std::string_view s = trimmed(e.text());
    // XML Schema permits a leading plus sign, but from_chars rejects it.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    std::int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v < min || v > max)
        badValue(e, type, e.text());
    return v;
}

// The schema spellings are handled before from_chars. As with integers, the whole trimmed text
// must be consumed, and a magnitude beyond double's range, such as 1e999, throws.
double readDouble(const xml::Element& e)
{
    const std::string_view s = trimmed(e.text());
    if (s == "INF")
        return HUGE_VAL;
    if (s == "-INF")
        return -HUGE_VAL;
    if (s == "NaN")
        return std::nan("");
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
        badValue(e, "double", e.text());
    return v;
}

bool readBoolean(const xml::Element& e)
{
    const std::string_view s = trimmed(e.text());
    if (s == "true" || s == "1")
        return true;
    if (s == "false" || s == "0")
        return false;
    badValue(e, "boolean", e.text());
}

void writeString(SoapWriter& w, const QString& value)
{
    if (w.encoded())
        w.writeSimpleType(Kind::String);
    if (!value.isEmpty())
        w.xml().text(value);
}

// Text is returned untrimmed, unlike the other simple values, because whitespace in a string is
// data.
QString readString(const xml::Element& e)
{
    return e.qtext();
}

// Picks the XML type from the variant's runtime type. Types not listed, including an invalid
// variant, go out as a string.
void writeVariant(SoapWriter& w, const QVariant& value)
{
    Kind kind = Kind::String;
    std::string text;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt:
        kind = Kind::Integer;
        text = formatInteger(value.toLongLong());
        break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        kind = Kind::Int64;
        text = formatInteger(value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        kind = Kind::Double;
        text = formatDouble(value.toDouble());
        break;
    case QMetaType::Bool:
        kind = Kind::Boolean;
        text = value.toBool() ? "true" : "false";
        break;
    case QMetaType::QDateTime:
        kind = Kind::DateTime;
        text = TXSDateTime(value.toDateTime()).text();
        break;
    default:
        text = value.toString().toStdString();
        break;
    }
    // anyType carries its type, whatever the style.
    if (!w.encoded())
        w.writeSimpleType(kind);
    // writeText adds the type itself in encoded style, so the call above covers just the other
    // styles and the attribute is written once.
    writeText(w, kind, text);
}

// Goes by the element's xsi:type. A missing type, one outside the XSD namespace or one not listed
// here yields the plain text as a string.
QVariant readVariant(const xml::Element& e)
{
    const std::string* type = e.attribute(xml::XsiNamespace, "type");
    if (!type)
        return e.qtext();
    const auto [ns, name] = e.resolveQNameView(*type);
    if (ns != xml::XsdNamespace)
        return e.qtext();
    if (name == "int" || name == "short" || name == "byte" || name == "unsignedByte" || name == "unsignedShort")
        return int(readInteger(e, INT32_MIN, INT32_MAX, "int"));
    // unsignedInt is read as 64 bits because its upper half, up to 4294967295, does not fit an
    // int.
    if (name == "long" || name == "integer" || name == "unsignedInt")
        return qlonglong(readInteger(e, INT64_MIN, INT64_MAX, "long"));
    if (name == "double" || name == "float" || name == "decimal")
        return readDouble(e);
    if (name == "boolean")
        return readBoolean(e);
    if (name == "dateTime")
        return readDateTime(e).toDateTime();
    return e.qtext();
}

void writeDecimal(SoapWriter& w, const TXSDecimal& value)
{
    writeText(w, Kind::Decimal, value.text());
}

// Checks the text before building the value, so a bad one is reported with its element name. The
// number does not pass through double here, which would round fractions such as 0.1.
TXSDecimal readDecimal(const xml::Element& e)
{
    const std::string_view s = trimmed(e.text());
    if (!TXSDecimal::isValid(s))
        badValue(e, "decimal", e.text());
    return TXSDecimal(QString::fromLatin1(s.data(), qsizetype(s.size())));
}

void writeDateTime(SoapWriter& w, const TXSDateTime& value)
{
    writeText(w, Kind::DateTime, value.text());
}

TXSDateTime readDateTime(const xml::Element& e)
{
    // parse reports bad text as std::invalid_argument, which is not a SoapError; converting it
    // lets callers of the SOAP layer catch one exception family.
    try {
        return TXSDateTime::parse(e.text());
    } catch (const std::invalid_argument&) {
        badValue(e, "dateTime", e.text());
    }
}

void writeBytes(SoapWriter& w, const QByteArray& value, const TypeInfo& type)
{
    // In encoded style, a byte type registered under a name other than base64Binary announces that
    // name; the rest use the built-in type.
    if (w.encoded() && type.kind == Kind::Bytes && std::string_view(type.name) != "base64Binary")
        w.writeType(w.registry().nsOf(type), w.registry().xmlNameOf(type));
    else if (w.encoded())
        w.writeSimpleType(Kind::Bytes);
    const QByteArray b64 = value.toBase64();
    if (!b64.isEmpty())
        w.xml().text(std::string_view(b64.constData(), std::size_t(b64.size())));
}

QByteArray readBytes(const xml::Element& e)
{
    const std::string_view s = trimmed(e.text());
    // By default Qt skips characters that are not base64 and returns whatever is left; the abort
    // option turns them into an error instead.
    auto result = QByteArray::fromBase64Encoding(QByteArray(s.data(), qsizetype(s.size())),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    // Quotes at most 40 characters, so a large payload does not end up in the message.
    if (!result)
        badValue(e, "base64Binary", s.substr(0, 40));
    return *result;
}

// The ordinal is an index into info.values. The negative test comes first, since the cast would
// turn -1 into a huge index.
void writeEnum(SoapWriter& w, const EnumInfo& info, int ordinal)
{
    if (ordinal < 0 || std::size_t(ordinal) >= info.values.size())
        throw SoapError("Valor " + std::to_string(ordinal) + " fora da enumeração " + info.name);
    if (w.encoded())
        w.writeType(w.registry().nsOf(info), w.registry().xmlNameOf(info));
    w.xml().text(info.values[std::size_t(ordinal)]);
}

// A name the enumeration does not list throws, which stops the decoding of the object around it.
int readEnum(const xml::Element& e, const EnumInfo& info)
{
    const std::string_view s = trimmed(e.text());
    const int ordinal = info.ordinalOf(s);
    if (ordinal < 0)
        throw SoapError("Valor \"" + std::string(s) + "\" desconhecido para a enumeração " + info.name
                        + " no elemento " + e.name());
    return ordinal;
}

std::string_view typeNs(const SoapWriter& w, const TypeInfo& type)
{
    return w.registry().nsOf(type);
}

std::string_view typeXmlName(const SoapWriter& w, const TypeInfo& type)
{
    return w.registry().xmlNameOf(type);
}

// Writes attributes of the open element, so the item count must be known before the first item.
// Three items of XSD type string, under the prefix xsd, give "xsd:string[3]".
void startArray(SoapWriter& w, const TypeInfo* /*arrayType*/, const TypeInfo& itemType, std::size_t count)
{
    w.writeType(SoapEncodingNamespace, "Array");
    const std::string_view itemNs = w.registry().nsOf(itemType);
    const std::string_view hint = itemNs == xml::XsdNamespace ? "xsd" : "ns";
    std::string value(w.xml().prefixFor(itemNs, hint));
    if (!value.empty())
        value += ':';
    value += w.registry().xmlNameOf(itemType);
    value += '[' + std::to_string(count) + ']';
    w.xml().attribute(SoapEncodingNamespace, "arrayType", value);
}

// The first source that applies wins: the namespace given in the context, that of the registered
// array type, that of the registered item type, then that of the class owning the member. With
// none of them, items are unqualified.
std::string itemNamespace(const SoapWriter& w, const TypeInfo* arrayType, const TypeInfo& itemType,
                          const ItemContext& ctx)
{
    if (!ctx.itemNs.empty())
        return std::string(ctx.itemNs);
    const auto& reg = w.registry();
    if (arrayType && reg.entry(*arrayType))
        return reg.entry(*arrayType)->ns;
    if (const auto* e = reg.entry(itemType))
        return e->ns;
    if (ctx.cls)
        return std::string(reg.nsOf(*ctx.cls));
    return {};
}

} // namespace detail

std::string objectToXml(const TRemotable& obj, std::string_view elementName, const TRemotableTypeRegistry& registry,
                        const xml::WriteOptions& options, Style style)
{
    xml::Writer xml(options);
    SoapWriter writer(xml, registry, style);
    xml.startElement(registry.nsOf(obj.classInfo()), elementName);
    // Declared on the root so that nested nil and type attributes can share one declaration.
    xml.declareNamespace(xml::XsiNamespace, "xsi");
    // Passing the object's own class as the declared one keeps xsi:type off the root in the
    // literal styles; encoded style writes it regardless.
    writer.writeObject(obj, &obj.classInfo());
    xml.endElement();
    return xml.finish();
}

} // namespace talvo::soap
