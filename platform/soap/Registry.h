#pragma once
// The two process-wide registries of the SOAP runtime: remotable types (classes, array
// types, enumerations, simple types) by (namespace, XML name), and invokable interfaces
// with their SOAP action, invoke options, methods and parameters.
//
// Registration runs while the libraries load, on the loading thread, before any message is
// written or read; lookups afterwards only read, so the registries take no locks.

#include "platform/soap/Remotable.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvo::soap {

enum TObjectMultiRef { ocDefault, ocMultiRef, ocNoMultiRef };

// Options text of the registrations: "[Namespace=\"URI\", ArrayItemName=\"X\"]".
std::map<std::string, std::string, std::less<>> parseOptions(std::string_view text);

class TRemotableTypeRegistry {
public:
    struct Entry {
        const TypeInfo* type = nullptr;
        std::string ns;
        std::string name;
        std::string externalName;
        bool isScalar = false;
        TObjectMultiRef multiRef = ocDefault;
        const std::string& xmlName() const { return externalName.empty() ? name : externalName; }
    };

    // A class: name is the class name (its own when empty), externalName the XML type
    // name when it differs. A second registration of the same class is ignored.
    void RegisterXSClass(const ClassInfo& cls, std::string_view ns, std::string_view name = {},
                         std::string_view externalName = {}, bool isScalar = false,
                         TObjectMultiRef multiRef = ocDefault);
    // An array type, enumeration, byte-stream or simple type, by the same rules.
    void RegisterXSInfo(const TypeInfo& type, std::string_view ns, std::string_view name = {},
                        std::string_view externalName = {});
    // Options of one member of a registered class ("[ArrayItemName=\"Veiculo\"]"); dropped
    // when the class is not registered yet.
    void RegisterExternalPropName(const ClassInfo& cls, std::string_view propName, std::string_view options);

    const Entry* entry(const TypeInfo& type) const;
    // Namespace and XML name of a type; simple types answer XML Schema's.
    std::string_view nsOf(const TypeInfo& type) const;
    std::string_view xmlNameOf(const TypeInfo& type) const;
    // The first type registered under (ns, XML name), or null.
    const TypeInfo* find(std::string_view ns, std::string_view xmlName) const;
    // The item name registered for a member, looked up on the class and then its bases.
    const std::string* itemName(const ClassInfo& cls, std::string_view propName) const;
    std::size_t size() const { return m_order.size(); }
    std::size_t propOptionCount() const;

private:
    void add(const TypeInfo& type, std::string_view ns, std::string_view name, std::string_view externalName,
             bool isScalar, TObjectMultiRef multiRef);
    std::unordered_map<const TypeInfo*, Entry> m_entries;
    std::vector<const TypeInfo*> m_order;
    std::unordered_map<std::string, const TypeInfo*> m_byXmlName; // ns + '\n' + name -> first
    std::unordered_map<const ClassInfo*, std::map<std::string, std::string, std::less<>>> m_itemNames;
};

TRemotableTypeRegistry& remTypeRegistry();

// ---------------------------------------------------------------------------------------
// Interfaces

enum TIntfInvokeOption : unsigned {
    ioDefault = 0,
    ioDocument = 1, // document style, wrapped parameters, literal
    ioLiteral = 2,  // literal parameters in RPC style
    ioSOAP12 = 4,   // SOAP 1.2 envelope
};

// What a unit declares about an invokable interface: its name, identifier and methods in
// slot order with their parameter names.
struct InterfaceInfo {
    struct Method {
        const char* name;
        std::vector<const char*> params;
    };
    const char* name;
    const char* guid;
    std::vector<Method> methods;
};

// One row of a unit's table of value types (see TALVO_SOAP_INFO) into the type
// registry. The external name is given only where the type name differs from the XML
// name. Expand the table with TALVO_SOAP_REGISTER where `registry` is in scope.
inline void registerValueType(TRemotableTypeRegistry& registry, const TypeInfo& type, std::string_view ns,
                              std::string_view xmlName)
{
    const std::string_view name = type.name;
    registry.RegisterXSInfo(type, ns, name, name == xmlName ? std::string_view() : xmlName);
}
#define TALVO_SOAP_REGISTER(kind, T, ns, xmlName) \
    ::talvo::soap::registerValueType(registry, ::talvo::soap::typeInfo<T>(), ns, xmlName);

class TInvokableClassRegistry {
public:
    struct ParamEntry {
        std::string name;
        std::string externalName;
        std::string ns;        // option Namespace
        std::string itemName;  // option ArrayItemName
        unsigned flags = 0;
        const std::string& wireName() const { return externalName.empty() ? name : externalName; }
    };
    struct MethodEntry {
        std::string name;
        std::string externalName;
        std::string returnName;   // option ReturnName
        unsigned returnFlags = 0;
        std::vector<ParamEntry> params; // in registration order, the result's entry included
        const std::string& wireName() const { return externalName.empty() ? name : externalName; }
        const ParamEntry* param(std::string_view name) const;
    };
    struct InterfaceEntry {
        const InterfaceInfo* info = nullptr;
        std::string ns;
        std::string encoding;
        std::string documentation;
        std::string externalName;
        std::string soapActionPattern;
        unsigned invokeOptions = ioDefault;
        std::vector<MethodEntry> methods;
        const MethodEntry* method(std::string_view name) const;
        // The SOAP action of a method: the pattern with "%operationName%" replaced.
        std::string soapAction(std::string_view method) const;
    };

    // A second registration of an interface is ignored.
    void RegisterInterface(const InterfaceInfo& iface, std::string_view ns, std::string_view encoding,
                           std::string_view documentation = {}, std::string_view externalName = {});
    void RegisterDefaultSOAPAction(const InterfaceInfo& iface, std::string_view pattern);
    // Adds the options to the interface's options.
    void RegisterInvokeOptions(const InterfaceInfo& iface, unsigned options);
    void RegisterMethodInfo(const InterfaceInfo& iface, std::string_view method, std::string_view externalName,
                            std::string_view returnOptions, unsigned returnFlags = 0);
    void RegisterParamInfo(const InterfaceInfo& iface, std::string_view method, std::string_view param,
                           std::string_view externalName, std::string_view options, unsigned flags = 0);

    const InterfaceEntry* entry(const InterfaceInfo& iface) const;
    std::size_t size() const { return m_entries.size(); }

private:
    MethodEntry* methodFor(const InterfaceInfo& iface, std::string_view method);
    std::unordered_map<const InterfaceInfo*, InterfaceEntry> m_entries;
};

TInvokableClassRegistry& invRegistry();

} // namespace talvo::soap
