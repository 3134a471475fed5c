// The XML reader: any bytes are a document or an xml::Error; a document read back from
// what the writer makes of it writes the same bytes again.

#include "platform/xml/Xml.h"

#include <cstdint>
#include <cstdlib>

using namespace talvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const xml::Document doc = xml::Document::parse(bytes, {1 << 20, 64});
        const std::string once = doc.toString();
        const std::string twice = xml::Document::parse(once, {1 << 22, 64}).toString();
        if (once != twice)
            std::abort(); // the writer wrote what the reader reads differently
    } catch (const xml::Error&) {
    }
    return 0;
}
