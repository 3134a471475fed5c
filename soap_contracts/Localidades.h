#pragma once
// Places, addresses and the flat company register as every fiscal unit declares them. Each
// unit has its own copy of these classes under the same XML types; the member tables and
// the macros below let it declare that copy in its namespace without writing it out again.
// Members stand in character-code order of their names, the order on the wire.

#include "soap_contracts/Contratos.h"

// A country.
#define TALVO_MEMBROS_PAIS(X)        \
    X(std::int32_t, CodigoPais, Opt) \
    X(QString, NomePais, OptNil)     \
    X(QString, SiglaPais, OptNil)

// A region, by the integration and IBGE codes of its pole municipality.
#define TALVO_MEMBROS_REGIAO(X)                        \
    X(QString, CodigoIntegracao, OptNil)               \
    X(QString, CodigoIntegracaoLocalidadePolo, OptNil) \
    X(QString, Descricao, OptNil)                      \
    X(std::int32_t, IBGELocalidadePolo, Opt)

// A municipality: the service's number, IBGE code, state, country and region.
#define TALVO_MEMBROS_LOCALIDADE(X)      \
    X(bool, Atualizar, Opt)              \
    X(std::int32_t, Codigo, Opt)         \
    X(QString, CodigoDocumento, OptNil)  \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)        \
    X(std::int32_t, IBGE, Opt)           \
    X(Pais2*, Pais, OptNil)              \
    X(Regiao2*, Regiao, OptNil)          \
    X(QString, SiglaUF, OptNil)

// Complementary data of an address.
#define TALVO_MEMBROS_ENDERECO_DADOS_COMPLEMENTARES(X) \
    X(QString, Bairro, OptNil)                         \
    X(QString, Complemento, OptNil)                    \
    X(QString, Endereco, OptNil)                       \
    X(QString, NumeroLote, OptNil)

// A postal address of a party or place, with its municipality in Cidade.
#define TALVO_MEMBROS_ENDERECO(X)                                 \
    X(QString, Bairro, OptNil)                                    \
    X(QString, CEP, OptNil)                                       \
    X(QString, CEPSemFormato, OptNil)                             \
    X(Localidade2*, Cidade, OptNil)                               \
    X(QString, CodigoIntegracao, OptNil)                          \
    X(QString, CodigoTelefonicoPais, OptNil)                      \
    X(QString, Complemento, OptNil)                               \
    X(QString, DDDTelefone, OptNil)                               \
    X(EnderecoDadosComplementares2*, DadosComplementares, OptNil) \
    X(QString, EnderecoConcatenado, OptNil)                       \
    X(QString, InscricaoEstadual, OptNil)                         \
    X(QString, Latitude, OptNil)                                  \
    X(QString, Logradouro, OptNil)                                \
    X(QString, Longitude, OptNil)                                 \
    X(QString, Numero, OptNil)                                    \
    X(QString, Telefone, OptNil)                                  \
    X(QString, Telefone2, OptNil)                                 \
    X(QString, UF, OptNil)

// The company register in flat form (address as text, registrations, certificate and
// contact data, e-mail flags), of the units that have it under their own class names.
#define TALVO_MEMBROS_EMPRESA(X)                                                        \
    X(QString, ANTT, OptNil)                                                            \
    X(QString, Bairro, OptNil)                                                          \
    X(QString, CEP, OptNil)                                                             \
    X(QString, CNAE, OptNil)                                                            \
    X(QString, CNPJ, OptNil)                                                            \
    X(std::int32_t, CodigoIBGECidade, Opt)                                              \
    X(QString, CodigoIntegracao, OptNil)                                                \
    X(QString, Complemento, OptNil)                                                     \
    X(QString, Contato, OptNil)                                                         \
    X(QString, DataEmissaoANTT, OptNil)                                                 \
    X(QString, DataFinalCertificado, OptNil)                                            \
    X(QString, DataInicialCertificado, OptNil)                                          \
    X(QString, DataValidadeANTT, OptNil)                                                \
    X(QString, Email, OptNil)                                                           \
    X(QString, EmailAdministrativo, OptNil)                                             \
    X(QString, EmailContador, OptNil)                                                   \
    X(QString, Endereco, OptNil)                                                        \
    X(QString, Fax, OptNil)                                                             \
    X(QString, InscricaoEstadual, OptNil)                                               \
    X(QString, Inscricao_ST, OptNil)                                                    \
    X(QString, NomeContador, OptNil)                                                    \
    X(QString, NomeFantasia, OptNil)                                                    \
    X(QString, Numero, OptNil)                                                          \
    X(bool, OptanteSimplesNacional, OptNil)                                             \
    X(QString, RazaoSocial, OptNil)                                                     \
    X(QString, Responsavel, OptNil)                                                     \
    X(QString, SenhaCertificado, OptNil)                                                \
    X(QString, SerieCertificado, OptNil)                                                \
    X(QString, Status, OptNil)                                                          \
    X(bool, StatusEmail, Opt)                                                           \
    X(bool, StatusEmailAdministrativo, Opt)                                             \
    X(bool, StatusEmailContador, Opt)                                                   \
    X(QString, Suframa, OptNil)                                                         \
    X(QString, Telefone, OptNil)                                                        \
    X(QString, TelefoneContador, OptNil)                                                \
    X(QString, TelefoneContato, OptNil)                                                 \
    X(enum TipoInclusaoPedagioBaseCalculoICMS, TipoInclusaoPedagioBaseCalculoICMS, Opt)

// The short driver entry of a CT-e road modal's driver list.
#define TALVO_MEMBROS_MOTORISTA_CTE(X) \
    X(bool, Ativo, Opt)                \
    X(QString, CPF, OptNil)            \
    X(std::int32_t, Codigo, Opt)       \
    X(bool, Excluir, Opt)              \
    X(QString, Nome, OptNil)

// The place contracts (contract and element class) every unit has, declared in the unit's
// namespace by its Localidades.h and defined by its Localidades.cpp.
#define TALVO_CONTRATOS_LOCALIDADES                                                  \
    TALVO_REMOTABLE_TABLE(Pais2, Pais, TALVO_MEMBROS_PAIS)                           \
    TALVO_REMOTABLE_TABLE(Regiao2, Regiao, TALVO_MEMBROS_REGIAO)                     \
    TALVO_REMOTABLE_TABLE(Localidade2, Localidade, TALVO_MEMBROS_LOCALIDADE)         \
    TALVO_REMOTABLE_TABLE(EnderecoDadosComplementares2, EnderecoDadosComplementares, \
                          TALVO_MEMBROS_ENDERECO_DADOS_COMPLEMENTARES)               \
    TALVO_REMOTABLE_TABLE(Endereco2, Endereco, TALVO_MEMBROS_ENDERECO)

#define TALVO_CONTRATOS_LOCALIDADES_INFO                                                  \
    TALVO_REMOTABLE_TABLE_INFO(Pais2, Pais, TALVO_MEMBROS_PAIS)                           \
    TALVO_REMOTABLE_TABLE_INFO(Regiao2, Regiao, TALVO_MEMBROS_REGIAO)                     \
    TALVO_REMOTABLE_TABLE_INFO(Localidade2, Localidade, TALVO_MEMBROS_LOCALIDADE)         \
    TALVO_REMOTABLE_TABLE_INFO(EnderecoDadosComplementares2, EnderecoDadosComplementares, \
                               TALVO_MEMBROS_ENDERECO_DADOS_COMPLEMENTARES)               \
    TALVO_REMOTABLE_TABLE_INFO(Endereco2, Endereco, TALVO_MEMBROS_ENDERECO)

// The pairs of TALVO_CONTRATOS_LOCALIDADES, in registration order, for RegistraPares in the
// unit's namespace.
#define TALVO_PARES_LOCALIDADES                                                                                 \
    ContratosSOAP::par<Pais2, Pais>(ContratosSOAP::ClrLocalidade, "Pais"),                                      \
    ContratosSOAP::par<Regiao2, Regiao>(ContratosSOAP::ClrLocalidade, "Regiao"),                                \
    ContratosSOAP::par<Localidade2, Localidade>(ContratosSOAP::ClrRaiz, "Localidade"),                          \
    ContratosSOAP::par<EnderecoDadosComplementares2, EnderecoDadosComplementares>(ContratosSOAP::ClrLocalidade, \
                                                                                "EnderecoDadosComplementares"), \
    ContratosSOAP::par<Endereco2, Endereco>(ContratosSOAP::ClrLocalidade, "Endereco")
