#pragma once
// A small XML document model with a streaming writer and a capped reader, on libxml2.
// Names, namespaces and text are held as UTF-8 whatever the encoding of the bytes; the
// writer produces UTF-8 or ISO-8859-1 bytes. Messages from outside services are read with
// caps on size and depth and never load a DTD or an external entity.

#include <QString>

#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvo::xml {

inline constexpr std::string_view XsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view XsdNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";

enum class Encoding { Utf8, Latin1 };

// "utf-8" / "ISO-8859-1" and their usual spellings; anything else is refused.
Encoding encodingFromName(std::string_view name);
const char* encodingName(Encoding encoding);

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Arena;

// Names, namespace URIs and prefixes of a document are held once, by the document; the views
// below stay valid while it lives.
struct Attribute {
    std::string_view ns;    // namespace URI, empty for an unqualified attribute
    std::string_view name;  // local name
    std::string value;
};

struct NamespaceDeclaration {
    std::string_view prefix;  // "" for the default namespace
    std::string_view uri;
};

// One element of a document; the document owns it. Text is the character data that stands
// directly in the element (CDATA included), concatenated.
class Element {
public:
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The element children in document order.
    class ChildIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = const Element*;
        using difference_type = std::ptrdiff_t;
        using pointer = const Element* const*;
        using reference = const Element*;
        ChildIterator() = default;
        explicit ChildIterator(const Element* e) : m_e(e) {}
        const Element* operator*() const { return m_e; }
        ChildIterator& operator++()
        {
            m_e = m_e->m_next;
            return *this;
        }
        ChildIterator operator++(int)
        {
            ChildIterator old = *this;
            m_e = m_e->m_next;
            return old;
        }
        bool operator==(const ChildIterator&) const = default;

    private:
        const Element* m_e = nullptr;
    };
    class Children {
    public:
        Children(const Element* first, std::size_t count) : m_first(first), m_count(count) {}
        ChildIterator begin() const { return ChildIterator(m_first); }
        ChildIterator end() const { return ChildIterator(); }
        std::size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }

    private:
        const Element* m_first;
        std::size_t m_count;
    };

    const std::string& ns() const { return *m_ns; }
    const std::string& name() const { return *m_name; }
    const std::string& text() const { return m_text; }
    QString qtext() const { return QString::fromUtf8(m_text.data(), qsizetype(m_text.size())); }
    bool is(std::string_view ns, std::string_view name) const { return *m_name == name && *m_ns == ns; }

    Element* parent() const { return m_parent; }
    Children children() const { return Children(m_firstChild, m_childCount); }
    const std::vector<Attribute>& attributes() const { return m_attributes; }
    // Namespace declarations made on this element, in document order.
    const std::vector<NamespaceDeclaration>& namespaceDeclarations() const { return m_nsDecls; }

    // First child with that namespace and local name, or null.
    const Element* child(std::string_view ns, std::string_view name) const;
    // First child with that local name in any namespace, or null.
    const Element* childNamed(std::string_view name) const;
    // First element child, or null.
    const Element* firstChild() const { return m_firstChild; }

    const std::string* attribute(std::string_view ns, std::string_view name) const;
    // The URI bound to prefix here or in an ancestor ("" asks for the default namespace).
    std::optional<std::string_view> lookupNamespace(std::string_view prefix) const;
    // Resolves a QName value ("xsd:string") against the declarations in scope.
    std::pair<std::string, std::string> resolveQName(std::string_view qname) const;
    // The same without copies; the views live as long as the document and qname.
    std::pair<std::string_view, std::string_view> resolveQNameView(std::string_view qname) const;
    // True when xsi:nil is "true" or "1".
    bool isNil() const;

    // Building.
    Element& addChild(std::string_view ns, std::string_view name);
    void setText(std::string text) { m_text = std::move(text); }
    void setText(const QString& text) { m_text = text.toStdString(); }
    void appendText(std::string_view text) { m_text.append(text); }
    void setAttribute(std::string_view ns, std::string_view name, std::string value);
    void declareNamespace(std::string_view prefix, std::string_view uri);

private:
    Element() = default;
    friend class Arena;
    friend class Document;
    friend struct ParseState;
    friend class FastParser;
    const std::string* m_ns = nullptr;
    const std::string* m_name = nullptr;
    std::string m_text;
    Element* m_parent = nullptr;
    Element* m_firstChild = nullptr;
    Element* m_lastChild = nullptr;
    Element* m_next = nullptr;
    std::size_t m_childCount = 0;
    Arena* m_arena = nullptr;
    std::vector<Attribute> m_attributes;
    std::vector<NamespaceDeclaration> m_nsDecls;
};

// Caps of the reader. Replies of outside services can nest without limit; these keep a
// hostile or broken one from exhausting the process.
struct ReadLimits {
    std::size_t maxBytes = 64u * 1024u * 1024u;
    int maxDepth = 256;
    std::size_t maxAttributes = 1000;   // per element, namespace declarations included
    std::size_t maxElements = 1000000;  // in the whole document
    std::size_t maxNamespacesInScope = 1000;  // prefixes declared by an element and its ancestors
    std::size_t maxAttributesInDocument = 1000000;  // namespace declarations included
    // Asked every few thousand elements: true stops the reading (the caller's time is up).
    std::function<bool()> expired;
};

struct WriteOptions {
    Encoding encoding = Encoding::Utf8;
    bool declaration = true;    // <?xml version="1.0" encoding="..."?>
    bool pretty = false;        // two-space indentation; elements holding text stay on one line
};

class Document {
public:
    Document();
    Document(std::string_view rootNs, std::string_view rootName);
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    Element* root() const { return m_root; }
    Element& setRoot(std::string_view ns, std::string_view name);

    // Parses bytes; the encoding comes from the XML declaration, or from encodingHint when
    // the bytes have none (a charset of the transport). Throws Error with the reason and
    // line on malformed input, on a DTD, or past the limits.
    static Document parse(std::string_view bytes, const ReadLimits& limits = {},
                          std::string_view encodingHint = {});

    std::string toString(const WriteOptions& options = {}) const;

private:
    friend struct DocumentAccess;
    std::unique_ptr<Arena> m_arena;
    Element* m_root = nullptr;
};

namespace detail {
// The two readers behind Document::parse, apart so that tests can hold one against the other.
// The quick one reads the plain UTF-8 / ISO-8859-1 documents services send and gives up
// (nullopt) on anything else, malformed input included; libxml2 then reads it and says why.
std::optional<Document> parseQuick(std::string_view bytes, const ReadLimits& limits, bool latin1);
Document parseLibxml2(std::string_view bytes, const ReadLimits& limits, bool latin1);
} // namespace detail

// Streaming writer. Namespace prefixes are chosen by the writer: an element whose namespace
// is not in scope declares it as the default namespace; declareNamespace() binds a prefix
// on the open element so that descendants share one declaration.
class Writer {
public:
    explicit Writer(const WriteOptions& options = {});

    // prefixHint: when ns is not in scope, bind this prefix on the element instead of
    // making ns the default namespace.
    void startElement(std::string_view ns, std::string_view name, std::string_view prefixHint = {});
    void endElement();
    // Attribute of the open start tag; a namespaced attribute gets a prefix declared here
    // when none is in scope.
    void attribute(std::string_view ns, std::string_view name, std::string_view value);
    // Binds a prefix for ns on the open start tag unless ns is already in scope. The hint is
    // used when free; otherwise a generated prefix. Returns the prefix ("" for the default).
    std::string_view declareNamespace(std::string_view ns, std::string_view prefixHint = {});
    // Prefix of ns in scope, declaring it on the open element when needed (for QName values
    // such as xsi:type="xsd:string").
    std::string_view prefixFor(std::string_view ns, std::string_view prefixHint = {});
    void text(std::string_view utf8);
    void text(const QString& text);
    void text(const char* utf8) { text(std::string_view(utf8)); }
    // An element with text content (text may be empty).
    void textElement(std::string_view ns, std::string_view name, std::string_view utf8);
    // Writes a whole element tree.
    void element(const Element& element);

    int depth() const { return int(m_open.size()); }
    // Closes what is open and returns the bytes.
    std::string finish();

private:
    struct Binding {
        std::string prefix;
        std::string uri;
    };
    struct Open {
        std::size_t nameOffset;     // qualified name kept in m_names
        std::size_t nameLength;
        std::size_t bindingsBefore; // size of m_bindings when the element opened
        std::size_t defaultBefore;  // m_defaultBinding when the element opened
        bool hasChildren = false;
        bool hasText = false;
    };
    void closeStartTag();
    void newlineIndent(int level);
    const Binding* findBinding(std::string_view prefix) const;
    const Binding* findUri(std::string_view uri) const;
    void appendEscaped(std::string_view utf8, bool attribute);
    void appendEscapedText(QStringView text);
    void appendName(std::string_view utf8);
    // The output is written in chunks (m_length bytes of m_out are written; full chunks wait
    // in m_chunks), joined once by finish(): a large message is not copied over and over.
    char* room(std::size_t n)
    {
        if (m_out.size() - m_length < n)
            grow(n);
        return m_out.data() + m_length;
    }
    void grow(std::size_t n);
    std::vector<std::string> m_chunks;
    void put(char c)
    {
        *room(1) = c;
        ++m_length;
    }
    void put(std::string_view s)
    {
        if (s.empty())
            return;
        std::memcpy(room(s.size()), s.data(), s.size());
        m_length += s.size();
    }

    WriteOptions m_options;
    std::string m_out;
    std::size_t m_length = 0;
    std::string m_names;
    std::vector<Open> m_open;
    std::vector<Binding> m_bindings;
    std::size_t m_defaultBinding = 1; // the binding of the default namespace in scope
    bool m_startTagOpen = false;
    int m_generated = 0;
};

} // namespace talvo::xml
