/*
 * Reads XML into a tree of elements and writes it out again, as UTF-8 or ISO-8859-1.
 * Document::parse checks the size and lets FastParser try the bytes; when that gives up, libxml2
 * reads them from the start through the callbacks in ParseState. Both readers build Element nodes
 * inside an Arena that the Document owns, so element pointers and interned names are good no
 * longer than that arena. Problems reach the caller as a thrown Error. Writer goes the other way:
 * it keeps stacks of open elements and namespace bindings, and Document::toString drives it over
 * the tree.
 */
#include "platform/xml/Xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/uri.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <new>
#include <unordered_map>
#include <unordered_set>

namespace talvo::xml {

namespace {

// The sizes are compared first, so std::equal cannot read past the end of b.
bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is defined for unsigned char values and EOF, so a byte above 0x7F has to
               // be cast first where char is signed.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// libxml2 passes null for an absent prefix or namespace. That becomes an empty view here, since
// building a view from a null pointer is undefined.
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
    // The high bits of the first byte give the length; a stray continuation byte matches no
    // pattern and gets 0. In that case, and when the sequence would run past the end, one byte is
    // consumed, so a caller's loop moves forward on every call.
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the first byte. For C3 A9 the length is 2, 0xC3 & 0x1F is 3, and
    // (3 << 6) | 0x29 gives U+00E9.
    char32_t cp = b0 & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skips just the first byte, so the byte that broke the sequence is looked at again as
            // the start of the next one.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

} // namespace

// An empty name counts as UTF-8, so a charset left blank is no error; a name outside the two lists
// throws.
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
// Arena: the elements and strings of one document. Elements come in blocks and names and
// namespace URIs are held once, so that reading a large reply costs few allocations.

namespace {

// Element blocks freed by a document wait here for the next one on the same thread, so that
// reading one large reply after another does not hand the memory back and forth with the
// system (which costs a page fault per page touched).
constexpr std::size_t BlockElements = 256;
// With 256 elements to a block, a thread keeps memory for at most 128 * 256 = 32768 elements;
// blocks beyond that go back to the system.
constexpr std::size_t MaxCachedBlocks = 128;
// Kept outside BlockCache because a plain bool has no destructor and can still be read after the
// cache of this thread is gone. A document destroyed that late sees it and frees its blocks
// directly.
thread_local bool t_blockCacheGone = false;

struct BlockCache {
    std::vector<void*> blocks;
    ~BlockCache()
    {
        t_blockCacheGone = true;
        for (void* b : blocks)
            ::operator delete(b);
    }
};
thread_local BlockCache t_blockCache;

// Returns raw memory with no elements constructed in it. All blocks have one size, so a cached
// block fits any arena.
void* takeBlock()
{
    if (!t_blockCacheGone && !t_blockCache.blocks.empty()) {
        void* b = t_blockCache.blocks.back();
        t_blockCache.blocks.pop_back();
        return b;
    }
    return ::operator new(BlockElements * sizeof(Element));
}

// The elements in the block must already be destroyed. The block joins the cache of the calling
// thread, which need not be the thread that took it.
void giveBlock(void* b)
{
    if (!t_blockCacheGone && t_blockCache.blocks.size() < MaxCachedBlocks)
        t_blockCache.blocks.push_back(b);
    else
        ::operator delete(b);
}

} // namespace

// Elements are built in place, never move and are destroyed together, so the raw pointers between
// them hold until the arena goes. Copying is disabled because two arenas would otherwise give back
// the same blocks.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena()
    {
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            // Blocks fill up in order, so all but the last are full and the last holds m_used live
            // elements. For 600 elements the counts are 256, 256 and 88; the rest of the last
            // block is raw memory and must not be destroyed.
            const std::size_t n = i + 1 == m_blocks.size() ? m_used : BlockElements;
            for (std::size_t k = 0; k < n; ++k)
                m_blocks[i][k].~Element();
            giveBlock(m_blocks[i]);
        }
    }

    // Appends the element to the parent's child list through m_lastChild, so adding takes the same
    // time however many siblings there are. ns and name have to come from intern(), because the
    // element keeps the pointers. A null parent makes a root.
    Element* make(const std::string* ns, const std::string* name, Element* parent)
    {
        // The test for no blocks covers the very first element, when m_used is 0 and there is
        // nothing to put it in.
        if (m_used == BlockElements || m_blocks.empty()) {
            m_blocks.push_back(static_cast<Element*>(takeBlock()));
            m_used = 0;
        }
        Element* e = new (&m_blocks.back()[m_used]) Element();
        ++m_used;
        e->m_ns = ns;
        e->m_name = name;
        e->m_arena = this;
        e->m_parent = parent;
        if (parent) {
            if (parent->m_lastChild)
                parent->m_lastChild->m_next = e;
            else
                parent->m_firstChild = e;
            parent->m_lastChild = e;
            ++parent->m_childCount;
        }
        return e;
    }

    // Equal strings get the same pointer for the life of the arena, so the quick reader can
    // compare namespaces by address. The empty string has one fixed address too and is not put in
    // the table.
    const std::string* intern(std::string_view s)
    {
        if (s.empty())
            return &m_empty;
        if (const auto it = m_index.find(s); it != m_index.end())
            return it->second;
        const std::string& stored = m_strings.emplace_back(s);
        // The key must view the stored copy, not s, whose characters may be gone after the call. A
        // deque does not move its elements when it grows at the end, so both the key and the
        // returned pointer stay good.
        m_index.emplace(std::string_view(stored), &stored);
        return &stored;
    }

    // A copy of s that lives as long as the document (prefixes: many, seldom looked up).
    std::string_view store(std::string_view s)
    {
        if (s.empty())
            return {};
        // A chunk is filled only up to its reserved capacity, since a reallocation would break the
        // views handed out earlier. A string longer than 4096 bytes gets a chunk of its own size.
        if (m_text.empty() || m_text.back().capacity() - m_text.back().size() < s.size()) {
            m_text.emplace_back();
            m_text.back().reserve(std::max<std::size_t>(s.size(), 4096));
        }
        std::string& chunk = m_text.back();
        const std::size_t at = chunk.size();
        chunk.append(s);
        return std::string_view(chunk.data() + at, s.size());
    }

private:
    std::vector<std::string> m_text; // chunks that never grow past their first capacity
    std::vector<Element*> m_blocks;
    // Live elements in the last block, not in the whole arena.
    std::size_t m_used = 0;
    std::string m_empty;
    std::deque<std::string> m_strings;
    std::unordered_map<std::string_view, const std::string*> m_index;
};

// ---------------------------------------------------------------------------------------
// Element

const Element* Element::child(std::string_view ns, std::string_view name) const
{
    // Looks at direct children in document order and returns the first match, or null when there
    // is none.
    for (const Element* c = m_firstChild; c; c = c->m_next)
        if (*c->m_name == name && *c->m_ns == ns)
            return c;
    return nullptr;
}

const Element* Element::childNamed(std::string_view name) const
{
    for (const Element* c = m_firstChild; c; c = c->m_next)
        if (*c->m_name == name)
            return c;
    return nullptr;
}

const std::string* Element::attribute(std::string_view ns, std::string_view name) const
{
    for (const auto& a : m_attributes)
        if (a.name == name && a.ns == ns)
            return &a.value;
    return nullptr;
}

// Walks from this element up to the root, so the nearest declaration wins. nullopt means the
// prefix is not declared anywhere on the way; an engaged but empty result means it was declared
// with an empty URI, as xmlns="" does.
std::optional<std::string_view> Element::lookupNamespace(std::string_view prefix) const
{
    for (const Element* e = this; e; e = e->m_parent)
        for (const auto& d : e->m_nsDecls)
            if (d.prefix == prefix)
                return d.uri;
    return std::nullopt;
}

// "xsd:string" gives the URI bound to "xsd" and the local part "string"; without a colon the
// default namespace applies. A prefix that is not declared yields an empty URI, just like a name
// in no namespace. The local part is a view into qname, so qname has to outlive it.
std::pair<std::string_view, std::string_view> Element::resolveQNameView(std::string_view qname) const
{
    const auto colon = qname.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : qname.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? qname : qname.substr(colon + 1);
    return {lookupNamespace(prefix).value_or(std::string_view()), local};
}

std::pair<std::string, std::string> Element::resolveQName(std::string_view qname) const
{
    const auto [ns, local] = resolveQNameView(qname);
    return {std::string(ns), std::string(local)};
}

bool Element::isNil() const
{
    // Spares the attribute search for elements that have none.
    if (m_attributes.empty())
        return false;
    const std::string* nil = attribute(XsiNamespace, "nil");
    return nil && (*nil == "true" || *nil == "1");
}

// The new element goes after the existing children. The reference stays valid while more are
// added, because the arena does not move elements.
Element& Element::addChild(std::string_view ns, std::string_view name)
{
    return *m_arena->make(m_arena->intern(ns), m_arena->intern(name), this);
}

// Replaces the value when the name is already there, so repeated calls do not produce the same
// attribute twice.
void Element::setAttribute(std::string_view ns, std::string_view name, std::string value)
{
    for (auto& a : m_attributes)
        if (a.name == name && a.ns == ns) {
            a.value = std::move(value);
            return;
        }
    m_attributes.push_back({*m_arena->intern(ns), *m_arena->intern(name), std::move(value)});
}

void Element::declareNamespace(std::string_view prefix, std::string_view uri)
{
    m_nsDecls.push_back({*m_arena->intern(prefix), *m_arena->intern(uri)});
}

// ---------------------------------------------------------------------------------------
// Document

Document::Document() = default;
// Defaulted here, where Arena is a complete type, as unique_ptr needs in order to delete it. A
// move passes the arena on by pointer, so the elements keep their addresses.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document::Document(std::string_view rootNs, std::string_view rootName)
{
    setRoot(rootNs, rootName);
}

// Drops the previous tree, and every reference into it, before the new root is built. ns and name
// are read after that, so they must not be views into the old tree.
Element& Document::setRoot(std::string_view ns, std::string_view name)
{
    m_arena = std::make_unique<Arena>();
    m_root = m_arena->make(m_arena->intern(ns), m_arena->intern(name), nullptr);
    return *m_root;
}

Document Document::parse(std::string_view bytes, const ReadLimits& limits, std::string_view encodingHint)
{
    if (bytes.size() > limits.maxBytes)
        throw Error("XML com " + std::to_string(bytes.size()) + " bytes, acima do limite de "
                    + std::to_string(limits.maxBytes));
    // libxml2 takes the length as an int, so a larger input could not be handed to it even if
    // maxBytes allowed it.
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        throw Error("XML grande demais");

    // Without a declaration the transport's charset decides; with one, the declaration.
    const bool hasDeclaration = bytes.substr(0, 5) == "<?xml";
    const bool latin1 = !hasDeclaration && !encodingHint.empty() && encodingFromName(encodingHint) == Encoding::Latin1;
    // An empty result means the quick reader gave up, which is not yet an error: the same bytes
    // are read again by libxml2, which either accepts them or says what is wrong. Limits that the
    // quick reader reports by throwing do not lead to a second reading.
    if (std::optional<Document> doc = detail::parseQuick(bytes, limits, latin1))
        return std::move(*doc);
    return detail::parseLibxml2(bytes, limits, latin1);
}

// With no root, just the declaration, if asked for, and the final newline of pretty output are
// written.
std::string Document::toString(const WriteOptions& options) const
{
    Writer writer(options);
    if (m_root)
        writer.element(*m_root);
    return writer.finish();
}

// Lets the readers fill in a Document's arena and root together. The root has to belong to that
// arena, or be null when nothing was read.
struct DocumentAccess {
    static Document make(std::unique_ptr<Arena> arena, Element* root)
    {
        Document doc;
        doc.m_arena = std::move(arena);
        doc.m_root = root;
        return doc;
    }
};

// ---------------------------------------------------------------------------------------
// Reader on libxml2 (SAX): everything the quick reader leaves, and the error messages.

namespace {

// The reader's caps beyond size and depth, the same for both readers.
constexpr std::size_t ElementsBetweenClockChecks = 4096;

[[noreturn]] void tooManyAttributes(const ReadLimits& limits)
{
    throw Error("XML com elemento de mais de " + std::to_string(limits.maxAttributes) + " atributos");
}

// libxml2 looks a prefix up by scanning every declaration in scope: bounding them bounds
// the time each element takes, whichever reader reads it.
[[noreturn]] void tooManyNamespaces(const ReadLimits& limits)
{
    throw Error("XML com mais de " + std::to_string(limits.maxNamespacesInScope)
                + " declarações de espaço de nomes em vigor");
}

[[noreturn]] void tooManyElements(const ReadLimits& limits)
{
    throw Error("XML com mais de " + std::to_string(limits.maxElements) + " elementos");
}

[[noreturn]] void timeIsUp()
{
    throw Error("XML: a leitura passou do tempo limite da requisição");
}

// An element's attributes and declarations: refused past the document's cap, which with
// the elements' bounds the memory a reply can take.
void countAttributes(std::size_t& attributes, std::size_t more, const ReadLimits& limits)
{
    attributes += more;
    if (attributes > limits.maxAttributesInDocument)
        throw Error("XML com mais de " + std::to_string(limits.maxAttributesInDocument) + " atributos");
}

// One more element: refused past the cap, and the caller's clock looked at now and then.
void countElement(std::size_t& elements, const ReadLimits& limits)
{
    // The cap is inclusive: with maxElements at 3 the third element passes and the fourth throws.
    if (++elements > limits.maxElements)
        tooManyElements(limits);
    // The clock is optional and is asked at elements 4096, 8192 and so on; a document with fewer
    // elements never calls it.
    if (elements % ElementsBetweenClockChecks == 0 && limits.expired && limits.expired())
        timeIsUp();
}

// The most attributes (and namespace declarations) one start tag of the bytes holds, as
// far as a plain scan tells: libxml2 reads a whole start tag before it hands it over.
std::size_t mostAttributesInATag(std::string_view bytes)
{
    std::size_t most = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '<')
            continue;
        const std::string_view rest = bytes.substr(i);
        // Leaves i on the last character of the end marker, and the loop's own ++i then steps past
        // it. Without an end marker i becomes the size and the scan stops.
        const auto skipTo = [&](std::string_view end) {
            const std::size_t at = bytes.find(end, i);
            i = at == std::string_view::npos ? bytes.size() : at + end.size() - 1;
        };
        if (rest.substr(0, 4) == "<!--") {
            skipTo("-->");
            continue;
        }
        if (rest.substr(0, 9) == "<![CDATA[") {
            skipTo("]]>");
            continue;
        }
        if (rest.substr(0, 2) == "<?" || rest.substr(0, 2) == "<!" || rest.substr(0, 2) == "</")
            continue;
        // Counts '=' outside quotes up to the end of the tag. In <a x="1=2" y='>'> the quoted '='
        // and '>' are passed over, so the result is 2.
        std::size_t n = 0;
        char quote = 0;
        for (++i; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                ++n;
            } else if (c == '>' || c == '<') {
                break;
            }
        }
        most = std::max(most, n);
    }
    return most;
}

} // namespace

// What the libxml2 callbacks share; libxml2 hands a pointer to it back on each call. The callbacks
// that build the tree check error first, so nothing is added to it after a failure.
struct ParseState {
    xmlParserCtxtPtr ctxt = nullptr;
    ReadLimits limits;
    Arena* arena = nullptr;
    Element* root = nullptr;
    Element* current = nullptr;
    int depth = 0;
    std::size_t elements = 0;
    std::size_t namespacesInScope = 0;
    std::size_t attributes = 0;
    std::string error;

    // Keeps the first message, as later ones tend to be consequences of it, and asks libxml2 to
    // stop.
    void fail(std::string message)
    {
        if (error.empty())
            error = std::move(message);
        xmlStopParser(ctxt);
    }

    // Without entity substitution libxml2 hands '&' over as "&#38;", in attribute values
    // and namespace names alike; no other reference can remain, since DTDs are refused.
    static std::string ampersands(std::string_view text)
    {
        std::string value(text);
        // The search resumes behind the '&' just written, so a result is not decoded twice:
        // "&#38;#38;" becomes "&#38;" and stays that way.
        for (std::size_t p = value.find("&#38;"); p != std::string::npos; p = value.find("&#38;", p + 1))
            value.replace(p, 5, "&");
        return value;
    }

    static void startElement(void* ctx, const xmlChar* localname, const xmlChar* /*prefix*/, const xmlChar* uri,
                             int nbNamespaces, const xmlChar** namespaces, int nbAttributes, int /*nbDefaulted*/,
                             const xmlChar** attributes)
    {
        auto* s = static_cast<ParseState*>(ctx);
        if (!s->error.empty())
            return;
        // depth rises here and falls in endElement, so it is the level of the element being
        // opened, with the root at 1.
        if (++s->depth > s->limits.maxDepth) {
            s->fail("XML com aninhamento acima do limite de " + std::to_string(s->limits.maxDepth) + " níveis");
            return;
        }
        // An exception must not travel through libxml2's C code, so the limit checks' Error is
        // caught here and turned into fail().
        try {
            if (std::size_t(nbAttributes) + std::size_t(nbNamespaces) > s->limits.maxAttributes)
                tooManyAttributes(s->limits);
            if (s->namespacesInScope + std::size_t(nbNamespaces) > s->limits.maxNamespacesInScope)
                tooManyNamespaces(s->limits);
            countElement(s->elements, s->limits);
            countAttributes(s->attributes, std::size_t(nbAttributes) + std::size_t(nbNamespaces), s->limits);
        } catch (const Error& e) {
            s->fail(e.what());
            return;
        }
        Arena& arena = *s->arena;
        // libxml2's strings are not kept: the names are interned and the values copied, so the
        // tree does not depend on the parser context.
        Element* e = arena.make(arena.intern(ampersands(asView(uri))), arena.intern(asView(localname)), s->current);
        if (!s->current)
            s->root = e;
        // endElement takes the same number off again through the size of m_nsDecls, so each
        // declaration must be both counted and stored.
        s->namespacesInScope += std::size_t(nbNamespaces);
        e->m_nsDecls.reserve(std::size_t(nbNamespaces));
        // The array holds pairs of prefix and URI; a null prefix stands for the default namespace
        // and is stored as an empty string.
        for (int i = 0; i < nbNamespaces; ++i)
            e->m_nsDecls.push_back(
                {*arena.intern(asView(namespaces[2 * i])), *arena.intern(ampersands(asView(namespaces[2 * i + 1])))});
        e->m_attributes.reserve(std::size_t(nbAttributes));
        for (int i = 0; i < nbAttributes; ++i) {
            // libxml2 uses five pointers per attribute: local name, prefix, URI, start of value
            // and end of value. The value has no terminating null, so its length comes from the
            // last two.
            const xmlChar** a = attributes + 5 * i;
            std::string value =
                ampersands(std::string_view(reinterpret_cast<const char*>(a[3]), std::size_t(a[4] - a[3])));
            e->m_attributes.push_back(
                {*arena.intern(ampersands(asView(a[2]))), *arena.intern(asView(a[0])), std::move(value)});
        }
        s->current = e;
    }

    // Returns to the parent, which is null once the root has ended; text after that is then
    // ignored.
    static void endElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        auto* s = static_cast<ParseState*>(ctx);
        if (!s->error.empty() || !s->current)
            return;
        --s->depth;
        s->namespacesInScope -= s->current->m_nsDecls.size();
        s->current = s->current->m_parent;
    }

    // Also serves CDATA sections. libxml2 may deliver one stretch of text in several pieces, so
    // each is appended. The pieces around child elements end up in the same string.
    static void characters(void* ctx, const xmlChar* ch, int len)
    {
        auto* s = static_cast<ParseState*>(ctx);
        if (s->current && s->error.empty())
            s->current->m_text.append(reinterpret_cast<const char*>(ch), std::size_t(len));
    }

    static void internalSubset(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        // Refusing the document type here means that no entities of its own can be defined.
        static_cast<ParseState*>(ctx)->fail("XML com declaração de tipo de documento (DTD) não é aceito");
    }

    static void structuredError(void* ctx, xmlErrorPtr err)
    {
        auto* s = static_cast<ParseState*>(ctx);
        // Warnings are passed over, while errors libxml2 could recover from still refuse the
        // document. A message already set by fail() is kept.
        if (!err || err->level < XML_ERR_ERROR || !s->error.empty())
            return;
        std::string message = err->message ? err->message : "erro desconhecido";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        s->error = "XML inválido (linha " + std::to_string(err->line) + "): " + message;
    }
};

Document detail::parseLibxml2(std::string_view bytes, const ReadLimits& limits, bool latin1)
{
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        throw Error("XML grande demais");

    // Has to come before libxml2 sees the bytes: the check in startElement runs only after a whole
    // tag has been collected in memory.
    if (mostAttributesInATag(bytes) > limits.maxAttributes)
        tooManyAttributes(limits);

    // Handlers left at zero are not called, so libxml2 builds no tree of its own and comments and
    // processing instructions are dropped. The magic number is needed for the namespace-aware and
    // structured error callbacks to be used.
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &ParseState::startElement;
    sax.endElementNs = &ParseState::endElement;
    sax.characters = &ParseState::characters;
    sax.cdataBlock = &ParseState::characters;
    sax.internalSubset = &ParseState::internalSubset;
    sax.serror = &ParseState::structuredError;

    auto arena = std::make_unique<Arena>();
    ParseState state;
    state.limits = limits;
    state.arena = arena.get();
    // Passes state as the callbacks' context, so state has to live until the parser is freed. The
    // encoding and options are set before any bytes are fed in.
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&sax, &state, nullptr, 0, nullptr);
    if (!ctxt)
        throw Error("Falha ao criar o leitor de XML");
    state.ctxt = ctxt;
    // HUGE lifts libxml2's own 10 MB lookup and 256-level limits: ReadLimits are the caps.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOXINCNODE | XML_PARSE_HUGE);
    // The bytes here are still the original ISO-8859-1; the conversion is left to libxml2.
    if (latin1)
        xmlSwitchEncoding(ctxt, XML_CHAR_ENCODING_8859_1);

    // The whole document goes in as one chunk, and the final 1 tells libxml2 that no more follows.
    xmlParseChunk(ctxt, bytes.data(), int(bytes.size()), 1);
    // Read before the context that holds it is freed.
    const bool wellFormed = ctxt->wellFormed != 0;
    xmlFreeParserCtxt(ctxt);

    // The recorded message comes first because it names the cause; the general one below is for
    // input that ended without any.
    if (!state.error.empty())
        throw Error(state.error);
    if (!wellFormed || !state.root)
        throw Error("XML inválido: documento vazio ou incompleto");
    return DocumentAccess::make(std::move(arena), state.root);
}

// ---------------------------------------------------------------------------------------
// Quick reader: a strict reader of the documents services actually send (UTF-8 or
// ISO-8859-1, elements, attributes, namespaces, text, references, CDATA, comments). It
// builds the same tree libxml2 would and gives up on anything else, so that libxml2 reads
// that with its own messages: a DTD, processing instructions, other encodings, non-ASCII
// names, anything malformed, and depths or tokens near libxml2's own limits.

namespace {

constexpr std::string_view XmlnsNamespace = "http://www.w3.org/2000/xmlns/";
constexpr std::size_t QuickTokenLimit = 1000000; // attribute values, comments, CDATA sections
constexpr std::size_t QuickNameLimit = 1000;
constexpr std::size_t QuickDepthLimit = 255;     // libxml2 stops at 256 levels
constexpr std::size_t LinearAttributes = 16;     // a start tag's names looked over one by one

// One bit per class, so that a byte can belong to several and one table look-up answers any of the
// questions.
enum : std::uint8_t { TextPlain = 1, AttrPlain = 2, NameStart = 4, NameChar = 8, Space = 16 };

// Sorts each byte into classes once, at compile time. Bytes from 0x80 up belong to none, so the
// scanning loops stop there and check the UTF-8 sequence. ':' is not a name character either,
// which lets qname() find the colon itself.
struct CharTable {
    std::uint8_t c[256] = {};
    constexpr CharTable()
    {
        for (int i = 0x20; i < 0x80; ++i) {
            c[i] |= TextPlain | AttrPlain;
            if ((i >= 'A' && i <= 'Z') || (i >= 'a' && i <= 'z') || i == '_')
                c[i] |= NameStart | NameChar;
            if ((i >= '0' && i <= '9') || i == '.' || i == '-')
                c[i] |= NameChar;
        }
        c[std::uint8_t('<')] &= ~(TextPlain | AttrPlain);
        c[std::uint8_t('&')] &= ~(TextPlain | AttrPlain);
        // ']' stops a text run so that text() can look for "]]>"; in attribute values it is
        // ordinary.
        c[std::uint8_t(']')] &= ~TextPlain;
        c[std::uint8_t('"')] &= ~AttrPlain;
        c[std::uint8_t('\'')] &= ~AttrPlain;
        // Tab and newline are plain in text but not in attribute values, where they have to become
        // spaces. A carriage return is plain in neither, since line ends are normalised.
        c[std::uint8_t('\t')] |= TextPlain;
        c[std::uint8_t('\n')] |= TextPlain;
        c[std::uint8_t(' ')] |= Space;
        c[std::uint8_t('\t')] |= Space;
        c[std::uint8_t('\n')] |= Space;
        c[std::uint8_t('\r')] |= Space;
    }
    // The cast keeps bytes above 0x7F from becoming negative indexes where char is signed.
    std::uint8_t operator[](char ch) const { return c[static_cast<unsigned char>(ch)]; }
};
constexpr CharTable Chars;

// Length of the UTF-8 sequence at p when it encodes a character XML allows, else 0.
std::size_t utf8CharLength(const char* p, const char* end)
{
    const auto b0 = static_cast<unsigned char>(p[0]);
    // Tells whether byte i exists and lies in the given range, by default that of a continuation
    // byte.
    auto cont = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
        if (p + i >= end)
            return false;
        const auto b = static_cast<unsigned char>(p[i]);
        return b >= lo && b <= hi;
    };
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        // Narrower ranges for the second byte refuse overlong forms after E0 and the surrogates
        // U+D800 to U+DFFF after ED.
        const bool ok = b0 == 0xE0 ? cont(1, 0xA0) : b0 == 0xED ? cont(1, 0x80, 0x9F) : cont(1);
        if (!ok || !cont(2))
            return 0;
        // U+FFFE and U+FFFF are not characters.
        if (b0 == 0xEF && static_cast<unsigned char>(p[1]) == 0xBF && static_cast<unsigned char>(p[2]) >= 0xBE)
            return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        // Likewise F0 must be followed by at least 90, as less would be overlong, and F4 by at
        // most 8F, as more would pass U+10FFFF.
        const bool ok = b0 == 0xF0 ? cont(1, 0x90) : b0 == 0xF4 ? cont(1, 0x80, 0x8F) : cont(1);
        return ok && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

// Applied to numeric references, so that "&#0;" or a surrogate such as "&#xD800;" is refused.
bool isXmlChar(std::uint32_t v)
{
    return v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) || (v >= 0xE000 && v <= 0xFFFD)
        || (v >= 0x10000 && v <= 0x10FFFF);
}

// Does not check cp; the caller has already passed it through isXmlChar. U+00E9 becomes 0xC0 | 3
// and 0x80 | 0x29, that is C3 A9.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string latin1ToUtf8(std::string_view in)
{
    std::string out;
    // Each byte above 0x7F takes two in UTF-8; the extra eighth leaves room for some of them
    // before the string has to grow.
    out.reserve(in.size() + in.size() / 8);
    for (const char ch : in) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

// Reads the input in one pass with m_p as the cursor. The reading methods return false to give up,
// after which the cursor and the half-built tree are of no use; exceeded limits are thrown. Names
// and prefixes are views into the input, so it must outlive the parser.
class FastParser {
public:
    enum class Result { Ok, GiveUp, Latin1 };

    FastParser(std::string_view input, const ReadLimits& limits, Arena& arena)
        : m_p(input.data()), m_end(input.data() + input.size()), m_limits(limits), m_arena(arena)
    {
    }

    // latin1Input: the bytes were ISO-8859-1 and have been turned into UTF-8.
    Result run(bool latin1Input)
    {
        // Binds the empty prefix to no namespace, so that looking up an unprefixed element name
        // succeeds before any xmlns is seen.
        bind("", m_arena.intern({}));
        if (!latin1Input && at("\xEF\xBB\xBF"))
            m_p += 3, m_bom = true;
        // The sixth character must be white space: "<?xml-stylesheet" begins the same way but is a
        // processing instruction, which startTag() then refuses.
        if (at("<?xml") && m_end - m_p > 5 && (Chars[m_p[5]] & Space)) {
            bool declaredLatin1 = false;
            if (!declaration(declaredLatin1))
                return Result::GiveUp;
            // The caller has to convert the bytes and start over, since this pass reads UTF-8. A
            // UTF-8 byte order mark contradicts such a declaration, so that case is left to
            // libxml2.
            if (declaredLatin1 && !latin1Input)
                return m_bom ? Result::GiveUp : Result::Latin1;
            // The bytes were converted as ISO-8859-1, but the declaration does not say so.
            if (!declaredLatin1 && latin1Input)
                return Result::GiveUp;
        }
        // For a root such as <a/> the stack is still empty afterwards, and the loop below does not
        // run.
        if (!misc() || m_p == m_end || *m_p != '<' || !startTag())
            return Result::GiveUp;
        while (!m_stack.empty()) {
            if (m_p >= m_end)
                return Result::GiveUp;
            bool ok;
            if (*m_p != '<')
                ok = text();
            else if (m_end - m_p < 2)
                ok = false;
            else if (m_p[1] == '/')
                ok = endTag();
            else if (m_p[1] == '!')
                ok = at("<!--") ? comment() : at("<![CDATA[") && cdata();
            else if (m_p[1] == '?')
                ok = false;
            else
                ok = startTag();
            if (!ok)
                return Result::GiveUp;
        }
        // After the root just white space and comments may follow; anything else leaves m_p short
        // of the end.
        return misc() && m_p == m_end ? Result::Ok : Result::GiveUp;
    }

    Element* root() const { return m_root; }

private:
    struct Binding {
        std::string_view prefix;
        const std::string* uri;
    };
    // An element whose end tag is still to come. qname is the name as written, which the end tag
    // has to repeat, and bindingsBefore is what unbind() goes back to.
    struct Open {
        Element* element;
        std::string_view qname;
        std::size_t bindingsBefore;
    };
    // Uses offsets, not pointers, because m_scratch may move as later values of the same tag are
    // added.
    struct Value {
        std::size_t offset;  // in the input, or in m_scratch when decoded
        std::size_t length;
        bool decoded;
    };
    struct RawAttribute {
        std::string_view qname;
        std::string_view prefix;
        std::string_view local;
        Value value;
        const std::string* ns = nullptr;
    };

    bool at(std::string_view s) const
    {
        // The length is tested first, so this can be called anywhere up to the end of the input.
        return std::size_t(m_end - m_p) >= s.size() && std::memcmp(m_p, s.data(), s.size()) == 0;
    }

    bool skipSpace()
    {
        const char* const start = m_p;
        const char* p = m_p;
        while (p < m_end && (Chars[*p] & Space))
            ++p;
        m_p = p;
        return p != start;
    }

    // Whitespace and comments around the root element.
    bool misc()
    {
        for (;;) {
            skipSpace();
            if (m_p == m_end || *m_p != '<')
                return true;
            if (!at("<!--"))
                return true;
            if (!comment())
                return false;
        }
    }

    // <?xml version="1.0" encoding="..." standalone="..."?>
    bool declaration(bool& latin1)
    {
        // Steps over "<?xml", which run() has already matched.
        m_p += 5;
        skipSpace();
        // Reads name="value" in either kind of quote. The value may contain name characters only,
        // which covers version numbers and encoding names.
        auto pseudo = [&](std::string_view name, std::string_view& value) {
            if (!at(name))
                return false;
            m_p += name.size();
            skipSpace();
            if (m_p >= m_end || *m_p != '=')
                return false;
            ++m_p;
            skipSpace();
            if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
                return false;
            const char quote = *m_p++;
            const char* start = m_p;
            while (m_p < m_end && *m_p != quote && (Chars[*m_p] & NameChar))
                ++m_p;
            if (m_p >= m_end || *m_p != quote)
                return false;
            value = std::string_view(start, std::size_t(m_p - start));
            ++m_p;
            return true;
        };
        std::string_view value;
        if (!pseudo("version", value) || value != "1.0")
            return false;
        // White space before the next item is required only if there is one, so it is remembered
        // here and tested below.
        bool space = skipSpace();
        if (at("encoding")) {
            if (!space || !pseudo("encoding", value))
                return false;
            if (equalsNoCase(value, "utf-8") || equalsNoCase(value, "utf8"))
                latin1 = false;
            else if (equalsNoCase(value, "iso-8859-1"))
                latin1 = true;
            else
                return false;
            space = skipSpace();
        }
        if (at("standalone")) {
            if (!space || !pseudo("standalone", value) || (value != "yes" && value != "no"))
                return false;
            skipSpace();
        }
        if (!at("?>"))
            return false;
        m_p += 2;
        return true;
    }

    // A QName: NCName or NCName:NCName, ASCII only.
    bool qname(std::size_t& colon)
    {
        // For "soap:Body" colon becomes 4, counted from the start of the name; without a colon it
        // is npos. The cursor moves only when the name is well formed.
        const char* const start = m_p;
        const char* const end = m_end;
        const char* p = m_p;
        colon = std::string_view::npos;
        if (p >= end || !(Chars[*p] & NameStart))
            return false;
        ++p;
        for (;;) {
            while (p < end && (Chars[*p] & NameChar))
                ++p;
            if (p >= end || *p != ':')
                break;
            // A second colon is no valid QName.
            if (colon != std::string_view::npos)
                return false;
            colon = std::size_t(p - start);
            ++p;
            if (p >= end || !(Chars[*p] & NameStart))
                return false;
            ++p;
        }
        m_p = p;
        // A byte of 0x80 or more here means the name goes on with non-ASCII letters, which are
        // left to libxml2.
        return p < end && static_cast<unsigned char>(*p) < 0x80 && std::size_t(p - start) <= QuickNameLimit;
    }

    // A character or entity reference at '&', appended as UTF-8.
    bool reference(std::string& out)
    {
        ++m_p;
        if (m_p < m_end && *m_p == '#') {
            ++m_p;
            std::uint32_t v = 0;
            int digits = 0;
            if (m_p < m_end && *m_p == 'x') {
                ++m_p;
                for (; m_p < m_end && std::isxdigit(static_cast<unsigned char>(*m_p)); ++m_p) {
                    // Eight hexadecimal digits, or nine decimal ones further down, still fit in 32
                    // bits, so v cannot overflow. Longer references, even with leading zeros, make
                    // the reader give up.
                    if (++digits > 8)
                        return false;
                    const char c = *m_p;
                    // Setting bit 0x20 folds upper case to lower, so 'E' and 'e' both give 14.
                    // "&#xE9;" runs through 14 and then 14 * 16 + 9 = 233.
                    v = v * 16 + std::uint32_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
                }
            } else {
                for (; m_p < m_end && *m_p >= '0' && *m_p <= '9'; ++m_p) {
                    if (++digits > 9)
                        return false;
                    v = v * 10 + std::uint32_t(*m_p - '0');
                }
            }
            if (digits == 0 || m_p >= m_end || *m_p != ';' || !isXmlChar(v))
                return false;
            ++m_p;
            appendUtf8(out, v);
            return true;
        }
        // The names include the semicolon, so "&lt" without one does not match. Other entities
        // would need a DTD.
        static constexpr std::pair<std::string_view, char> Predefined[] = {
            {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
        for (const auto& [name, ch] : Predefined)
            if (at(name)) {
                m_p += name.size();
                out += ch;
                return true;
            }
        return false;
    }

    // Checks that [from, to) holds only characters XML allows.
    static bool validChars(const char* from, const char* to)
    {
        while (from < to) {
            const auto c = static_cast<unsigned char>(*from);
            if (c >= 0x20 && c < 0x80) {
                ++from;
            } else if (c == '\t' || c == '\n' || c == '\r') {
                ++from;
            } else if (c >= 0x80) {
                const std::size_t n = utf8CharLength(from, to);
                if (!n)
                    return false;
                from += n;
            } else {
                return false;
            }
        }
        return true;
    }

    bool comment()
    {
        m_p += 4;
        const std::string_view rest(m_p, std::size_t(m_end - m_p));
        const std::size_t dashes = rest.find("--");
        // The first "--" has to be the end of the comment, because XML allows none inside it. The
        // size test comes before the look at the character after the dashes.
        if (dashes == std::string_view::npos || dashes > QuickTokenLimit || dashes + 2 >= rest.size()
            || rest[dashes + 2] != '>' || !validChars(m_p, m_p + dashes))
            return false;
        m_p += dashes + 3;
        return true;
    }

    bool cdata()
    {
        m_p += 9;
        const std::string_view rest(m_p, std::size_t(m_end - m_p));
        const std::size_t close = rest.find("]]>");
        if (close == std::string_view::npos || close > QuickTokenLimit)
            return false;
        // libxml2 hands CDATA over without line-end handling; leave those to it.
        if (rest.substr(0, close).find('\r') != std::string_view::npos || !validChars(m_p, m_p + close))
            return false;
        // Joins the ordinary text of the element, so the tree does not show which part was CDATA.
        m_current->m_text.append(m_p, close);
        m_p += close + 3;
        return true;
    }

    // Character data up to the next '<'.
    bool text()
    {
        std::string& out = m_current->m_text;
        // Start of the characters not yet copied. A stretch that needs no change is appended in
        // one go when something else turns up: "a&amp;b" adds "a", then '&', then "b".
        const char* run = m_p;
        for (;;) {
            const char* p = m_p;
            while (p < m_end && (Chars[*p] & TextPlain))
                ++p;
            m_p = p;
            // Text is read only inside an element, so the input must not end here.
            if (m_p >= m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '<') {
                out.append(run, std::size_t(m_p - run));
                return true;
            }
            if (c >= 0x80) {
                const std::size_t n = utf8CharLength(m_p, m_end);
                if (!n)
                    return false;
                m_p += n;
                continue;
            }
            if (c == ']') {
                // XML forbids "]]>" in text; a ']' by itself is an ordinary character and stays in
                // the run.
                if (at("]]>"))
                    return false;
                ++m_p;
                continue;
            }
            out.append(run, std::size_t(m_p - run));
            if (c == '&') {
                if (!reference(out))
                    return false;
            } else if (c == '\r') {
                // A carriage return, alone or before a newline, becomes one newline, so "a\r\nb"
                // is stored as "a\nb".
                out += '\n';
                ++m_p;
                if (m_p < m_end && *m_p == '\n')
                    ++m_p;
            } else {
                return false;
            }
            run = m_p;
        }
    }

    // An attribute value after its opening quote; whitespace becomes spaces, as XML asks.
    bool attributeValue(char quote, Value& value)
    {
        const char* start = m_p;
        const char* run = m_p;
        // As long as nothing has to be changed, the value is just a range of the input. The first
        // reference or white space to be replaced switches it to a copy in m_scratch.
        bool decoded = false;
        std::size_t offset = 0;
        for (;;) {
            const char* p = m_p;
            while (p < m_end && (Chars[*p] & AttrPlain))
                ++p;
            m_p = p;
            if (m_p >= m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == static_cast<unsigned char>(quote)) {
                if (decoded) {
                    m_scratch.append(run, std::size_t(m_p - run));
                    value = {offset, m_scratch.size() - offset, true};
                } else {
                    value = {std::size_t(start - m_begin), std::size_t(m_p - start), false};
                }
                ++m_p;
                return value.length <= QuickTokenLimit;
            }
            // The closing quote was tested above, so this is the other kind, which is ordinary
            // inside the value.
            if (c == '"' || c == '\'') {
                ++m_p;
                continue;
            }
            if (c >= 0x80) {
                const std::size_t n = utf8CharLength(m_p, m_end);
                if (!n)
                    return false;
                m_p += n;
                continue;
            }
            if (c == '<')
                return false;
            // On the switch everything since the opening quote is copied; later only the run since
            // the last replacement. For "a&lt;b" this puts "a" in m_scratch, the reference adds
            // '<', and the closing quote adds "b", which makes a length of 3.
            if (!decoded) {
                decoded = true;
                offset = m_scratch.size();
                m_scratch.append(start, std::size_t(m_p - start));
            } else {
                m_scratch.append(run, std::size_t(m_p - run));
            }
            if (c == '&') {
                if (!reference(m_scratch))
                    return false;
            } else if (c == '\t' || c == '\n') {
                m_scratch += ' ';
                ++m_p;
            } else if (c == '\r') {
                // "\r\n" counts as one line end and gives one space, not two.
                m_scratch += ' ';
                ++m_p;
                if (m_p < m_end && *m_p == '\n')
                    ++m_p;
            } else {
                return false;
            }
            run = m_p;
        }
    }

    // The view into m_scratch is good only until the next value is added or the next start tag
    // clears it.
    std::string_view valueView(const Value& v) const
    {
        return v.decoded ? std::string_view(m_scratch).substr(v.offset, v.length)
                         : std::string_view(m_begin + v.offset, v.length);
    }

    // Element and attribute names repeat all through a reply: a small cache in front of the
    // arena's table.
    const std::string* internName(std::string_view name)
    {
        // The name must not be empty, as front() and back() are used. For "id" the sum is 2 * 31 +
        // 105 * 7 + 100 = 897, which falls in slot 1 of 64.
        const std::size_t slot =
            (name.size() * 31 + static_cast<unsigned char>(name.front()) * 7 + static_cast<unsigned char>(name.back()))
            % std::size(m_nameCache);
        const std::string*& cached = m_nameCache[slot];
        // Slots are shared, so the name itself is compared. A different name takes the slot over,
        // and the arena still returns the same pointer for the one pushed out.
        if (cached && *cached == name)
            return cached;
        cached = m_arena.intern(name);
        return cached;
    }

    // The URI a prefix is bound to in scope: by hash, however many are declared.
    const std::string* lookup(std::string_view prefix) const
    {
        // unbind() leaves an empty list behind for a prefix that has gone out of scope, so finding
        // the entry is not enough.
        const auto it = m_scope.find(prefix);
        return it == m_scope.end() || it->second.empty() ? nullptr : it->second.back();
    }
    // Adds to both structures: m_bindings keeps the order for undoing, and m_scope has a stack for
    // each prefix with the innermost URI last.
    void bind(std::string_view prefix, const std::string* uri)
    {
        m_bindings.push_back({prefix, uri});
        m_scope[prefix].push_back(uri);
    }
    // Takes back the bindings made since `before` (an element's scope ended).
    void unbind(std::size_t before)
    {
        // Goes backwards, so that each prefix gives up its innermost URI first and the outer one
        // shows again.
        while (m_bindings.size() > before) {
            m_scope[m_bindings.back().prefix].pop_back();
            m_bindings.pop_back();
        }
    }

    // libxml2 refuses a declaration whose URI it cannot parse.
    bool uriAccepted(const std::string* uri)
    {
        // Interned URIs are equal exactly when their pointers are, so the pointer serves as the
        // key and each accepted URI is parsed once per document.
        if (m_checkedUris.count(uri))
            return true;
        xmlURIPtr parsed = xmlParseURI(uri->c_str());
        if (!parsed)
            return false;
        xmlFreeURI(parsed);
        m_checkedUris.insert(uri);
        return true;
    }

    // Whether a start tag already has an attribute (or declaration) of that name: a scan
    // for the few a tag usually has, a hash past them.
    bool repeated(std::string_view qname)
    {
        const std::size_t n = m_attributes.size() + m_declarations.size();
        if (n < LinearAttributes) {
            for (const RawAttribute& other : m_attributes)
                if (other.qname == qname)
                    return true;
            for (const RawAttribute& other : m_declarations)
                if (other.qname == qname)
                    return true;
            return false;
        }
        // The first time a tag reaches the threshold, the names read so far are put in the set;
        // from then on each call adds its own. The caller must store the attribute after a false
        // result, or the two would disagree.
        if (m_seen.empty()) {
            for (const RawAttribute& other : m_attributes)
                m_seen.insert(other.qname);
            for (const RawAttribute& other : m_declarations)
                m_seen.insert(other.qname);
        }
        return !m_seen.insert(qname).second;
    }

    bool startTag()
    {
        ++m_p;
        const char* nameStart = m_p;
        std::size_t colon;
        if (!qname(colon))
            return false;
        const std::string_view name(nameStart, std::size_t(m_p - nameStart));
        m_attributes.clear();
        m_declarations.clear();
        m_scratch.clear();
        // Names left from an earlier large tag would make repeated() skip the filling step and
        // report false duplicates.
        if (!m_seen.empty())
            m_seen = {};
        bool empty = false;
        for (;;) {
            const bool space = skipSpace();
            if (m_p >= m_end)
                return false;
            if (*m_p == '>') {
                ++m_p;
                break;
            }
            if (*m_p == '/') {
                if (m_end - m_p < 2 || m_p[1] != '>')
                    return false;
                m_p += 2;
                empty = true;
                break;
            }
            // XML wants white space between attributes, so a="1"b="2" is refused.
            if (!space)
                return false;
            const char* attrStart = m_p;
            std::size_t attrColon;
            if (!qname(attrColon))
                return false;
            RawAttribute a;
            a.qname = std::string_view(attrStart, std::size_t(m_p - attrStart));
            if (attrColon != std::string_view::npos) {
                a.prefix = a.qname.substr(0, attrColon);
                a.local = a.qname.substr(attrColon + 1);
            } else {
                a.local = a.qname;
            }
            skipSpace();
            if (m_p >= m_end || *m_p != '=')
                return false;
            ++m_p;
            skipSpace();
            if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
                return false;
            const char quote = *m_p++;
            if (!attributeValue(quote, a.value))
                return false;
            // Thrown before the attribute is stored, so a tag with too many is not collected to
            // its end.
            if (m_attributes.size() + m_declarations.size() >= m_limits.maxAttributes)
                tooManyAttributes(m_limits);
            if (repeated(a.qname))
                return false;
            if (a.qname == "xmlns" || a.prefix == "xmlns")
                m_declarations.push_back(a);
            else
                m_attributes.push_back(a);
        }

        // The stack does not yet include this element, hence the + 1. Excess depth gives up
        // instead of throwing, and libxml2's pass then reports it.
        if (m_stack.size() + 1 > std::size_t(std::max(m_limits.maxDepth, 0)) || m_stack.size() + 1 > QuickDepthLimit)
            return false;
        const std::size_t bindingsBefore = m_bindings.size();
        // All declarations are bound before any name is resolved, because they also apply to what
        // stands before them: in <p:a p:x="1" xmlns:p="u"> both uses of p come first.
        for (const RawAttribute& d : m_declarations) {
            const std::string_view prefix = d.prefix.empty() ? std::string_view() : d.local;
            const std::string_view uri = valueView(d.value);
            // libxml2 keeps '&' in a namespace name as "&#38;": leave references there to it.
            if (d.value.decoded || prefix == "xml" || prefix == "xmlns" || uri == XmlNamespace || uri == XmlnsNamespace
                || (!prefix.empty() && uri.empty()))
                return false;
            const std::string* interned = m_arena.intern(uri);
            if (!uri.empty() && !uriAccepted(interned))
                return false;
            bind(prefix, interned);
        }
        if (m_bindings.size() - 1 > m_limits.maxNamespacesInScope) // the first is no declaration
            tooManyNamespaces(m_limits);

        const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
        const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
        if (prefix == "xml" || prefix == "xmlns")
            return false;
        // Null means that the prefix is not declared. An unprefixed name finds at least the
        // binding that run() made.
        const std::string* ns = lookup(prefix);
        if (!ns)
            return false;
        std::size_t prefixed = 0;
        for (RawAttribute& a : m_attributes) {
            // The default namespace does not apply to attributes: without a prefix they are in no
            // namespace. The xml prefix needs no declaration.
            if (a.prefix.empty())
                a.ns = m_arena.intern({});
            else if (a.prefix == "xml")
                a.ns = m_arena.intern(XmlNamespace);
            else
                a.ns = lookup(a.prefix);
            if (!a.ns)
                return false;
            prefixed += !a.prefix.empty();
        }
        // two prefixes bound to one namespace still name one attribute twice
        if (prefixed > 1) {
            // The key is the bytes of the namespace pointer followed by the local name, which
            // works because URIs are interned. With a and b both bound to "u", a:x and b:x give
            // the same key, which repeated() could not see.
            std::unordered_set<std::string> names;
            for (const RawAttribute& a : m_attributes) {
                std::string key(reinterpret_cast<const char*>(&a.ns), sizeof a.ns);
                key.append(a.local);
                if (!names.insert(std::move(key)).second)
                    return false;
            }
        }

        // Counted before the element is made, so one past the cap takes no memory in the arena.
        countElement(m_elements, m_limits);
        countAttributes(m_attributesRead, m_attributes.size() + m_declarations.size(), m_limits);
        Element* e = m_arena.make(ns, internName(local), m_current);
        if (!m_root)
            m_root = e;
        if (!m_declarations.empty()) {
            e->m_nsDecls.reserve(m_declarations.size());
            // bind() added this tag's declarations in order from bindingsBefore on, so binding i
            // belongs to declaration i. The prefix is copied into the arena because it points into
            // the input, which need not outlive the document.
            for (std::size_t i = 0; i < m_declarations.size(); ++i) {
                const Binding& b = m_bindings[bindingsBefore + i];
                e->m_nsDecls.push_back({m_arena.store(b.prefix), *b.uri});
            }
        }
        if (!m_attributes.empty()) {
            e->m_attributes.reserve(m_attributes.size());
            for (const RawAttribute& a : m_attributes)
                e->m_attributes.push_back({*a.ns, *internName(a.local), std::string(valueView(a.value))});
        }
        // An element without content closes here: its bindings go at once, and m_current stays
        // with the parent.
        if (empty) {
            unbind(bindingsBefore);
        } else {
            m_stack.push_back({e, name, bindingsBefore});
            m_current = e;
        }
        return true;
    }

    bool endTag()
    {
        m_p += 2;
        const char* nameStart = m_p;
        std::size_t colon;
        if (!qname(colon))
            return false;
        const std::string_view name(nameStart, std::size_t(m_p - nameStart));
        // run() calls this only while an element is open, so the stack has a last entry. Prefixes
        // are compared as written, as XML requires.
        if (name != m_stack.back().qname)
            return false;
        skipSpace();
        if (m_p >= m_end || *m_p != '>')
            return false;
        ++m_p;
        unbind(m_stack.back().bindingsBefore);
        m_stack.pop_back();
        m_current = m_stack.empty() ? nullptr : m_stack.back().element;
        return true;
    }

    const char* m_p;
    const char* m_end;
    // Initialised from m_p before the cursor moves, so it has to stay declared after m_p. Offsets
    // of undecoded values count from here.
    const char* m_begin = m_p;
    const ReadLimits& m_limits;
    Arena& m_arena;
    bool m_bom = false;
    Element* m_root = nullptr;
    Element* m_current = nullptr;
    std::vector<Binding> m_bindings;
    std::vector<Open> m_stack;
    std::vector<RawAttribute> m_attributes;
    std::vector<RawAttribute> m_declarations;
    std::unordered_map<std::string_view, std::vector<const std::string*>> m_scope;  // prefix -> bound URIs
    std::unordered_set<const std::string*> m_checkedUris;
    std::unordered_set<std::string_view> m_seen;  // a large start tag's names
    std::size_t m_elements = 0;
    std::size_t m_attributesRead = 0;
    // Decoded attribute values of the current start tag, one after the other.
    std::string m_scratch;
    const std::string* m_nameCache[64] = {};
};

std::optional<Document> detail::parseQuick(std::string_view bytes, const ReadLimits& limits, bool latin1)
{
    // Each attempt gets a fresh arena, so a tree left half built is thrown away with it. The arena
    // moves into the Document by pointer, which leaves the elements where they are.
    auto attempt = [&](std::string_view input, bool latin1Input) -> std::pair<FastParser::Result, Document> {
        auto arena = std::make_unique<Arena>();
        FastParser parser(input, limits, *arena);
        const FastParser::Result result = parser.run(latin1Input);
        return {result, DocumentAccess::make(std::move(arena), parser.root())};
    };
    if (latin1) {
        // The converted text has to last through the attempt only, as the tree keeps copies of
        // everything it needs.
        const std::string utf8 = latin1ToUtf8(bytes);
        auto [result, doc] = attempt(utf8, true);
        return result == FastParser::Result::Ok ? std::optional<Document>(std::move(doc)) : std::nullopt;
    }
    auto [result, doc] = attempt(bytes, false);
    // The declaration was found to name ISO-8859-1, so the bytes are converted and read a second
    // time, now with the flag set so that the same declaration is accepted.
    if (result == FastParser::Result::Latin1) {
        const std::string utf8 = latin1ToUtf8(bytes);
        auto [again, latin1Doc] = attempt(utf8, true);
        return again == FastParser::Result::Ok ? std::optional<Document>(std::move(latin1Doc)) : std::nullopt;
    }
    return result == FastParser::Result::Ok ? std::optional<Document>(std::move(doc)) : std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Writer

namespace {

// Bytes the writer must look at: 1 in text, 2 in attribute values, 4 above ASCII (only
// when writing ISO-8859-1).
struct EscapeTable {
    std::uint8_t c[256] = {};
    constexpr EscapeTable()
    {
        for (int i = 0; i < 0x20; ++i)
            c[i] = 1 | 2;
        // Newline and tab are escaped in attribute values alone, where a reader would turn them
        // into spaces. A carriage return, marked by the loop above, is escaped in text too, where
        // it would be read as a newline.
        c[std::uint8_t('\n')] = 2;
        c[std::uint8_t('\t')] = 2;
        c[std::uint8_t('&')] = 1 | 2;
        c[std::uint8_t('<')] = 1 | 2;
        // Escaping '>' also keeps "]]>" out of the text, where XML forbids it.
        c[std::uint8_t('>')] = 1 | 2;
        c[std::uint8_t('"')] = 2;
        for (int i = 0x80; i < 0x100; ++i)
            c[i] = 4;
    }
};
constexpr EscapeTable Escapes;

} // namespace

Writer::Writer(const WriteOptions& options) : m_options(options)
{
    m_out.resize(4096); // small messages stay in one chunk
    // The xml prefix is bound from the start, so attributes such as xml:lang are written without a
    // declaration. The second entry binds the empty prefix to no namespace.
    m_bindings.push_back({"xml", std::string(XmlNamespace)});
    m_bindings.push_back({"", ""});
    if (m_options.declaration) {
        put("<?xml version=\"1.0\" encoding=\"");
        put(encodingName(m_options.encoding));
        put("\"?>");
    }
}

// Sets the filled part of m_out aside as a finished chunk and starts a new buffer of 64 KiB, or of
// n bytes if that is more. Bytes already written are not copied again until finish().
void Writer::grow(std::size_t n)
{
    constexpr std::size_t ChunkSize = 64 * 1024;
    if (m_length > 0) {
        m_out.resize(m_length);
        m_chunks.push_back(std::move(m_out));
    }
    m_out = std::string(std::max(ChunkSize, n), '\0');
    m_length = 0;
}

// Searches from the newest binding, so an inner declaration hides an outer one. The pointer is
// good only until m_bindings changes.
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
        // The default binding is passed over, as callers want a prefix they can write.
        if (it->uri != uri || it->prefix.empty())
            continue;
        // With p bound to A outside and to B inside, a search for A reaches the outer p, but
        // findBinding("p") returns the inner one, so that p cannot be used for A.
        if (findBinding(it->prefix) == &*it)
            return &*it;
    }
    return nullptr;
}

void Writer::newlineIndent(int level)
{
    // Nothing written yet means no line to end, so output without a declaration does not begin
    // with a blank line.
    if (!m_options.pretty || m_length == 0)
        return;
    char* p = room(1 + std::size_t(level) * 2);
    *p++ = '\n';
    std::memset(p, ' ', std::size_t(level) * 2);
    m_length += 1 + std::size_t(level) * 2;
}

void Writer::closeStartTag()
{
    // A start tag stays open so that attributes and declarations can still be added; the first
    // child or text closes it.
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
}

void Writer::appendName(std::string_view utf8)
{
    if (m_options.encoding == Encoding::Utf8) {
        put(utf8);
        return;
    }
    // A renamed element would be another element to the reader: refuse instead.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        // The whole name is checked before any of it is written, so a refused name leaves no
        // partial output.
        if (cp >= 0x100)
            throw Error("O nome " + std::string(utf8) + " não pode ser escrito em " + encodingName(m_options.encoding));
    }
    for (std::size_t i = 0; i < utf8.size();)
        put(char(decodeUtf8(utf8, i)));
}

void Writer::appendEscaped(std::string_view s, bool attribute)
{
    const bool latin1 = m_options.encoding == Encoding::Latin1;
    // Selects the table bits that stop the scan: 1 for text in UTF-8, 2 | 4 = 6 for an attribute
    // value in ISO-8859-1. In UTF-8 output, bytes above ASCII do not stop it and are copied as
    // they are.
    const std::uint8_t mask = std::uint8_t((attribute ? 2 : 1) | (latin1 ? 4 : 0));
    const char* const data = s.data();
    const std::size_t size = s.size();
    std::size_t i = 0;
    while (i < size) {
        std::size_t run = i;
        while (run < size && !(Escapes.c[static_cast<unsigned char>(data[run])] & mask))
            ++run;
        if (run > i)
            put(std::string_view(data + i, run - i));
        i = run;
        if (i == size)
            break;
        const auto c = static_cast<unsigned char>(data[i]);
        switch (c) {
        case '&': put("&amp;"); ++i; continue;
        case '<': put("&lt;"); ++i; continue;
        case '>': put("&gt;"); ++i; continue;
        case '"': put("&quot;"); ++i; continue;
        case '\r': put("&#13;"); ++i; continue;
        case '\n': put("&#10;"); ++i; continue;
        case '\t': put("&#9;"); ++i; continue;
        default: break;
        }
        if (c < 0x80) {
            // Not representable in XML 1.0: left out so the message stays well-formed.
            ++i;
            continue;
        }
        // Reached only for ISO-8859-1 output. U+00E9 is written as the single byte E9, while
        // U+20AC does not fit and becomes "&#8364;".
        const char32_t cp = decodeUtf8(s, i);
        if (cp < 0x100) {
            put(char(cp));
        } else {
            put("&#");
            put(std::to_string(std::uint32_t(cp)));
            put(';');
        }
    }
}

// Chooses the shortest form that names ns: no prefix if it is the default namespace, else a prefix
// already in scope, else a new declaration. The start tag stays open until a child, text or
// endElement() follows.
void Writer::startElement(std::string_view ns, std::string_view name, std::string_view prefixHint)
{
    if (!m_open.empty())
        m_open.back().hasChildren = true;
    // The parent's tag has to be finished before the line break, which belongs to its content.
    // m_open does not yet include the new element, so its size is the right level.
    closeStartTag();
    newlineIndent(int(m_open.size()));

    std::string_view prefix;
    bool declareDefault = false;
    const Binding* def = &m_bindings[m_defaultBinding];
    if (def->uri != ns) {
        // An element in no namespace cannot have a prefix, so under another default it is written
        // with xmlns="".
        if (const Binding* b = ns.empty() ? nullptr : findUri(ns))
            prefix = b->prefix;
        else
            declareDefault = true;
    }

    bool declarePrefix = false;
    // A new namespace is declared under the hinted prefix if that prefix is free. If it is already
    // bound, the namespace becomes the default, so no outer prefix changes its meaning.
    if (declareDefault && !prefixHint.empty() && !ns.empty() && !findBinding(prefixHint)) {
        declareDefault = false;
        declarePrefix = true;
        prefix = prefixHint;
    }

    // Holds offsets into m_names, which may move as it grows. The binding positions are taken
    // before this element declares anything, so endElement() removes its declarations too.
    Open open;
    open.nameOffset = m_names.size();
    open.bindingsBefore = m_bindings.size();
    open.defaultBefore = m_defaultBinding;
    if (!prefix.empty()) {
        m_names.append(prefix);
        m_names += ':';
    }
    m_names.append(name);
    open.nameLength = m_names.size() - open.nameOffset;
    m_open.push_back(open);

    put('<');
    appendName(std::string_view(m_names).substr(open.nameOffset, open.nameLength));
    m_startTagOpen = true;
    if (declareDefault) {
        put(" xmlns=\"");
        appendEscaped(ns, true);
        put('"');
        // The index is taken before the entry is added and so points at it.
        m_defaultBinding = m_bindings.size();
        m_bindings.push_back({"", std::string(ns)});
    }
    if (declarePrefix) {
        put(" xmlns:");
        put(prefix);
        put("=\"");
        appendEscaped(ns, true);
        put('"');
        m_bindings.push_back({std::string(prefix), std::string(ns)});
    }
}

// Makes ns usable inside the open start tag and returns its prefix; an empty result means that
// none is needed. The view points into m_bindings, so copy it before another binding is added or
// removed.
std::string_view Writer::declareNamespace(std::string_view ns, std::string_view prefixHint)
{
    if (ns.empty())
        return {}; // no prefix can stand for "no namespace"
    // Only without a hint is the default namespace good enough; a caller that names a prefix gets
    // a prefixed binding.
    if (m_bindings[m_defaultBinding].uri == ns && prefixHint.empty())
        return {};
    // Comes before the start tag test, so a namespace already in scope can be asked for at any
    // point; a new declaration needs an open start tag.
    if (const Binding* b = findUri(ns))
        return b->prefix;
    if (!m_startTagOpen)
        throw Error("declareNamespace fora de uma marca de abertura");
    std::string prefix(prefixHint);
    // A hint that is already bound is not reused, as that would change what the prefix means to
    // the names inside. Numbered prefixes are tried until one is free.
    if (prefix.empty() || findBinding(prefix)) {
        do {
            prefix = "ns" + std::to_string(++m_generated);
        } while (findBinding(prefix));
    }
    put(" xmlns:");
    put(prefix);
    put("=\"");
    appendEscaped(ns, true);
    put('"');
    m_bindings.push_back({std::move(prefix), std::string(ns)});
    return m_bindings.back().prefix;
}

// Attributes cannot use the default namespace, so a prefix has to be found or made even when ns is
// the default. The fallback hint "ns" keeps declareNamespace() from answering with an empty
// prefix.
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
        // Copied because the view points into m_bindings. It is obtained before anything of the
        // attribute is written, since a new declaration goes into the tag ahead of it.
        prefix = std::string(prefixFor(ns, hint));
    }
    put(' ');
    if (!prefix.empty()) {
        put(prefix);
        put(':');
    }
    appendName(name);
    put("=\"");
    appendEscaped(value, true);
    put('"');
}

void Writer::text(std::string_view utf8)
{
    if (m_open.empty())
        throw Error("texto fora de um elemento");
    closeStartTag();
    // Tells endElement() not to put a line break before the end tag, which would add white space
    // to the text.
    m_open.back().hasText = true;
    appendEscaped(utf8, false);
}

void Writer::text(const QString& value)
{
    if (m_open.empty())
        throw Error("texto fora de um elemento");
    closeStartTag();
    m_open.back().hasText = true;
    appendEscapedText(value);
}

// Escapes UTF-16 text straight into the output, as appendEscaped does for UTF-8 text; an
// unpaired surrogate becomes '?', as QString::toUtf8 makes it.
void Writer::appendEscapedText(QStringView s)
{
    const bool latin1 = m_options.encoding == Encoding::Latin1;
    char buf[512];
    std::size_t n = 0;
    const char16_t* p = s.utf16();
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        // One character adds at most 10 bytes, as in "&#1114111;", so 16 bytes of room are enough
        // for each turn of the loop.
        if (n > sizeof buf - 16) {
            put(std::string_view(buf, n));
            n = 0;
        }
        const char16_t c = p[i];
        if (c < 0x80) {
            const char* rep = nullptr;
            switch (c) {
            case '&': rep = "&amp;"; break;
            case '<': rep = "&lt;"; break;
            case '>': rep = "&gt;"; break;
            case '\r': rep = "&#13;"; break;
            default:
                // Not representable in XML 1.0: left out so the message stays well-formed.
                if (c >= 0x20 || c == '\n' || c == '\t')
                    buf[n++] = char(c);
                continue;
            }
            for (; *rep; ++rep)
                buf[n++] = *rep;
            continue;
        }
        char32_t cp = c;
        // A valid pair is joined and the second half skipped. For D83D DE00 cp becomes U+1F600,
        // which is four bytes in UTF-8 or "&#128512;" in ISO-8859-1.
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(p[i + 1]))
            cp = QChar::surrogateToUcs4(c, p[++i]);
        else if (QChar::isSurrogate(c))
            cp = '?';
        // Reached by the '?' that replaced an unpaired surrogate, as other ASCII was handled
        // above.
        if (cp < 0x80) {
            buf[n++] = char(cp);
        } else if (latin1) {
            if (cp < 0x100) {
                buf[n++] = char(cp);
            } else {
                const std::string ref = "&#" + std::to_string(std::uint32_t(cp)) + ';';
                std::memcpy(buf + n, ref.data(), ref.size());
                n += ref.size();
            }
        } else if (cp < 0x800) {
            buf[n++] = char(0xC0 | (cp >> 6));
            buf[n++] = char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            buf[n++] = char(0xE0 | (cp >> 12));
            buf[n++] = char(0x80 | ((cp >> 6) & 0x3F));
            buf[n++] = char(0x80 | (cp & 0x3F));
        } else {
            buf[n++] = char(0xF0 | (cp >> 18));
            buf[n++] = char(0x80 | ((cp >> 12) & 0x3F));
            buf[n++] = char(0x80 | ((cp >> 6) & 0x3F));
            buf[n++] = char(0x80 | (cp & 0x3F));
        }
    }
    put(std::string_view(buf, n));
}

void Writer::textElement(std::string_view ns, std::string_view name, std::string_view utf8)
{
    startElement(ns, name);
    // Empty text is not written, so the tag is still open and endElement() shortens it to <name/>.
    if (!utf8.empty())
        text(utf8);
    endElement();
}

void Writer::endElement()
{
    if (m_open.empty())
        throw Error("endElement sem elemento aberto");
    const Open open = m_open.back();
    // Removed before the indentation is worked out, so the end tag lines up with its start tag.
    m_open.pop_back();
    if (m_startTagOpen) {
        put("/>");
        m_startTagOpen = false;
    } else {
        // Just elements that hold children and no text get their end tag on a line of its own.
        if (open.hasChildren && !open.hasText)
            newlineIndent(int(m_open.size()));
        put("</");
        appendName(std::string_view(m_names).substr(open.nameOffset, open.nameLength));
        put('>');
    }
    // Takes back the name, the bindings and the default namespace together. The end tag needed the
    // name, so this comes last.
    m_names.resize(open.nameOffset);
    m_bindings.resize(open.bindingsBefore);
    m_defaultBinding = open.defaultBefore;
}

// Writes the element and everything below it, one level of recursion for each level of the tree.
void Writer::element(const Element& e)
{
    std::string_view hint;
    // Passes on the prefix that the element itself declared for its namespace, so that
    // startElement() can use it again.
    for (const auto& d : e.namespaceDeclarations())
        if (d.uri == e.ns() && !d.prefix.empty())
            hint = d.prefix;
    startElement(e.ns(), e.name(), hint);
    // Declared even if no name uses them, since text or attribute values may hold names with these
    // prefixes, such as xsi:type="xsd:string".
    for (const auto& d : e.namespaceDeclarations())
        if (!d.prefix.empty())
            declareNamespace(d.uri, d.prefix);
    for (const auto& a : e.attributes())
        attribute(a.ns, a.name, a.value);
    // The tree keeps all the text of an element in one string, so it is written before the
    // children.
    if (!e.text().empty())
        text(e.text());
    for (const Element* c : e.children())
        element(*c);
    endElement();
}

// Closes whatever is still open, so the result is complete even if the caller left elements
// unfinished.
std::string Writer::finish()
{
    while (!m_open.empty())
        endElement();
    if (m_options.pretty)
        put('\n');
    // The buffer is larger than what was written, so the unused rest is cut off before it becomes
    // part of the result.
    m_out.resize(m_length);
    m_length = 0;
    // Output that fitted in one buffer is handed over without a copy; otherwise the total is
    // reserved first, so that joining allocates once.
    if (m_chunks.empty())
        return std::move(m_out);
    std::size_t total = m_out.size();
    for (const std::string& c : m_chunks)
        total += c.size();
    std::string out;
    out.reserve(total);
    for (const std::string& c : m_chunks)
        out += c;
    out += m_out;
    m_chunks.clear();
    m_out.clear();
    return out;
}

} // namespace talvo::xml
