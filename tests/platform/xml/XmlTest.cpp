#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

using namespace talvo::xml;

namespace {

const std::string Sample =
    R"(<?xml version="1.0" encoding="utf-8"?><a:Raiz xmlns:a="urn:a" xmlns="urn:d" id="1">)"
    R"(<Item a:tipo="x &amp; y">Ação &lt;1&gt;</Item><a:Vazio/><![CDATA[<cru>]]></a:Raiz>)";

TEST(Xml, ParsesNamespacesAttributesAndText)
{
    const Document doc = Document::parse(Sample);
    const Element* root = doc.root();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->is("urn:a", "Raiz"));
    EXPECT_EQ(*root->attribute("", "id"), "1");
    EXPECT_EQ(root->text(), "<cru>");
    const Element* item = root->child("urn:d", "Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->qtext(), QString("Ação <1>"));
    EXPECT_EQ(*item->attribute("urn:a", "tipo"), "x & y");
    EXPECT_NE(root->child("urn:a", "Vazio"), nullptr);
    EXPECT_EQ(item->resolveQName("a:Tipo"), std::make_pair(std::string("urn:a"), std::string("Tipo")));
}

TEST(Xml, WritesCompactAndPretty)
{
    Document doc("urn:d", "Raiz");
    Element& item = doc.root()->addChild("urn:d", "Item");
    item.setText(QString("1 < 2"));
    item.setAttribute("", "n", "\"q\"");
    Element& other = doc.root()->addChild("urn:o", "Outro");
    other.addChild("urn:o", "Folha").setText(std::string("x"));
    EXPECT_EQ(doc.toString({Encoding::Utf8, false, false}),
              R"(<Raiz xmlns="urn:d"><Item n="&quot;q&quot;">1 &lt; 2</Item>)"
              R"(<Outro xmlns="urn:o"><Folha>x</Folha></Outro></Raiz>)");
    EXPECT_EQ(doc.toString({Encoding::Utf8, true, true}),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Raiz xmlns=\"urn:d\">\n"
              "  <Item n=\"&quot;q&quot;\">1 &lt; 2</Item>\n  <Outro xmlns=\"urn:o\">\n    <Folha>x</Folha>\n"
              "  </Outro>\n</Raiz>\n");
}

TEST(Xml, WriterSharesPrefixesAndRedeclaresNothingInScope)
{
    Writer w({Encoding::Utf8, false, false});
    w.startElement("urn:s", "Env", "s");
    w.startElement("urn:d", "Corpo");
    EXPECT_EQ(w.declareNamespace("urn:m", "m"), "m");
    w.startElement("urn:m", "A");
    w.attribute(XsiNamespace, "nil", "true");
    w.endElement();
    w.startElement("urn:m", "B");
    w.text("t");
    w.endElement();
    w.startElement("", "SemNs");
    w.endElement();
    EXPECT_EQ(w.finish(), R"(<s:Env xmlns:s="urn:s"><Corpo xmlns="urn:d" xmlns:m="urn:m">)"
                          R"(<m:A xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:nil="true"/>)"
                          R"(<m:B>t</m:B><SemNs xmlns=""/></Corpo></s:Env>)");
}

TEST(Xml, Latin1OutputAndInput)
{
    Document doc("", "T");
    doc.root()->setText(QString("Poupança € \x01"));
    const std::string bytes = doc.toString({Encoding::Latin1, true, false});
    EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><T>Poupan\xe7" "a &#8364; </T>");
    EXPECT_EQ(Document::parse(bytes).root()->qtext(), QString("Poupança € "));
    // No declaration: the transport's charset decides.
    EXPECT_EQ(Document::parse("<T>\xe7</T>", {}, "ISO-8859-1").root()->qtext(), QString("ç"));
}

TEST(Xml, RefusesMalformedHostileAndOversizedInput)
{
    struct Case {
        std::string text;
        ReadLimits limits;
        std::string part;
    };
    std::string deep;
    for (int i = 0; i < 20; ++i)
        deep += "<a>";
    for (int i = 0; i < 20; ++i)
        deep += "</a>";
    const Case cases[] = {
        {"<a><b></a>", {}, "XML inválido (linha 1)"},
        {"", {}, "XML inválido"},
        {R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd">]><a>&x;</a>)", {}, "DTD"},
        {R"(<!DOCTYPE a [<!ENTITY l "lol"><!ENTITY l2 "&l;&l;&l;">]><a>&l2;</a>)", {}, "DTD"},
        {deep, {1024, 10}, "aninhamento acima do limite de 10"},
        {"<a>" + std::string(2000, 'x') + "</a>", {1000, 10}, "acima do limite de 1000"},
    };
    for (const auto& c : cases) {
        try {
            Document::parse(c.text, c.limits);
            ADD_FAILURE() << c.text;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(Document::parse(deep, {1024, 20}));
}

// A hostile reply cannot make the reader work or hold memory without bound: attributes
// per element and elements per document have caps, both readers refuse past them with
// the same message, and the caller's clock can stop a long read.
TEST(Xml, BoundsAttributesElementsAndTheReadersTime)
{
    const auto attributes = [](int n, const std::string& extra = {}) {
        std::string t = "<a";
        for (int i = 0; i < n; ++i)
            t += " x" + std::to_string(i) + "=\"1\"";
        return t + extra + "/>";
    };
    const auto elements = [](int n) {
        std::string t = "<r>";
        for (int i = 1; i < n; ++i)
            t += "<a/>";
        return t + "</r>";
    };
    // `levels` nested elements declaring `each` prefixes apiece, the innermost using one
    const auto scopes = [](int levels, int each) {
        std::string t;
        for (int l = 0; l < levels; ++l) {
            t += "<e";
            for (int i = 0; i < each; ++i)
                t += " xmlns:p" + std::to_string(l) + "_" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
            t += ">";
        }
        t += "<p0_0:c/>";
        for (int l = 0; l < levels; ++l)
            t += "</e>";
        return t;
    };
    ReadLimits few;
    few.maxElements = 100;
    ReadLimits fewAttributes;
    fewAttributes.maxAttributesInDocument = 100;
    const std::string ninetyNine = "<r xmlns:p=\"urn:p\">" + attributes(49) + attributes(49) + "</r>";
    ReadLimits late;
    late.expired = [] { return true; };
    struct Case {
        std::string what;
        std::string text;
        ReadLimits limits;
        std::string error;  // empty: read
    };
    const std::vector<Case> cases = {
        {"attributes at the cap", attributes(1000), {}, ""},
        {"attributes past the cap", attributes(1001), {}, "XML com elemento de mais de 1000 atributos"},
        {"declarations count too", attributes(999, " xmlns:p=\"urn:p\" xmlns:q=\"urn:q\""), {},
         "XML com elemento de mais de 1000 atributos"},
        {"a name repeated among many", attributes(40, " x25=\"2\""), {}, "XML inválido (linha 1): Attribute x25 redefined"},
        {"one name under two prefixes", attributes(30, " xmlns:p=\"urn:p\" xmlns:q=\"urn:p\" p:y=\"1\" q:y=\"2\""), {},
         "XML inválido (linha 1): Namespaced Attribute y in 'urn:p' redefined"},
        {"declarations in scope at the cap", scopes(4, 250), {}, ""},
        {"declarations in scope past the cap", scopes(5, 250) , {},
         "XML com mais de 1000 declarações de espaço de nomes em vigor"},
        {"declarations out of scope again", "<r>" + scopes(4, 250) + scopes(4, 250) + "</r>", {}, ""},
        {"attributes of the document at the cap", ninetyNine.substr(0, ninetyNine.size() - 4) + "<b y=\"1\"/></r>",
         fewAttributes, ""},
        {"attributes of the document past the cap", ninetyNine.substr(0, ninetyNine.size() - 4) + "<b y=\"1\" z=\"1\"/></r>",
         fewAttributes, "XML com mais de 100 atributos"},
        {"elements at the cap", elements(100), few, ""},
        {"elements past the cap", elements(101), few, "XML com mais de 100 elementos"},
        {"a long read past the caller's time", elements(5000), late,
         "XML: a leitura passou do tempo limite da requisição"},
        {"a short read is never stopped", elements(4000), late, ""},
    };
    for (const Case& c : cases) {
        for (const bool libxml2Only : {false, true}) {
            std::string got;
            try {
                if (libxml2Only)
                    detail::parseLibxml2(c.text, c.limits, false);
                else
                    Document::parse(c.text, c.limits);
            } catch (const Error& e) {
                got = e.what();
            }
            EXPECT_EQ(got, c.error) << c.what << (libxml2Only ? " (libxml2)" : "");
        }
    }

    // Floods under the size cap are refused by the caps on elements and on attributes.
    const std::string manyAttributes = attributes(1000);
    for (const auto& [unit, error] : {std::pair<std::string, std::string>{"<a/><a/><a/><a/><a/><a/><a/><a/>",
                                                                         "XML com mais de 1000000 elementos"},
                                      {manyAttributes, "XML com mais de 1000000 atributos"}}) {
        std::string flood = "<r>";
        while (flood.size() < 63u * 1024u * 1024u)
            flood += unit;
        flood += "</r>";
        std::string got;
        try {
            Document::parse(flood);
        } catch (const Error& e) {
            got = e.what();
        }
        EXPECT_EQ(got, error);
    }
}

// Many prefixes in scope: each element finds its own binding, the innermost one.
TEST(Xml, ManyPrefixesInScopeBindTheInnermostDeclaration)
{
    std::string t = "<r";
    for (int i = 0; i < 900; ++i)
        t += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    t += "><p7:a xmlns:p7=\"urn:outro\"><p7:b/></p7:a>";
    for (int i = 0; i < 2000; ++i)
        t += "<p" + std::to_string(i % 900) + ":c/>";
    t += "<p7:d/></r>";
    const Document doc = Document::parse(t);
    std::vector<std::string> seen;
    for (const auto& c : doc.root()->children())
        seen.push_back(std::string(c->ns()));
    ASSERT_EQ(seen.size(), 2002u);
    EXPECT_EQ(seen.front(), "urn:outro");
    EXPECT_EQ(doc.root()->firstChild()->firstChild()->ns(), "urn:outro");
    EXPECT_EQ(seen[1 + 1234], "urn:" + std::to_string(1234 % 900));
    EXPECT_EQ(seen.back(), "urn:7");
}

TEST(Xml, AmpersandsInNamespaceNamesSurviveARoundTrip)
{
    const std::string text = R"(<r xmlns="urn:x&amp;y" xmlns:p="urn:p&amp;q" p:a="1&amp;2"><p:c/></r>)";
    const Document doc = Document::parse(text);
    EXPECT_EQ(doc.root()->ns(), "urn:x&y");
    const Document again = Document::parse(doc.toString());
    EXPECT_EQ(again.toString(), doc.toString());
    EXPECT_EQ(again.root()->ns(), "urn:x&y");
    ASSERT_NE(again.root()->child("urn:p&q", "c"), nullptr);
}

TEST(Xml, ANameTheEncodingCannotHoldIsRefusedNotRenamed)
{
    Document doc("", "Raiz");
    doc.root()->addChild("", "Ação").setText(QString("ok"));
    EXPECT_EQ(doc.toString({Encoding::Latin1, false, false}), "<Raiz><A\xe7\xe3o>ok</A\xe7\xe3o></Raiz>");
    Document grego("", "Raiz");
    grego.root()->addChild("", "Ωmega");
    try {
        grego.toString({Encoding::Latin1, false, false});
        ADD_FAILURE() << "renamed";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "O nome Ωmega não pode ser escrito em ISO-8859-1");
    }
    EXPECT_NO_THROW(grego.toString());
}

TEST(Xml, RoundTripThroughTheWriter)
{
    const Document doc = Document::parse(Sample);
    const Document again = Document::parse(doc.toString());
    EXPECT_EQ(again.toString(), doc.toString());
    EXPECT_EQ(again.root()->child("urn:d", "Item")->qtext(), QString("Ação <1>"));
}

} // namespace

namespace {

// QString text is escaped straight from UTF-16; it must give the bytes its UTF-8 form gives.
TEST(Xml, QStringTextWritesAsItsUtf8)
{
    const QString samples[] = {
        QString("a & b < c > d \" ' \r\n\t fim"),
        QString("Ação € 😀 ") + QChar(0xD800) + QString("x") + QChar(0xDC00),
        QString("\x01\x1f") + QString(600, QChar(0x00E7)) + QString(300, QChar(0x20AC)),
        QString(),
    };
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Latin1}) {
        for (const QString& s : samples) {
            Writer a({encoding, false, false});
            a.startElement("", "t");
            a.text(s);
            Writer b({encoding, false, false});
            b.startElement("", "t");
            const QByteArray utf8 = s.toUtf8();
            b.text(std::string_view(utf8.constData(), std::size_t(utf8.size())));
            EXPECT_EQ(a.finish(), b.finish()) << s.toStdString();
        }
    }
}

} // namespace
