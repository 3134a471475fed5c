// The XML reader: any bytes are a document or an xml::Error; what the writer makes of a
// document reads back as the same document (names, namespaces, attributes, text). The
// prefixes the writer picks may differ from the input's: they are not part of it.

#include "platform/xml/Xml.h"

#include <cstdint>
#include <cstdlib>

using namespace talvo;

namespace {

bool same(const xml::Element& a, const xml::Element& b)
{
    if (a.ns() != b.ns() || a.name() != b.name() || a.text() != b.text())
        return false;
    if (a.attributes().size() != b.attributes().size())
        return false;
    for (std::size_t i = 0; i < a.attributes().size(); ++i) {
        const auto& x = a.attributes()[i];
        const auto& y = b.attributes()[i];
        if (x.ns != y.ns || x.name != y.name || x.value != y.value)
            return false;
    }
    auto i = a.children().begin();
    auto j = b.children().begin();
    for (; i != a.children().end() && j != b.children().end(); ++i, ++j)
        if (!same(**i, **j))
            return false;
    return i == a.children().end() && j == b.children().end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const xml::Document doc = xml::Document::parse(bytes, {1 << 20, 64});
        const xml::Document again = xml::Document::parse(doc.toString(), {1 << 22, 64});
        if (!same(*doc.root(), *again.root()))
            std::abort(); // the writer wrote what the reader reads as another document
    } catch (const xml::Error&) {
    }
    return 0;
}
