// The quick reader must build exactly the tree libxml2 builds, and leave to libxml2 every
// document it does not read the same way (so that errors keep libxml2's messages).

#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

#include <random>

using namespace talvo::xml;

namespace {

std::string dump(const Element& e)
{
    std::string out = "{" + e.ns() + "}" + e.name();
    for (const auto& d : e.namespaceDeclarations())
        out += " xmlns:" + std::string(d.prefix) + "=" + std::string(d.uri);
    for (const auto& a : e.attributes())
        out += " {" + std::string(a.ns) + "}" + std::string(a.name) + "=[" + a.value + "]";
    out += " text=[" + e.text() + "] (";
    for (const Element* c : e.children())
        out += dump(*c) + " ";
    return out + ")";
}

// nullopt when the reader refuses the document.
std::optional<std::string> quick(std::string_view bytes, bool latin1, const ReadLimits& limits = {})
{
    const auto doc = detail::parseQuick(bytes, limits, latin1);
    return doc ? std::optional<std::string>(dump(*doc->root())) : std::nullopt;
}

std::optional<std::string> libxml2(std::string_view bytes, bool latin1, const ReadLimits& limits = {})
{
    try {
        return dump(*detail::parseLibxml2(bytes, limits, latin1).root());
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Whatever the quick reader accepts, libxml2 accepts with the same tree.
void expectAgreement(std::string_view bytes, bool latin1, const ReadLimits& limits = {})
{
    const auto q = quick(bytes, latin1, limits);
    if (!q)
        return;
    const auto l = libxml2(bytes, latin1, limits);
    ASSERT_TRUE(l.has_value()) << "quick reader accepted what libxml2 refuses: " << bytes;
    EXPECT_EQ(*q, *l) << bytes;
}

const char* const Envelope =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
    "  <s:Body xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>\n"
    "    <ConsultarResponse xmlns=\"http://tempuri.org/\">\n"
    "      <ConsultarResult xmlns:a=\"http://schemas.datacontract.org/2004/07/Dominio\">\n"
    "        <a:Nome>Fran&#231;a &amp; filhos &lt;ltda&gt; &#x1F600;</a:Nome>\n"
    "        <a:Obs xsi:nil=\"true\"/>\n"
    "        <a:Texto><![CDATA[<b>negrito</b> & ]]]]><![CDATA[>]]></a:Texto><!-- comentário -->\n"
    "        <a:Itens><a:string>um</a:string><a:string>dois\r\ntrês\rquatro</a:string></a:Itens>\n"
    "        <Semns xmlns=\"\" a:x=\"1\" y='&quot;a&apos;\tb\r\nc&#10;d&amp;#38;' xml:lang=\"pt\">Ação</Semns>\n"
    "      </ConsultarResult>\n"
    "    </ConsultarResponse>\n"
    "  </s:Body>\n"
    "</s:Envelope>\n<!-- fim -->\n";

TEST(QuickReader, ReadsWhatServicesSendAsLibxml2Does)
{
    const std::string latin1Declared = "<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?><a x=\"\xe7\">Poupan\xe7" "a</a>";
    const struct {
        std::string bytes;
        bool latin1;
    } documents[] = {
        {Envelope, false},
        {"\xEF\xBB\xBF<a/>", false},
        {"<a b = \"1\" c='2' ></a >", false},
        {latin1Declared, false},
        {"<a>\xe7\xe3o</a>", true},
        {"<p:a xmlns:p=\"urn:p\"><p:b xmlns:p=\"urn:q\"/><p:c/></p:a>", false},
        {"<a xmlns=\"urn:a\"><b xmlns=\"\"><c/></b></a>", false},
    };
    for (const auto& d : documents) {
        ASSERT_TRUE(quick(d.bytes, d.latin1).has_value()) << d.bytes;
        expectAgreement(d.bytes, d.latin1);
    }
}

TEST(QuickReader, LeavesEverythingElseToLibxml2)
{
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    const std::string cases[] = {
        "",
        "<a><b></a>",
        "<a>",
        "x<a/>",
        "<a/>x",
        "<a/><b/>",
        "<!DOCTYPE a><a/>",
        "<?pi x?><a/>",
        "<a><?pi x?></a>",
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>",
        "<?xml version=\"1.1\"?><a/>",
        "<a>&nbsp;</a>",
        "<a>&#0;</a>",
        "<a>&#xD800;</a>",
        "<a>]]></a>",
        "<a>\x01</a>",
        "<a>\xC3</a>",
        "<a>\xC0\x80</a>",
        "<a>\xEF\xBF\xBF</a>",
        "<a><![CDATA[x\ry]]></a>",
        "<a><!-- a -- b --></a>",
        "<a b=\"1\" b=\"2\"/>",
        "<a xmlns:p=\"urn:p\" xmlns:q=\"urn:p\" p:b=\"1\" q:b=\"2\"/>",
        "<a xmlns:p=\"urn:p\" xmlns:p=\"urn:q\"/>",
        "<a xmlns:p=\"\"/>",
        "<p:a/>",
        "<a p:b=\"1\"/>",
        "<a xmlns=\"urn: not a uri\"/>",
        "<a xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/>",
        "<a:b:c/>",
        "<a b=\"<\"/>",
        "<a b=\"1\"c=\"2\"/>",
        "<ação/>",
        "<a></b>",
        deep,
    };
    for (const auto& c : cases)
        EXPECT_FALSE(quick(c, false).has_value()) << c;
    // The depth cap stays the reader's.
    EXPECT_FALSE(quick("<a><a><a></a></a></a>", false, {1024, 2}).has_value());
    EXPECT_TRUE(quick("<a><a></a></a>", false, {1024, 2}).has_value());
}

TEST(QuickReader, BothReadersTakeRepliesPastTenMegabytes)
{
    // libxml2 alone stops at 10 MB ("Huge input lookup"); the caps are ReadLimits'.
    std::string doc = "<a><?pi x?>";
    doc.append(12u * 1024u * 1024u, 'x');
    doc += "</a>";
    ASSERT_FALSE(quick(doc, false).has_value());
    EXPECT_EQ(Document::parse(doc).root()->text().size(), 12u * 1024u * 1024u);
    doc.replace(3, 8, "<b/>    ");
    EXPECT_TRUE(quick(doc, false).has_value());
}

TEST(QuickReader, AgreesWithLibxml2OnMangledDocuments)
{
    const std::string seeds[] = {
        Envelope,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a xmlns:b=\"urn:b\" b:c=\"d\">\xe7<b:e/></a>",
        "<r xmlns=\"urn:r\"><x a=\"1\">t&amp;u</x><![CDATA[c]]><!--k--></r>",
    };
    const std::string pieces[] = {"<", ">", "&", ";", "#", "x", ":", "\"", "'", "/", "=", "!", "-", "[", "]",
                                  "?", "\r", "\n", " ", "\t", "\xC3\xA7", "\x80", "\xFF", "&#38;", "&lt;",
                                  "xmlns", "xmlns:p=\"urn:p\"", "p:", "<a>", "</a>", "<!--", "-->", "]]>"};
    std::mt19937 random(20240611);
    for (int i = 0; i < 4000; ++i) {
        std::string doc = seeds[std::size_t(i) % std::size(seeds)];
        const int edits = 1 + int(random() % 3);
        for (int k = 0; k < edits && !doc.empty(); ++k) {
            const std::size_t at = random() % doc.size();
            const std::string& piece = pieces[random() % std::size(pieces)];
            switch (random() % 3) {
            case 0: doc.insert(at, piece); break;
            case 1: doc.erase(at, 1 + random() % 4); break;
            default: doc.replace(at, 1, piece); break;
            }
        }
        // As Document::parse: a transport charset counts only without a declaration.
        expectAgreement(doc, false);
        if (doc.rfind("<?xml", 0) != 0)
            expectAgreement(doc, true);
        if (HasFatalFailure() || HasFailure())
            return;
    }
}

} // namespace
