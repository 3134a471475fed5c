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
