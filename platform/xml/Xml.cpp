#include "platform/xml/Xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <cstring>

namespace talvo::xml {

namespace {

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view asView(const xmlChar* s)
{
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

// Decodes one UTF-8 sequence at s[i]; advances i. Invalid bytes give U+FFFD.
char32_t decodeUtf8(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = b0 & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

} // namespace

Encoding encodingFromName(std::string_view name)
{
    if (equalsNoCase(name, "utf-8") || equalsNoCase(name, "utf8") || name.empty())
        return Encoding::Utf8;
    if (equalsNoCase(name, "iso-8859-1") || equalsNoCase(name, "latin1") || equalsNoCase(name, "iso8859-1")
        || equalsNoCase(name, "latin-1"))
        return Encoding::Latin1;
    throw Error("Codificação não suportada: " + std::string(name));
}

const char* encodingName(Encoding encoding)
{
    return encoding == Encoding::Latin1 ? "ISO-8859-1" : "utf-8";
}

// ---------------------------------------------------------------------------------------
// Element

const Element* Element::child(std::string_view ns, std::string_view name) const
{
    for (const auto& c : m_children)
        if (c->m_name == name && c->m_ns == ns)
            return c.get();
    return nullptr;
}

const Element* Element::childNamed(std::string_view name) const
{
    for (const auto& c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

const std::string* Element::attribute(std::string_view ns, std::string_view name) const
{
    for (const auto& a : m_attributes)
        if (a.name == name && a.ns == ns)
            return &a.value;
    return nullptr;
}

const std::string* Element::lookupNamespace(std::string_view prefix) const
{
    for (const Element* e = this; e; e = e->m_parent)
        for (const auto& [p, uri] : e->m_nsDecls)
            if (p == prefix)
                return &uri;
    return nullptr;
}

std::pair<std::string, std::string> Element::resolveQName(std::string_view qname) const
{
    const auto colon = qname.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : qname.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? qname : qname.substr(colon + 1);
    const std::string* uri = lookupNamespace(prefix);
    return {uri ? *uri : std::string(), std::string(local)};
}

bool Element::isNil() const
{
    const std::string* nil = attribute(XsiNamespace, "nil");
    return nil && (*nil == "true" || *nil == "1");
}

Element& Element::addChild(std::string ns, std::string name)
{
    auto child = std::make_unique<Element>(std::move(ns), std::move(name));
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

void Element::setAttribute(std::string ns, std::string name, std::string value)
{
    for (auto& a : m_attributes)
        if (a.name == name && a.ns == ns) {
            a.value = std::move(value);
            return;
        }
    m_attributes.push_back({std::move(ns), std::move(name), std::move(value)});
}

void Element::declareNamespace(std::string prefix, std::string uri)
{
    m_nsDecls.emplace_back(std::move(prefix), std::move(uri));
}

// ---------------------------------------------------------------------------------------
// Reader

struct ParseState {
    xmlParserCtxtPtr ctxt = nullptr;
    ReadLimits limits;
    std::unique_ptr<Element> root;
    Element* current = nullptr;
    int depth = 0;
    std::string error;

    void fail(std::string message)
    {
        if (error.empty())
            error = std::move(message);
        xmlStopParser(ctxt);
    }

    static void startElement(void* ctx, const xmlChar* localname, const xmlChar* /*prefix*/, const xmlChar* uri,
                             int nbNamespaces, const xmlChar** namespaces, int nbAttributes, int /*nbDefaulted*/,
                             const xmlChar** attributes)
    {
        auto* s = static_cast<ParseState*>(ctx);
        if (!s->error.empty())
            return;
        if (++s->depth > s->limits.maxDepth) {
            s->fail("XML com aninhamento acima do limite de " + std::to_string(s->limits.maxDepth) + " níveis");
            return;
        }
        Element* e;
        if (!s->current) {
            s->root = std::make_unique<Element>(std::string(asView(uri)), std::string(asView(localname)));
            e = s->root.get();
        } else {
            e = &s->current->addChild(std::string(asView(uri)), std::string(asView(localname)));
        }
        for (int i = 0; i < nbNamespaces; ++i)
            e->m_nsDecls.emplace_back(std::string(asView(namespaces[2 * i])), std::string(asView(namespaces[2 * i + 1])));
        e->m_attributes.reserve(std::size_t(nbAttributes));
        for (int i = 0; i < nbAttributes; ++i) {
            const xmlChar** a = attributes + 5 * i;
            std::string value(reinterpret_cast<const char*>(a[3]), std::size_t(a[4] - a[3]));
            // Without entity substitution libxml2 hands '&' over as "&#38;"; no other
            // reference can remain, since DTDs are refused.
            for (std::size_t p = value.find("&#38;"); p != std::string::npos; p = value.find("&#38;", p + 1))
                value.replace(p, 5, "&");
            e->m_attributes.push_back({std::string(asView(a[2])), std::string(asView(a[0])), std::move(value)});
        }
        s->current = e;
    }

    static void endElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        auto* s = static_cast<ParseState*>(ctx);
        if (!s->error.empty() || !s->current)
            return;
        --s->depth;
        s->current = s->current->m_parent;
    }

    static void characters(void* ctx, const xmlChar* ch, int len)
    {
        auto* s = static_cast<ParseState*>(ctx);
        if (s->current && s->error.empty())
            s->current->m_text.append(reinterpret_cast<const char*>(ch), std::size_t(len));
    }

    static void internalSubset(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        static_cast<ParseState*>(ctx)->fail("XML com declaração de tipo de documento (DTD) não é aceito");
    }

    static void structuredError(void* ctx, xmlErrorPtr err)
    {
        auto* s = static_cast<ParseState*>(ctx);
        if (!err || err->level < XML_ERR_ERROR || !s->error.empty())
            return;
        std::string message = err->message ? err->message : "erro desconhecido";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        s->error = "XML inválido (linha " + std::to_string(err->line) + "): " + message;
    }
};

Document::Document(std::string rootNs, std::string rootName)
    : m_root(std::make_unique<Element>(std::move(rootNs), std::move(rootName)))
{
}

Element& Document::setRoot(std::string ns, std::string name)
{
    m_root = std::make_unique<Element>(std::move(ns), std::move(name));
    return *m_root;
}

Document Document::parse(std::string_view bytes, const ReadLimits& limits, std::string_view encodingHint)
{
    if (bytes.size() > limits.maxBytes)
        throw Error("XML com " + std::to_string(bytes.size()) + " bytes, acima do limite de "
                    + std::to_string(limits.maxBytes));
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        throw Error("XML grande demais");

    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &ParseState::startElement;
    sax.endElementNs = &ParseState::endElement;
    sax.characters = &ParseState::characters;
    sax.cdataBlock = &ParseState::characters;
    sax.internalSubset = &ParseState::internalSubset;
    sax.serror = &ParseState::structuredError;

    ParseState state;
    state.limits = limits;
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&sax, &state, nullptr, 0, nullptr);
    if (!ctxt)
        throw Error("Falha ao criar o leitor de XML");
    state.ctxt = ctxt;
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOXINCNODE);

    // Without a declaration the transport's charset decides; with one, the declaration.
    const bool hasDeclaration = bytes.substr(0, 5) == "<?xml";
    if (!hasDeclaration && !encodingHint.empty() && encodingFromName(encodingHint) == Encoding::Latin1)
        xmlSwitchEncoding(ctxt, XML_CHAR_ENCODING_8859_1);

    xmlParseChunk(ctxt, bytes.data(), int(bytes.size()), 1);
    const bool wellFormed = ctxt->wellFormed != 0;
    xmlFreeParserCtxt(ctxt);

    if (!state.error.empty())
        throw Error(state.error);
    if (!wellFormed || !state.root)
        throw Error("XML inválido: documento vazio ou incompleto");
    Document doc;
    doc.m_root = std::move(state.root);
    return doc;
}

std::string Document::toString(const WriteOptions& options) const
{
    Writer writer(options);
    if (m_root)
        writer.element(*m_root);
    return writer.finish();
}

// ---------------------------------------------------------------------------------------
// Writer

Writer::Writer(const WriteOptions& options) : m_options(options)
{
    m_out.reserve(4096);
    m_bindings.push_back({"xml", std::string(XmlNamespace)});
    m_bindings.push_back({"", ""});
    if (m_options.declaration) {
        m_out += "<?xml version=\"1.0\" encoding=\"";
        m_out += encodingName(m_options.encoding);
        m_out += "\"?>";
    }
}

const Writer::Binding* Writer::findBinding(std::string_view prefix) const
{
    for (auto it = m_bindings.rbegin(); it != m_bindings.rend(); ++it)
        if (it->prefix == prefix)
            return &*it;
    return nullptr;
}

// A prefixed binding of uri that no later binding of the same prefix hides.
const Writer::Binding* Writer::findUri(std::string_view uri) const
{
    for (auto it = m_bindings.rbegin(); it != m_bindings.rend(); ++it) {
        if (it->uri != uri || it->prefix.empty())
            continue;
        if (findBinding(it->prefix) == &*it)
            return &*it;
    }
    return nullptr;
}

void Writer::newlineIndent(int level)
{
    if (!m_options.pretty || (m_out.empty()))
        return;
    m_out += '\n';
    m_out.append(std::size_t(level) * 2, ' ');
}

void Writer::closeStartTag()
{
    if (m_startTagOpen) {
        m_out += '>';
        m_startTagOpen = false;
    }
}

void Writer::appendName(std::string_view utf8)
{
    if (m_options.encoding == Encoding::Utf8) {
        m_out.append(utf8);
        return;
    }
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        m_out += cp < 0x100 ? char(cp) : '_';
    }
}

void Writer::appendEscaped(std::string_view s, bool attribute)
{
    const bool latin1 = m_options.encoding == Encoding::Latin1;
    std::size_t run = 0;
    auto flush = [&](std::size_t end) {
        if (end > run)
            m_out.append(s.data() + run, end - run);
    };
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const char* rep = nullptr;
        switch (c) {
        case '&': rep = "&amp;"; break;
        case '<': rep = "&lt;"; break;
        case '>': rep = "&gt;"; break;
        case '"': rep = attribute ? "&quot;" : nullptr; break;
        case '\r': rep = "&#13;"; break;
        case '\n': rep = attribute ? "&#10;" : nullptr; break;
        case '\t': rep = attribute ? "&#9;" : nullptr; break;
        default: break;
        }
        if (rep) {
            flush(i);
            m_out += rep;
            run = ++i;
            continue;
        }
        if (c < 0x20 && c != '\n' && c != '\t') {
            // Not representable in XML 1.0: left out so the message stays well-formed.
            flush(i);
            run = ++i;
            continue;
        }
        if (c < 0x80 || !latin1) {
            ++i;
            continue;
        }
        flush(i);
        const char32_t cp = decodeUtf8(s, i);
        if (cp < 0x100) {
            m_out += char(cp);
        } else {
            m_out += "&#";
            m_out += std::to_string(std::uint32_t(cp));
            m_out += ';';
        }
        run = i;
    }
    flush(s.size());
}

void Writer::startElement(std::string_view ns, std::string_view name, std::string_view prefixHint)
{
    if (!m_open.empty())
        m_open.back().hasChildren = true;
    closeStartTag();
    newlineIndent(int(m_open.size()));

    std::string_view prefix;
    bool declareDefault = false;
    const Binding* def = findBinding("");
    if (def->uri != ns) {
        if (const Binding* b = ns.empty() ? nullptr : findUri(ns))
            prefix = b->prefix;
        else
            declareDefault = true;
    }

    bool declarePrefix = false;
    if (declareDefault && !prefixHint.empty() && !ns.empty() && !findBinding(prefixHint)) {
        declareDefault = false;
        declarePrefix = true;
        prefix = prefixHint;
    }

    Open open;
    open.nameOffset = m_names.size();
    open.bindingsBefore = m_bindings.size();
    if (!prefix.empty()) {
        m_names.append(prefix);
        m_names += ':';
    }
    m_names.append(name);
    open.nameLength = m_names.size() - open.nameOffset;
    m_open.push_back(open);

    m_out += '<';
    appendName(std::string_view(m_names).substr(open.nameOffset, open.nameLength));
    m_startTagOpen = true;
    if (declareDefault) {
        m_out += " xmlns=\"";
        appendEscaped(ns, true);
        m_out += '"';
        m_bindings.push_back({"", std::string(ns)});
    }
    if (declarePrefix) {
        m_out += " xmlns:";
        m_out.append(prefix);
        m_out += "=\"";
        appendEscaped(ns, true);
        m_out += '"';
        m_bindings.push_back({std::string(prefix), std::string(ns)});
    }
}

std::string_view Writer::declareNamespace(std::string_view ns, std::string_view prefixHint)
{
    if (ns.empty())
        return {}; // no prefix can stand for "no namespace"
    if (const Binding* def = findBinding(""); def->uri == ns && prefixHint.empty())
        return {};
    if (const Binding* b = findUri(ns))
        return b->prefix;
    if (!m_startTagOpen)
        throw Error("declareNamespace fora de uma marca de abertura");
    std::string prefix(prefixHint);
    if (prefix.empty() || findBinding(prefix)) {
        do {
            prefix = "ns" + std::to_string(++m_generated);
        } while (findBinding(prefix));
    }
    m_out += " xmlns:";
    m_out += prefix;
    m_out += "=\"";
    appendEscaped(ns, true);
    m_out += '"';
    m_bindings.push_back({std::move(prefix), std::string(ns)});
    return m_bindings.back().prefix;
}

std::string_view Writer::prefixFor(std::string_view ns, std::string_view prefixHint)
{
    if (const Binding* b = findUri(ns))
        return b->prefix;
    return declareNamespace(ns, prefixHint.empty() ? std::string_view("ns") : prefixHint);
}

void Writer::attribute(std::string_view ns, std::string_view name, std::string_view value)
{
    if (!m_startTagOpen)
        throw Error("atributo fora de uma marca de abertura");
    std::string prefix;
    if (!ns.empty()) {
        std::string_view hint = ns == XsiNamespace ? "xsi" : ns == XsdNamespace ? "xsd" : "";
        prefix = std::string(prefixFor(ns, hint));
    }
    m_out += ' ';
    if (!prefix.empty()) {
        m_out += prefix;
        m_out += ':';
    }
    appendName(name);
    m_out += "=\"";
    appendEscaped(value, true);
    m_out += '"';
}

void Writer::text(std::string_view utf8)
{
    if (m_open.empty())
        throw Error("texto fora de um elemento");
    closeStartTag();
    m_open.back().hasText = true;
    appendEscaped(utf8, false);
}

void Writer::text(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    text(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void Writer::textElement(std::string_view ns, std::string_view name, std::string_view utf8)
{
    startElement(ns, name);
    if (!utf8.empty())
        text(utf8);
    endElement();
}

void Writer::endElement()
{
    if (m_open.empty())
        throw Error("endElement sem elemento aberto");
    const Open open = m_open.back();
    m_open.pop_back();
    if (m_startTagOpen) {
        m_out += "/>";
        m_startTagOpen = false;
    } else {
        if (open.hasChildren && !open.hasText)
            newlineIndent(int(m_open.size()));
        m_out += "</";
        appendName(std::string_view(m_names).substr(open.nameOffset, open.nameLength));
        m_out += '>';
    }
    m_names.resize(open.nameOffset);
    m_bindings.resize(open.bindingsBefore);
}

void Writer::element(const Element& e)
{
    std::string_view hint;
    for (const auto& [prefix, uri] : e.namespaceDeclarations())
        if (uri == e.ns() && !prefix.empty())
            hint = prefix;
    startElement(e.ns(), e.name(), hint);
    for (const auto& [prefix, uri] : e.namespaceDeclarations())
        if (!prefix.empty())
            declareNamespace(uri, prefix);
    for (const auto& a : e.attributes())
        attribute(a.ns, a.name, a.value);
    if (!e.text().empty())
        text(e.text());
    for (const auto& c : e.children())
        element(*c);
    endElement();
}

std::string Writer::finish()
{
    while (!m_open.empty())
        endElement();
    if (m_options.pretty)
        m_out += '\n';
    return std::move(m_out);
}

} // namespace talvo::xml
