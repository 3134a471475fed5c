/*
 * Runs SOAP calls from end to end through Invocation and a THTTPRIO and checks both sides: the
 * request as it left and the value, object or exception that comes back. The fixture fills a type
 * registry and an interface registry and points the rio at a local fake HTTP server. A test sets
 * the reply with server.on, builds an Invocation from the rio and both registries, adds arguments
 * by name, invokes, and then inspects server.lastRequest(). The time-out test swaps the transport
 * instead, so its calls bypass the server.
 */
#include "tests/platform/soap/TestContracts.h"

#include "platform/soap/Client.h"
#include "tests/support/fakehttp/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace talvo::soap;
using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;

namespace {

// The names listed here are the ones Invocation and arg() are given in the tests, and they become
// the element names of the request. Contar takes no parameters, which makes it the short choice
// for tests about replies.
const InterfaceInfo IPedidos{"IPedidos", "{00000000-0000-0000-0000-000000000002}",
                             {{"Buscar", {"token", "filtro", "codigos"}}, {"Contar", {}}}};
const InterfaceInfo ICep{"ICep", "{00000000-0000-0000-0000-000000000003}", {{"ConsultaCep", {"cep", "limit"}}}};
const InterfaceInfo IAverba{"IAverba", "{00000000-0000-0000-0000-000000000004}", {{"averbaCTe", {"usuario", "xmlCTe"}}}};

constexpr const char* ServiceNs = "http://tempuri.org/";
constexpr const char* Env11 = "http://schemas.xmlsoap.org/soap/envelope/";

class ClientTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a time-out, transport or SOAP version set
    // on the rio in one test does not reach the next.
    void SetUp() override
    {
        tc::registerTypes(types);
        // Registered the way the WCF contract units register theirs: document/wrapped.
        interfaces.RegisterInterface(IPedidos, ServiceNs, "utf-8");
        interfaces.RegisterDefaultSOAPAction(IPedidos, "http://tempuri.org/IPedidos/%operationName%");
        interfaces.RegisterInvokeOptions(IPedidos, ioDocument);
        // The return name tells the reader which child of the response element holds the result,
        // here BuscarResult. ICep and IAverba register none, and their results are read from an
        // element called return.
        interfaces.RegisterMethodInfo(IPedidos, "Buscar", "", "[ReturnName=\"BuscarResult\"]", OptNil);
        interfaces.RegisterParamInfo(IPedidos, "Buscar", "filtro", "", "[Namespace=\"urn:teste:pedido\"]", Nil);
        // The item name and namespace shape the children of codigos: the value A travels as a
        // string element in urn:teste:arrays.
        interfaces.RegisterParamInfo(IPedidos, "Buscar", "codigos", "",
                                     "[Namespace=\"urn:teste:arrays\", ArrayItemName=\"string\"]", Nil);
        // The result's namespace is registered like a parameter's, under the return name, so this
        // text has to match the ReturnName given above.
        interfaces.RegisterParamInfo(IPedidos, "Buscar", "BuscarResult", "", "[Namespace=\"urn:teste:pedido\"]", Nil);
        interfaces.RegisterMethodInfo(IPedidos, "Contar", "", "[ReturnName=\"ContarResult\"]", OptNil);
        // An RPC/encoded service, as the application-server proxies are registered.
        interfaces.RegisterInterface(ICep, "urn:U_KRV-IKRVCep", "utf-8");
        interfaces.RegisterDefaultSOAPAction(ICep, "urn:U_KRV-IKRVCep#%operationName%");
        // ISO-8859-1 with an action pattern and nothing else.
        interfaces.RegisterInterface(IAverba, "urn:ATMWebSvr", "ISO-8859-1");
        interfaces.RegisterDefaultSOAPAction(IAverba, "urn:ATMWebSvr#%operationName%");
        // The address is asked of the running server, so no port is fixed in the tests.
        rio.URL = QString::fromStdString(server.url("/svc"));
    }

    // The body goes in as it stands, with no escaping or checking. It may use the prefix s,
    // declared here, but has to declare any other prefix itself; the depth test relies on passing
    // unclosed elements through.
    static std::string envelope(const std::string& body)
    {
        return std::string(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)") + body
            + "</s:Body></s:Envelope>";
    }

    // Members are destroyed in reverse order, so the rio goes before the registries and the server
    // it was used with.
    FakeHttpServer server;
    TRemotableTypeRegistry types;
    TInvokableClassRegistry interfaces;
    THTTPRIO rio;
};

TEST_F(ClientTest, DocumentWrappedCallSendsParametersAndReadsTheResult)
{
    // The reply binds the prefix a to urn:teste:pedido while the request uses ns1 for it, so
    // reading has to match by namespace and not by prefix.
    server.on("POST", "/svc", FakeReply::text(200, envelope(
        R"(<BuscarResponse xmlns="http://tempuri.org/"><BuscarResult xmlns:a="urn:teste:pedido" )"
        R"(xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><a:Itens><a:Item><a:Nome>Caixa</a:Nome></a:Item>)"
        R"(</a:Itens><a:Principal i:nil="true"/><a:Ativo>true</a:Ativo></BuscarResult></BuscarResponse>)"),
        "text/xml; charset=utf-8"));
    // The hook copies the request just before it is sent, to compare it later with what the server
    // received. The lambda refers to this local from a rio that outlives it, so the rio must make
    // no call after the test body ends.
    QByteArray seen;
    rio.OnBeforeExecute = [&](const QString& method, QByteArray& request) {
        EXPECT_EQ(method, "Buscar");
        seen = request;
    };
    tc::Item2 filtro;
    filtro.Nome = "ação";
    Invocation call(rio, IPedidos, "Buscar", types, interfaces);
    // filtro is a local object passed by address, so it stays owned by the test. Its Qtd is never
    // assigned and therefore does not appear in the expected request.
    call.arg("token", std::int32_t(42)).arg("filtro", &filtro).arg("codigos", tc::ArrayOfstring{"A", "B"});
    const auto result = call.invokeObject<tc::Pedido2>();

    const auto request = server.lastRequest();
    EXPECT_EQ(request.header("SOAPAction"), "\"http://tempuri.org/IPedidos/Buscar\"");
    EXPECT_EQ(request.header("Content-Type"), "text/xml; charset=utf-8");
    // The default namespace on Buscar covers token, filtro and codigos themselves. The parameters
    // with a namespace of their own declare a prefix that their children use, and the prefix
    // numbers run on through the request: ns1, then ns2.
    EXPECT_EQ(request.body,
              R"(<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
              R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
              R"(<SOAP-ENV:Body><Buscar xmlns="http://tempuri.org/"><token>42</token>)"
              R"(<filtro xmlns:ns1="urn:teste:pedido"><ns1:Nome>ação</ns1:Nome></filtro>)"
              R"(<codigos xmlns:ns2="urn:teste:arrays"><ns2:string>A</ns2:string><ns2:string>B</ns2:string></codigos>)"
              R"(</Buscar></SOAP-ENV:Body></SOAP-ENV:Envelope>)");
    EXPECT_EQ(seen.toStdString(), request.body);

    ASSERT_TRUE(result);
    ASSERT_EQ(result->Itens().size(), 1u);
    EXPECT_EQ(result->Itens()[0]->Nome(), "Caixa");
    // An element with xsi:nil counts as present, which sets it apart from one missing in the
    // reply.
    EXPECT_TRUE(result->Principal.specified());
    EXPECT_TRUE(result->Ativo());
}

TEST_F(ClientTest, MissingResultYieldsNoObjectAndNullParameterIsNil)
{
    // The response element is there but has no BuscarResult child; that gives a null object and
    // not an exception.
    server.on("POST", "/svc", FakeReply::text(200, envelope(R"(<BuscarResponse xmlns="http://tempuri.org/"/>)")));
    Invocation call(rio, IPedidos, "Buscar", types, interfaces);
    // The cast gives the null pointer a class type, which a bare nullptr lacks. token and codigos
    // are not set at all, and the call is still made.
    call.arg("filtro", static_cast<tc::Item2*>(nullptr));
    EXPECT_EQ(call.invokeObject<tc::Pedido2>(), nullptr);
    EXPECT_NE(server.lastRequest().body.find(R"(<filtro xsi:nil="true"/>)"), std::string::npos);
}

TEST_F(ClientTest, RpcEncodedCall)
{
    // The return element holds no data, just href="#1"; the object stands beside the response in
    // the Body under id="1". The reader has to follow that reference and take the xsi:type name
    // Item as Item2. Nome and Qtd carry no namespace here and still reach their members.
    server.on("POST", "/svc", FakeReply::text(200, envelope(
        R"(<NS1:ConsultaCepResponse xmlns:NS1="urn:U_KRV-IKRVCep" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><return href="#1"/></NS1:ConsultaCepResponse>)"
        R"(<NS2:Item id="1" xsi:type="NS2:Item" xmlns:NS2="urn:teste:pedido" )"
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><Nome xsi:type="xsd:string">Rua A</Nome>)"
        R"(<Qtd xsi:type="xsd:int">3</Qtd></NS2:Item>)")));
    Invocation call(rio, ICep, "ConsultaCep", types, interfaces);
    call.arg("cep", QString("01001-000")).arg("limit", std::int32_t(5));
    const auto item = call.invokeObject<tc::Item2>();

    const auto request = server.lastRequest();
    EXPECT_EQ(request.header("SOAPAction"), "\"urn:U_KRV-IKRVCep#ConsultaCep\"");
    // In this style the method element has a prefix, the parameters have no namespace, and each
    // shows its type: the QString becomes xsd:string and the std::int32_t becomes xsd:int.
    // Changing the C++ type of an argument can thus change the request.
    EXPECT_NE(request.body.find(R"(<NS1:ConsultaCep xmlns:NS1="urn:U_KRV-IKRVCep" )"
                                R"(SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)"
                                R"(<cep xsi:type="xsd:string">01001-000</cep><limit xsi:type="xsd:int">5</limit>)"),
              std::string::npos)
        << request.body;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Nome(), "Rua A");
    EXPECT_EQ(item->Qtd(), 3);
}

TEST_F(ClientTest, Latin1InterfaceSendsLatin1Bytes)
{
    // The escapes are the single ISO-8859-1 bytes of ç and ã, which are not valid UTF-8 in this
    // place, so the reply has to be decoded by its declared encoding. A hex escape takes in every
    // hex digit that follows; here the letter o ends it.
    server.on("POST", "/svc", FakeReply::text(200, std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
        + envelope("<NS1:averbaCTeResponse xmlns:NS1=\"urn:ATMWebSvr\"><return>Averba\xe7\xe3o ok</return>"
                   "</NS1:averbaCTeResponse>"), "text/xml; charset=ISO-8859-1"));
    Invocation call(rio, IAverba, "averbaCTe", types, interfaces);
    call.arg("usuario", QString("joão")).arg("xmlCTe", QString("<CTe/> €"));
    EXPECT_EQ(call.invokeValue<QString>(), "Averbação ok");
    const auto request = server.lastRequest();
    EXPECT_EQ(request.header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe\"");
    EXPECT_EQ(request.header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_NE(request.body.find("encoding=\"ISO-8859-1\""), std::string::npos);
    EXPECT_NE(request.body.find("jo\xe3o"), std::string::npos);
    // The euro sign has no ISO-8859-1 byte, so it goes as a character reference: U+20AC is 8364 in
    // decimal. The XML passed as a string is escaped and arrives as text.
    EXPECT_NE(request.body.find("&lt;CTe/&gt; &#8364;"), std::string::npos);
}

TEST_F(ClientTest, FaultsBecomeExceptionsWithTheFaultText)
{
    struct Case {
        int status;
        std::string body;
        std::string text;
    };
    // The fault element decides, not the HTTP status: the second case comes with 200. The third is
    // a SOAP 1.2 fault, whose text lies in Reason/Text, and it is recognised although the rio was
    // not switched to that version.
    const Case cases[] = {
        {500, envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>Protocolo inexistente</faultstring>"
                       "<detail><Erro>7</Erro></detail></s:Fault>"),
         "Protocolo inexistente"},
        {200, envelope("<s:Fault><faultcode>s:Server</faultcode><faultstring>Falha interna</faultstring></s:Fault>"),
         "Falha interna"},
        {500, R"(<e:Envelope xmlns:e="http://www.w3.org/2003/05/soap-envelope"><e:Body><e:Fault><e:Code>)"
              R"(<e:Value>e:Receiver</e:Value></e:Code><e:Reason><e:Text xml:lang="pt">Token expirado</e:Text>)"
              R"(</e:Reason></e:Fault></e:Body></e:Envelope>)",
         "Token expirado"},
    };
    for (const auto& c : cases) {
        // The reply for this path is set anew in each round, and the check relies on the newest
        // one being served.
        server.on("POST", "/svc", FakeReply::text(c.status, c.body, "text/xml"));
        Invocation call(rio, IPedidos, "Contar", types, interfaces);
        try {
            // Even a call that asks for no result has to read the reply, or the fault would pass
            // unnoticed.
            call.invokeVoid();
            ADD_FAILURE() << c.text;
        } catch (const SoapFault& f) {
            EXPECT_EQ(std::string(f.what()), c.text);
        }
    }
}

TEST_F(ClientTest, TransportFailuresAndBadRepliesAreTransportErrors)
{
    struct Case {
        FakeReply reply;
        std::string part;
    };
    // None of the 300 elements is closed, so the closing Body tag would also be an error. The
    // depth is Envelope, Body, ContarResponse and 300 more, 303 in all; the limit has to stop the
    // parser before it reaches the mismatched tag.
    std::string deep = "<ContarResponse xmlns=\"http://tempuri.org/\">";
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    // The cases fail at successive stages: an error status without a SOAP body, text that is no
    // XML, XML whose root is no envelope, and an envelope nested too deeply.
    const Case cases[] = {
        {FakeReply::html(500, "<html>Service Unavailable</html>"), "HTTP 500"},
        {FakeReply::text(200, "nada de XML"), "Resposta inválida do serviço SOAP"},
        {FakeReply::text(200, "<html/>"), "sem envelope"},
        {FakeReply::text(200, envelope(deep)), "aninhamento acima do limite"},
    };
    for (const auto& c : cases) {
        server.on("POST", "/svc", c.reply);
        Invocation call(rio, IPedidos, "Contar", types, interfaces);
        try {
            call.invokeValue<std::int32_t>();
            ADD_FAILURE() << c.part;
        } catch (const SoapTransportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
    // No process listens on this port, so the failure comes from the connection itself and there
    // is no reply to read.
    rio.URL = QString("http://127.0.0.1:%1/svc").arg(talvo::test::unusedLoopbackPort());
    Invocation refused(rio, IPedidos, "Contar", types, interfaces);
    EXPECT_THROW(refused.invokeVoid(), SoapTransportError);
}

// A reply that arrives as the request's time runs out is not read on for minutes: the
// reading counts against the same time-out as the transfer.
TEST_F(ClientTest, ReadingTheReplyCountsAgainstTheRequestsTimeOut)
{
    // Stands in for the network: it waits longer than the request allows and then hands over a
    // complete, successful reply. The time is therefore used up before reading starts, however
    // fast the machine parses.
    class LateTransport : public SoapTransport {
    public:
        explicit LateTransport(QByteArray body) : m_body(std::move(body)) {}
        TransportReply send(const TransportRequest& request) override
        {
            // With timeoutMs at 50 the wait is 70 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(request.timeoutMs + 20));
            return {200, m_body, "text/xml; charset=utf-8"};
        }

    private:
        QByteArray m_body;
    };
    // The result stands ahead of 10000 filler elements, so the value is present and the error can
    // come just from the reading. The filler must stay long: a short reply is read to its end, as
    // the second half shows.
    std::string many = "<ContarResponse xmlns=\"http://tempuri.org/\"><ContarResult>3</ContarResult>";
    for (int i = 0; i < 10000; ++i)
        many += "<a/>";
    many += "</ContarResponse>";
    rio.timeoutMs = 50;
    rio.setTransport(std::make_shared<LateTransport>(QByteArray::fromStdString(envelope(many))));
    Invocation late(rio, IPedidos, "Contar", types, interfaces);
    try {
        late.invokeValue<std::int32_t>();
        ADD_FAILURE() << "a reply read past the time-out";
    } catch (const SoapTransportError& e) {
        // The full text is compared, so a change to either the client's prefix or the XML layer's
        // message breaks this check.
        EXPECT_STREQ(e.what(), "Resposta inválida do serviço SOAP: XML: a leitura passou do tempo limite da requisição");
    }
    // a small reply is read whole, whatever the clock says
    rio.setTransport(std::make_shared<LateTransport>(
        QByteArray::fromStdString(envelope("<ContarResponse xmlns=\"http://tempuri.org/\"><ContarResult>3</ContarResult></ContarResponse>"))));
    Invocation small(rio, IPedidos, "Contar", types, interfaces);
    EXPECT_EQ(small.invokeValue<std::int32_t>(), 3);
}

TEST_F(ClientTest, Soap12PutsTheActionInTheContentType)
{
    server.on("POST", "/svc", FakeReply::text(200,
        R"(<e:Envelope xmlns:e="http://www.w3.org/2003/05/soap-envelope"><e:Body><ContarResponse )"
        R"(xmlns="http://tempuri.org/"><ContarResult>12</ContarResult></ContarResponse></e:Body></e:Envelope>)"));
    // IPedidos is registered without ioSOAP12, so it is this setting on the rio that changes the
    // envelope namespace and moves the action out of its own header.
    rio.soapVersion = SoapVersion::Soap12;
    Invocation call(rio, IPedidos, "Contar", types, interfaces);
    EXPECT_EQ(call.invokeValue<std::int32_t>(), 12);
    const auto request = server.lastRequest();
    EXPECT_EQ(request.header("Content-Type"),
              "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/IPedidos/Contar\"");
    EXPECT_FALSE(request.hasHeader("SOAPAction"));
    EXPECT_NE(request.body.find("http://www.w3.org/2003/05/soap-envelope"), std::string::npos);
}

} // namespace
