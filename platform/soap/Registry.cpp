#include "platform/soap/Registry.h"

namespace talvo::soap {

std::map<std::string, std::string, std::less<>> parseOptions(std::string_view text)
{
    std::map<std::string, std::string, std::less<>> options;
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        return s;
    };
    text = trim(text);
    if (!text.empty() && text.front() == '[')
        text.remove_prefix(1);
    if (!text.empty() && text.back() == ']')
        text.remove_suffix(1);

    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        bool quoted = false;
        while (end < text.size() && (quoted || text[end] != ',')) {
            if (text[end] == '"')
                quoted = !quoted;
            ++end;
        }
        std::string_view item = trim(text.substr(i, end - i));
        const auto eq = item.find('=');
        if (eq != std::string_view::npos) {
            std::string_view key = trim(item.substr(0, eq));
            std::string_view value = trim(item.substr(eq + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            options.emplace(std::string(key), std::string(value));
        }
        i = end + 1;
    }
    return options;
}

// ---------------------------------------------------------------------------------------

void TRemotableTypeRegistry::add(const TypeInfo& type, std::string_view ns, std::string_view name,
                                 std::string_view externalName, bool isScalar, TObjectMultiRef multiRef)
{
    if (m_entries.count(&type))
        return; // the first registration holds
    Entry e;
    e.type = &type;
    e.ns = std::string(ns);
    e.name = name.empty() ? std::string(type.name) : std::string(name);
    e.externalName = std::string(externalName);
    e.isScalar = isScalar;
    e.multiRef = multiRef;
    m_byXmlName.try_emplace(e.ns + '\n' + e.xmlName(), &type);
    m_entries.emplace(&type, std::move(e));
    m_order.push_back(&type);
}

void TRemotableTypeRegistry::RegisterXSClass(const ClassInfo& cls, std::string_view ns, std::string_view name,
                                             std::string_view externalName, bool isScalar, TObjectMultiRef multiRef)
{
    add(cls, ns, name, externalName, isScalar, multiRef);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TypeInfo& type, std::string_view ns, std::string_view name,
                                            std::string_view externalName)
{
    add(type, ns, name, externalName, type.kind != Kind::Class, ocDefault);
}

void TRemotableTypeRegistry::RegisterExternalPropName(const ClassInfo& cls, std::string_view propName,
                                                      std::string_view options)
{
    if (!m_entries.count(&cls))
        return;
    const auto parsed = parseOptions(options);
    const auto it = parsed.find("ArrayItemName");
    if (it == parsed.end())
        return;
    m_itemNames[&cls].try_emplace(std::string(propName), it->second);
}

const TRemotableTypeRegistry::Entry* TRemotableTypeRegistry::entry(const TypeInfo& type) const
{
    const auto it = m_entries.find(&type);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::string_view TRemotableTypeRegistry::nsOf(const TypeInfo& type) const
{
    if (const Entry* e = entry(type))
        return e->ns;
    switch (type.kind) {
    case Kind::Enum:
    case Kind::Array:
    case Kind::Class:
        return {};
    default:
        return xml::XsdNamespace;
    }
}

std::string_view TRemotableTypeRegistry::xmlNameOf(const TypeInfo& type) const
{
    if (const Entry* e = entry(type))
        return e->xmlName();
    switch (type.kind) {
    case Kind::Enum:
    case Kind::Array:
    case Kind::Class:
        return type.name;
    default:
        return xsdTypeName(type.kind);
    }
}

const TypeInfo* TRemotableTypeRegistry::find(std::string_view ns, std::string_view xmlName) const
{
    std::string key;
    key.reserve(ns.size() + xmlName.size() + 1);
    key.append(ns).append(1, '\n').append(xmlName);
    const auto it = m_byXmlName.find(key);
    return it == m_byXmlName.end() ? nullptr : it->second;
}

const std::string* TRemotableTypeRegistry::itemName(const ClassInfo& cls, std::string_view propName) const
{
    for (const ClassInfo* c = &cls; c; c = c->base) {
        const auto it = m_itemNames.find(c);
        if (it == m_itemNames.end())
            continue;
        const auto p = it->second.find(propName);
        if (p != it->second.end())
            return &p->second;
    }
    return nullptr;
}

std::size_t TRemotableTypeRegistry::propOptionCount() const
{
    std::size_t n = 0;
    for (const auto& [cls, names] : m_itemNames)
        n += names.size();
    return n;
}

TRemotableTypeRegistry& remTypeRegistry()
{
    static TRemotableTypeRegistry registry;
    return registry;
}

// ---------------------------------------------------------------------------------------

const TInvokableClassRegistry::ParamEntry* TInvokableClassRegistry::MethodEntry::param(std::string_view name) const
{
    for (const auto& p : params)
        if (p.name == name)
            return &p;
    return nullptr;
}

const TInvokableClassRegistry::MethodEntry* TInvokableClassRegistry::InterfaceEntry::method(std::string_view name) const
{
    for (const auto& m : methods)
        if (m.name == name)
            return &m;
    return nullptr;
}

std::string TInvokableClassRegistry::InterfaceEntry::soapAction(std::string_view method) const
{
    static constexpr std::string_view placeholder = "%operationName%";
    std::string action = soapActionPattern;
    const auto pos = action.find(placeholder);
    if (pos != std::string::npos) {
        const MethodEntry* m = this->method(method);
        action.replace(pos, placeholder.size(), m ? std::string_view(m->wireName()) : method);
    }
    return action;
}

void TInvokableClassRegistry::RegisterInterface(const InterfaceInfo& iface, std::string_view ns,
                                                std::string_view encoding, std::string_view documentation,
                                                std::string_view externalName)
{
    if (m_entries.count(&iface))
        return;
    InterfaceEntry e;
    e.info = &iface;
    e.ns = std::string(ns);
    e.encoding = std::string(encoding);
    e.documentation = std::string(documentation);
    e.externalName = std::string(externalName);
    m_entries.emplace(&iface, std::move(e));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const InterfaceInfo& iface, std::string_view pattern)
{
    const auto it = m_entries.find(&iface);
    if (it != m_entries.end())
        it->second.soapActionPattern = std::string(pattern);
}

void TInvokableClassRegistry::RegisterInvokeOptions(const InterfaceInfo& iface, unsigned options)
{
    const auto it = m_entries.find(&iface);
    if (it != m_entries.end())
        it->second.invokeOptions |= options;
}

TInvokableClassRegistry::MethodEntry* TInvokableClassRegistry::methodFor(const InterfaceInfo& iface,
                                                                         std::string_view method)
{
    const auto it = m_entries.find(&iface);
    if (it == m_entries.end())
        return nullptr;
    for (auto& m : it->second.methods)
        if (m.name == method)
            return &m;
    MethodEntry m;
    m.name = std::string(method);
    it->second.methods.push_back(std::move(m));
    return &it->second.methods.back();
}

void TInvokableClassRegistry::RegisterMethodInfo(const InterfaceInfo& iface, std::string_view method,
                                                 std::string_view externalName, std::string_view returnOptions,
                                                 unsigned returnFlags)
{
    MethodEntry* m = methodFor(iface, method);
    if (!m)
        return;
    m->externalName = std::string(externalName);
    const auto options = parseOptions(returnOptions);
    if (const auto it = options.find("ReturnName"); it != options.end())
        m->returnName = it->second;
    m->returnFlags = returnFlags;
}

void TInvokableClassRegistry::RegisterParamInfo(const InterfaceInfo& iface, std::string_view method,
                                                std::string_view param, std::string_view externalName,
                                                std::string_view options, unsigned flags)
{
    MethodEntry* m = methodFor(iface, method);
    if (!m)
        return;
    ParamEntry p;
    p.name = std::string(param);
    p.externalName = std::string(externalName);
    const auto parsed = parseOptions(options);
    if (const auto it = parsed.find("Namespace"); it != parsed.end())
        p.ns = it->second;
    if (const auto it = parsed.find("ArrayItemName"); it != parsed.end())
        p.itemName = it->second;
    p.flags = flags;
    for (auto& existing : m->params)
        if (existing.name == p.name) {
            existing = std::move(p);
            return;
        }
    m->params.push_back(std::move(p));
}

const TInvokableClassRegistry::InterfaceEntry* TInvokableClassRegistry::entry(const InterfaceInfo& iface) const
{
    const auto it = m_entries.find(&iface);
    return it == m_entries.end() ? nullptr : &it->second;
}

TInvokableClassRegistry& invRegistry()
{
    static TInvokableClassRegistry registry;
    return registry;
}

} // namespace talvo::soap
