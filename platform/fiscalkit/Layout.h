#pragma once
// The engine behind the three TX2 converters. A layout is the element order of the
// document's schema (a skeleton), a table from TX2 labels to element paths, and the parts of
// the TX2 that open repeated groups. The builder fills a tree from the lines in any order and
// writes it in the skeleton's order, so the XML follows the schema whatever order the
// builders' queries give their columns in.

#include "platform/fiscalkit/Tx2Reader.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace talvo::fiscalkit::detail {

struct SchemaNode {
    std::string name;
    std::string lower;
    bool repeat = false;
    std::vector<std::string> attrs;
    std::vector<SchemaNode*> children;
    SchemaNode* parent = nullptr;
    int index = 0;
    const SchemaNode* child(std::string_view lowerName) const;
    std::string attribute(std::string_view lowerName) const;  // "" when none
};

// Skeleton text, one line per element that has children:
//   path [@attr ...]: child child* ...     (child* repeats; path from the root, "/" between)
//   = base                                   (later paths starting "./" are relative to it)
class Schema {
public:
    explicit Schema(std::string_view text);
    const SchemaNode* root() const { return m_root; }
    // Path below the root, names matched without regard to case.
    const SchemaNode* find(std::string_view path) const;

private:
    std::deque<SchemaNode> m_nodes;
    SchemaNode* m_root = nullptr;
};

enum class Mode {
    Write,     // writes the element
    Weak,      // an older spelling: written only when the newer one is absent
    Retired,   // dropped when its replacement label is in the document, else refused
    Dropped,   // dropped
    Refused,   // refused with the reason
    Deferred,  // kept for the kind's own finishing step
};

struct Mapping {
    std::string label;
    Mode mode = Mode::Write;
    std::string path;                   // parent element path below the root
    const SchemaNode* parent = nullptr; // null when the parent is a group chosen later ("*")
    std::string element;                // resolved spelling, or the lower-case name under "*"
    bool attribute = false;
    std::string other;                  // replacement label (Retired) or reason (Refused)
};

struct ScopeDef {
    std::string name;                   // lower case; "" is the document
    std::vector<std::string> parents;   // scopes it may be opened in
    std::string anchor;                 // element path the part fills
    bool attachSingle = false;          // joins the one existing anchor instead of opening one
    int max = 0;                        // most parts of this kind per document, 0 no limit
    std::string refused;                // reason when the part is not in the layout
};

// Mapping text, one line per parent path:
//   scope path: label label=element @attribute ~weak !retired>replacement -dropped ?deferred
//   scope -: label label | reason        (refused labels)
class Layout {
public:
    Layout(std::string_view skeleton, std::string_view mappings, std::vector<ScopeDef> scopes);
    const Schema& schema() const { return m_schema; }
    const Mapping* find(const std::string& scope, const std::string& lowerLabel) const;
    bool known(const std::string& lowerLabel) const { return m_labels.count(lowerLabel) != 0; }
    const ScopeDef* scope(const std::string& name) const;

private:
    Schema m_schema;
    std::map<std::string, Mapping> m_map;   // scope + "|" + lower label
    std::set<std::string> m_labels;
    std::vector<ScopeDef> m_scopes;
};

struct Node {
    std::string name;
    const SchemaNode* schema = nullptr;
    std::vector<std::pair<std::string, std::string>> attrs;
    std::string text;
    bool hasValue = false;
    bool weak = false;
    std::string label;   // the label that wrote it, for messages
    int line = 0;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Node* child(std::string_view name) const;
    std::vector<Node*> all(std::string_view name) const;
    Node& add(const std::string& name, const SchemaNode* schema);
    // Path of names below this node ("ide/cUF"); null when a step is missing.
    Node* at(std::string_view path) const;
    std::string value(std::string_view path) const;
};

struct Seen {
    int line = 0;
    std::string label;
};

// One document being built.
class Builder {
public:
    Builder(const Layout& layout, std::function<std::string(std::string)> clean);
    void openPart(const std::string& scope, const Tx2Line& line);
    void closePart(const std::string& scope, const Tx2Line& line);
    void value(const Tx2Line& line);
    // Open part kinds from the innermost out.
    std::string currentScope() const;
    // Checks retired labels and parts left open; the kind's hooks run after it.
    void finish(int lastLine);

    Node& root() { return m_root; }
    const std::map<std::string, Seen>& seen() const { return m_seen; }
    const std::map<std::string, std::pair<std::string, int>>& deferred() const { return m_deferred; }

private:
    struct Instance {
        const ScopeDef* def = nullptr;
        Node* node = nullptr;
        std::string anchor;
        std::map<std::string, Node*> created;  // repeated groups opened below the anchor
    };
    Node* resolve(const std::string& path);
    Instance* owner(const std::string& path);
    Node* walk(Instance& from, const std::string& path, bool createLastNew);

    const Layout& m_layout;
    std::function<std::string(std::string)> m_clean;
    Node m_root;
    std::vector<Instance> m_stack;
    std::map<std::string, int> m_partCount;
    std::map<std::string, Seen> m_seen;
    struct Pending {
        std::string label;
        std::string replacement;
        int line;
    };
    std::vector<Pending> m_retired;
    std::map<std::string, std::pair<std::string, int>> m_deferred;
};

// Resolves the group a "*" node stands for: renames it and checks every field against the
// group's elements. chosen is the schema node of the group.
void settleGroup(Node& star, const SchemaNode* chosen);

// Drops empty groups; writes UTF-8 without indentation, children in schema order.
std::string writeXml(const Node& root, const std::string& ns, bool declaration);

// Messages.
std::string lineMessage(int line, const std::string& text);

} // namespace talvo::fiscalkit::detail
