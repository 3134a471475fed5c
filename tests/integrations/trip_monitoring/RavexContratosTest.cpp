// The Ravex service's contracts, registrations, proxy getter and wire messages, against a
// loopback fake of the service.

#include "integrations/soap_contracts/WSIntegracaoRavex.h"

#include "tests/support/fakehttp/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace talvo::integrations::test {
namespace {

using namespace ravex;
using talvo::soap::ClassInfo;
using talvo::soap::Kind;
using talvo::soap::remTypeRegistry;
using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;

// Keeps no member of its own, because the type and interface registries are reached through global
// functions. The contracts are registered once, and the tests then look them up or send them
// through the proxy; a test that registers again has to leave the registry as it found it.
class RavexContratos : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite, so a single test picked by a
    // filter still finds the contracts registered.
    static void SetUpTestSuite() { RegistraRavex(); }
    static std::string ns() { return NamespaceRavex().toStdString(); }
};

// Two C++ types may share one XML name, as Retorno2 and Retorno do. The test fixes how such a pair
// is told apart: both write the same name, but a search by that name has a single answer, so it
// depends on the order of registration.
TEST_F(RavexContratos, SuffixedTypesRegisteredFirstAnswerTheirXmlNames)
{
    const auto& r = remTypeRegistry();
    struct Caso {
        // A reference, so that the entry looked up belongs to the very info object the class hands
        // out. The searches further down compare addresses, not names.
        const soap::TypeInfo& tipo;
        const char* xml;
        // Empty when the C++ name already is the XML name; filled when the C++ name carries a
        // suffix, as with Retorno2, whose external name is "Retorno".
        const char* externo;
    };
    // Contracts give their info through staticClassInfo(). The array types give it through
    // talvoTypeInfo, where the null pointer is there only for its type, which selects the
    // overload.
    const Caso casos[] = {
        {Retorno2::staticClassInfo(), "Retorno", "Retorno"},
        {Retorno::staticClassInfo(), "Retorno", ""},
        {StatusVeiculo2::staticClassInfo(), "StatusVeiculo", "StatusVeiculo"},
        {sgrCancelaProgramacaoResult2::staticClassInfo(), "sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult"},
        {sgrRetornaReservasClienteResult2::staticClassInfo(), "sgrRetornaReservasClienteResult",
         "sgrRetornaReservasClienteResult"},
        {ReturnDataset::staticClassInfo(), "ReturnDataset", ""},
        {ReturnDataset2::staticClassInfo(), "ReturnDataset", "ReturnDataset"},
        {talvoTypeInfo(static_cast<const ArrayOfAnomalia2*>(nullptr)), "ArrayOfAnomalia", "ArrayOfAnomalia"},
        {talvoTypeInfo(static_cast<const ArrayOfNotaEntregue2*>(nullptr)), "ArrayOfNotaEntregue", "ArrayOfNotaEntregue"},
        {talvoTypeInfo(static_cast<const ArrayOfRetornoDevolucao2*>(nullptr)), "ArrayOfRetornoDevolucao",
         "ArrayOfRetornoDevolucao"},
        {talvoTypeInfo(static_cast<const ArrayOfEntrega*>(nullptr)), "ArrayOfEntrega", ""},
        {Viagem::staticClassInfo(), "Viagem", ""},
        {Produto::staticClassInfo(), "Produto", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.name);
        // Has to come first and has to be an ASSERT: the external name check below dereferences
        // this same entry.
        ASSERT_NE(r.entry(c.tipo), nullptr);
        EXPECT_EQ(r.nsOf(c.tipo), ns());
        EXPECT_EQ(r.xmlNameOf(c.tipo), c.xml);
        EXPECT_EQ(r.entry(c.tipo)->externalName, c.externo);
    }
    // The first registration of an XML name answers it: the suffixed class came first, the
    // separate ReturnDataset before its twin.
    EXPECT_EQ(r.find(ns(), "Retorno"), &Retorno2::staticClassInfo());
    EXPECT_EQ(r.find(ns(), "StatusVeiculo"), &StatusVeiculo2::staticClassInfo());
    EXPECT_EQ(r.find(ns(), "sgrCancelaProgramacaoResult"), &sgrCancelaProgramacaoResult2::staticClassInfo());
    EXPECT_EQ(r.find(ns(), "ReturnDataset"), &ReturnDataset::staticClassInfo());
    EXPECT_EQ(r.find(ns(), "ArrayOfAnomalia"), &talvoTypeInfo(static_cast<const ArrayOfAnomalia2*>(nullptr)));
    EXPECT_EQ(r.find(ns(), "ArrayOfRetornoDevolucao"),
              &talvoTypeInfo(static_cast<const ArrayOfRetornoDevolucao2*>(nullptr)));
    // The registered item names of the five array members.
    EXPECT_EQ(*r.itemName(sgrRetornaReservasCliente::staticClassInfo(), "Table"), "Table1");
    // An item name is the element that one entry of a list is written under. In the reservation
    // reply read later in this file, for instance, the rows of Table are Table1 elements.
    EXPECT_EQ(*r.itemName(programacao::staticClassInfo(), "destinatarios"), "DestinatarioProgramacao");
    EXPECT_EQ(*r.itemName(Anomalia::staticClassInfo(), "ItensDevolvidos"), "ItemAnomalia");
    EXPECT_EQ(*r.itemName(RoteiroViagem::staticClassInfo(), "Coordenadas"), "CoordenadaRoteiro");
    EXPECT_EQ(*r.itemName(ViagemPlanejada::staticClassInfo(), "Entregas"), "EntregaPlanejada");
    EXPECT_EQ(*r.itemName(RetornoDevolucao::staticClassInfo(), "ItensDevolvidos"), "ItemDevolucao");
    // A second run registers nothing more.
    const std::size_t antes = r.size();
    // SetUpTestSuite has already run this once, so an unchanged size shows that repeating the
    // registration adds no second entry for a type.
    RegistraRavex();
    EXPECT_EQ(r.size(), antes);
}

TEST_F(RavexContratos, InterfacesCarryTheirStyleActionsAndOperations)
{
    const auto* soap = soap::invRegistry().entry(SiviraFullWebServiceSoap_Info);
    // Stops the test on a missing registration, since the lines below dereference the entry.
    ASSERT_NE(soap, nullptr);
    EXPECT_EQ(soap->ns, ns());
    EXPECT_EQ(soap->encoding, "utf-8");
    // Document style puts the parameters inside one element named after the operation, which is
    // the shape the message test at the end of this file looks for in the request body.
    EXPECT_EQ(soap->invokeOptions, unsigned(soap::ioDocument));
    EXPECT_EQ(soap->soapAction("CancelarViagem"), ns() + "/CancelarViagem");
    EXPECT_EQ(SiviraFullWebServiceSoap_Info.methods.size(), 27u);
    // The GET and POST interfaces are registered without document style and without an action, so
    // asking them for one gives an empty text instead of an address.
    for (const soap::InterfaceInfo* http : {&SiviraFullWebServiceHttpGet_Info, &SiviraFullWebServiceHttpPost_Info}) {
        SCOPED_TRACE(http->name);
        const auto* e = soap::invRegistry().entry(*http);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->invokeOptions, unsigned(soap::ioDefault));
        EXPECT_EQ(e->soapAction("Autenticar"), "");
        // An ASSERT because front() and back() on an empty list are undefined. The first and last
        // names together with the count then pin the extent and the order of the list.
        ASSERT_EQ(http->methods.size(), 11u);
        EXPECT_STREQ(http->methods.front().name, "sgrCancelaProgramacao");
        EXPECT_STREQ(http->methods.back().name, "CancelarViagemPlanejada");
    }
}

// Every scalar member of a contract written, read back and written again unchanged.
template <class C>
void idaEVolta()
{
    // The same assertions run for many contracts, so the trace is what tells which of them failed.
    SCOPED_TRACE(C::staticClassInfo().name);
    const std::string ns = NamespaceRavex().toStdString();
    std::string corpo;
    std::vector<std::pair<std::string, std::string>> esperado;
    // Walks the contract's own property table, so a scalar member added to a contract is covered
    // without a change here.
    for (const auto& p : C::staticClassInfo().allProps) {
        std::string valor;
        // The values are already in the form the writer uses, so text in and text out can be
        // compared directly. They also probe the type: -7 needs the sign, and 200 would not fit a
        // signed byte.
        switch (p.prop->kind) {
        case Kind::String: valor = std::string("t-") + p.prop->name; break;
        case Kind::Integer: valor = "-7"; break;
        case Kind::Short: valor = "12"; break;
        case Kind::UnsignedByte: valor = "200"; break;
        case Kind::Boolean: valor = "true"; break;
        case Kind::DateTime: valor = "2026-12-19T10:30:00Z"; break;
        case Kind::Decimal: valor = "1234.5"; break;
        default: continue; // arrays and nested contracts: told apart below
        }
        corpo += "<" + std::string(p.prop->name) + ">" + valor + "</" + p.prop->name + ">";
        esperado.emplace_back(p.prop->name, valor);
    }
    // The root is called X for each contract, and the writer below is given the same name, so the
    // root name plays no part in choosing the type.
    const std::string entrada = "<X xmlns=\"" + ns + "\">" + corpo + "</X>";
    const auto lido = soap::objectFromXml<C>(entrada);
    // In a helper, ASSERT leaves only the helper. The calling test therefore goes on with its next
    // contract after a failure here.
    ASSERT_TRUE(lido);
    const std::string escrito = soap::objectToXml(*lido, "X");
    // Looks for each member by itself, which says nothing about order or about members that were
    // not set; the comparison after the loop covers the rest.
    for (const auto& [nome, valor] : esperado)
        EXPECT_NE(escrito.find("<" + nome + ">" + valor + "</" + nome + ">"), std::string::npos) << nome << "\n" << escrito;
    // The first output is read and written once more and must give the same text, so members that
    // had no value on the way in are compared as well.
    EXPECT_EQ(soap::objectToXml(*soap::objectFromXml<C>(escrito), "X"), escrito);
}

// An element tree as "{ns}name[attr=value](children)", text left out.
std::string arvore(const xml::Element& e)
{
    // Uses the namespace address and not the prefix, so a tree written back with other prefixes
    // still compares equal.
    std::string out = "{" + e.ns() + "}" + e.name();
    // An attribute contributes its local name alone: msdata:IsDataSet="true" comes out as
    // [IsDataSet=true].
    for (const auto& a : e.attributes())
        out += "[" + std::string(a.name) + "=" + a.value + "]";
    out += "(";
    // Recurses in document order, so two trees with the same elements in another order give
    // different texts.
    for (const xml::Element* c : e.children())
        out += arvore(*c);
    return out + ")";
}

TEST_F(RavexContratos, TheDataSetSchemaIsKeptWholeAsXml)
{
    const std::string xs = "http://www.w3.org/2001/XMLSchema";
    // Uses two prefixes, one of them on an attribute, so a copy that lost a namespace declaration
    // could not be parsed into the expected tree.
    const std::string esquema = "<xs:schema xmlns:xs=\"" + xs + "\" xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\" "
        "id=\"NewDataSet\"><xs:element name=\"NewDataSet\" msdata:IsDataSet=\"true\"><xs:complexType>"
        "<xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\"><xs:element name=\"Table\"/></xs:choice>"
        "</xs:complexType></xs:element></xs:schema>";
    const std::string esperado = "{" + xs + "}schema[id=NewDataSet]({" + xs + "}element[name=NewDataSet][IsDataSet=true]({"
        + xs + "}complexType({" + xs + "}choice[minOccurs=0][maxOccurs=unbounded]({" + xs + "}element[name=Table]()))))";
    const auto lido = soap::objectFromXml<sgrAdicionarProgramacaoResult>(
        "<X xmlns=\"" + ns() + "\"><ReturnID>5</ReturnID><ReturnDataset><schema>" + esquema
        + "</schema></ReturnDataset></X>");
    ASSERT_TRUE(lido);
    // Guards the dereferences that follow; a reply without the dataset would give a null pointer
    // here.
    ASSERT_NE(lido->ReturnDataset(), nullptr);
    const TXMLData& schema = lido->ReturnDataset()->schema();
    ASSERT_NE(schema.element(), nullptr);
    // There are two elements called schema, one inside the other: the member itself, in the
    // service's namespace, and the xs:schema it carries. The member must hold that one child and
    // nothing else.
    ASSERT_EQ(schema.element()->children().size(), 1u);
    EXPECT_EQ(arvore(*schema.element()->firstChild()), esperado);
    // XML() gives the text of the inner xs:schema, not of the wrapping member, and that text has
    // to parse alone, with the namespaces it needs declared in it.
    EXPECT_EQ(arvore(*xml::Document::parse(schema.XML()).root()), esperado);

    // written out and read back: the same tree
    const std::string escrito = soap::objectToXml(*lido, "X");
    // The second reading starts from the program's own output, so it fails if the writer drops
    // part of the schema, even where the first reading was complete.
    const auto relido = soap::objectFromXml<sgrAdicionarProgramacaoResult>(escrito);
    ASSERT_NE(relido->ReturnDataset(), nullptr);
    ASSERT_NE(relido->ReturnDataset()->schema().element(), nullptr);
    ASSERT_EQ(relido->ReturnDataset()->schema().element()->children().size(), 1u);
    EXPECT_EQ(arvore(*relido->ReturnDataset()->schema().element()->firstChild()), esperado) << escrito;

    // one built by the program goes out the same way
    ReturnDataset2 proprio;
    // Takes the bare xs:schema text; the enclosing schema member is added when the contract is
    // written. Hence the two firstChild() steps below: ReturnDataset, then schema, then xs:schema.
    proprio.schema = TXMLData::fromXml(esquema);
    const std::string meu = soap::objectToXml(proprio, "ReturnDataset");
    const xml::Document doc = xml::Document::parse(meu);
    ASSERT_NE(doc.root()->firstChild(), nullptr);
    ASSERT_NE(doc.root()->firstChild()->firstChild(), nullptr) << meu;
    EXPECT_EQ(arvore(*doc.root()->firstChild()->firstChild()), esperado) << meu;
}

TEST_F(RavexContratos, EveryContractIsWrittenAndReadBack)
{
    // Both classes of a pair with one XML name are run, since each has its own property table.
    idaEVolta<Retorno2>();
    idaEVolta<Retorno>();
    idaEVolta<StatusVeiculo2>();
    idaEVolta<StatusVeiculo>();
    idaEVolta<sgrCancelaProgramacaoResult2>();
    idaEVolta<sgrCancelaProgramacaoResult>();
    idaEVolta<ReturnDataset>();
    idaEVolta<ReturnDataset2>();
    idaEVolta<sgrAdicionarProgramacaoResult>();
    idaEVolta<sgrEditarProgramacaoResult>();
    idaEVolta<Table1>();
    idaEVolta<sgrRetornaReservasCliente>();
    idaEVolta<sgrRetornaReservasClienteResult2>();
    idaEVolta<sgrRetornaReservasClienteResult>();
    idaEVolta<Item>();
    idaEVolta<NotaFiscal>();
    idaEVolta<Entrega>();
    idaEVolta<Viagem>();
    idaEVolta<EntregaPlanejada>();
    // In contracts with lists or nested objects those members are skipped by the helper. What is
    // checked here is their scalar part; a nested trip is covered by the next test.
    idaEVolta<ViagemPlanejada>();
    idaEVolta<CoordenadaRoteiro>();
    idaEVolta<RoteiroViagem>();
    idaEVolta<DestinatarioProgramacao>();
    idaEVolta<programacao>();
    idaEVolta<Pessoa>();
    idaEVolta<Motorista>();
    idaEVolta<Cliente>();
    idaEVolta<Transportadora>();
    idaEVolta<Produto>();
    idaEVolta<ItemAnomalia>();
    idaEVolta<Anomalia>();
    idaEVolta<ItemDevolucao>();
    idaEVolta<RetornoDevolucao>();
    idaEVolta<NotaEntregue>();
    idaEVolta<Indicadores>();
}

TEST_F(RavexContratos, NestedListsAndOptionalObjectsTravelAndComeBack)
{
    const std::string ns = NamespaceRavex().toStdString();
    const std::string reservas =
        "<X xmlns=\"" + ns + "\"><sgrRetornaReservasCliente><Table><Table1><CDMONIT>M1</CDMONIT>"
        "<DTINCL>2026-12-01T08:00:00</DTINCL></Table1><Table1><CDMONIT>M2</CDMONIT></Table1></Table>"
        "</sgrRetornaReservasCliente></X>";
    const auto r = soap::objectFromXml<sgrRetornaReservasClienteResult2>(reservas);
    // Checks the reply and the optional object in it before the reference below is taken into
    // them.
    ASSERT_TRUE(r && r->sgrRetornaReservasCliente.value());
    // Refers into r, so r has to stay alive as long as linhas is used.
    const ArrayOfTable1& linhas = r->sgrRetornaReservasCliente->Table;
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0]->CDMONIT.value(), "M1");
    // A date member is held through a pointer, and null stands for a missing element; the second
    // row has no DTINCL and shows that case.
    ASSERT_NE(linhas[0]->DTINCL.value(), nullptr);
    EXPECT_EQ(linhas[1]->DTINCL.value(), nullptr); // a row without DTINCL leaves it absent
    const auto sem = soap::objectFromXml<Retorno2>("<X xmlns=\"" + ns + "\"/>");
    // An empty element still gives a usable object: the number reads as 0 and the text as an empty
    // string. Only specified() tells a missing text from an empty one.
    EXPECT_EQ(sem->Id.value(), 0);
    EXPECT_FALSE(sem->Mensagem.specified());
    EXPECT_EQ(sem->Mensagem.value(), "");

    // A trip with a delivery, an invoice and an item: item elements named after their types.
    Viagem v;
    auto* entrega = new Entrega;
    auto* nota = new NotaFiscal;
    auto* item = new Item;
    item->Codigo = QStringLiteral("P70");
    // Built from the inside out: the item goes into the invoice, the invoice into the delivery,
    // the delivery into the trip.
    nota->Itens = ArrayOfItem{item};
    entrega->NotasFiscais = ArrayOfNotaFiscal{nota};
    v.Entregas = ArrayOfEntrega{entrega};
    const std::string xml = soap::objectToXml(v, "Viagem");
    // Sequencia was never set and is still written as 0, whereas the item's text member Codigo
    // appears because it was given a value.
    EXPECT_NE(xml.find("<Entregas><Entrega><Sequencia>0</Sequencia>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<NotasFiscais><NotaFiscal><Sequencia>0</Sequencia>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Itens><Item><Sequencia>0</Sequencia><Codigo>P70</Codigo>"), std::string::npos) << xml;
    const auto volta = soap::objectFromXml<Viagem>(xml);
    ASSERT_EQ(volta->Entregas.value().size(), 1u);
    ASSERT_EQ(volta->Entregas.value()[0]->NotasFiscais.value().size(), 1u);
    EXPECT_EQ(volta->Entregas.value()[0]->NotasFiscais.value()[0]->Itens.value()[0]->Codigo.value(), "P70");
}

TEST_F(RavexContratos, GetterPointsTheRemoteObjectAtTheAddressOrTheDescription)
{
    // No operation is called in this test, so nothing connects to the address; only the settings
    // of the proxy are examined.
    auto direto = GetSiviraFullWebServiceSoap(false, QStringLiteral("http://127.0.0.1:1/x"));
    EXPECT_EQ(direto->rio().URL, "http://127.0.0.1:1/x");
    // With no address and no description, the service's namespace address is used as the endpoint.
    auto padrao = GetSiviraFullWebServiceSoap(false, QString());
    EXPECT_EQ(padrao->rio().URL, NamespaceRavex());
    auto proprio = std::make_shared<soap::THTTPRIO>();
    auto descricao = GetSiviraFullWebServiceSoap(true, QString(), proprio);
    // Same object, not an equal one: a remote object handed in by the caller is used as it is, so
    // settings made on it beforehand stay in force.
    EXPECT_EQ(&descricao->rio(), proprio.get());
    EXPECT_EQ(descricao->WSDLLocation, NamespaceRavex() + "?WSDL");
    EXPECT_EQ(descricao->Service, "SiviraFullWebService");
    EXPECT_EQ(descricao->Port, "SiviraFullWebServiceSoap12");
    // When the description is used, the getter fills location, service and port and leaves the URL
    // empty.
    EXPECT_TRUE(proprio->URL.isEmpty());
}

// Wraps the members the way the service answers. For "Autenticar" and "<Id>5</Id>" the body is
// AutenticarResponse, in it AutenticarResult, in it the Id; the default namespace set on the
// response covers them all.
std::string resposta(const std::string& op, const std::string& membros)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" + op
        + "Response xmlns=\"" + NamespaceRavex().toStdString() + "\"><" + op + "Result>" + membros + "</" + op
        + "Result></" + op + "Response></soap:Body></soap:Envelope>";
}

TEST_F(RavexContratos, OperationsGoAsDocumentMessagesWithTheirActions)
{
    // Declared before the proxy and so destroyed after it, which keeps the server up as long as
    // the proxy exists.
    FakeHttpServer fake;
    auto servico = GetSiviraFullWebServiceSoap(false, QString::fromStdString(fake.url("/sivirafull/Service.asmx")));
    const std::string n = ns();

    fake.on("POST", "/sivirafull/Service.asmx",
            FakeReply::text(200, resposta("Autenticar", "<Id>5</Id>"), "text/xml; charset=utf-8"));
    const auto autenticado = servico->Autenticar(QStringLiteral("usr"), QStringLiteral("pw"));
    EXPECT_EQ(autenticado->Id.value(), 5);
    auto pedido = fake.lastRequest();
    // The action is sent inside double quotes, which are part of the header value.
    EXPECT_EQ(pedido.header("SOAPAction"), "\"" + n + "/Autenticar\"");
    EXPECT_NE(pedido.body.find("<Autenticar xmlns=\"" + n + "\"><Login>usr</Login><Senha>pw</Senha></Autenticar>"),
              std::string::npos)
        << pedido.body;

    // A trip with no text set carries none of its text members but every other one, in order.
    fake.on("POST", "/sivirafull/Service.asmx",
            FakeReply::text(200, resposta("ImportarViagem", "<Id>0</Id>"), "text/xml; charset=utf-8"));
    Viagem vazia;
    servico->ImportarViagem(QStringLiteral("usr"), QStringLiteral("pw"), &vazia);
    pedido = fake.lastRequest();
    // The parameter element is taken out of the body first, so that the tag names collected below
    // come from the trip alone and not from the login members.
    const auto i = pedido.body.find("<Viagem>");
    ASSERT_NE(i, std::string::npos) << pedido.body;
    const std::string viagem = pedido.body.substr(i, pedido.body.find("</Viagem>") - i);
    QStringList nomes;
    // Matches opening and self-closing tags. A closing tag has a slash right after the bracket,
    // where the pattern wants a letter, so each element is counted once.
    const QRegularExpression tag(QStringLiteral("<([A-Za-z]+)[ />]"));
    for (auto m = tag.globalMatch(QString::fromStdString(viagem)); m.hasNext();)
        nomes << m.next().captured(1);
    // The list opens with Viagem because the cut starts at its own tag. Numbers, dates and
    // booleans are present though nothing set them; text members are missing.
    EXPECT_EQ(nomes.join(','), "Viagem,EstimativaInicio,EstimativaFim,IdCliente,IdEmbarcador,IdUnidade,IdCooperativa,"
                               "IdTransportadora,TemperaturaMinima,TemperaturaMaxima,Peso,Valor,Cubagem,"
                               "ViagemPrioritaria,QtdCaixas,PossuiOrdemEspecial,InicioCarregamento,FimCarregamento,"
                               "InicioPreFrio")
        << viagem;

    fake.on("POST", "/sivirafull/Service.asmx",
            FakeReply::text(200, resposta("CancelarViagem", "<Id>77</Id><Mensagem>ok</Mensagem>"),
                            "text/xml; charset=utf-8"));
    // The null text for the Cnpj parameter is sent as an empty element. A parameter is thus not
    // dropped, unlike an unset text member of a contract.
    const auto cancelado = servico->CancelarViagem(QStringLiteral("usr"), QStringLiteral("pw"), 77,
                                                   QStringLiteral("700"), QString(), QStringLiteral("C1"));
    EXPECT_EQ(cancelado->Mensagem.value(), "ok");
    pedido = fake.lastRequest();
    EXPECT_EQ(pedido.header("SOAPAction"), "\"" + n + "/CancelarViagem\"");
    EXPECT_NE(pedido.body.find("<Login>usr</Login><Senha>pw</Senha><IdViagem>77</IdViagem><Identificador>700</Identificador>"
                               "<Cnpj/><Anomalia>C1</Anomalia>"),
              std::string::npos)
        << pedido.body;

    // GravarLog has no result to read.
    fake.on("POST", "/sivirafull/Service.asmx",
            FakeReply::text(200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                 "<GravarLogResponse xmlns=\"" + n + "\"/></soap:Body></soap:Envelope>",
                            "text/xml; charset=utf-8"));
    // The reply has no result element, so the call has to finish without looking for one.
    EXPECT_NO_THROW(servico->GravarLog(QStringLiteral("usr"), QStringLiteral("pw"), QStringLiteral("t"), QStringLiteral("a")));
}

} // namespace
} // namespace talvo::integrations::test
