// Reading a SOAP reply into contract objects: any bytes give the objects, an XML error or
// a SOAP error, never a crash.

#include "platform/soap/Converter.h"
#include "platform/xml/Xml.h"
#include "tests/platform/soap/TestContracts.h"

#include <cstdint>
#include <memory>

using namespace talvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static soap::TRemotableTypeRegistry* registry = [] {
        auto* r = new soap::TRemotableTypeRegistry;
        tc::registerTypes(*r);
        return r;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (soap::Style style : {soap::Style::Document, soap::Style::RpcEncoded}) {
        try {
            const xml::Document doc = xml::Document::parse(bytes, {1 << 20, 64});
            soap::SoapReader reader(*registry, style, doc.root());
            std::unique_ptr<soap::TRemotable> obj(reader.createObject(*doc.root(), tc::Base2::staticClassInfo()));
            obj->SOAPToObject(*doc.root(), reader);
        } catch (const xml::Error&) {
        } catch (const soap::SoapError&) {
        }
    }
    return 0;
}
