/*
 * Checks the contract types of four SOAP units (WSCargas, WSNFe, WSCTe and WSMDFe) against the
 * type registry they share and against fixed XML. The fixture fills that registry through
 * InicializaContratosSOAP before a suite's first test, and the tests then look types up in it or
 * serialize objects through it. Some tests compare namespaces, XML names and enumeration values,
 * while others compare an object's XML with a golden string and read XML back. Typed tests repeat
 * the place checks for each unit. The registry is shared by the tests, so a type registered
 * elsewhere would change its counts.
 */
#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSCTe/Localidades.h"
#include "soap_contracts/WSCargas/Localidades.h"
#include "soap_contracts/WSMDFe/Localidades.h"
#include "soap_contracts/WSNFe/Localidades.h"

#include <gtest/gtest.h>

using namespace talvo::soap;

namespace {

// These two are expected values for the registry checks. The municipality type Localidade is
// registered under Raiz, not under the namespace held by the constant that bears its name; the
// other place types are under that one.
const std::string Localidade = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Localidade");
const std::string Raiz = dataContractNamespace("Dominio.ObjetosDeValor");

class Contracts : public ::testing::Test {
protected:
    // The typed suites inherit this set-up, so InicializaContratosSOAP runs again for each unit
    // they are instantiated with and has to tolerate repeated calls.
    static void SetUpTestSuite() { InicializaContratosSOAP(); }
    static std::string write(const TRemotable& obj, const char* element)
    {
        // The golden strings are one unbroken run of text without an XML declaration, so changing
        // these options alters what each of those comparisons sees.
        return objectToXml(obj, element, remTypeRegistry(), {talvo::xml::Encoding::Utf8, false, false});
    }
};

// The argument only selects the talvoTypeInfo overload: enumerations pass a value, arrays and
// StreamBody a null pointer of their class. A digit that ends a C++ name, as in UnidadeMedida2, is
// not part of the XML name. The two WSNFe arrays of NotaFiscal share one XML name and differ only
// by namespace, so both parts are needed to identify a type.
TEST_F(Contracts, EachUnitRegistersItsOwnValueTypes)
{
    const auto& r = remTypeRegistry();
    struct Case {
        const TypeInfo& type;
        std::string ns;
        const char* xmlName;
    };
    const Case cases[] = {
        {talvoTypeInfo(WSNFe::TipoPessoa{}), dataContractNamespace("Dominio.Enumeradores"), "TipoPessoa"},
        {talvoTypeInfo(WSCTe::TipoPessoa{}), dataContractNamespace("Dominio.Enumeradores"), "TipoPessoa"},
        {talvoTypeInfo(WSCTe::UnidadeMedida2{}), dataContractNamespace("Dominio.Enumeradores"), "UnidadeMedida"},
        {talvoTypeInfo(WSNFe::UnidadeMedida{}), dataContractNamespace("Dominio.Enumeradores"), "UnidadeMedida"},
        {talvoTypeInfo(WSMDFe::OrgaoEmissorRG{}), dataContractNamespace("Dominio.ObjetosDeValor.Enumerador"),
         "OrgaoEmissorRG"},
        {talvoTypeInfo(static_cast<const WSNFe::ArrayOfNotaFiscal2*>(nullptr)),
         dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfNotaFiscal"},
        {talvoTypeInfo(static_cast<const WSNFe::ArrayOfNotaFiscal*>(nullptr)),
         dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe"), "ArrayOfNotaFiscal"},
        {talvoTypeInfo(static_cast<const WSCTe::ArrayOfMotorista2*>(nullptr)), Raiz, "ArrayOfMotorista"},
        {talvoTypeInfo(static_cast<const WSMDFe::ArrayOfint*>(nullptr)), std::string(SerializationArraysNamespace),
         "ArrayOfint"},
        {talvoTypeInfo(static_cast<const WSNFe::StreamBody*>(nullptr)), std::string(MessageNamespace), "StreamBody"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.nsOf(c.type), c.ns) << c.type.name;
        EXPECT_EQ(r.xmlNameOf(c.type), c.xmlName) << c.type.name;
    }
    // Same XML name, other unit: two registrations, the first (the cargo unit's) answering the lookup.
    EXPECT_NE(&talvoTypeInfo(WSNFe::TipoPessoa{}), &talvoTypeInfo(WSCTe::TipoPessoa{}));
    EXPECT_EQ(r.find(dataContractNamespace("Dominio.Enumeradores"), "TipoPessoa"),
              &talvoTypeInfo(WSCargas::TipoPessoa{}));
}

TEST_F(Contracts, EnumerationValuesKeepTheirSpellingAndOrdinals)
{
    EXPECT_EQ(talvoTypeInfo(WSCTe::TipoCTE{}).ordinalOf("Todos"), 0);
    EXPECT_EQ(talvoTypeInfo(WSCTe::TipoDocumentoRetorno{}).ordinalOf("Todos"), 3);
    EXPECT_EQ(talvoTypeInfo(WSCTe::StatusAverbacaoCTe{}).ordinalOf("Todos"), 7);
    EXPECT_EQ(talvoTypeInfo(WSCTe::TipoComponenteFrete{}).ordinalOf("Todos"), -1);
    EXPECT_EQ(talvoTypeInfo(WSCTe::TipoComponenteFrete{}).ordinalOf("TODOS"), 0);
    EXPECT_EQ(talvoTypeInfo(WSCTe::ParametroRateioFormula{}).ordinalOf("todos"), 0);
    EXPECT_EQ(talvoTypeInfo(WSNFe::TipoEmbarcacao{}).values.size(), 56u);
    EXPECT_EQ(talvoTypeInfo(WSNFe::TipoEmbarcacao{}).values[50], "LançamentoDeLinhas");
    EXPECT_EQ(talvoTypeInfo(WSMDFe::TipoContaBanco{}).values[2], "Poupança");
}

// An XML type can have two C++ classes in one unit. The class with a digit, such as Empresa2,
// carries the XML name in externalName; the class already named like the XML type leaves
// externalName empty. A lookup by XML name still gives one class, here the WSCargas class with the
// digit.
TEST_F(Contracts, ContractAndElementClassShareTheXmlType)
{
    const auto& r = remTypeRegistry();
    EXPECT_EQ(r.find(Localidade, "Endereco"), &WSCargas::Endereco2::staticClassInfo());
    EXPECT_EQ(r.xmlNameOf(WSNFe::Endereco::staticClassInfo()), "Endereco");
    EXPECT_EQ(r.entry(WSNFe::Endereco::staticClassInfo())->externalName, "");
    EXPECT_EQ(r.entry(WSNFe::Empresa2::staticClassInfo())->externalName, "Empresa");
    EXPECT_EQ(r.nsOf(WSNFe::Empresa4::staticClassInfo()), Raiz);
    EXPECT_EQ(r.nsOf(WSCargas::Empresa4::staticClassInfo()), Raiz);
    EXPECT_EQ(r.entry(WSCargas::Empresa4::staticClassInfo())->externalName, "Empresa");
    EXPECT_EQ(r.entry(WSCargas::Empresa2::staticClassInfo())->externalName, "Empresa");
    EXPECT_EQ(r.find(Raiz, "Empresa"), &WSCargas::Empresa4::staticClassInfo());
    EXPECT_EQ(r.nsOf(WSMDFe::Empresa3::staticClassInfo()), Raiz);
    EXPECT_EQ(r.nsOf(WSCTe::Motorista::staticClassInfo()), Raiz);
    EXPECT_EQ(r.entry(WSCTe::Motorista3::staticClassInfo())->externalName, "Motorista");
}

// The sum is 1394, made of 648, 254, 349 and 143 for the units in the order of the comment below,
// and a type added to a unit must be added to its term. The initialize and finalize pair must
// leave the registry filled, since other tests still read it.
TEST_F(Contracts, SecondInitializationRegistersNothing)
{
    const std::size_t before = remTypeRegistry().size();
    InicializaContratosSOAP();
    FinalizaContratosSOAP();
    EXPECT_EQ(remTypeRegistry().size(), before);
    // Cargo: 180 value types and 468 classes; NF-e: 80 value types and 174 classes; CT-e: 111 and 238;
    // MDF-e: 49 and 94.
    EXPECT_EQ(before, 180u + 468u + 80u + 111u + 49u + 174u + 238u + 94u);
}

// The place contracts of one fiscal unit: every unit has its own classes under the same
// XML types.
#define PLACE_UNIT(N)                                                        \
    struct N##Places {                                                       \
        using Pais2 = N::Pais2;                                              \
        using Pais = N::Pais;                                                \
        using Regiao2 = N::Regiao2;                                          \
        using Regiao = N::Regiao;                                            \
        using Localidade2 = N::Localidade2;                                  \
        using Localidade = N::Localidade;                                    \
        using EnderecoDadosComplementares2 = N::EnderecoDadosComplementares2; \
        using EnderecoDadosComplementares = N::EnderecoDadosComplementares;  \
        using Endereco2 = N::Endereco2;                                      \
        using Endereco = N::Endereco;                                        \
    };
// A namespace cannot be a template argument, so each expansion makes a struct, for example
// WSNFePlaces, whose aliases let a typed test write U::Endereco2 for whichever unit it runs on.
PLACE_UNIT(WSNFe)
PLACE_UNIT(WSCTe)
PLACE_UNIT(WSMDFe)
PLACE_UNIT(WSCargas)
#undef PLACE_UNIT

template <class U>
class PlaceContracts : public Contracts {
protected:
    // Mixes ordinary values with edge cases: a false boolean, a null object, an object with
    // nothing set and an empty string. Codigo is assigned before Atualizar although the XML has
    // Atualizar first, so assignment order does not decide the output.
    static std::unique_ptr<typename U::Endereco2> sampleAddress()
    {
        auto e = std::make_unique<typename U::Endereco2>();
        e->Bairro = "Centro";
        e->CEP = "01001-000";
        auto* cidade = new typename U::Localidade2;
        cidade->Codigo = 3550308;
        cidade->Atualizar = false;
        cidade->Descricao = "São Paulo";
        auto* pais = new typename U::Pais2;
        pais->CodigoPais = 1058;
        pais->NomePais = "Brasil";
        cidade->Pais = pais;
        // Assigning null still marks the member as specified, so it is written as a nil element.
        // Without this line Regiao would be absent from the XML, as IBGE is.
        cidade->Regiao = nullptr;
        e->Cidade = cidade;
        e->DDDTelefone = "11";
        e->DadosComplementares = new typename U::EnderecoDadosComplementares2;
        // An assigned empty string counts as specified too and gives an empty Numero element.
        e->Numero = "";
        return e;
    }
};
using PlaceUnits = ::testing::Types<WSNFePlaces, WSCTePlaces, WSMDFePlaces, WSCargasPlaces>;
// Four units and two typed tests make eight tests. A further unit needs a PLACE_UNIT line and an
// entry in PlaceUnits.
TYPED_TEST_SUITE(PlaceContracts, PlaceUnits);

// An element takes the namespace of the type that declares the member, not that of its own type.
// Pais is therefore prefixed, as a member of the municipality, while its children return to the
// default namespace.
const std::string AddressXml =
    R"(<Endereco xmlns="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade" )"
    R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><Bairro>Centro</Bairro><CEP>01001-000</CEP>)"
    R"(<Cidade xmlns:ns1="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor"><ns1:Atualizar>false</ns1:Atualizar>)"
    R"(<ns1:Codigo>3550308</ns1:Codigo><ns1:Descricao>São Paulo</ns1:Descricao>)"
    R"(<ns1:Pais><CodigoPais>1058</CodigoPais><NomePais>Brasil</NomePais></ns1:Pais>)"
    R"(<ns1:Regiao xsi:nil="true"/></Cidade><DDDTelefone>11</DDDTelefone><DadosComplementares/>)"
    R"(<Numero/></Endereco>)";

// Member order is character-code order (DDDTelefone before DadosComplementares); the
// municipality's members stand in its own namespace, the country's in the address one.
TYPED_TEST(PlaceContracts, AddressGoldenAndRoundTrip)
{
    using U = TypeParam;
    const auto e = this->sampleAddress();
    EXPECT_EQ(this->write(*e, "Endereco"), AddressXml);
    const auto back = objectFromXml<typename U::Endereco2>(AddressXml);
    ASSERT_TRUE(back);
    // Writing the object that was read gives the same text only if the reader kept the difference
    // between nil, empty and absent members.
    EXPECT_EQ(this->write(*back, "Endereco"), AddressXml);
    EXPECT_EQ(back->Cidade()->Pais()->NomePais(), "Brasil");
    EXPECT_TRUE(back->Cidade()->Regiao.specified());
    EXPECT_FALSE(back->Telefone.specified());
    EXPECT_FALSE(back->Cidade()->IBGE.specified());
}

// Each XML type appears twice, once for each of its classes, and the rows differ only in
// externalName. The entry's name stays the C++ one, such as Pais2, while xmlName() gives Pais for
// both rows.
TYPED_TEST(PlaceContracts, EachUnitRegistersItsPlacesUnderTheSameXmlTypes)
{
    using U = TypeParam;
    const auto& r = remTypeRegistry();
    struct Case {
        const ClassInfo& cls;
        const std::string& ns;
        const char* xmlName;
        const char* externalName;
    };
    const Case cases[] = {
        {U::Pais2::staticClassInfo(), Localidade, "Pais", "Pais"},
        {U::Pais::staticClassInfo(), Localidade, "Pais", ""},
        {U::Regiao2::staticClassInfo(), Localidade, "Regiao", "Regiao"},
        {U::Regiao::staticClassInfo(), Localidade, "Regiao", ""},
        {U::Localidade2::staticClassInfo(), Raiz, "Localidade", "Localidade"},
        {U::Localidade::staticClassInfo(), Raiz, "Localidade", ""},
        {U::EnderecoDadosComplementares2::staticClassInfo(), Localidade, "EnderecoDadosComplementares",
         "EnderecoDadosComplementares"},
        {U::EnderecoDadosComplementares::staticClassInfo(), Localidade, "EnderecoDadosComplementares", ""},
        {U::Endereco2::staticClassInfo(), Localidade, "Endereco", "Endereco"},
        {U::Endereco::staticClassInfo(), Localidade, "Endereco", ""},
    };
    for (const auto& c : cases) {
        const auto* entry = r.entry(c.cls);
        ASSERT_NE(entry, nullptr) << c.cls.name;
        EXPECT_EQ(entry->ns, c.ns) << c.cls.name;
        EXPECT_EQ(entry->name, c.cls.name);
        EXPECT_EQ(entry->xmlName(), c.xmlName) << c.cls.name;
        EXPECT_EQ(entry->externalName, c.externalName) << c.cls.name;
    }
}

TEST_F(Contracts, FlatCompanyWithEnumerationAndNillableBoolean)
{
    WSMDFe::Empresa3 firm;
    firm.CNPJ = "12345678000199";
    firm.CodigoIBGECidade = 4106902;
    // Set before InscricaoEstadual but written after it: past the common "Inscricao", the
    // character "E" (69) sorts before "_" (95).
    firm.Inscricao_ST = "ST";
    firm.InscricaoEstadual = "IE";
    firm.StatusEmail = true;
    firm.TipoInclusaoPedagioBaseCalculoICMS = WSMDFe::TipoInclusaoPedagioBaseCalculoICMS::NuncaIncluir;
    const std::string xml = write(firm, "Empresa");
    EXPECT_EQ(xml, R"(<Empresa xmlns="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor" )"
                   R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><CNPJ>12345678000199</CNPJ>)"
                   R"(<CodigoIBGECidade>4106902</CodigoIBGECidade><InscricaoEstadual>IE</InscricaoEstadual>)"
                   R"(<Inscricao_ST>ST</Inscricao_ST><StatusEmail>true</StatusEmail>)"
                   R"(<TipoInclusaoPedagioBaseCalculoICMS>NuncaIncluir</TipoInclusaoPedagioBaseCalculoICMS></Empresa>)");
    // The document uses the prefix i where the writer uses xsi, so nil has to be recognized by its
    // namespace and not by its prefix.
    const auto back = objectFromXml<WSMDFe::Empresa3>(
        R"(<Empresa xmlns="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor" )"
        R"(xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><OptanteSimplesNacional i:nil="true"/>)"
        R"(<TipoInclusaoPedagioBaseCalculoICMS>SempreIncluir</TipoInclusaoPedagioBaseCalculoICMS></Empresa>)");
    // A nil boolean is read as specified with the value false, so the value alone cannot tell nil
    // from an explicit false.
    EXPECT_TRUE(back->OptanteSimplesNacional.specified());
    EXPECT_FALSE(back->OptanteSimplesNacional());
    EXPECT_EQ(back->TipoInclusaoPedagioBaseCalculoICMS(), WSMDFe::TipoInclusaoPedagioBaseCalculoICMS::SempreIncluir);
    // "Nunca" is only the start of the valid name NuncaIncluir. Enumeration text must match a
    // whole name, and an unknown one raises SoapError instead of falling back to a default.
    EXPECT_THROW(objectFromXml<WSMDFe::Empresa3>(
                     R"(<Empresa xmlns="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor">)"
                     R"(<TipoInclusaoPedagioBaseCalculoICMS>Nunca</TipoInclusaoPedagioBaseCalculoICMS></Empresa>)"),
                 SoapError);
}

TEST_F(Contracts, DriverEntryOfTheFreightBillUnit)
{
    WSCTe::Motorista m;
    m.Ativo = true;
    m.CPF = "12345678909";
    // Zero is written once assigned, because output depends on whether a member was set and not on
    // its value.
    m.Codigo = 0;
    EXPECT_EQ(write(m, "Motorista"),
              R"(<Motorista xmlns="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor" )"
              R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><Ativo>true</Ativo><CPF>12345678909</CPF>)"
              R"(<Codigo>0</Codigo></Motorista>)");
}

} // namespace
