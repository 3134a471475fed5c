// ISMP on the wire against a loopback SMP service: actions, wrapped parameters in order,
// the replies read back, the getter's defaults, and what the library registers at load.

#include "integrations/soap_contracts/ISMP.h"
#include "integrations/soap_contracts/InvoiceCareServices1.h"
#include "integrations/soap_contracts/U_RoterizacaoVisilogWS.h"
#include "integrations/soap_contracts/UnidadesSOAP.h"
#include "integrations/soap_contracts/WS_CEP.h"
#include "integrations/soap_contracts/WS_MDE.h"
#include "integrations/soap_contracts/WS_PamCard.h"
#include "integrations/traceability/WSIntegracaoSafeTrace.h"
#include "tests/integrations/soap_contracts/FakeSMP.h"

#include "soap_contracts/ContractNamespaces.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace talvo::soap;
using namespace talvo::integrations::smp;
using talvo::test::FakeSMP;

namespace {

// The fake is built with this token and checks it: a call with Token + 1 gets a refusal even when
// a successful reply is prepared. The digits also stand literally in the expected bodies, as
// <token>4321</token>, so a new value must be changed there too.
constexpr int Token = 4321;

// GoogleTest builds a new fixture object for each test, so the fake service and the transport
// start afresh, while the registered units and QSettings are shared by the whole process.
class ISMPTest : public ::testing::Test {
protected:
    // The calls and the registry look-ups below need the units registered first. Once per suite is
    // enough, and a repeat does no harm: the last test checks that it leaves the type registry's
    // size unchanged.
    static void SetUpTestSuite() { talvo::integrations::RegistraUnidadesSOAP(); }
    void SetUp() override
    {
        // Most calls pass an empty address to the getter, which then takes this setting. The fake
        // is a member, so it is already constructed and knows its address when SetUp runs.
        QSettings().setValue(QStringLiteral("soap/ISMP/url"), QString::fromStdString(fake.url()));
        rio.timeoutMs = 20000;
    }
    // Settings outlive the fixture object. Left in place, the key would point later tests at a
    // fake that is gone.
    void TearDown() override { QSettings().remove(QStringLiteral("soap/ISMP/url")); }

    // Gives the body of the latest request, so it has to be read after the call under test and
    // before the next one.
    std::string corpo() { return fake.server().lastRequest().body; }

    // Members are destroyed in reverse order of declaration, so the transport goes first and the
    // fake it talks to goes last.
    FakeSMP fake{Token};
    THTTPRIO rio;
};

// The body of the request between the operation's element tags.
std::string operacao(const std::string& corpo, const std::string& nome)
{
    // The tag must match with this exact xmlns attribute and nothing else in it. An operation
    // written in another namespace or with a further attribute is therefore not found.
    const std::string abre = "<" + nome + " xmlns=\"http://tempuri.org/\">";
    const auto i = corpo.find(abre);
    const auto f = corpo.find("</" + nome + ">");
    // Returns a marker followed by the entire body when a tag is missing. The comparison then
    // fails and prints what was sent, where arithmetic on npos would give a meaningless range.
    if (i == std::string::npos || f == std::string::npos)
        return "(sem " + nome + ") " + corpo;
    // The length runs from the end of the opening tag to the start of the closing one. For
    // BuscaListaSMP that leaves <token>4321</token>.
    return corpo.substr(i + abre.size(), f - i - abre.size());
}

// Covers three parameter shapes: an object after the token, the token alone, and an array followed
// by a plain number.
TEST_F(ISMPTest, EachCallCarriesItsActionAndWrappedParametersInOrder)
{
    fake.responde("CancelaSMP", {FakeSMP::Resposta::Resultado,
                                 "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk><a:SMPCancelada>true</a:SMPCancelada>"});
    CancelaSMPModeloIntegracao cancela;
    // The number is set before the year, yet the expected body has AnoSMP first. The order on the
    // wire comes from the class, not from the order of assignment.
    cancela.NumeroSMP = 77;
    cancela.AnoSMP = I16(2026);
    // The empty address makes the getter read the setting from SetUp, and passing rio applies its
    // time-out to the call. The reply object belongs to the caller, hence the unique_ptr.
    std::unique_ptr<RetornoCancelaSMP2> r = GetISMP(false, {}, &rio)->CancelaSMP(Token, &cancela);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->SMPCancelada());
    // An empty <b:MensagensErro/> counts as present, so the flag is set although the list has no
    // items. An element left out of the reply would leave the flag false.
    EXPECT_TRUE(r->MensagensErro.specified());
    EXPECT_TRUE(r->MensagensErro().empty());
    // Kept as a copy so that the headers and the body checked below come from one and the same
    // request.
    const talvo::test::FakeRequest pedido = fake.server().lastRequest();
    // The double quotes are part of the header's value, not just of the C++ literal.
    EXPECT_EQ(pedido.header("SOAPAction"), "\"http://tempuri.org/ISMP/CancelaSMP\"");
    EXPECT_EQ(pedido.header("Content-Type"), "text/xml; charset=utf-8");
    // The token and the parameter's own element have no prefix. The members inside the parameter
    // belong to the data contract's namespace, which is declared as ns1 on the parameter element.
    EXPECT_EQ(operacao(pedido.body, "CancelaSMP"),
              "<token>4321</token><cancelaSMPModeloIntegracao xmlns:ns1=\""
                  + dataContractNamespace("ApisulLog.Integracao.Modelo.Chamada")
                  + "\"><ns1:AnoSMP>2026</ns1:AnoSMP><ns1:NumeroSMP>77</ns1:NumeroSMP></cancelaSMPModeloIntegracao>");

    fake.responde("BuscaListaSMP", {FakeSMP::Resposta::Resultado, "<b:TransacaoOk>true</b:TransacaoOk>"});
    ASSERT_TRUE(GetISMP(false, {}, &rio)->BuscaListaSMP(Token));
    EXPECT_EQ(operacao(corpo(), "BuscaListaSMP"), "<token>4321</token>");

    fake.responde("InserePontoSMP", {FakeSMP::Resposta::Resultado, "<b:TransacaoOk>true</b:TransacaoOk>"});
    ArrayOfSMPPontoModeloIntegracao pontos;
    for (const char* apelido : {"A", "B"}) {
        // These items stay the test's own: the array is passed as a parameter and not assigned to
        // an object that would free it. They have to live until the call has written them, hence
        // the delete loop after it.
        auto* p = new SMPPontoModeloIntegracao;
        p->Apelido = QString::fromLatin1(apelido);
        pontos.push_back(p);
    }
    // 9000000001 is above 4294967295, the largest unsigned 32-bit value, so a narrowing anywhere
    // on the way would change the idSMP in the expected body.
    ASSERT_TRUE(GetISMP(false, {}, &rio)->InserePontoSMP(Token, pontos, 9000000001LL));
    for (auto* p : pontos)
        delete p;
    EXPECT_EQ(operacao(corpo(), "InserePontoSMP"),
              "<token>4321</token><listPontoSMP xmlns:ns1=\"" + dataContractNamespace("ApisulLog.Integracao.Modelo")
                  + "\"><ns1:SMPPontoModeloIntegracao><ns1:Apelido>A</ns1:Apelido></ns1:SMPPontoModeloIntegracao>"
                    "<ns1:SMPPontoModeloIntegracao><ns1:Apelido>B</ns1:Apelido></ns1:SMPPontoModeloIntegracao>"
                    "</listPontoSMP><idSMP>9000000001</idSMP>");
}

// One reply of each kind, in turn: messages and numbers, a nested object, a missing result, a
// refusal and a fault. Each responde call replaces what the fake answers for that operation.
TEST_F(ISMPTest, RepliesAreReadAsTheServiceSentThem)
{
    // Messages in document order; an omitted TransacaoOk stays false with its flag false.
    fake.responde("InsereSMP", {FakeSMP::Resposta::Resultado,
                                FakeSMP::mensagens("MensagensErro", {{3, "primeiro"}, {1, "segundo"}, {2, "terceiro"}})
                                    + "<a:AnoSMP>2026</a:AnoSMP><a:NumeroSMP>15</a:NumeroSMP>"});
    // An SMP with nothing set is enough here, because the checks concern the reply.
    SMPModeloIntegracao smp;
    std::unique_ptr<RetornoInsereSMP2> r = GetISMP(false, {}, &rio)->InsereSMP(Token, &smp);
    ASSERT_TRUE(r);
    // The value alone cannot tell a false that was sent from one left out, so the flag is checked
    // beside it. Code that needs the difference must ask specified().
    EXPECT_FALSE(r->TransacaoOk());
    EXPECT_FALSE(r->TransacaoOk.specified());
    EXPECT_FALSE(r->IdSMP.specified());
    EXPECT_EQ(r->NumeroSMP(), 15);
    EXPECT_EQ(r->AnoSMP(), 2026);
    // The codes 3, 1, 2 are out of order on purpose of the check: a reader that sorted them would
    // give 1, 2, 3 and fail the comparison.
    std::vector<std::pair<int, std::string>> lidas;
    for (const RetornoMensagem2* m : r->MensagensErro())
        lidas.emplace_back(m->Codigo(), m->Mensagem().toStdString());
    EXPECT_EQ(lidas, (std::vector<std::pair<int, std::string>>{{3, "primeiro"}, {1, "segundo"}, {2, "terceiro"}}));

    // An SMP found without IdRota keeps it at 0, unmarked, so writing it again leaves it out.
    fake.responde("BuscaSMP", {FakeSMP::Resposta::Resultado,
                               "<b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:NumeroSMP>15</c:NumeroSMP><c:Status>Em "
                               "andamento</c:Status></a:SMP>"});
    BuscaSMPModeloIntegracao busca;
    std::unique_ptr<RetornoBuscaSMP2> b = GetISMP(false, {}, &rio)->BuscaSMP(Token, &busca);
    // ASSERT stops the test here, since the next lines go through both pointers.
    ASSERT_TRUE(b && b->SMP());
    EXPECT_EQ(b->SMP()->Status().toStdString(), "Em andamento");
    EXPECT_EQ(b->SMP()->IdRota(), 0);
    EXPECT_FALSE(b->SMP()->IdRota.specified());

    // A reply without its result element yields no reply object.
    fake.responde("BuscaSMP", {FakeSMP::Resposta::SemResultado, ""});
    // The call returns null without throwing, so a caller has to test the pointer before reading
    // the reply.
    EXPECT_FALSE(GetISMP(false, {}, &rio)->BuscaSMP(Token, &busca));

    // A wrong token is the service's refusal, not a failure of the call.
    fake.responde("BuscaSMP", {FakeSMP::Resposta::Resultado, "<b:TransacaoOk>true</b:TransacaoOk>"});
    // The prepared reply says TransacaoOk true, but 4322 is not the fake's token, so its refusal
    // comes back instead. The caller gets a reply object and learns of the refusal from
    // TransacaoOk and MensagensErro.
    std::unique_ptr<RetornoBuscaSMP2> recusa = GetISMP(false, {}, &rio)->BuscaSMP(Token + 1, &busca);
    ASSERT_TRUE(recusa);
    EXPECT_FALSE(recusa->TransacaoOk());
    // Has to be an ASSERT, because the next line indexes the first message.
    ASSERT_EQ(recusa->MensagensErro().size(), 1u);
    EXPECT_EQ(recusa->MensagensErro()[0]->Mensagem().toStdString(), "Token de acesso inválido");

    // A fault comes out of the call with its text.
    fake.responde("BuscaSMP", {FakeSMP::Resposta::Falha, "Erro interno do SMP"});
    try {
        GetISMP(false, {}, &rio)->BuscaSMP(Token, &busca);
        // Reached when the call returns normally, which would otherwise let the test pass. An
        // exception of another type is not caught below and fails the test through GoogleTest.
        ADD_FAILURE() << "no fault";
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.message().toStdString(), "Erro interno do SMP");
    }
}

// Follows the address from nothing configured, to the host setting, to an explicit argument, and
// finally to the full address setting.
TEST_F(ISMPTest, GetterAddresses)
{
    // SetUp has stored the fake's address, which would hide the defaults checked here.
    QSettings().remove(QStringLiteral("soap/ISMP/url"));
    EXPECT_EQ(EnderecoServicoSMP().toStdString(), "");
    QSettings().setValue(QStringLiteral("integracoes/apisul_smp_host"), QStringLiteral("smp.exemplo.com.br"));
    EXPECT_EQ(EnderecoServicoSMP().toStdString(), "https://smp.exemplo.com.br/ApisulLog.Integracao.SMP.svc");

    // With true as the first argument the getter fills in WSDLLocation, Service and Port and
    // leaves the transport's URL empty. The location is the host's service address with
    // ?singleWsdl appended.
    std::unique_ptr<ISMP> wsdl = GetISMP(true, {}, &rio);
    EXPECT_EQ(wsdl->WSDLLocation.toStdString(), "https://smp.exemplo.com.br/ApisulLog.Integracao.SMP.svc?singleWsdl");
    EXPECT_EQ(wsdl->Service.toStdString(), "SMP");
    EXPECT_EQ(wsdl->Port.toStdString(), "BasicHttpBinding_ISMP");
    EXPECT_TRUE(rio.URL.isEmpty());
    // Compares addresses: the client uses the transport it was handed, not a copy, so rio must
    // outlive the client.
    EXPECT_EQ(&wsdl->HTTPRIO(), &rio);

    // An explicit address is taken as it stands, even though the host setting is still present.
    // With no transport passed, the client has one of its own.
    std::unique_ptr<ISMP> direto = GetISMP(false, QStringLiteral("http://127.0.0.1:1/SMP.svc"));
    EXPECT_EQ(direto->HTTPRIO().URL.toStdString(), "http://127.0.0.1:1/SMP.svc");
    EXPECT_TRUE(direto->WSDLLocation.isEmpty());
    EXPECT_NE(&direto->HTTPRIO(), &rio);

    // The whole address as a setting wins over the host, plain HTTP included.
    QSettings().setValue(QStringLiteral("soap/ISMP/url"), QStringLiteral("http://10.0.0.5/ApisulLog.Integracao.SMP.svc"));
    // The temporary client lives until the end of the full statement, so the reference to its
    // transport is still valid while the URL is read.
    EXPECT_EQ(GetISMP()->HTTPRIO().URL.toStdString(), "http://10.0.0.5/ApisulLog.Integracao.SMP.svc");
    // TearDown removes the url key alone, so the host set in this test has to be removed here or
    // it would change the defaults seen by later tests.
    QSettings().remove(QStringLiteral("integracoes/apisul_smp_host"));
}

// Checks the registries themselves, without a call to the service: the units' order, each
// interface's options, then details of ISMP and of some types.
TEST_F(ISMPTest, UnitsRegisterAtLoadInTheirStartUpOrder)
{
    std::vector<std::string> nomes;
    // The order of this list is part of the contract, so adding or moving a unit means changing
    // the expected list as well.
    for (const auto& [nome, registra] : talvo::integrations::UnidadesSOAP())
        nomes.emplace_back(nome);
    EXPECT_EQ(nomes, (std::vector<std::string>{"ApisulLog.Integracao.SMP", "WS_CEP", "WSIntegracaoSafeTrace",
                                               "WS_PamCard", "InvoiceCareServices1", "U_RoterizacaoVisilogWS",
                                               "WS_MDE"}));

    struct Caso {
        // Held by reference, so the registry look-up gets the interface's own InterfaceInfo object
        // and not a copy of it.
        const InterfaceInfo& iface;
        std::string ns, encoding, acaoDeExemplo;
        unsigned opcoes;
    };
    const Caso casos[] = {
        {ISMP_Info, "http://tempuri.org/", "utf-8", "http://tempuri.org/ISMP/InserePreSMP", ioDocument},
        {WS_CEP::IKRVCep, "urn:U_KRV-IKRVCep", "utf-8", "urn:U_KRV-IKRVCep#ConsultaCep", ioDefault},
        {talvo::integrations::safetrace::LeitorCarnesWS, "http://ws.safetrace.com.br/", "UTF-8", "", ioDocument},
        {WS_PamCard::WSTransacional, "http://webservice.pamcard.com.br/", "", "", ioDocument},
        {InvoiceCareServices1::InvoiceCareServicesSoap, "http://tempuri.org/", "utf-8",
         "http://tempuri.org/ObterDadosNFe", ioDocument},
        {U_RoterizacaoVisilogWS::VisiLog_Rotas_PRO_WSSoap, "http://tempuri.org/", "utf-8",
         "http://tempuri.org/getRotas", ioDocument},
        {WS_MDE::IKRV, "urn:U_KRV-IKRV", "utf-8", "urn:U_KRV-IKRV#ConsultaNotasDestinadas", ioDefault},
    };
    for (const auto& c : casos) {
        const auto* e = invRegistry().entry(c.iface);
        ASSERT_TRUE(e) << c.iface.name;
        EXPECT_EQ(e->ns, c.ns) << c.iface.name;
        EXPECT_EQ(e->encoding, c.encoding) << c.iface.name;
        EXPECT_EQ(e->invokeOptions, c.opcoes) << c.iface.name;
        // An empty default action stays empty for any operation.
        const std::string metodo = c.acaoDeExemplo.empty() ? std::string(c.iface.methods.front().name)
                                                           : c.acaoDeExemplo.substr(c.acaoDeExemplo.find_last_of("/#") + 1);
        EXPECT_EQ(e->soapAction(metodo), c.acaoDeExemplo) << c.iface.name;
    }
    // The twelve operations in their order, token first; results optional and nillable.
    const auto* smp = invRegistry().entry(ISMP_Info);
    std::vector<std::string> operacoes;
    for (const auto& m : ISMP_Info.methods)
        operacoes.emplace_back(m.name);
    EXPECT_EQ(operacoes, (std::vector<std::string>{"InsereSMP", "BuscaSMP", "BuscaListaSMP", "CancelaSMP",
                                                   "InserePontoSMP", "FinalizaSMP", "BuscaTiposCarga",
                                                   "BuscaTipoCarga", "BuscaSMPPlanoViagem",
                                                   "AtualizaPreSMPCarregamento", "ReprogramaSMP", "InserePreSMP"}));
    // The index counts from zero, so 4 is InserePontoSMP in the list above.
    EXPECT_EQ(std::string(ISMP_Info.methods[4].params[0]), "token");
    const auto* insere = smp->method("InserePreSMP");
    ASSERT_TRUE(insere);
    EXPECT_EQ(insere->returnName, "InserePreSMPResult");
    EXPECT_EQ(insere->returnFlags, unsigned(Opt | Nil));
    const auto* resultado = insere->param("InserePreSMPResult");
    ASSERT_TRUE(resultado);
    EXPECT_EQ(resultado->ns, dataContractNamespace("ApisulLog.Negocio.Integracao.Modelo.Retorno"));
    // The item name given here is the tag that wraps each stop in the InserePontoSMP request of
    // the first test.
    const auto* pontos = smp->method("InserePontoSMP")->param("listPontoSMP");
    ASSERT_TRUE(pontos);
    EXPECT_EQ(pontos->itemName, "SMPPontoModeloIntegracao");
    EXPECT_EQ(pontos->flags, unsigned(Nil));
    // The token and idSMP are plain values. The look-up for idSMP gives null, so a caller must
    // expect a parameter without an entry.
    EXPECT_FALSE(smp->method("InserePontoSMP")->param("idSMP"));

    const auto& tipos = remTypeRegistry();
    EXPECT_EQ(tipos.nsOf(WS_CEP::CepStruct::staticClassInfo()), "urn:ActionWebService");
    EXPECT_EQ(tipos.nsOf(WS_MDE::NFeStruct::staticClassInfo()), "urn:U_KRV");
    EXPECT_EQ(tipos.nsOf(WS_PamCard::requestTO::staticClassInfo()), "http://webservice.pamcard.com.br/");
    // itemName returns something to dereference, so this line relies on the member being
    // registered. Its items bear the member's own name.
    EXPECT_EQ(*tipos.itemName(WS_PamCard::requestTO::staticClassInfo(), "fields"), "fields");
    EXPECT_EQ(tipos.nsOf(InvoiceCareServices1::ObterListagemNFeResult()), "http://tempuri.org/");

    // Loading twice registers nothing more.
    const std::size_t antes = tipos.size();
    talvo::integrations::RegistraUnidadesSOAP();
    EXPECT_EQ(tipos.size(), antes);
}

} // namespace
