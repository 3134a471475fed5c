#include "platform/fiscalkit/Layout.h"

#include "platform/fiscalkit/KitError.h"

#include <libxml/xmlwriter.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace talvo::fiscalkit::detail {

namespace {

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

std::vector<std::string> segments(std::string_view path)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > pos)
            out.emplace_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> textLines(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        if (!line.empty() && line.front() != '#')
            out.push_back(line);
        pos = end + 1;
    }
    return out;
}

bool startsWithPath(const std::string& path, const std::string& prefix)
{
    return prefix.empty() || path == prefix
        || (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0
            && path[prefix.size()] == '/');
}

} // namespace

const SchemaNode* SchemaNode::child(std::string_view lowerName) const
{
    for (const SchemaNode* c : children)
        if (c->lower == lowerName)
            return c;
    return nullptr;
}

std::string SchemaNode::attribute(std::string_view lowerName) const
{
    for (const std::string& a : attrs)
        if (lowerAscii(a) == lowerName)
            return a;
    return {};
}

Schema::Schema(std::string_view text)
{
    std::string base;
    for (std::string_view line : textLines(text)) {
        if (line.front() == '=') {
            base = std::string(trim(line.substr(1)));
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            throw std::logic_error("skeleton line without ':': " + std::string(line));
        std::vector<std::string> head = words(line.substr(0, colon));
        std::string path = head.at(0);
        if (path.rfind("./", 0) == 0)
            path = base + path.substr(1);
        SchemaNode* node = nullptr;
        const std::vector<std::string> segs = segments(path);
        if (!m_root) {
            m_nodes.push_back({});
            m_root = &m_nodes.back();
            m_root->name = path;
            m_root->lower = lowerAscii(path);
            node = m_root;
        } else {
            if (segs.empty() || segs.front() != m_root->name)
                throw std::logic_error("skeleton path outside the root: " + path);
            std::string below;
            for (std::size_t i = 1; i < segs.size(); ++i)
                below += (i > 1 ? "/" : "") + segs[i];
            node = const_cast<SchemaNode*>(find(below));
            if (!node)
                throw std::logic_error("skeleton path not declared: " + path);
            if (!node->children.empty())
                throw std::logic_error("skeleton path declared twice: " + path);
        }
        for (std::size_t i = 1; i < head.size(); ++i)
            node->attrs.push_back(head[i].substr(1));
        for (std::string name : words(line.substr(colon + 1))) {
            m_nodes.push_back({});
            SchemaNode& c = m_nodes.back();
            if (name.back() == '*') {
                c.repeat = true;
                name.pop_back();
            }
            c.name = name;
            c.lower = lowerAscii(name);
            c.parent = node;
            c.index = int(node->children.size());
            node->children.push_back(&c);
        }
    }
}

const SchemaNode* Schema::find(std::string_view path) const
{
    const SchemaNode* node = m_root;
    for (const std::string& seg : segments(path)) {
        node = node->child(lowerAscii(seg));
        if (!node)
            return nullptr;
    }
    return node;
}

Layout::Layout(std::string_view skeleton, std::string_view mappings, std::vector<ScopeDef> scopes)
    : m_schema(skeleton)
    , m_scopes(std::move(scopes))
{
    for (std::string_view line : textLines(mappings)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            throw std::logic_error("mapping line without ':': " + std::string(line));
        const std::vector<std::string> head = words(line.substr(0, colon));
        if (head.size() != 2)
            throw std::logic_error("mapping line head: " + std::string(line));
        const std::string scope = head[0] == "doc" ? std::string() : lowerAscii(head[0]);
        if (!this->scope(scope))
            throw std::logic_error("mapping scope unknown: " + head[0]);
        std::string_view body = line.substr(colon + 1);
        std::string reason;
        const bool refused = head[1] == "-";
        if (refused) {
            const std::size_t bar = body.find('|');
            if (bar == std::string_view::npos)
                throw std::logic_error("refused line without reason: " + std::string(line));
            reason = std::string(trim(body.substr(bar + 1)));
            body = body.substr(0, bar);
        }
        // Canonical spelling of the parent path.
        std::string path;
        const SchemaNode* parent = nullptr;
        bool wildcard = false;
        if (!refused) {
            std::vector<std::string> segs = segments(head[1]);
            if (!segs.empty() && segs.back() == "*") {
                wildcard = true;
                segs.pop_back();
            }
            const SchemaNode* n = m_schema.root();
            for (const std::string& s : segs) {
                n = n->child(lowerAscii(s));
                if (!n)
                    throw std::logic_error("mapping path unknown: " + head[1]);
                path += (path.empty() ? "" : "/") + n->name;
            }
            if (wildcard)
                path += "/*";
            else
                parent = n;
        }
        for (std::string token : words(body)) {
            Mapping m;
            m.mode = refused ? Mode::Refused : Mode::Write;
            m.other = reason;
            switch (token.front()) {
            case '@': m.attribute = true; token.erase(0, 1); break;
            case '~': m.mode = Mode::Weak; token.erase(0, 1); break;
            case '!': m.mode = Mode::Retired; token.erase(0, 1); break;
            case '-': m.mode = Mode::Dropped; token.erase(0, 1); break;
            case '?': m.mode = Mode::Deferred; token.erase(0, 1); break;
            default: break;
            }
            std::string element;
            if (m.mode == Mode::Retired) {
                const std::size_t gt = token.find('>');
                m.other = lowerAscii(token.substr(gt + 1));
                token = token.substr(0, gt);
            } else if (const std::size_t eq = token.find('='); eq != std::string::npos) {
                element = token.substr(eq + 1);
                token = token.substr(0, eq);
            }
            if (element.empty())
                element = token.substr(0, token.find('_'));
            m.label = token;
            m.path = path;
            m.parent = parent;
            if (m.mode == Mode::Write || m.mode == Mode::Weak) {
                const std::string lower = lowerAscii(element);
                if (wildcard) {
                    // The element must exist in at least one group of the choice.
                    const SchemaNode* choice = m_schema.find(path.substr(0, path.size() - 2));
                    for (const SchemaNode* g : choice->children)
                        if (g->child(lower))
                            m.element = lower;
                } else if (m.attribute) {
                    m.element = parent->attribute(lower);
                } else if (const SchemaNode* c = parent->child(lower)) {
                    m.element = c->name;
                }
                if (m.element.empty())
                    throw std::logic_error("mapping element unknown: " + token + " in " + head[1]);
            }
            const std::string key = scope + "|" + lowerAscii(token);
            if (!m_map.emplace(key, m).second)
                throw std::logic_error("mapping label twice: " + token);
            m_labels.insert(lowerAscii(token));
        }
    }
}

const Mapping* Layout::find(const std::string& scope, const std::string& lowerLabel) const
{
    auto it = m_map.find(scope + "|" + lowerLabel);
    return it == m_map.end() ? nullptr : &it->second;
}

const ScopeDef* Layout::scope(const std::string& name) const
{
    for (const ScopeDef& s : m_scopes)
        if (s.name == name)
            return &s;
    return nullptr;
}

Node* Node::child(std::string_view n) const
{
    for (const auto& c : children)
        if (c->name == n)
            return c.get();
    return nullptr;
}

std::vector<Node*> Node::all(std::string_view n) const
{
    std::vector<Node*> out;
    for (const auto& c : children)
        if (c->name == n)
            out.push_back(c.get());
    return out;
}

Node& Node::add(const std::string& n, const SchemaNode* s)
{
    auto c = std::make_unique<Node>();
    c->name = n;
    c->schema = s;
    c->parent = this;
    children.push_back(std::move(c));
    return *children.back();
}

Node* Node::at(std::string_view path) const
{
    const Node* n = this;
    for (const std::string& seg : segments(path)) {
        if (seg.front() == '@')
            return nullptr;
        n = n->child(seg);
        if (!n)
            return nullptr;
    }
    return const_cast<Node*>(n);
}

std::string Node::value(std::string_view path) const
{
    const Node* n = at(path);
    return n ? n->text : std::string();
}

std::string lineMessage(int line, const std::string& text)
{
    return line > 0 ? "TX2 linha " + std::to_string(line) + ": " + text : "TX2: " + text;
}

Builder::Builder(const Layout& layout, std::function<std::string(std::string)> clean)
    : m_layout(layout)
    , m_clean(std::move(clean))
{
    m_root.name = layout.schema().root()->name;
    m_root.schema = layout.schema().root();
    m_stack.push_back({layout.scope(""), &m_root, "", {}});
}

std::string Builder::currentScope() const { return m_stack.back().def->name; }

Builder::Instance* Builder::owner(const std::string& path)
{
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
        if (startsWithPath(path, it->anchor))
            return &*it;
    return &m_stack.front();
}

Node* Builder::walk(Instance& from, const std::string& path, bool createLastNew)
{
    Node* node = from.node;
    std::string cur = from.anchor;
    const std::vector<std::string> segs = segments(path.substr(from.anchor.size()));
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const std::string& seg = segs[i];
        cur += (cur.empty() ? "" : "/") + seg;
        if (seg == "*") {
            Node* star = node->child("*");
            node = star ? star : &node->add("*", nullptr);
            continue;
        }
        const SchemaNode* s = node->schema ? node->schema->child(lowerAscii(seg)) : nullptr;
        const bool last = i + 1 == segs.size();
        if (s && s->repeat) {
            if (last && createLastNew) {
                node = &node->add(seg, s);
            } else if (auto it = from.created.find(cur); it != from.created.end()) {
                node = it->second;
            } else {
                node = &node->add(seg, s);
                from.created[cur] = node;
            }
        } else {
            Node* c = node->child(seg);
            node = c ? c : &node->add(seg, s);
        }
    }
    return node;
}

Node* Builder::resolve(const std::string& path)
{
    return walk(*owner(path), path, false);
}

void Builder::openPart(const std::string& scope, const Tx2Line& line)
{
    const ScopeDef* def = m_layout.scope(scope);
    if (!def)
        throw KitError(lineMessage(line.number, "parte \"" + line.label + "\" desconhecida."));
    if (!def->refused.empty())
        throw KitError(lineMessage(line.number, "a parte \"" + line.label + "\" não existe no leiaute: "
                                                    + def->refused + "."));
    const std::string inside = currentScope();
    if (std::find(def->parents.begin(), def->parents.end(), inside) == def->parents.end())
        throw KitError(lineMessage(line.number, "a parte \"" + line.label + "\" não pode estar "
                                                    + (inside.empty() ? std::string("fora de uma parte")
                                                                      : "dentro da parte \"" + inside + "\"")
                                                    + "."));
    if (def->max > 0 && ++m_partCount[scope] > def->max)
        throw KitError(lineMessage(line.number, "no máximo " + std::to_string(def->max) + " partes \""
                                                    + line.label + "\" por documento."));
    Instance inst{def, nullptr, def->anchor, {}};
    if (def->attachSingle) {
        const std::size_t slash = def->anchor.rfind('/');
        Node* parent = m_root.at(def->anchor.substr(0, slash));
        const std::vector<Node*> found =
            parent ? parent->all(def->anchor.substr(slash + 1)) : std::vector<Node*>{};
        if (found.size() != 1)
            throw KitError(lineMessage(
                line.number, "a parte \"" + line.label + "\" exige exatamente um grupo "
                                 + def->anchor.substr(slash + 1) + " no documento (há "
                                 + std::to_string(found.size()) + ")."));
        inst.node = found.front();
    } else {
        inst.node = walk(*owner(def->anchor.substr(0, def->anchor.rfind('/'))), def->anchor, true);
    }
    m_stack.push_back(std::move(inst));
}

void Builder::closePart(const std::string& scope, const Tx2Line& line)
{
    if (m_stack.size() < 2 || m_stack.back().def->name != scope)
        throw KitError(lineMessage(line.number, "\"" + line.label + "\" sem a abertura correspondente."));
    m_stack.pop_back();
}

void Builder::value(const Tx2Line& line)
{
    const std::string scope = currentScope();
    const Mapping* m = m_layout.find(scope, line.lower);
    if (!m) {
        if (m_layout.known(line.lower))
            throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" fora da sua parte"
                                                        + (scope.empty() ? std::string()
                                                                         : " (parte atual: " + scope + ")")
                                                        + "."));
        throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" desconhecido."));
    }
    switch (m->mode) {
    case Mode::Refused:
        throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" não existe no leiaute: " + m->other + "."));
    case Mode::Dropped:
        return;
    default:
        break;
    }
    for (unsigned char c : line.value)
        if (c < 0x20)
            throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" com caractere de controle."));
    std::string value = m_clean(line.value);
    if (!value.empty())
        m_seen[line.lower] = {line.number, line.label};
    if (m->mode == Mode::Retired) {
        if (!value.empty())
            m_retired.push_back({line.label, m->other, line.number});
        return;
    }
    if (m->mode == Mode::Deferred) {
        if (!value.empty())
            m_deferred[line.lower] = {value, line.number};
        return;
    }
    bool keepEmpty = false;
    if (value.empty()) {
        if (m->element == "cEAN" || m->element == "cEANTrib")
            value = "SEM GTIN";  // layout 4.00 refuses an empty GTIN
        else if (m->element == "idEstrangeiro" || m->element == "idestrangeiro")
            keepEmpty = true;   // a foreign party without an id
        else
            return;
    }
    const bool weak = m->mode == Mode::Weak;
    const std::string full = m->path + "/" + m->element;
    Instance* own = owner(full);
    Node* target = nullptr;
    if (!m->attribute && own->anchor == full) {
        target = own->node;
    } else {
        Node* parent = resolve(m->path);
        if (m->attribute) {
            for (auto& [name, v] : parent->attrs) {
                if (name == m->element)
                    throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" repetido."));
            }
            parent->attrs.emplace_back(m->element, value);
            return;
        }
        const SchemaNode* leaf = parent->schema ? parent->schema->child(lowerAscii(m->element)) : nullptr;
        Node* existing = (leaf && leaf->repeat) ? nullptr : parent->child(m->element);
        if (existing && existing->hasValue) {
            if (weak)
                return;
            if (!existing->weak)
                throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" repete o elemento "
                                                            + m->element + " já informado por \""
                                                            + existing->label + "\" na linha "
                                                            + std::to_string(existing->line) + "."));
        }
        target = existing ? existing : &parent->add(m->element, leaf);
    }
    if (target->hasValue && target == own->node && !weak && !target->weak)
        throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" repetido na parte."));
    target->text = value;
    target->hasValue = !value.empty() || keepEmpty;
    target->weak = weak;
    target->label = line.label;
    target->line = line.number;
}

void Builder::finish(int lastLine)
{
    if (m_stack.size() > 1)
        throw KitError(lineMessage(lastLine, "a parte \"" + m_stack.back().def->name + "\" não foi salva."));
    for (const Pending& p : m_retired) {
        if (!m_seen.count(p.replacement))
            throw KitError(lineMessage(p.line, "campo \"" + p.label + "\" não existe no leiaute atual; informe \""
                                                   + p.replacement + "\"."));
    }
}

void settleGroup(Node& star, const SchemaNode* chosen)
{
    star.name = chosen->name;
    star.schema = chosen;
    for (auto& c : star.children) {
        const SchemaNode* s = chosen->child(c->name);
        if (!s)
            throw KitError(lineMessage(c->line, "campo \"" + c->label + "\" não pertence ao grupo "
                                                    + chosen->name + "."));
        c->name = s->name;
        c->schema = s;
    }
}

namespace {

bool isEmpty(const Node& n)
{
    if (n.hasValue || !n.attrs.empty())
        return false;
    for (const auto& c : n.children)
        if (!isEmpty(*c))
            return false;
    return true;
}

void writeNode(xmlTextWriterPtr w, const Node& n, const std::string* ns)
{
    xmlTextWriterStartElement(w, BAD_CAST n.name.c_str());
    if (ns)
        xmlTextWriterWriteAttribute(w, BAD_CAST "xmlns", BAD_CAST ns->c_str());
    std::vector<std::pair<std::string, std::string>> attrs = n.attrs;
    if (n.schema) {
        auto pos = [&](const std::string& a) {
            auto it = std::find(n.schema->attrs.begin(), n.schema->attrs.end(), a);
            return it - n.schema->attrs.begin();
        };
        std::stable_sort(attrs.begin(), attrs.end(),
                         [&](const auto& a, const auto& b) { return pos(a.first) < pos(b.first); });
    }
    for (const auto& [name, value] : attrs)
        xmlTextWriterWriteAttribute(w, BAD_CAST name.c_str(), BAD_CAST value.c_str());
    if (n.hasValue) {
        xmlTextWriterWriteString(w, BAD_CAST n.text.c_str());
    } else {
        std::vector<const Node*> kids;
        for (const auto& c : n.children)
            if (!isEmpty(*c))
                kids.push_back(c.get());
        std::stable_sort(kids.begin(), kids.end(), [](const Node* a, const Node* b) {
            return (a->schema ? a->schema->index : 1 << 20) < (b->schema ? b->schema->index : 1 << 20);
        });
        for (const Node* c : kids)
            writeNode(w, *c, nullptr);
    }
    xmlTextWriterFullEndElement(w);
}

} // namespace

std::string writeXml(const Node& root, const std::string& ns, bool declaration)
{
    xmlBufferPtr buf = xmlBufferCreate();
    xmlTextWriterPtr w = xmlNewTextWriterMemory(buf, 0);
    writeNode(w, root, &ns);
    xmlTextWriterFlush(w);
    std::string out = declaration ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "";
    out.append(reinterpret_cast<const char*>(xmlBufferContent(buf)), std::size_t(xmlBufferLength(buf)));
    xmlFreeTextWriter(w);
    xmlBufferFree(buf);
    return out;
}

} // namespace talvo::fiscalkit::detail
