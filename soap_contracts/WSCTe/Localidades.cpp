#include "soap_contracts/WSCTe/Localidades.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSCTe {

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

TALVO_REMOTABLE_CLASS(Motorista3, talvo::soap::TRemotable,
    TALVO_PROP(Ativo, talvo::soap::Opt),
    TALVO_PROP(CPF, talvo::soap::OptNil),
    TALVO_PROP(Codigo, talvo::soap::Opt),
    TALVO_PROP(Excluir, talvo::soap::Opt),
    TALVO_PROP(Nome, talvo::soap::OptNil))
TALVO_REMOTABLE_ELEMENT(Motorista, Motorista3)

void RegistraTiposLocalidadesWSCTe(talvo::soap::TRemotableTypeRegistry& registry)
{
    const std::string localidade = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Localidade");
    const std::string raiz = dataContractNamespace("Dominio.ObjetosDeValor");
    // Contract class first (XML type name as external name), then its element class.
    auto pair = [&](const talvo::soap::ClassInfo& contract, const talvo::soap::ClassInfo& element,
                    std::string_view ns, std::string_view xmlName) {
        registry.RegisterXSClass(contract, ns, contract.name, xmlName);
        const std::string_view elementName = element.name;
        registry.RegisterXSClass(element, ns, elementName, elementName == xmlName ? std::string_view() : xmlName);
    };
    pair(Pais2::staticClassInfo(), Pais::staticClassInfo(), localidade, "Pais");
    pair(Regiao2::staticClassInfo(), Regiao::staticClassInfo(), localidade, "Regiao");
    pair(Localidade2::staticClassInfo(), Localidade::staticClassInfo(), raiz, "Localidade");
    pair(EnderecoDadosComplementares2::staticClassInfo(), EnderecoDadosComplementares::staticClassInfo(), localidade, "EnderecoDadosComplementares");
    pair(Endereco2::staticClassInfo(), Endereco::staticClassInfo(), localidade, "Endereco");
    pair(Motorista3::staticClassInfo(), Motorista::staticClassInfo(), raiz, "Motorista");
}

} // namespace WSCTe
