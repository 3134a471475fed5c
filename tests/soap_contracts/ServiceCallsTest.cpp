/*
 * Sends SOAP calls through the client to a fake HTTP server and checks both directions: the exact
 * text of the request and the typed values read from the reply. Each table row describes one
 * operation, and roda turns a row into a canned reply, a call and the comparisons. The expected
 * envelopes are assembled by hand in resposta and pedido, so they do not depend on the serializer
 * under test. The contracts have to be registered before a call is made, which the fixture does
 * once for the suite. Faults do not fit the table and have a test of their own.
 */
#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSCargas/ICargas.h"
#include "soap_contracts/WSCargas/Servico.h"
#include "soap_contracts/WSCargas/Tipos.h"
#include "soap_contracts/WSCTe/Conhecimentos.h"
#include "soap_contracts/WSCTe/ICTe.h"
#include "soap_contracts/WSCTe/Retornos.h"
#include "soap_contracts/WSCTe/Tipos.h"
#include "soap_contracts/WSMDFe/IMDFe.h"
#include "soap_contracts/WSMDFe/Retornos.h"
#include "soap_contracts/WSMDFe/Tipos.h"
#include "soap_contracts/WSNFe/INFe.h"
#include "soap_contracts/WSNFe/NotasFiscais.h"
#include "soap_contracts/WSNFe/Retornos.h"
#include "soap_contracts/WSNFe/Tipos.h"

#include "platform/soap/Client.h"
#include "tests/support/fakehttp/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace talvo::soap;
using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;

namespace {

// resposta binds this namespace to the prefix a, which is why the rows can write members such as
// a:Objeto and a:Status without declaring it.
const std::string Zev = dataContractNamespace("ZEV.WebService");

// The reply of an operation: its result element with the envelope's members in ZEV.WebService.
std::string resposta(const std::string& op, const std::string& membros)
{
    // For AverbarCarga this yields AverbarCargaResponse holding AverbarCargaResult. The prefixes a
    // and i are declared on the result element, so a row may use i:nil freely but must declare any
    // further prefix, such as b, itself.
    return R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><)" + op
        + R"(Response xmlns="http://tempuri.org/"><)" + op + R"(Result xmlns:a=")" + Zev
        + R"(" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)" + membros + "</" + op + "Result></" + op
        + "Response></s:Body></s:Envelope>";
}

// The body of a request: the wrapper element of the operation and its parameters.
std::string pedido(const std::string& op, const std::string& parametros)
{
    // The result is compared as plain text, so the XML declaration, attribute order and missing
    // whitespace all matter. An operation without parameters is expected as a self-closing
    // wrapper, as with BuscarCargasPorTransportador. The xsi prefix declared here is the one that
    // xsi:nil in the parameters refers to.
    return R"(<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
           R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
           "<SOAP-ENV:Body><"
        + op + R"( xmlns="http://tempuri.org/")" + (parametros.empty() ? "/>" : ">" + parametros + "</" + op + ">")
        + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// One row of a call table. Rows are filled by position, so the order of the fields must stay in
// step with the tables below.
struct Chamada {
    const char* operacao;
    std::string parametros;                                  // as sent inside the wrapper
    std::string membros;                                     // of the result element
    // The arguments must be added in the order in which parametros lists them, because the body is
    // compared as a whole.
    std::function<void(Invocation&)> argumentos;             // writes the parameters
    // This step also sends the request, through invokeObject, so a row whose confere does not
    // invoke would leave nothing new on the server to compare.
    std::function<void(Invocation&)> confere;                // reads and checks the result
};

// GoogleTest builds a new fixture object for each test, so every test gets its own server and its
// own rio, while the contract registration is shared by the suite.
class ServiceCalls : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the tables can rely on the registered
    // types and operations.
    static void SetUpTestSuite() { InicializaContratosSOAP(); }
    // The address comes from the server of this test, so it is set anew each time rather than once
    // for the suite.
    void SetUp() override { rio.URL = QString::fromStdString(server.url("/svc")); }

    // Runs the rows in order against one route. servico is used only for the expected SOAPAction,
    // while iface drives the call, so the two must name the same service.
    void roda(const char* servico, const InterfaceInfo& iface, const std::vector<Chamada>& chamadas)
    {
        for (const Chamada& c : chamadas) {
            // The rows share the same assertion lines, so the operation name is added to failure
            // messages to tell which row broke.
            SCOPED_TRACE(c.operacao);
            // The same route is registered again for each row, before the call, so that the row is
            // answered with its own members.
            server.on("POST", "/svc", FakeReply::text(200, resposta(c.operacao, c.membros), "text/xml; charset=utf-8"));
            // A new Invocation per row keeps the arguments of one operation out of the next.
            Invocation call(rio, iface, c.operacao);
            c.argumentos(call);
            c.confere(call);
            // Read only after confere, which does the sending. A failed ASSERT inside confere
            // returns from that lambda alone, so the request checks below and the remaining rows
            // still run.
            const auto request = server.lastRequest();
            // The expected header is wrapped in double quotes and ends in, for example,
            // ICargas/AverbarCarga. Nothing is inserted between the namespace and the service
            // name, so the namespace constant has to bring its own separator.
            EXPECT_EQ(request.header("SOAPAction"),
                      "\"" + std::string(DefaultServiceNamespace) + servico + "/" + c.operacao + "\"");
            EXPECT_EQ(request.body, pedido(c.operacao, c.parametros));
        }
    }

    // Declared before rio and therefore destroyed after it, so the server outlives the client that
    // points at it.
    FakeHttpServer server;
    THTTPRIO rio;
};

namespace wc = WSCargas;

// Covers the parameter shapes of one service: none at all, scalars, decimals, enums, arrays,
// objects, nulls and empty strings.
TEST_F(ServiceCalls, CargoOperationsSendTheirParametersAsRegistered)
{
    // Replies bind this namespace to b, while requests are expected to declare it as ns1 on the
    // parameter that needs it.
    const std::string carga = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
    const std::vector<Chamada> chamadas{
        {"BuscarCargasPorTransportador", "",
         "<a:Mensagem>2 cargas</a:Mensagem><a:Objeto xmlns:b=\"" + carga + "\"><b:Carga><b:Destino>Campinas</b:Destino>"
         "</b:Carga><b:Carga><b:Destino i:nil=\"true\"/></b:Carga></a:Objeto><a:Status>true</a:Status>",
         [](Invocation&) {},
         [](Invocation& call) {
             const auto r = call.invokeObject<wc::RetornoOfArrayOfCargaVQbIXuKl2>();
             // Stops the lambda before a null result is dereferenced; the size check further down
             // guards the indexing in the same way.
             ASSERT_TRUE(r);
             EXPECT_TRUE(r->Status());
             EXPECT_EQ(r->Mensagem(), "2 cargas");
             ASSERT_EQ(r->Objeto().size(), 2u);
             EXPECT_EQ(r->Objeto()[0]->Destino(), "Campinas");
             // The second Carga carries Destino with i:nil, and a nil element still counts as
             // specified.
             EXPECT_TRUE(r->Objeto()[1]->Destino.specified());
         }},
        {"AverbarCarga",
         "<protocoloIntegracaoCarga>4711</protocoloIntegracaoCarga><codigoBooking>0</codigoBooking>"
         "<numeroBooking>BK-1</numeroBooking><codigoOrdemServico>12</codigoOrdemServico>"
         "<numeroOrgemServico>OS-9</numeroOrgemServico><forma>Provisoria</forma>"
         "<novoValorMercadoria>1500.25</novoValorMercadoria>",
         "<a:Mensagem i:nil=\"true\"/><a:Objeto>true</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             // The call receives only the address, and the request goes out in confere, after this
             // lambda has returned. Being static, the object still exists then; a plain local
             // would not.
             static TXSDecimal valor(QStringLiteral("1500.25"));
             // Zero is a value and not an absence: codigoBooking is expected on the wire as 0.
             // Parameter names are sent exactly as spelled here, numeroOrgemServico included.
             call.arg("protocoloIntegracaoCarga", std::int32_t(4711))
                 .arg("codigoBooking", std::int32_t(0))
                 .arg("numeroBooking", "BK-1")
                 .arg("codigoOrdemServico", std::int32_t(12))
                 .arg("numeroOrgemServico", "OS-9")
                 .arg("forma", wc::FormaAverbacaoCTE::Provisoria)
                 .arg("novoValorMercadoria", &valor);
         },
         [](Invocation& call) {
             const auto r = call.invokeObject<wc::RetornoOfboolean2>();
             ASSERT_TRUE(r);
             EXPECT_TRUE(r->Objeto());
             // A nil Mensagem is told apart from a missing one by specified(), although its value
             // reads as an empty string.
             EXPECT_TRUE(r->Mensagem.specified());
             EXPECT_EQ(r->Mensagem(), "");
         }},
        {"AgruparCargas",
         "<ProtocoloCargas xmlns:ns1=\"" + std::string(SerializationArraysNamespace)
             + "\"><ns1:int>31</ns1:int><ns1:int>32</ns1:int></ProtocoloCargas>",
         "<a:Objeto>900</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) { call.arg("ProtocoloCargas", wc::ArrayOfint{31, 32}); },
         [](Invocation& call) {
             // The reply has no Mensagem at all, and the envelope must still be read, with Objeto
             // as the plain integer 900.
             const auto r = call.invokeObject<wc::RetornoOfint2>();
             ASSERT_TRUE(r);
             EXPECT_EQ(r->Objeto(), 900);
         }},
        {"AtualizarCarga",
         "<cargaIntegracao xmlns:ns1=\"" + carga + "\"><ns1:NumeroCarga>C-77</ns1:NumeroCarga></cargaIntegracao>"
         "<protocolo xsi:nil=\"true\"/>",
         "<a:Mensagem>Protocolo obrigatório</a:Mensagem><a:Objeto>false</a:Objeto><a:Status>false</a:Status>",
         [](Invocation& call) {
             // Only NumeroCarga is assigned, and only that member is expected in the request;
             // members left unset are omitted rather than sent empty.
             static wc::CargaIntegracao2 dados;
             dados.NumeroCarga = "C-77";
             // A null object pointer is expected as an element with xsi:nil, not as a missing
             // parameter. The cast gives arg the pointer's type, which a bare nullptr does not
             // carry.
             call.arg("cargaIntegracao", &dados).arg("protocolo", static_cast<wc::Protocolos4*>(nullptr));
         },
         [](Invocation& call) {
             // A refusal by the service arrives as a normal result with Status false, so no
             // exception is expected here, unlike with a SOAP fault.
             const auto r = call.invokeObject<wc::RetornoOfboolean2>();
             ASSERT_TRUE(r);
             EXPECT_FALSE(r->Status());
             EXPECT_EQ(r->Mensagem(), "Protocolo obrigatório");
         }},
        {"AtualizarFaixaTemperatura",
         "<codigoIntegracao>CONG</codigoIntegracao><descricao>Congelados</descricao>"
         "<faixaInicial>-18.5</faixaInicial><faixaFinal xsi:nil=\"true\"/>",
         "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             static TXSDecimal inicial(QStringLiteral("-18.5"));
             call.arg("codigoIntegracao", "CONG")
                 .arg("descricao", "Congelados")
                 .arg("faixaInicial", &inicial)
                 .arg("faixaFinal", static_cast<TXSDecimal*>(nullptr));
         },
         [](Invocation& call) { EXPECT_TRUE(call.invokeObject<wc::RetornoOfboolean2>()->Objeto()); }},
        {"BuscarCargasPendentesIntegracao",
         "<inicio>0</inicio><limite>50</limite><codigoIntegracaoTipoOperacao>VENDA</codigoIntegracaoTipoOperacao>"
         "<codigoIntegracaoFilial/>",
         "<a:Objeto><a:Itens xmlns:b=\"" + carga + "\"><b:Protocolos><b:protocoloIntegracaoCarga>81</b:protocoloIntegracaoCarga>"
         "<b:protocoloIntegracaoPedido>82</b:protocoloIntegracaoPedido></b:Protocolos></a:Itens>"
         "<a:NumeroTotalDeRegistro>120</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             // A null QString is expected as the empty element codigoIntegracaoFilial, without
             // xsi:nil, unlike the null pointers in the rows above.
             call.arg("inicio", std::int32_t(0))
                 .arg("limite", std::int32_t(50))
                 .arg("codigoIntegracaoTipoOperacao", "VENDA")
                 .arg("codigoIntegracaoFilial", QString());
         },
         [](Invocation& call) {
             const auto r = call.invokeObject<wc::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>();
             ASSERT_TRUE(r);
             ASSERT_TRUE(r->Objeto());
             // The total is independent of the page: the reply reports 120 records but carries a
             // single item.
             EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 120);
             ASSERT_EQ(r->Objeto()->Itens().size(), 1u);
             EXPECT_EQ(r->Objeto()->Itens()[0]->protocoloIntegracaoCarga(), 81);
             EXPECT_EQ(r->Objeto()->Itens()[0]->protocoloIntegracaoPedido(), 82);
         }},
        {"SolicitarCancelamentoDaCarga",
         "<protocoloIntegracaoCarga>4711</protocoloIntegracaoCarga><motivoDoCancelamento>Pedido duplicado</motivoDoCancelamento>"
         "<usuarioERPSolicitouCancelamento>joana</usuarioERPSolicitouCancelamento>",
         "<a:Mensagem>Aguardando o transportador</a:Mensagem><a:Objeto>EmCancelamento</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             call.arg("protocoloIntegracaoCarga", std::int32_t(4711))
                 .arg("motivoDoCancelamento", "Pedido duplicado")
                 .arg("usuarioERPSolicitouCancelamento", "joana");
         },
         [](Invocation& call) {
             const auto r = call.invokeObject<wc::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>();
             ASSERT_TRUE(r);
             EXPECT_EQ(r->Objeto(), wc::RetornoSolicitacaoCancelamento::EmCancelamento);
             EXPECT_EQ(r->Mensagem(), "Aguardando o transportador");
         }},
    };
    roda("ICargas", wc::ICargas(), chamadas);
}

namespace wn = WSNFe;
namespace wt = WSCTe;
namespace wm = WSMDFe;

TEST_F(ServiceCalls, FiscalOperationsSendTheirParametersAsRegistered)
{
    const std::string arrays(SerializationArraysNamespace);
    const std::string nfe = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe");
    const std::string carga = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
    const std::string cteEmbarcador = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe");
    const std::string cteServico = dataContractNamespace("Dominio.ObjetosDeValor.WebService.CTe");
    const std::vector<Chamada> notas{
        {"EnviarArquivoXMLNFe", "<arquivo>PE5GZS8+</arquivo>",
         "<a:Objeto>Arquivo recebido</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             // The raw bytes are set here and base64 is expected on the wire: the six bytes of the
             // text become the eight characters PE5GZS8+, with no padding.
             wn::StreamBody arquivo;
             arquivo.data = "<NFe/>";
             call.arg("arquivo", arquivo);
         },
         [](Invocation& call) {
             const auto r = call.invokeObject<wn::RetornoOfstring2>();
             ASSERT_TRUE(r);
             EXPECT_EQ(r->Objeto(), "Arquivo recebido");
         }},
        {"EnvioNFeColeta",
         "<numeroOS>OS-3</numeroOS><numeroContainer>MSKU1234565</numeroContainer><taraContainer>2200.5</taraContainer>"
         "<listaLacres xmlns:ns1=\"" + arrays + "\"><ns1:string>L-1</ns1:string><ns1:string>L-2</ns1:string></listaLacres>"
         "<listaChaves/>",
         "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             static TXSDecimal tara(QStringLiteral("2200.5"));
             // An empty array is expected as the bare element listaChaves, without xsi:nil and
             // without the ns1 declaration that the filled listaLacres carries.
             call.arg("numeroOS", "OS-3")
                 .arg("numeroContainer", "MSKU1234565")
                 .arg("taraContainer", &tara)
                 .arg("listaLacres", wn::ArrayOfstring{"L-1", "L-2"})
                 .arg("listaChaves", wn::ArrayOfstring{});
         },
         [](Invocation& call) { EXPECT_TRUE(call.invokeObject<wn::RetornoOfboolean2>()->Objeto()); }},
        {"BuscarCanhoto", "<protocolo>55</protocolo>",
         "<a:Objeto xmlns:b=\"" + nfe + "\"><b:Arquivo>iVBORw0K</b:Arquivo><b:Extensao>png</b:Extensao></a:Objeto>"
         "<a:Status>true</a:Status>",
         [](Invocation& call) { call.arg("protocolo", std::int32_t(55)); },
         [](Invocation& call) {
             const auto r = call.invokeObject<wn::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>();
             ASSERT_TRUE(r);
             ASSERT_TRUE(r->Objeto());
             // Arquivo is compared with the very text of the reply, so this member is not
             // base64-decoded on reading.
             EXPECT_EQ(r->Objeto()->Arquivo(), "iVBORw0K");
             EXPECT_EQ(r->Objeto()->Extensao(), "png");
         }},
    };
    roda("INFe", wn::INFe(), notas);

    const std::vector<Chamada> conhecimentos{
        {"BuscarCTes",
         "<protocolo xmlns:ns1=\"" + carga + "\"><ns1:protocoloIntegracaoCarga>81</ns1:protocoloIntegracaoCarga></protocolo>"
         "<tipoDocumentoRetorno>XML</tipoDocumentoRetorno><inicio>0</inicio><limite>10</limite>",
         "<a:Objeto><a:Itens xmlns:b=\"" + cteServico + "\"><b:CTe><b:Chave>35261200000000000000570010000000011000000012</b:Chave>"
         "</b:CTe></a:Itens><a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             // Only one of the two protocol numbers is set, and the other must be left out of the
             // request instead of being sent as 0.
             static wt::Protocolos2 protocolo;
             protocolo.protocoloIntegracaoCarga = 81;
             call.arg("protocolo", &protocolo)
                 .arg("tipoDocumentoRetorno", wt::TipoDocumentoRetorno::XML)
                 .arg("inicio", std::int32_t(0))
                 .arg("limite", std::int32_t(10));
         },
         [](Invocation& call) {
             const auto r = call.invokeObject<wt::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>();
             ASSERT_TRUE(r);
             ASSERT_TRUE(r->Objeto());
             ASSERT_EQ(r->Objeto()->Itens().size(), 1u);
             EXPECT_EQ(r->Objeto()->Itens()[0]->Chave(), "35261200000000000000570010000000011000000012");
         }},
        {"IntegrarDadosCTesAnteriores",
         "<protocolo xmlns:ns1=\"" + carga + "\"><ns1:protocoloIntegracaoPedido>82</ns1:protocoloIntegracaoPedido></protocolo>"
         "<Ctes xmlns:ns2=\"" + cteEmbarcador + "\"><ns2:CTe><ns2:Chave>K1</ns2:Chave></ns2:CTe><ns2:CTe><ns2:Chave>K2</ns2:Chave>"
         "</ns2:CTe></Ctes>",
         "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             // A separate static from the one in BuscarCTes, so the 81 assigned there cannot
             // appear in this request.
             static wt::Protocolos2 protocolo;
             protocolo.protocoloIntegracaoPedido = 82;
             // The call only reads the bills; they stay the caller's.
             static wt::CTe3 primeiro, segundo;
             primeiro.Chave = "K1";
             segundo.Chave = "K2";
             // Prefixes are numbered across the whole request: protocolo takes ns1, so Ctes is
             // expected with ns2. Swapping the two arguments would change both prefixes as well as
             // the order.
             call.arg("protocolo", &protocolo).arg("Ctes", wt::ArrayOfCTe2{&primeiro, &segundo});
         },
         [](Invocation& call) { EXPECT_TRUE(call.invokeObject<wt::RetornoOfboolean2>()->Objeto()); }},
        {"VerificarSituacaoCTe",
         "<chavesCTe xmlns:ns1=\"" + arrays + "\"><ns1:string>K1</ns1:string></chavesCTe>",
         "<a:Objeto xmlns:b=\"" + cteServico + "\"><b:SituacaoCTe><b:ChaveCTe>K1</b:ChaveCTe><b:ProtocoloCTe>991</b:ProtocoloCTe>"
         "</b:SituacaoCTe></a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) { call.arg("chavesCTe", wt::ArrayOfstring{"K1"}); },
         [](Invocation& call) {
             const auto r = call.invokeObject<wt::RetornoOfArrayOfSituacaoCTepIzbOyUQ2>();
             ASSERT_TRUE(r);
             ASSERT_EQ(r->Objeto().size(), 1u);
             EXPECT_EQ(r->Objeto()[0]->ChaveCTe(), "K1");
             EXPECT_EQ(r->Objeto()[0]->ProtocoloCTe(), 991);
         }},
    };
    roda("ICTe", wt::ICTe(), conhecimentos);

    const std::vector<Chamada> manifestos{
        {"AtualizarSituacaoMDFeAquaviario",
         "<chaveMDFe>MDFE-1</chaveMDFe><statusMDFe>Encerrado</statusMDFe><protocolo>1410</protocolo>"
         "<dataEvento>2026-12-18T14:30:00</dataEvento><mensagemRetornoSefaz>Evento registrado</mensagemRetornoSefaz>"
         "<motivo>Fim da viagem</motivo>",
         "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             // The expected text is 2026-12-18T14:30:00, with the seconds filled in but no
             // milliseconds and no zone offset.
             static TXSDateTime quando(QDateTime(QDate(2026, 12, 18), QTime(14, 30)));
             // protocolo is text in this operation, unlike the integer in BuscarCanhoto, and the
             // enum is sent by its name, Encerrado.
             call.arg("chaveMDFe", "MDFE-1")
                 .arg("statusMDFe", wm::StatusMDFe::Encerrado)
                 .arg("protocolo", "1410")
                 .arg("dataEvento", &quando)
                 .arg("mensagemRetornoSefaz", "Evento registrado")
                 .arg("motivo", "Fim da viagem");
         },
         [](Invocation& call) { EXPECT_TRUE(call.invokeObject<wm::RetornoOfboolean2>()->Objeto()); }},
        {"ConsultaStatusMDFePorChaveCTe", "<chaveCTe>K1</chaveCTe>",
         "<a:Objeto>Autorizado</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) { call.arg("chaveCTe", "K1"); },
         [](Invocation& call) {
             const auto r = call.invokeObject<wm::RetornoOfStatusMDFeCgwIm_SdB2>();
             ASSERT_TRUE(r);
             EXPECT_EQ(r->Objeto(), wm::StatusMDFe::Autorizado);
         }},
    };
    roda("IMDFe", wm::IMDFe(), manifestos);
}

// Builds the call directly instead of using roda, whose canned reply is always a 200 with a result
// element.
TEST_F(ServiceCalls, FaultReplyIsRaisedWithItsText)
{
    // SOAP 1.1 sends faults with HTTP status 500, so the client has to read the body of an error
    // reply instead of stopping at the status.
    server.on("POST", "/svc",
              FakeReply::text(500,
                              R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
                              "<faultcode>s:Client</faultcode><faultstring>Canhoto não encontrado</faultstring>"
                              "</s:Fault></s:Body></s:Envelope>",
                              "text/xml; charset=utf-8"));
    Invocation call(rio, WSNFe::INFe(), "BuscarCanhoto");
    call.arg("protocolo", std::int32_t(56));
    try {
        call.invokeObject<WSNFe::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>();
        // Reached only when invokeObject returns normally, so a fault that is silently swallowed
        // fails the test.
        FAIL() << "no fault raised";
    } catch (const SoapFault& fault) {
        // The accented text also shows that the UTF-8 body is decoded properly, and the fault code
        // below keeps its s: prefix as sent.
        EXPECT_EQ(fault.message(), "Canhoto não encontrado");
        EXPECT_EQ(fault.faultCode(), "s:Client");
    }
}

} // namespace
