#pragma once
// Places, addresses, the flat company register and the short driver entry of the CT-e
// service unit. Members stand in character-code order of their names, the order on the wire.

#include "soap_contracts/WSCTe/Tipos.h"

#include <QString>

namespace WSCTe {

// A country.
class Pais2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Pais2)
public:
    talvo::soap::Member<std::int32_t> CodigoPais;
    talvo::soap::Member<QString> NomePais;
    talvo::soap::Member<QString> SiglaPais;
};
class Pais : public Pais2 {
    TALVO_REMOTABLE(Pais)
};

// A region, by the integration and IBGE codes of its pole municipality.
class Regiao2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Regiao2)
public:
    talvo::soap::Member<QString> CodigoIntegracao;
    talvo::soap::Member<QString> CodigoIntegracaoLocalidadePolo;
    talvo::soap::Member<QString> Descricao;
    talvo::soap::Member<std::int32_t> IBGELocalidadePolo;
};
class Regiao : public Regiao2 {
    TALVO_REMOTABLE(Regiao)
};

// A municipality: the service's number, IBGE code, state, country and region.
class Localidade2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Localidade2)
public:
    talvo::soap::Member<bool> Atualizar;
    talvo::soap::Member<std::int32_t> Codigo;
    talvo::soap::Member<QString> CodigoDocumento;
    talvo::soap::Member<QString> CodigoIntegracao;
    talvo::soap::Member<QString> Descricao;
    talvo::soap::Member<std::int32_t> IBGE;
    talvo::soap::Member<Pais2*> Pais;
    talvo::soap::Member<Regiao2*> Regiao;
    talvo::soap::Member<QString> SiglaUF;
};
class Localidade : public Localidade2 {
    TALVO_REMOTABLE(Localidade)
};

// Complementary data of an address.
class EnderecoDadosComplementares2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(EnderecoDadosComplementares2)
public:
    talvo::soap::Member<QString> Bairro;
    talvo::soap::Member<QString> Complemento;
    talvo::soap::Member<QString> Endereco;
    talvo::soap::Member<QString> NumeroLote;
};
class EnderecoDadosComplementares : public EnderecoDadosComplementares2 {
    TALVO_REMOTABLE(EnderecoDadosComplementares)
};

// A postal address of a party or place, with its municipality in Cidade.
class Endereco2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Endereco2)
public:
    talvo::soap::Member<QString> Bairro;
    talvo::soap::Member<QString> CEP;
    talvo::soap::Member<QString> CEPSemFormato;
    talvo::soap::Member<Localidade2*> Cidade;
    talvo::soap::Member<QString> CodigoIntegracao;
    talvo::soap::Member<QString> CodigoTelefonicoPais;
    talvo::soap::Member<QString> Complemento;
    talvo::soap::Member<QString> DDDTelefone;
    talvo::soap::Member<EnderecoDadosComplementares2*> DadosComplementares;
    talvo::soap::Member<QString> EnderecoConcatenado;
    talvo::soap::Member<QString> InscricaoEstadual;
    talvo::soap::Member<QString> Latitude;
    talvo::soap::Member<QString> Logradouro;
    talvo::soap::Member<QString> Longitude;
    talvo::soap::Member<QString> Numero;
    talvo::soap::Member<QString> Telefone;
    talvo::soap::Member<QString> Telefone2;
    talvo::soap::Member<QString> UF;
};
class Endereco : public Endereco2 {
    TALVO_REMOTABLE(Endereco)
};

// The short driver entry of the road modal's driver list.
class Motorista3 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Motorista3)
public:
    talvo::soap::Member<bool> Ativo;
    talvo::soap::Member<QString> CPF;
    talvo::soap::Member<std::int32_t> Codigo;
    talvo::soap::Member<bool> Excluir;
    talvo::soap::Member<QString> Nome;
};
class Motorista : public Motorista3 {
    TALVO_REMOTABLE(Motorista)
};

// RegisterXSClass of the contract and element classes above.
void RegistraTiposLocalidadesWSCTe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCTe
