#pragma once
// The converter between remotable objects and XML. Document style qualifies members the
// way WCF data contracts do: each member in the namespace of the contract that declares
// it, array items in the namespace of the item type. RPC/encoded writes unqualified
// accessors with xsi:type and SOAP-encoded arrays.

#include "platform/xml/Xml.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace talvo::soap {

class TRemotable;
class TRemotableTypeRegistry;
struct ClassInfo;
struct TypeInfo;
struct PropInfo;
enum class Kind : std::uint8_t;

inline constexpr std::string_view SoapEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";

enum class Style {
    Document,    // literal, members qualified
    RpcLiteral,  // literal, members unqualified
    RpcEncoded,  // SOAP encoding: xsi:type on every value, SOAP-ENC arrays
};

// Failures of the SOAP layer (bad values in a reply, unknown enumeration names, transport).
class SoapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SoapWriter {
public:
    SoapWriter(xml::Writer& xml, const TRemotableTypeRegistry& registry, Style style);

    xml::Writer& xml() { return m_xml; }
    const TRemotableTypeRegistry& registry() const { return m_registry; }
    Style style() const { return m_style; }
    bool encoded() const { return m_style == Style::RpcEncoded; }

    // Opens the element of a member of cls.
    void startMember(const ClassInfo& cls, const char* name);
    void startElement(std::string_view ns, std::string_view name);
    void endElement() { m_xml.endElement(); }
    void writeNil();
    // xsi:type="p:name" for a type registered in ns.
    void writeType(std::string_view ns, std::string_view name);
    void writeSimpleType(Kind kind);

    // Writes the object's members into the open element; declared is the member's class,
    // used to tell whether an xsi:type is needed.
    void writeObject(const TRemotable& obj, const ClassInfo* declared);
    void writeProperties(const TRemotable& obj);

    // Item element name and namespace of an array member or parameter.
    std::string itemName(const ClassInfo* cls, const char* propName, std::string_view fallback) const;

private:
    xml::Writer& m_xml;
    const TRemotableTypeRegistry& m_registry;
    Style m_style;
    // Namespace of the class whose members are being written (one registry look-up per run).
    const ClassInfo* m_memberClass = nullptr;
    std::string_view m_memberNs;
};

class SoapReader {
public:
    SoapReader(const TRemotableTypeRegistry& registry, Style style, const xml::Element* body = nullptr);

    const TRemotableTypeRegistry& registry() const { return m_registry; }
    Style style() const { return m_style; }

    // The element itself, or the one its href="#id" points to (SOAP-encoded multi-refs).
    const xml::Element& resolve(const xml::Element& element) const;
    // Creates the object for an element of declared class: its xsi:type when that names a
    // registered class derived from declared, else declared.
    TRemotable* createObject(const xml::Element& element, const ClassInfo& declared) const;
    void readProperties(TRemotable& obj, const xml::Element& element);

private:
    const TRemotableTypeRegistry& m_registry;
    Style m_style;
    const xml::Element* m_body;
    mutable std::unordered_map<std::string, const xml::Element*> m_ids;
    mutable bool m_idsIndexed = false;
};

} // namespace talvo::soap
