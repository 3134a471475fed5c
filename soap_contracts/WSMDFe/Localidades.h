#pragma once
// Places, addresses, the flat company register and the short driver entry of the MDF-e
// service unit. Members stand in character-code order of their names, the order on the wire.

#include "soap_contracts/WSMDFe/Tipos.h"

#include <QString>

namespace WSMDFe {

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

// The company register in flat form (address as text, registrations, certificate and
// contact data, e-mail flags).
class Empresa3 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Empresa3)
public:
    talvo::soap::Member<QString> ANTT;
    talvo::soap::Member<QString> Bairro;
    talvo::soap::Member<QString> CEP;
    talvo::soap::Member<QString> CNAE;
    talvo::soap::Member<QString> CNPJ;
    talvo::soap::Member<std::int32_t> CodigoIBGECidade;
    talvo::soap::Member<QString> CodigoIntegracao;
    talvo::soap::Member<QString> Complemento;
    talvo::soap::Member<QString> Contato;
    talvo::soap::Member<QString> DataEmissaoANTT;
    talvo::soap::Member<QString> DataFinalCertificado;
    talvo::soap::Member<QString> DataInicialCertificado;
    talvo::soap::Member<QString> DataValidadeANTT;
    talvo::soap::Member<QString> Email;
    talvo::soap::Member<QString> EmailAdministrativo;
    talvo::soap::Member<QString> EmailContador;
    talvo::soap::Member<QString> Endereco;
    talvo::soap::Member<QString> Fax;
    talvo::soap::Member<QString> InscricaoEstadual;
    talvo::soap::Member<QString> Inscricao_ST;
    talvo::soap::Member<QString> NomeContador;
    talvo::soap::Member<QString> NomeFantasia;
    talvo::soap::Member<QString> Numero;
    talvo::soap::Member<bool> OptanteSimplesNacional;
    talvo::soap::Member<QString> RazaoSocial;
    talvo::soap::Member<QString> Responsavel;
    talvo::soap::Member<QString> SenhaCertificado;
    talvo::soap::Member<QString> SerieCertificado;
    talvo::soap::Member<QString> Status;
    talvo::soap::Member<bool> StatusEmail;
    talvo::soap::Member<bool> StatusEmailAdministrativo;
    talvo::soap::Member<bool> StatusEmailContador;
    talvo::soap::Member<QString> Suframa;
    talvo::soap::Member<QString> Telefone;
    talvo::soap::Member<QString> TelefoneContador;
    talvo::soap::Member<QString> TelefoneContato;
    talvo::soap::Member<WSMDFe::TipoInclusaoPedagioBaseCalculoICMS> TipoInclusaoPedagioBaseCalculoICMS;
};
class Empresa : public Empresa3 {
    TALVO_REMOTABLE(Empresa)
};

// RegisterXSClass of the contract and element classes above.
void RegistraTiposLocalidadesWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSMDFe
