// The Apisul SMP contracts as the SOAP layer writes them: members only once set, in their
// order, base members first in the base's namespace, arrays with their item elements, and
// whole graphs freed with their root.

#include "integrations/soap_contracts/ISMP.h"
#include "integrations/soap_contracts/UnidadesSOAP.h"

#include "platform/soap/Converter.h"
#include "soap_contracts/ContractNamespaces.h"

#include <gtest/gtest.h>

using namespace talvo::soap;
using namespace talvo::integrations::smp;

namespace {

// These constants are initialized before main, in this order, so dataContractNamespace has to work
// without any unit having been registered.
const std::string NsModelo = dataContractNamespace("ApisulLog.Integracao.Modelo");
const std::string NsChamada = dataContractNamespace("ApisulLog.Integracao.Modelo.Chamada");
const std::string NsRetorno = dataContractNamespace("ApisulLog.Integracao.Modelo.Retorno");
const std::string NsBase = dataContractNamespace("ApisulLog.Modelo.Retorno");
const std::string NsPreSMP = dataContractNamespace("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP");
// Each expected root element carries this declaration, even though none of the documents here
// contains a nil.
const std::string Xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

class SMPContratos : public ::testing::Test {
protected:
    // objectToXml takes its names and namespaces from the type registry, so the units must be
    // registered before the first object is written.
    static void SetUpTestSuite() { talvo::integrations::RegistraUnidadesSOAP(); }
    // The caller picks the root element's name. The namespace on it comes from the object's
    // registered class, which is why the same helper serves models and replies from different
    // namespaces.
    static std::string escreve(const TRemotable& obj, const char* elemento)
    {
        return objectToXml(obj, elemento, remTypeRegistry(), {talvo::xml::Encoding::Utf8, false, false});
    }
};

TEST_F(SMPContratos, RequestModelsWriteOnlyTheMembersThatWereSet)
{
    // Nothing has been assigned, so the root is written as an empty element instead of with zeros
    // or empty strings.
    BuscaSMPModeloIntegracao nova;
    EXPECT_EQ(escreve(nova, "b"), "<b xmlns=\"" + NsChamada + "\" " + Xsi + "/>");

    BuscaSMPModeloIntegracao busca;
    // Assigning 0 marks the member as set, so it is written. What decides is the assignment and
    // not the value, as IdSMP shows by staying out.
    busca.NumeroSMP = 0;
    busca.AnoSMP = I16(2026);
    EXPECT_FALSE(busca.IdSMP.specified());
    EXPECT_EQ(escreve(busca, "b"),
              "<b xmlns=\"" + NsChamada + "\" " + Xsi + "><AnoSMP>2026</AnoSMP><NumeroSMP>0</NumeroSMP></b>");

    // The element class and its contract class write the same XML.
    CancelaSMPModeloIntegracao elemento;
    CancelaSMPModeloIntegracao2 contrato;
    // The cast gives both pointers one type, which the braced list needs, and shows that the
    // element class derives from the contract class. The loop then sets the same members on both.
    for (CancelaSMPModeloIntegracao2* c : {static_cast<CancelaSMPModeloIntegracao2*>(&elemento), &contrato}) {
        c->NumeroSMP = 123;
        c->AnoSMP = I16(2025);
    }
    EXPECT_EQ(escreve(elemento, "c"), escreve(contrato, "c"));
    EXPECT_EQ(escreve(contrato, "c"),
              "<c xmlns=\"" + NsChamada + "\" " + Xsi + "><AnoSMP>2025</AnoSMP><NumeroSMP>123</NumeroSMP></c>");
}

// Checks a derived reply with members from both levels. NumeroSMP is assigned before the base's
// members, but the base's still come first.
TEST_F(SMPContratos, ReplyBaseMembersComeFirstInTheirOwnNamespace)
{
    RetornoInsereSMP r;
    ArrayOfRetornoMensagem sucesso;
    // Not deleted here: once the array is assigned to the reply, the message is freed along with
    // it.
    auto* m = new RetornoMensagem;
    m->Codigo = 10;
    m->Mensagem = QStringLiteral("SMP incluída");
    sucesso.push_back(m);
    r.NumeroSMP = 88;
    r.MensagensSucesso = sucesso;
    r.TransacaoOk = true;
    // The root's default namespace is that of the derived class. The base's members and the
    // message items nested in them take the ns1 prefix, while NumeroSMP needs none.
    EXPECT_EQ(escreve(r, "r"),
              "<r xmlns=\"" + NsRetorno + "\" " + Xsi + " xmlns:ns1=\"" + NsBase
                  + "\"><ns1:TransacaoOk>true</ns1:TransacaoOk><ns1:MensagensSucesso><ns1:RetornoMensagem>"
                    "<ns1:Codigo>10</ns1:Codigo><ns1:Mensagem>SMP incluída</ns1:Mensagem></ns1:RetornoMensagem>"
                    "</ns1:MensagensSucesso><NumeroSMP>88</NumeroSMP></r>");
}

// Two stops, each with a load and a document holding a nested document; a stop whose window
// was never set writes none, while a stop type of 0 is written.
TEST_F(SMPContratos, TripGraphKeepsArrayAndMemberOrder)
{
    SMPModeloIntegracao smp;
    ArrayOfSMPPontoModeloIntegracao pontos;
    for (int i = 0; i < 2; ++i) {
        auto* p = new SMPPontoModeloIntegracao;
        // The expected names follow the index: the first turn gives P0, NF0 and CT0, the second
        // P1, NF1 and CT1. An item written out of place would show in the text.
        p->Apelido = QStringLiteral("P%1").arg(i);
        p->IdTipoPontoSMP = U8(i);
        auto* carga = new SMPPontoCargaModeloIntegracao;
        // The decimal is built from text and keeps its trailing zero, so the XML has 10.50 and not
        // 10.5.
        carga->ValorCarga = new TXSDecimal(QStringLiteral("10.50"));
        // The local array ends with this turn of the loop, but the load it points to must live on
        // in the stop until smp is written after the loop.
        ArrayOfSMPPontoCargaModeloIntegracao cargas{carga};
        p->Cargas = cargas;
        auto* doc = new SMPPontoDocumentoSMPModeloIntegracao;
        doc->Documento = QStringLiteral("NF%1").arg(i);
        auto* filho = new SMPPontoDocumentoSMPModeloIntegracao;
        filho->Documento = QStringLiteral("CT%1").arg(i);
        // A document can hold documents of its own class. This inner one has no list of its own,
        // so the nesting ends after one level.
        ArrayOfSMPPontoDocumentoSMPModeloIntegracao filhos{filho};
        doc->ListDocumentoSMP = filhos;
        ArrayOfSMPPontoDocumentoSMPModeloIntegracao docs{doc};
        p->Documentos = docs;
        pontos.push_back(p);
    }
    // Assigned before AnoSMP, although the expected XML has the year first.
    smp.Pontos = pontos;
    smp.AnoSMP = I16(2026);
    std::string esperado = "<s xmlns=\"" + NsModelo + "\" " + Xsi + "><AnoSMP>2026</AnoSMP><Pontos>";
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        // Members are expected in the order Apelido, Cargas, Documentos, IdTipoPontoSMP, which
        // differs from the order of assignment in nothing but the type, set second and written
        // last.
        esperado += "<SMPPontoModeloIntegracao><Apelido>P" + n
            + "</Apelido><Cargas><SMPPontoCargaModeloIntegracao><ValorCarga>10.50</ValorCarga>"
              "</SMPPontoCargaModeloIntegracao></Cargas><Documentos><SMPPontoDocumentoSMPModeloIntegracao>"
              "<Documento>NF" + n + "</Documento><ListDocumentoSMP><SMPPontoDocumentoSMPModeloIntegracao><Documento>CT"
            + n + "</Documento></SMPPontoDocumentoSMPModeloIntegracao></ListDocumentoSMP>"
                  "</SMPPontoDocumentoSMPModeloIntegracao></Documentos><IdTipoPontoSMP>" + n
            + "</IdTipoPontoSMP></SMPPontoModeloIntegracao>";
    }
    esperado += "</Pontos></s>";
    EXPECT_EQ(escreve(smp, "s"), esperado);
}

// Trackers held by a vehicle and by the trip itself, drivers with their dates, reprogrammed
// stops and pre-trip stops all go with their roots (the sanitized run checks each is freed once).
TEST_F(SMPContratos, RootsFreeWhatTheyHold)
{
    {
        // The inner block matters: smp is destroyed at its closing brace and takes the graph with
        // it. Nothing is compared in this block, so a leak or a double free shows up in the
        // sanitized run.
        SMPModeloIntegracao smp;
        auto* v = new VeiculoModeloIntegracao;
        // Two trackers hang on the vehicle and a third, separate one on the trip. An object must
        // not be put in both places, because each holder frees its own.
        ArrayOfRastreadorModeloIntegracao doVeiculo{new RastreadorModeloIntegracao, new RastreadorModeloIntegracao};
        v->Rastreadores = doVeiculo;
        ArrayOfVeiculoModeloIntegracao veiculos{v};
        smp.Veiculos = veiculos;
        ArrayOfRastreadorModeloIntegracao daViagem{new RastreadorModeloIntegracao};
        smp.Rastreadores = daViagem;
        auto* m = new MotoristaModeloIntegracao;
        // The date is held by pointer, so the driver has to free it as well. The trip's own start
        // date below is the same case at the root.
        m->DataInclusao = new TXSDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
        ArrayOfMotoristaModeloIntegracao motoristas{m};
        smp.Motoristas = motoristas;
        smp.DataInicioViagem = new TXSDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    }
    {
        ReprogramaSMPModeloIntegracao r;
        auto* p = new SMPPontoReprogramacaoModeloIntegracao;
        // A default date is still a set member, so it is written, as 1899-12-30T00:00:00, day zero
        // of the TDateTime count. Leaving the pointer unset is what keeps the element out.
        p->JanelaInicial = new TXSDateTime();
        // The coordinate has no member set and still takes its place in the array, as an empty
        // element.
        p->Coordenadas = ArrayOfCoordenada{new Coordenada};
        p->StatusPonto = 3;
        // Set after StatusPonto but written before it, since Apelido belongs to the inherited
        // stop.
        p->Apelido = QStringLiteral("X");
        r.Pontos = ArrayOfSMPPontoReprogramacaoModeloIntegracao{p};
        // The reprogrammed stop writes the stop's members first, then its own.
        EXPECT_EQ(escreve(r, "r"), "<r xmlns=\"" + NsModelo + "\" " + Xsi
                                       + "><Pontos><SMPPontoReprogramacaoModeloIntegracao><Apelido>X</Apelido>"
                                         "<Coordenadas><Coordenada/></Coordenadas><JanelaInicial>1899-12-30T00:00:00"
                                         "</JanelaInicial><StatusPonto>3</StatusPonto>"
                                         "</SMPPontoReprogramacaoModeloIntegracao></Pontos></r>");
    }
    {
        // A pre-trip stop's coordinates are the trip model's, in its namespace; a pre-trip
        // vehicle may say nil where the trip model's never does.
        PreSMPModeloIntegracao pre;
        auto* p = new PreSMPPontoModeloIntegracao;
        auto* c = new Coordenada;
        // -15.5 has an exact binary form, so the expected text does not depend on rounding.
        c->Latitude = -15.5;
        p->Coordenadas = ArrayOfCoordenada{c};
        p->Cargas = ArrayOfPreSMPPontoCargaModeloIntegracao{new PreSMPPontoCargaModeloIntegracao};
        pre.Pontos = ArrayOfPreSMPPontoModeloIntegracao{p};
        // The default namespace here is the pre-trip one. The coordinates come from the trip
        // model, so their namespace is declared on the Coordenadas element, and the items below it
        // carry the prefix while Coordenadas itself does not.
        EXPECT_EQ(escreve(pre, "p"),
                  "<p xmlns=\"" + NsPreSMP + "\" " + Xsi
                      + "><Pontos><PreSMPPontoModeloIntegracao><Cargas><PreSMPPontoCargaModeloIntegracao/></Cargas>"
                        "<Coordenadas xmlns:ns1=\"" + NsModelo
                      + "\"><ns1:Coordenada><ns1:Latitude>-15.5</ns1:Latitude></ns1:Coordenada></Coordenadas>"
                        "</PreSMPPontoModeloIntegracao></Pontos></p>");
        // Looks the member up by its text in the class's own property list and returns whether it
        // may be nil. A class without such a member gives false too.
        const auto& autonomo = [](const ClassInfo& c) {
            for (const auto& prop : c.props)
                if (std::string_view(prop.name) == "Autonomo")
                    return prop.nillable();
            return false;
        };
        EXPECT_TRUE(autonomo(PreSMPVeiculoModeloIntegracao2::staticClassInfo()));
        EXPECT_FALSE(autonomo(VeiculoModeloIntegracao2::staticClassInfo()));
    }
}

// Checks the name and namespace that each type is registered under, for arrays as well as for
// classes.
TEST_F(SMPContratos, ArrayTypesAndContractsAreRegisteredInTheirNamespaces)
{
    const auto& r = remTypeRegistry();
    struct Caso {
        const TypeInfo& tipo;
        std::string ns;
        const char* nome;
    };
    // Array types are reached through talvoTypeInfo, where the null pointer just serves to pick
    // the overload by its type. Classes have staticClassInfo. The C++ names ending in 2 are
    // registered without the digit.
    const Caso casos[] = {
        {talvoTypeInfo(static_cast<const ArrayOfPreSMPVeiculoModeloIntegracao*>(nullptr)), NsPreSMP,
         "ArrayOfPreSMPVeiculoModeloIntegracao"},
        {talvoTypeInfo(static_cast<const ArrayOfRetornoMensagem*>(nullptr)), NsBase, "ArrayOfRetornoMensagem"},
        {talvoTypeInfo(static_cast<const ArrayOfFiltroBuscaSMPPlanoViagem*>(nullptr)),
         dataContractNamespace("ApisulLog.Modelo.Filtro.SMPPlanoViagem"), "ArrayOfFiltroBuscaSMPPlanoViagem"},
        {talvoTypeInfo(static_cast<const ArrayOfCoordenada*>(nullptr)), NsModelo, "ArrayOfCoordenada"},
        {SMPModeloIntegracao2::staticClassInfo(), NsModelo, "SMPModeloIntegracao"},
        {SMPModeloIntegracao::staticClassInfo(), NsModelo, "SMPModeloIntegracao"},
        {RetornoInserePreSMP2::staticClassInfo(), dataContractNamespace("ApisulLog.Negocio.Integracao.Modelo.Retorno"),
         "RetornoInserePreSMP"},
        {FiltroBuscaSMPPlanoViagem2::staticClassInfo(), dataContractNamespace("ApisulLog.Modelo.Filtro.SMPPlanoViagem"),
         "FiltroBuscaSMPPlanoViagem"},
        {PreSMPRastreadorModeloIntegracao2::staticClassInfo(), NsPreSMP, "PreSMPRastreadorModeloIntegracao"},
    };
    for (const auto& c : casos) {
        // The type's name is added to the message, because one loop serves all the rows.
        EXPECT_EQ(r.nsOf(c.tipo), c.ns) << c.tipo.name;
        EXPECT_EQ(r.xmlNameOf(c.tipo), c.nome) << c.tipo.name;
    }
    // Reading a reply creates the contract class, registered before its element class.
    EXPECT_EQ(r.find(NsModelo, "SMPModeloIntegracao"), &SMPModeloIntegracao2::staticClassInfo());
}

} // namespace
