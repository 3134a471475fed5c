/*
 * Defines the NF-e unit's place, address and company contracts and registers them with the SOAP
 * type registry. Each record comes as a contract class that lists the serialised members and an
 * element class built on it that adds none. The registration function then enters both under one
 * XML name, contract first, in one of two namespaces. A new record needs its two definitions and a
 * matching pair call; a new member needs only a row in its contract class.
 */
#include "soap_contracts/WSNFe/Localidades.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSNFe {

// Each row ties a member to its marker, Opt or OptNil, and the marker cannot be told from the
// name: in Empresa4, Status has OptNil while StatusEmail has Opt. Check the neighbouring rows
// before adding one.
TALVO_REMOTABLE_CLASS(Pais2, talvo::soap::TRemotable,
    TALVO_PROP(CodigoPais, talvo::soap::Opt),
    TALVO_PROP(NomePais, talvo::soap::OptNil),
    TALVO_PROP(SiglaPais, talvo::soap::OptNil))
TALVO_REMOTABLE_ELEMENT(Pais, Pais2)

TALVO_REMOTABLE_CLASS(Regiao2, talvo::soap::TRemotable,
    TALVO_PROP(CodigoIntegracao, talvo::soap::OptNil),
    TALVO_PROP(CodigoIntegracaoLocalidadePolo, talvo::soap::OptNil),
    TALVO_PROP(Descricao, talvo::soap::OptNil),
    TALVO_PROP(IBGELocalidadePolo, talvo::soap::Opt))
TALVO_REMOTABLE_ELEMENT(Regiao, Regiao2)

TALVO_REMOTABLE_CLASS(Localidade2, talvo::soap::TRemotable,
    TALVO_PROP(Atualizar, talvo::soap::Opt),
    TALVO_PROP(Codigo, talvo::soap::Opt),
    TALVO_PROP(CodigoDocumento, talvo::soap::OptNil),
    TALVO_PROP(CodigoIntegracao, talvo::soap::OptNil),
    TALVO_PROP(Descricao, talvo::soap::OptNil),
    TALVO_PROP(IBGE, talvo::soap::Opt),
    TALVO_PROP(Pais, talvo::soap::OptNil),
    TALVO_PROP(Regiao, talvo::soap::OptNil),
    TALVO_PROP(SiglaUF, talvo::soap::OptNil))
TALVO_REMOTABLE_ELEMENT(Localidade, Localidade2)

TALVO_REMOTABLE_CLASS(EnderecoDadosComplementares2, talvo::soap::TRemotable,
    TALVO_PROP(Bairro, talvo::soap::OptNil),
    TALVO_PROP(Complemento, talvo::soap::OptNil),
    TALVO_PROP(Endereco, talvo::soap::OptNil),
    TALVO_PROP(NumeroLote, talvo::soap::OptNil))
TALVO_REMOTABLE_ELEMENT(EnderecoDadosComplementares, EnderecoDadosComplementares2)

TALVO_REMOTABLE_CLASS(Endereco2, talvo::soap::TRemotable,
    TALVO_PROP(Bairro, talvo::soap::OptNil),
    TALVO_PROP(CEP, talvo::soap::OptNil),
    TALVO_PROP(CEPSemFormato, talvo::soap::OptNil),
    TALVO_PROP(Cidade, talvo::soap::OptNil),
    TALVO_PROP(CodigoIntegracao, talvo::soap::OptNil),
    TALVO_PROP(CodigoTelefonicoPais, talvo::soap::OptNil),
    TALVO_PROP(Complemento, talvo::soap::OptNil),
    TALVO_PROP(DDDTelefone, talvo::soap::OptNil),
    TALVO_PROP(DadosComplementares, talvo::soap::OptNil),
    TALVO_PROP(EnderecoConcatenado, talvo::soap::OptNil),
    TALVO_PROP(InscricaoEstadual, talvo::soap::OptNil),
    TALVO_PROP(Latitude, talvo::soap::OptNil),
    TALVO_PROP(Logradouro, talvo::soap::OptNil),
    TALVO_PROP(Longitude, talvo::soap::OptNil),
    TALVO_PROP(Numero, talvo::soap::OptNil),
    TALVO_PROP(Telefone, talvo::soap::OptNil),
    TALVO_PROP(Telefone2, talvo::soap::OptNil),
    TALVO_PROP(UF, talvo::soap::OptNil))
TALVO_REMOTABLE_ELEMENT(Endereco, Endereco2)

TALVO_REMOTABLE_CLASS(Empresa4, talvo::soap::TRemotable,
    TALVO_PROP(ANTT, talvo::soap::OptNil),
    TALVO_PROP(Bairro, talvo::soap::OptNil),
    TALVO_PROP(CEP, talvo::soap::OptNil),
    TALVO_PROP(CNAE, talvo::soap::OptNil),
    TALVO_PROP(CNPJ, talvo::soap::OptNil),
    TALVO_PROP(CodigoIBGECidade, talvo::soap::Opt),
    TALVO_PROP(CodigoIntegracao, talvo::soap::OptNil),
    TALVO_PROP(Complemento, talvo::soap::OptNil),
    TALVO_PROP(Contato, talvo::soap::OptNil),
    TALVO_PROP(DataEmissaoANTT, talvo::soap::OptNil),
    TALVO_PROP(DataFinalCertificado, talvo::soap::OptNil),
    TALVO_PROP(DataInicialCertificado, talvo::soap::OptNil),
    TALVO_PROP(DataValidadeANTT, talvo::soap::OptNil),
    TALVO_PROP(Email, talvo::soap::OptNil),
    TALVO_PROP(EmailAdministrativo, talvo::soap::OptNil),
    TALVO_PROP(EmailContador, talvo::soap::OptNil),
    TALVO_PROP(Endereco, talvo::soap::OptNil),
    TALVO_PROP(Fax, talvo::soap::OptNil),
    TALVO_PROP(InscricaoEstadual, talvo::soap::OptNil),
    TALVO_PROP(Inscricao_ST, talvo::soap::OptNil),
    TALVO_PROP(NomeContador, talvo::soap::OptNil),
    TALVO_PROP(NomeFantasia, talvo::soap::OptNil),
    TALVO_PROP(Numero, talvo::soap::OptNil),
    TALVO_PROP(OptanteSimplesNacional, talvo::soap::OptNil),
    TALVO_PROP(RazaoSocial, talvo::soap::OptNil),
    TALVO_PROP(Responsavel, talvo::soap::OptNil),
    TALVO_PROP(SenhaCertificado, talvo::soap::OptNil),
    TALVO_PROP(SerieCertificado, talvo::soap::OptNil),
    TALVO_PROP(Status, talvo::soap::OptNil),
    TALVO_PROP(StatusEmail, talvo::soap::Opt),
    TALVO_PROP(StatusEmailAdministrativo, talvo::soap::Opt),
    TALVO_PROP(StatusEmailContador, talvo::soap::Opt),
    TALVO_PROP(Suframa, talvo::soap::OptNil),
    TALVO_PROP(Telefone, talvo::soap::OptNil),
    TALVO_PROP(TelefoneContador, talvo::soap::OptNil),
    TALVO_PROP(TelefoneContato, talvo::soap::OptNil),
    TALVO_PROP(TipoInclusaoPedagioBaseCalculoICMS, talvo::soap::Opt))
TALVO_REMOTABLE_ELEMENT(Empresa2, Empresa4)

void RegistraTiposLocalidadesWSNFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    // Serves the countries, regions, addresses and their complementary data. Despite its last
    // part, the Localidade contract is not registered under it.
    const std::string localidade = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Localidade");
    // The parent namespace, used for Localidade and Empresa only.
    const std::string raiz = dataContractNamespace("Dominio.ObjetosDeValor");
    // Contract class first (XML type name as external name), then its element class.
    auto pair = [&](const talvo::soap::ClassInfo& contract, const talvo::soap::ClassInfo& element,
                    std::string_view ns, std::string_view xmlName) {
        // Registers the class under its own C++ name and gives the XML name separately, because
        // the two differ for every contract: Pais2 is known as Pais in XML.
        registry.RegisterXSClass(contract, ns, contract.name, xmlName);
        const std::string_view elementName = element.name;
        // An element class usually has the XML name already, and then an empty view is passed. For
        // Pais the names match; for Empresa2 they do not, so "Empresa" is passed. The comparison
        // goes by characters, so a difference in case alone counts as a mismatch.
        registry.RegisterXSClass(element, ns, elementName, elementName == xmlName ? std::string_view() : xmlName);
    };
    pair(Pais2::staticClassInfo(), Pais::staticClassInfo(), localidade, "Pais");
    pair(Regiao2::staticClassInfo(), Regiao::staticClassInfo(), localidade, "Regiao");
    // Takes the parent namespace while the pairs around it take the other; swapping them would
    // change the qualified XML name of the type.
    pair(Localidade2::staticClassInfo(), Localidade::staticClassInfo(), raiz, "Localidade");
    pair(EnderecoDadosComplementares2::staticClassInfo(), EnderecoDadosComplementares::staticClassInfo(), localidade, "EnderecoDadosComplementares");
    // Endereco is also a member name in Empresa4 and EnderecoDadosComplementares2, but this call
    // concerns only the class pair.
    pair(Endereco2::staticClassInfo(), Endereco::staticClassInfo(), localidade, "Endereco");
    // The one pair whose element class has a digit of its own. The unit has a second company
    // record, Empresa3 with the element class Empresa, whose XML name is also "Empresa"; the
    // namespace is what tells the two apart, so this pair must keep the parent namespace.
    pair(Empresa4::staticClassInfo(), Empresa2::staticClassInfo(), raiz, "Empresa");
}

} // namespace WSNFe
