#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSCargas/ICargas.h"
#include "soap_contracts/WSCargas/Servico.h"
#include "soap_contracts/WSCargas/Tipos.h"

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

const std::string Zev = dataContractNamespace("ZEV.WebService");

// The reply of an operation: its result element with the envelope's members in ZEV.WebService.
std::string resposta(const std::string& op, const std::string& membros)
{
    return R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><)" + op
        + R"(Response xmlns="http://tempuri.org/"><)" + op + R"(Result xmlns:a=")" + Zev
        + R"(" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)" + membros + "</" + op + "Result></" + op
        + "Response></s:Body></s:Envelope>";
}

// The body of a request: the wrapper element of the operation and its parameters.
std::string pedido(const std::string& op, const std::string& parametros)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
           R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
           "<SOAP-ENV:Body><"
        + op + R"( xmlns="http://tempuri.org/")" + (parametros.empty() ? "/>" : ">" + parametros + "</" + op + ">")
        + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

struct Chamada {
    const char* operacao;
    std::string parametros;                                  // as sent inside the wrapper
    std::string membros;                                     // of the result element
    std::function<void(Invocation&)> argumentos;             // writes the parameters
    std::function<void(Invocation&)> confere;                // reads and checks the result
};

class ServiceCalls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InicializaContratosSOAP(); }
    void SetUp() override { rio.URL = QString::fromStdString(server.url("/svc")); }

    void roda(const char* servico, const InterfaceInfo& iface, const std::vector<Chamada>& chamadas)
    {
        for (const Chamada& c : chamadas) {
            SCOPED_TRACE(c.operacao);
            server.on("POST", "/svc", FakeReply::text(200, resposta(c.operacao, c.membros), "text/xml; charset=utf-8"));
            Invocation call(rio, iface, c.operacao);
            c.argumentos(call);
            c.confere(call);
            const auto request = server.lastRequest();
            EXPECT_EQ(request.header("SOAPAction"),
                      "\"" + std::string(DefaultServiceNamespace) + servico + "/" + c.operacao + "\"");
            EXPECT_EQ(request.body, pedido(c.operacao, c.parametros));
        }
    }

    FakeHttpServer server;
    THTTPRIO rio;
};

namespace wc = WSCargas;

TEST_F(ServiceCalls, CargoOperationsSendTheirParametersAsRegistered)
{
    const std::string carga = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
    const std::vector<Chamada> chamadas{
        {"BuscarCargasPorTransportador", "",
         "<a:Mensagem>2 cargas</a:Mensagem><a:Objeto xmlns:b=\"" + carga + "\"><b:Carga><b:Destino>Campinas</b:Destino>"
         "</b:Carga><b:Carga><b:Destino i:nil=\"true\"/></b:Carga></a:Objeto><a:Status>true</a:Status>",
         [](Invocation&) {},
         [](Invocation& call) {
             const auto r = call.invokeObject<wc::RetornoOfArrayOfCargaVQbIXuKl2>();
             ASSERT_TRUE(r);
             EXPECT_TRUE(r->Status());
             EXPECT_EQ(r->Mensagem(), "2 cargas");
             ASSERT_EQ(r->Objeto().size(), 2u);
             EXPECT_EQ(r->Objeto()[0]->Destino(), "Campinas");
             EXPECT_TRUE(r->Objeto()[1]->Destino.specified());
         }},
        {"AverbarCarga",
         "<protocoloIntegracaoCarga>4711</protocoloIntegracaoCarga><codigoBooking>0</codigoBooking>"
         "<numeroBooking>BK-1</numeroBooking><codigoOrdemServico>12</codigoOrdemServico>"
         "<numeroOrgemServico>OS-9</numeroOrgemServico><forma>Provisoria</forma>"
         "<novoValorMercadoria>1500.25</novoValorMercadoria>",
         "<a:Mensagem i:nil=\"true\"/><a:Objeto>true</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) {
             static TXSDecimal valor(QStringLiteral("1500.25"));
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
             EXPECT_TRUE(r->Mensagem.specified());
             EXPECT_EQ(r->Mensagem(), "");
         }},
        {"AgruparCargas",
         "<ProtocoloCargas xmlns:ns1=\"" + std::string(SerializationArraysNamespace)
             + "\"><ns1:int>31</ns1:int><ns1:int>32</ns1:int></ProtocoloCargas>",
         "<a:Objeto>900</a:Objeto><a:Status>true</a:Status>",
         [](Invocation& call) { call.arg("ProtocoloCargas", wc::ArrayOfint{31, 32}); },
         [](Invocation& call) {
             const auto r = call.invokeObject<wc::RetornoOfint2>();
             ASSERT_TRUE(r);
             EXPECT_EQ(r->Objeto(), 900);
         }},
        {"AtualizarCarga",
         "<cargaIntegracao xmlns:ns1=\"" + carga + "\"><ns1:NumeroCarga>C-77</ns1:NumeroCarga></cargaIntegracao>"
         "<protocolo xsi:nil=\"true\"/>",
         "<a:Mensagem>Protocolo obrigatório</a:Mensagem><a:Objeto>false</a:Objeto><a:Status>false</a:Status>",
         [](Invocation& call) {
             static wc::CargaIntegracao2 dados;
             dados.NumeroCarga = "C-77";
             call.arg("cargaIntegracao", &dados).arg("protocolo", static_cast<wc::Protocolos4*>(nullptr));
         },
         [](Invocation& call) {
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
             call.arg("inicio", std::int32_t(0))
                 .arg("limite", std::int32_t(50))
                 .arg("codigoIntegracaoTipoOperacao", "VENDA")
                 .arg("codigoIntegracaoFilial", QString());
         },
         [](Invocation& call) {
             const auto r = call.invokeObject<wc::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>();
             ASSERT_TRUE(r);
             ASSERT_TRUE(r->Objeto());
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

} // namespace
