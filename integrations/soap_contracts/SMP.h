/*
 * Builds the data contracts from macro tables, so that a class's fields, its property table and
 * its registration all come from the same rows. One member table describes the fields;
 * SMP_CONTRATOS ties it to a class, an element class, a base and a namespace, and SMP_ARRAYS lists
 * the array types. The tables are expanded here into declarations and in SMP.cpp into definitions
 * and registry calls. A new contract needs a member table, a row in SMP_CONTRATOS below its base,
 * and a row in SMP_ARRAYS when another contract holds a list of it.
 */
#pragma once
// Data contracts of the Apisul trip-monitoring service (WCF service "SMP"): the request
// models, the reply base and its messages, the trip (SMP) with its stops, loads,
// documents, coordinates, drivers, vehicles and trackers, the trip plan, reprogramming and
// loading-update models, the pre-trip model and the operation replies.
//
// Each contract is a class named after its XML type with "2" appended, plus an element
// class with the bare name that adds nothing. Every member is optional: its element is
// written only once the member was set (Member<T> marks it), in the member order of the
// tables below, which is the ordinal order of the names, the base's members first. Objects
// and array entries a contract holds are its own and go with it.

#include "platform/soap/Registry.h"

#include <cstdint>

namespace talvo::integrations::smp {

using Texto = QString;
using I32 = std::int32_t;
using I16 = std::int16_t;
using U8 = std::uint8_t;
using I64 = std::int64_t;
using DataHora = soap::TXSDateTime*;
using Decimal = soap::TXSDecimal*;

// CLR namespaces of the service; the XML namespace of each is the WCF data-contract base
// followed by the name (dataContractNamespace).
inline constexpr const char* ClrModelo = "ApisulLog.Integracao.Modelo";
// Six request models are registered here. SMPModeloIntegracao, ReprogramaSMPModeloIntegracao and
// PreSMPCarregamentoModeloIntegracao are sent as requests too but belong to ClrModelo, so the
// namespace cannot be inferred from a model's role.
inline constexpr const char* ClrChamada = "ApisulLog.Integracao.Modelo.Chamada";
// Used by the operation replies except RetornoInserePreSMP. Their bases belong to
// ClrModeloRetorno, so in one reply TransacaoOk and IdSMP are declared by contracts of different
// namespaces.
inline constexpr const char* ClrRetorno = "ApisulLog.Integracao.Modelo.Retorno";
// Holds RetornoMensagem with its array and the two reply bases, but no operation's own reply.
inline constexpr const char* ClrModeloRetorno = "ApisulLog.Modelo.Retorno";
// Only the filter item and its array belong here; the request that wraps them is under ClrChamada.
inline constexpr const char* ClrFiltro = "ApisulLog.Modelo.Filtro.SMPPlanoViagem";
// Covers the pre-trip model and its own item types. The Coordenada entries inside a pre-trip stop
// still come from ClrModelo.
inline constexpr const char* ClrPreSMP = "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP";
// Easily confused with ClrRetorno: this one has the extra segment Negocio and serves a single
// contract, RetornoInserePreSMP.
inline constexpr const char* ClrRetornoPreSMP = "ApisulLog.Negocio.Integracao.Modelo.Retorno";

// ---------------------------------------------------------------------------------------
// Member tables: X(type, name, flags[, item element of an array member])

#define SMP_MEMBROS_VAZIO(X)

// The same item type serves errors, warnings and successes. Nothing in the item tells them apart;
// only the list that holds it does.
#define SMP_MEMBROS_RetornoMensagem(X) X(I32, Codigo, Opt) X(Texto, Mensagem, OptNil)
// The quoted fourth argument is the element name of the array's entries and has to match the item
// contract's XML type, which is the class name without its "2". RegistraContratosSMP passes these
// names on through TALVO_ITEM_ARRAY. Because some rows have three arguments and others four, a
// macro given as X must accept both.
#define SMP_MEMBROS_RetornoModelo(X) \
    X(ArrayOfRetornoMensagem, MensagensErro, OptNil, "RetornoMensagem") X(bool, TransacaoOk, Opt)
// Base members go first, so the order is MensagensErro, TransacaoOk, MensagensAviso,
// MensagensSucesso, although MensagensAviso would sort ahead of the other names. Replies that
// derive straight from RetornoModelo2, such as RetornoCancelaSMP2, have neither of these two
// lists.
#define SMP_MEMBROS_RetornoMensagemModelo(X)                                     \
    X(ArrayOfRetornoMensagem, MensagensAviso, OptNil, "RetornoMensagem")          \
    X(ArrayOfRetornoMensagem, MensagensSucesso, OptNil, "RetornoMensagem")

// This request has room for both identifications of a trip, IdSMP or the pair AnoSMP and
// NumeroSMP. Members that are not set produce no element, so a search by IdSMP alone sends just
// that one.
#define SMP_MEMBROS_BuscaSMP(X) X(I16, AnoSMP, Opt) X(I64, IdSMP, Opt) X(I32, NumeroSMP, Opt)
// Shared by five contracts: the cancel and finish requests, the trip plan filter, and the replies
// RetornoAtualizaPreSMPCarregamento and RetornoInserePreSMP. A member added here appears in all of
// them; a change meant for one needs a table of its own.
#define SMP_MEMBROS_AnoNumero(X) X(I16, AnoSMP, Opt) X(I32, NumeroSMP, Opt)
// Serves both BuscaTipoCargaModeloIntegracao and BuscaTiposCargaModeloIntegracao, whose fields are
// equal but whose XML types differ. The replies differ as well: one holds a single TipoCarga, the
// other a list.
#define SMP_MEMBROS_BuscaTipoCarga(X) X(Texto, TipoCarga, OptNil)
// Each filter entry carries its own AnoSMP and NumeroSMP, so one request can name several trips.
// The member has the same name as the operation and its parameter, which puts that name at two
// levels of the request.
#define SMP_MEMBROS_BuscaSMPPlanoViagem(X) \
    X(ArrayOfFiltroBuscaSMPPlanoViagem, BuscaSMPPlanoViagem, OptNil, "FiltroBuscaSMPPlanoViagem")

// Zero is a real latitude or longitude. A point that was set to 0 counts as set and is written,
// whereas an untouched one is left out, so test whether the member was set and not whether its
// value is zero.
#define SMP_MEMBROS_Coordenada(X) X(double, Latitude, Opt) X(double, Longitude, Opt)

// The same model is sent by InsereSMP and comes back inside RetornoBuscaSMP, so a new member
// affects both directions. The order is by character code: IdRota precedes IdSMP because R sorts
// before S. IdSMP is 64 bits wide while NumeroSMP has 32; copying an IdSMP above 2147483647 into
// an I32 would lose its value.
#define SMP_MEMBROS_SMP(X)                                                                  \
    X(I16, AnoSMP, Opt) X(Texto, CNPJEmbarcador, OptNil) X(Texto, CNPJTransportadora, OptNil) \
    X(DataHora, DataInicioViagem, Opt) X(Texto, DocumentoControle, OptNil)                    \
    X(I32, IdEmitenteEmbarcador, Opt) X(I32, IdEmitenteTransportadora, Opt) X(I32, IdRota, OptNil) \
    X(I64, IdSMP, Opt) X(I16, IdTipoOperacao, Opt) X(Texto, Manifesto, OptNil)                \
    X(ArrayOfMotoristaModeloIntegracao, Motoristas, OptNil, "MotoristaModeloIntegracao")      \
    X(Texto, NomeRota, OptNil) X(Texto, NomeSolicitante, OptNil) X(I32, NumeroSMP, Opt)         \
    X(Texto, Observacao, OptNil)                                                              \
    X(ArrayOfSMPPontoModeloIntegracao, Pontos, OptNil, "SMPPontoModeloIntegracao")            \
    X(ArrayOfRastreadorModeloIntegracao, Rastreadores, OptNil, "RastreadorModeloIntegracao")  \
    X(Texto, Status, OptNil)                                                                  \
    X(ArrayOfVeiculoModeloIntegracao, Veiculos, OptNil, "VeiculoModeloIntegracao")

// Capital letters sort before small ones, hence CEP and CNPJ ahead of Cargas, and IdTipoPontoSMP
// ahead of Identificador. An alphabetical sort that ignores case would give another order.
// SMPPontoReprogramacaoModeloIntegracao2 inherits this table, so a member added here also enters
// the reprogramming request.
#define SMP_MEMBROS_Ponto(X)                                                                 \
    X(Texto, Apelido, OptNil) X(Texto, ApelidoRota, OptNil) X(Texto, CEP, OptNil) X(Texto, CNPJ, OptNil) \
    X(ArrayOfSMPPontoCargaModeloIntegracao, Cargas, OptNil, "SMPPontoCargaModeloIntegracao")   \
    X(Texto, Cidade, OptNil) X(I32, CodigoIBGECidade, OptNil)                                   \
    X(ArrayOfCoordenada, Coordenadas, OptNil, "Coordenada")                                     \
    X(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, Documentos, OptNil, "SMPPontoDocumentoSMPModeloIntegracao") \
    X(Texto, Endereco, OptNil) X(Texto, Estado, OptNil) X(I32, IdPontoGeografico, OptNil)       \
    X(I64, IdSMPPonto, Opt) X(U8, IdTipoPontoSMP, Opt) X(Texto, Identificador, OptNil)           \
    X(DataHora, JanelaFinal, OptNil) X(DataHora, JanelaInicial, OptNil) X(Texto, NomeRota, OptNil) \
    X(Texto, Pais, OptNil) X(DataHora, PrevisaoChegada, OptNil) X(I32, Raio, OptNil)             \
    X(Texto, Telefone, OptNil) X(I32, TempoPermanencia, OptNil)

// IdSMPPonto has the width of the member of the same name in the stop, I64, and the two have to
// stay alike for values to pass between them. ValorCarga is a TXSDecimal pointer, an object the
// load owns, so one object must not be assigned to two loads.
#define SMP_MEMBROS_Carga(X)                                                                 \
    X(Texto, CNPJRemetente, OptNil) X(I32, IdEmitente, Opt) X(I32, IdProjeto, Opt) X(I64, IdSMPPonto, Opt) \
    X(I32, IdTipoCarga, Opt) X(Texto, Projeto, OptNil) X(Texto, TipoCarga, OptNil) X(Decimal, ValorCarga, Opt)

// The type contains itself: ListDocumentoSMP holds further documents of the same class, so
// documents can nest. This compiles because the array type is declared from a mere announcement of
// the item class, before the class has a body. Code that walks documents has to descend into this
// list as well.
#define SMP_MEMBROS_Documento(X)                                                             \
    X(Texto, Documento, OptNil) X(U8, IdTipoDocumentoSMP, Opt)                                 \
    X(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, ListDocumentoSMP, OptNil, "SMPPontoDocumentoSMPModeloIntegracao") \
    X(Decimal, Valor, Opt)

// The DataHora member is a pointer to an object the driver owns, unlike the plain values around
// it. IdTipoDocumento is 16 bits here, while IdTipoDocumentoSMP of a stop's document is 8 bits;
// they are separate members with separate ranges.
#define SMP_MEMBROS_Motorista(X)                                                             \
    X(bool, Ativo, Opt) X(DataHora, DataInclusao, OptNil) X(I32, IdMotorista, Opt) X(I32, IdPais, OptNil) \
    X(I16, IdTipoDocumento, Opt) X(I16, IdTipoMotorista, Opt) X(Texto, Nome, OptNil)             \
    X(Texto, NumeroDocumento, OptNil) X(Texto, Sobrenome, OptNil)

// A vehicle has its own list of trackers, and the trip has another one beside its list of
// vehicles. Both use the same array type, but each list owns its entries, so a tracker placed in
// both needs two objects. The year members are I16, which ends at 32767, and IdTipoFaturamento is
// U8, which ends at 255.
#define SMP_MEMBROS_Veiculo(X)                                                               \
    X(Texto, ANTT, OptNil) X(I32, Altura, OptNil) X(I16, AnoFabricacao, OptNil) X(I16, AnoModelo, OptNil) \
    X(bool, Autonomo, Opt) X(I32, Capacidade, OptNil) X(Texto, Chassi, OptNil) X(bool, Emblemado, Opt) \
    X(Texto, EmitenteCNPJ, OptNil) X(Texto, Frota, OptNil) X(I16, IdCor, OptNil) X(I16, IdPerfil, OptNil) \
    X(I16, IdTipoClassificacao, Opt) X(I16, IdTipoCombustivel, OptNil) X(U8, IdTipoFaturamento, OptNil) \
    X(I32, IdVeiculo, Opt) X(I32, Largura, OptNil) X(Texto, Marca, OptNil) X(Texto, Modelo, OptNil)  \
    X(Texto, Observacao, OptNil) X(Texto, Placa, OptNil) X(I32, Profundidade, OptNil)            \
    X(ArrayOfRastreadorModeloIntegracao, Rastreadores, OptNil, "RastreadorModeloIntegracao")    \
    X(Texto, Renavam, OptNil) X(Texto, TipoVeiculo, OptNil) X(I16, VelocidadeMedia, OptNil)

// Used for the trackers of a trip and for those of a vehicle. IdTipoComunicacao is U8: a larger
// number assigned to it wraps, so 256 would become 0.
#define SMP_MEMBROS_Rastreador(X)                                                            \
    X(Texto, EmitenteCNPJ, OptNil) X(bool, EquipamentoMovel, Opt) X(I32, IdFabricante, Opt)    \
    X(I32, IdRastreador, Opt) X(U8, IdTipoComunicacao, Opt) X(Texto, Numero, OptNil)

// The plan reuses the stop, driver and vehicle contracts of the trip but derives directly from
// soap::TRemotable and not from BaseModeloIntegracao2. Code written for a BaseModeloIntegracao2
// pointer therefore does not accept a plan. Embarcador and Transportador are plain text here,
// where the trip has CNPJEmbarcador and CNPJTransportadora.
#define SMP_MEMBROS_PlanoViagem(X)                                                           \
    X(I16, AnoSMP, Opt) X(Texto, DescricaoRota, OptNil) X(Texto, DocumentoControle, OptNil)     \
    X(Texto, Embarcador, OptNil) X(Texto, LocalizacaoDestino, OptNil) X(Texto, LocalizacaoOrigem, OptNil) \
    X(ArrayOfMotoristaModeloIntegracao, Motoristas, OptNil, "MotoristaModeloIntegracao")      \
    X(I32, NumeroSMP, Opt) X(Texto, ObservacaoSMP, OptNil) X(Texto, OrientacoesGerais, OptNil)  \
    X(ArrayOfSMPPontoModeloIntegracao, Pontos, OptNil, "SMPPontoModeloIntegracao")            \
    X(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, PontosInteresse, OptNil,            \
      "SMPPlanoViagemPontoInteresseModeloIntegracao")                                         \
    X(DataHora, PrevisaoChegada, Opt) X(DataHora, PrevisaoInicio, Opt) X(Texto, TipoOperacao, OptNil) \
    X(Texto, Transportador, OptNil)                                                           \
    X(ArrayOfVeiculoModeloIntegracao, Veiculos, OptNil, "VeiculoModeloIntegracao")

// A point of interest is no kind of stop: it shares no base with SMPPontoModeloIntegracao2 beyond
// soap::TRemotable, and has no coordinates or times.
#define SMP_MEMBROS_PontoInteresse(X)                                                        \
    X(Texto, Cidade, OptNil) X(Texto, Endereco, OptNil) X(Texto, Identificador, OptNil)         \
    X(Texto, Tipo, OptNil) X(Texto, UF, OptNil)

// The trip is named by AnoSMP and NumeroSMP, with no IdSMP member to use instead. Pontos has its
// own array type because its entries add StatusPonto to the ordinary stop; an
// ArrayOfSMPPontoModeloIntegracao is a different type and cannot be assigned to it.
#define SMP_MEMBROS_Reprograma(X)                                                            \
    X(I16, AnoSMP, Opt) X(Texto, NomeRota, OptNil) X(I32, NumeroSMP, Opt)                       \
    X(ArrayOfSMPPontoReprogramacaoModeloIntegracao, Pontos, OptNil, "SMPPontoReprogramacaoModeloIntegracao")

// The remaining fields come from the base, SMPPontoModeloIntegracao2. StatusPonto is therefore
// written after TempoPermanencia, the last base member, although by name alone it would stand
// between Raio and Telefone.
#define SMP_MEMBROS_PontoReprogramacao(X) X(I32, StatusPonto, Opt)

// Despite its name this model takes the trip's stop and vehicle types, not the PreSMP ones, and
// belongs to ClrModelo. A stop built for InserePreSMP is of another class and cannot be put into
// this list.
#define SMP_MEMBROS_PreSMPCarregamento(X)                                                    \
    X(I16, AnoSMP, Opt) X(Texto, CNPJEmbarcador, OptNil) X(Texto, CNPJTransportadora, OptNil)   \
    X(DataHora, DataInicioCarregamento, Opt) X(Texto, DocumentoControle, OptNil)                \
    X(I16, IdTipoOperacao, Opt) X(I32, NumeroSMP, Opt)                                          \
    X(ArrayOfSMPPontoModeloIntegracao, Pontos, OptNil, "SMPPontoModeloIntegracao")            \
    X(ArrayOfVeiculoModeloIntegracao, Veiculos, OptNil, "VeiculoModeloIntegracao")

// Compared with the trip, the pre-trip has no AnoSMP, NumeroSMP or IdSMP; its year and number come
// back in RetornoInserePreSMP. The item types are separate classes with fewer fields, so lists
// cannot be shared with an SMPModeloIntegracao2 and have to be copied field by field.
#define SMP_MEMBROS_PreSMP(X)                                                                \
    X(Texto, CNPJEmbarcador, OptNil) X(Texto, CNPJTransportadora, OptNil) X(DataHora, DataInicioViagem, Opt) \
    X(Texto, DocumentoControle, OptNil) X(I16, IdTipoOperacao, Opt)                             \
    X(ArrayOfPreSMPMotoristaModeloIntegracao, Motoristas, OptNil, "PreSMPMotoristaModeloIntegracao") \
    X(Texto, NomeRota, OptNil) X(Texto, Observacao, OptNil)                                     \
    X(ArrayOfPreSMPPontoModeloIntegracao, Pontos, OptNil, "PreSMPPontoModeloIntegracao")      \
    X(ArrayOfPreSMPRastreadorModeloIntegracao, Rastreadores, OptNil, "PreSMPRastreadorModeloIntegracao") \
    X(ArrayOfPreSMPVeiculoModeloIntegracao, Veiculos, OptNil, "PreSMPVeiculoModeloIntegracao")

// The trip's stop without Documentos, IdPontoGeografico and IdSMPPonto, and with its own load
// type. The two tables are independent: a field added to SMP_MEMBROS_Ponto does not appear here
// unless it is added here too.
#define SMP_MEMBROS_PreSMPPonto(X)                                                           \
    X(Texto, Apelido, OptNil) X(Texto, ApelidoRota, OptNil) X(Texto, CEP, OptNil) X(Texto, CNPJ, OptNil) \
    X(ArrayOfPreSMPPontoCargaModeloIntegracao, Cargas, OptNil, "PreSMPPontoCargaModeloIntegracao") \
    X(Texto, Cidade, OptNil) X(I32, CodigoIBGECidade, OptNil)                                   \
    X(ArrayOfCoordenada, Coordenadas, OptNil, "Coordenada")                                     \
    X(Texto, Endereco, OptNil) X(Texto, Estado, OptNil) X(U8, IdTipoPontoSMP, Opt)              \
    X(Texto, Identificador, OptNil) X(DataHora, JanelaFinal, OptNil) X(DataHora, JanelaInicial, OptNil) \
    X(Texto, NomeRota, OptNil) X(Texto, Pais, OptNil) X(DataHora, PrevisaoChegada, OptNil)      \
    X(I32, Raio, OptNil) X(Texto, Telefone, OptNil) X(I32, TempoPermanencia, OptNil)

// None of the load's numeric identifiers exist here, so Projeto and TipoCarga can only be given as
// text.
#define SMP_MEMBROS_PreSMPCarga(X)                                                           \
    X(Texto, CNPJRemetente, OptNil) X(Texto, Projeto, OptNil) X(Texto, TipoCarga, OptNil) X(Decimal, ValorCarga, Opt)

// Leaves out Ativo, DataInclusao, IdMotorista and IdPais of the trip's driver; the members that
// remain keep the same types and flags, so their values copy over unchanged.
#define SMP_MEMBROS_PreSMPMotorista(X)                                                       \
    X(I16, IdTipoDocumento, Opt) X(I16, IdTipoMotorista, Opt) X(Texto, Nome, OptNil)            \
    X(Texto, NumeroDocumento, OptNil) X(Texto, Sobrenome, OptNil)

// Differs from the trip's vehicle in more than the missing IdVeiculo, Rastreadores and
// VelocidadeMedia: Autonomo, Emblemado and IdTipoClassificacao are OptNil here and Opt there.
// Copying rows from one table to the other would change those flags. Trackers go only into the
// list of the pre-trip itself.
#define SMP_MEMBROS_PreSMPVeiculo(X)                                                         \
    X(Texto, ANTT, OptNil) X(I32, Altura, OptNil) X(I16, AnoFabricacao, OptNil) X(I16, AnoModelo, OptNil) \
    X(bool, Autonomo, OptNil) X(I32, Capacidade, OptNil) X(Texto, Chassi, OptNil) X(bool, Emblemado, OptNil) \
    X(Texto, EmitenteCNPJ, OptNil) X(Texto, Frota, OptNil) X(I16, IdCor, OptNil) X(I16, IdPerfil, OptNil) \
    X(I16, IdTipoClassificacao, OptNil) X(I16, IdTipoCombustivel, OptNil) X(U8, IdTipoFaturamento, OptNil) \
    X(I32, Largura, OptNil) X(Texto, Marca, OptNil) X(Texto, Modelo, OptNil) X(Texto, Observacao, OptNil) \
    X(Texto, Placa, OptNil) X(I32, Profundidade, OptNil) X(Texto, Renavam, OptNil) X(Texto, TipoVeiculo, OptNil)

// The trip's tracker without IdRastreador, which leaves IdFabricante and Numero to describe the
// device.
#define SMP_MEMBROS_PreSMPRastreador(X)                                                      \
    X(Texto, EmitenteCNPJ, OptNil) X(bool, EquipamentoMovel, Opt) X(I32, IdFabricante, Opt)    \
    X(U8, IdTipoComunicacao, Opt) X(Texto, Numero, OptNil)

// The element class of this contract is TipoCargaModeloIntegracao, while TipoCarga is just a text
// member, so the name also occurs as a member of the loads and of two requests.
#define SMP_MEMBROS_TipoCarga(X) X(I32, IdTipoCarga, Opt) X(Texto, TipoCarga, OptNil)
// A listed trip has NumeroSMP but neither AnoSMP nor IdSMP. The cancel and finish requests also
// have AnoSMP, which code starting from this list must obtain elsewhere. Placa and Frota are
// single texts here, not a list of vehicles.
#define SMP_MEMBROS_SMPResumida(X)                                                           \
    X(Texto, CNPJTransportadora, OptNil) X(DataHora, DataInicioViagem, Opt) X(Texto, DocumentoControle, OptNil) \
    X(Texto, Frota, OptNil) X(I32, NumeroSMP, Opt) X(Texto, Placa, OptNil) X(Texto, Status, OptNil)

// Also the table of RetornoReprogramaSMP. With both bases in front, the full order is
// MensagensErro, TransacaoOk, MensagensAviso, MensagensSucesso, AnoSMP, IdSMP, NumeroSMP. The
// member names match SMP_MEMBROS_BuscaSMP, but the tables are separate, so a change to the request
// leaves the replies alone.
#define SMP_MEMBROS_RetornoInsereSMP(X) X(I16, AnoSMP, Opt) X(I64, IdSMP, Opt) X(I32, NumeroSMP, Opt)
// A single object held by pointer, so there is no item element name. The reply owns the trip: it
// goes when the reply does, and a pointer kept after that dangles. Check the pointer before use,
// since the member is optional.
#define SMP_MEMBROS_RetornoBuscaSMP(X) X(SMPModeloIntegracao2*, SMP, OptNil)
// The entries are the short form of a trip; the full model with stops and drivers comes from
// BuscaSMP.
#define SMP_MEMBROS_RetornoBuscaListaSMP(X) \
    X(ArrayOfSMPResumidaModeloIntegracao, ListaResumidaSMPs, OptNil, "SMPResumidaModeloIntegracao")
// Separate from the inherited TransacaoOk: a reply carries both flags, and each may be absent.
#define SMP_MEMBROS_RetornoCancelaSMP(X) X(bool, SMPCancelada, Opt)
#define SMP_MEMBROS_RetornoFinalizaSMP(X) X(bool, SMPFinalizada, Opt)
// Holds the same item contract as RetornoBuscaTipoCarga, here as a list, which may be absent as
// well as empty.
#define SMP_MEMBROS_RetornoBuscaTiposCarga(X) \
    X(ArrayOfTipoCargaModeloIntegracao, TiposCarga, OptNil, "TipoCargaModeloIntegracao")
// Member and contract differ in name: TipoCarga here is an object, whose own TipoCarga member is
// the text. Reading the text takes two steps, and the object in between may be missing.
#define SMP_MEMBROS_RetornoBuscaTipoCarga(X) X(TipoCargaModeloIntegracao2*, TipoCarga, OptNil)
// The entries are complete plans with their own stops, drivers and vehicles, all freed together
// with the reply.
#define SMP_MEMBROS_RetornoBuscaSMPPlanoViagem(X) \
    X(ArrayOfSMPPlanoViagemModeloIntegracao, ListaSMPPlanoViagem, OptNil, "SMPPlanoViagemModeloIntegracao")

// ---------------------------------------------------------------------------------------
// The contracts: X(contract class, element class, base, member table, CLR namespace, XML
// type), bases before the contracts that derive from them. This is also the order in which
// they are registered.
#define SMP_CONTRATOS(X)                                                                                    \
    X(RetornoMensagem2, RetornoMensagem, soap::TRemotable, SMP_MEMBROS_RetornoMensagem, ClrModeloRetorno, "RetornoMensagem") \
    X(RetornoModelo2, RetornoModelo, soap::TRemotable, SMP_MEMBROS_RetornoModelo, ClrModeloRetorno, "RetornoModelo") \
    X(RetornoMensagemModelo2, RetornoMensagemModelo, RetornoModelo2, SMP_MEMBROS_RetornoMensagemModelo, ClrModeloRetorno, "RetornoMensagemModelo") \
    X(BuscaSMPModeloIntegracao2, BuscaSMPModeloIntegracao, soap::TRemotable, SMP_MEMBROS_BuscaSMP, ClrChamada, "BuscaSMPModeloIntegracao") \
    X(CancelaSMPModeloIntegracao2, CancelaSMPModeloIntegracao, soap::TRemotable, SMP_MEMBROS_AnoNumero, ClrChamada, "CancelaSMPModeloIntegracao") \
    X(FinalizaSMPModeloIntegracao2, FinalizaSMPModeloIntegracao, soap::TRemotable, SMP_MEMBROS_AnoNumero, ClrChamada, "FinalizaSMPModeloIntegracao") \
    X(BuscaTipoCargaModeloIntegracao2, BuscaTipoCargaModeloIntegracao, soap::TRemotable, SMP_MEMBROS_BuscaTipoCarga, ClrChamada, "BuscaTipoCargaModeloIntegracao") \
    X(BuscaTiposCargaModeloIntegracao2, BuscaTiposCargaModeloIntegracao, soap::TRemotable, SMP_MEMBROS_BuscaTipoCarga, ClrChamada, "BuscaTiposCargaModeloIntegracao") \
    X(BuscaSMPPlanoViagemModeloIntegracao2, BuscaSMPPlanoViagemModeloIntegracao, soap::TRemotable, SMP_MEMBROS_BuscaSMPPlanoViagem, ClrChamada, "BuscaSMPPlanoViagemModeloIntegracao") \
    X(FiltroBuscaSMPPlanoViagem2, FiltroBuscaSMPPlanoViagem, soap::TRemotable, SMP_MEMBROS_AnoNumero, ClrFiltro, "FiltroBuscaSMPPlanoViagem") \
    X(BaseModeloIntegracao2, BaseModeloIntegracao, soap::TRemotable, SMP_MEMBROS_VAZIO, ClrModelo, "BaseModeloIntegracao") \
    X(Coordenada2, Coordenada, soap::TRemotable, SMP_MEMBROS_Coordenada, ClrModelo, "Coordenada") \
    X(SMPModeloIntegracao2, SMPModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_SMP, ClrModelo, "SMPModeloIntegracao") \
    X(SMPPontoModeloIntegracao2, SMPPontoModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_Ponto, ClrModelo, "SMPPontoModeloIntegracao") \
    X(SMPPontoCargaModeloIntegracao2, SMPPontoCargaModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_Carga, ClrModelo, "SMPPontoCargaModeloIntegracao") \
    X(SMPPontoDocumentoSMPModeloIntegracao2, SMPPontoDocumentoSMPModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_Documento, ClrModelo, "SMPPontoDocumentoSMPModeloIntegracao") \
    X(MotoristaModeloIntegracao2, MotoristaModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_Motorista, ClrModelo, "MotoristaModeloIntegracao") \
    X(VeiculoModeloIntegracao2, VeiculoModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_Veiculo, ClrModelo, "VeiculoModeloIntegracao") \
    X(RastreadorModeloIntegracao2, RastreadorModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_Rastreador, ClrModelo, "RastreadorModeloIntegracao") \
    X(SMPPlanoViagemModeloIntegracao2, SMPPlanoViagemModeloIntegracao, soap::TRemotable, SMP_MEMBROS_PlanoViagem, ClrModelo, "SMPPlanoViagemModeloIntegracao") \
    X(SMPPlanoViagemPontoInteresseModeloIntegracao2, SMPPlanoViagemPontoInteresseModeloIntegracao, soap::TRemotable, SMP_MEMBROS_PontoInteresse, ClrModelo, "SMPPlanoViagemPontoInteresseModeloIntegracao") \
    X(ReprogramaSMPModeloIntegracao2, ReprogramaSMPModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_Reprograma, ClrModelo, "ReprogramaSMPModeloIntegracao") \
    X(SMPPontoReprogramacaoModeloIntegracao2, SMPPontoReprogramacaoModeloIntegracao, SMPPontoModeloIntegracao2, SMP_MEMBROS_PontoReprogramacao, ClrModelo, "SMPPontoReprogramacaoModeloIntegracao") \
    X(PreSMPCarregamentoModeloIntegracao2, PreSMPCarregamentoModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_PreSMPCarregamento, ClrModelo, "PreSMPCarregamentoModeloIntegracao") \
    X(PreSMPModeloIntegracao2, PreSMPModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_PreSMP, ClrPreSMP, "PreSMPModeloIntegracao") \
    X(PreSMPPontoModeloIntegracao2, PreSMPPontoModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_PreSMPPonto, ClrPreSMP, "PreSMPPontoModeloIntegracao") \
    X(PreSMPPontoCargaModeloIntegracao2, PreSMPPontoCargaModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_PreSMPCarga, ClrPreSMP, "PreSMPPontoCargaModeloIntegracao") \
    X(PreSMPMotoristaModeloIntegracao2, PreSMPMotoristaModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_PreSMPMotorista, ClrPreSMP, "PreSMPMotoristaModeloIntegracao") \
    X(PreSMPVeiculoModeloIntegracao2, PreSMPVeiculoModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_PreSMPVeiculo, ClrPreSMP, "PreSMPVeiculoModeloIntegracao") \
    X(PreSMPRastreadorModeloIntegracao2, PreSMPRastreadorModeloIntegracao, BaseModeloIntegracao2, SMP_MEMBROS_PreSMPRastreador, ClrPreSMP, "PreSMPRastreadorModeloIntegracao") \
    X(TipoCargaModeloIntegracao2, TipoCargaModeloIntegracao, soap::TRemotable, SMP_MEMBROS_TipoCarga, ClrModelo, "TipoCargaModeloIntegracao") \
    X(SMPResumidaModeloIntegracao2, SMPResumidaModeloIntegracao, soap::TRemotable, SMP_MEMBROS_SMPResumida, ClrModelo, "SMPResumidaModeloIntegracao") \
    X(RetornoInsereSMP2, RetornoInsereSMP, RetornoMensagemModelo2, SMP_MEMBROS_RetornoInsereSMP, ClrRetorno, "RetornoInsereSMP") \
    X(RetornoBuscaSMP2, RetornoBuscaSMP, RetornoModelo2, SMP_MEMBROS_RetornoBuscaSMP, ClrRetorno, "RetornoBuscaSMP") \
    X(RetornoBuscaListaSMP2, RetornoBuscaListaSMP, RetornoModelo2, SMP_MEMBROS_RetornoBuscaListaSMP, ClrRetorno, "RetornoBuscaListaSMP") \
    X(RetornoCancelaSMP2, RetornoCancelaSMP, RetornoModelo2, SMP_MEMBROS_RetornoCancelaSMP, ClrRetorno, "RetornoCancelaSMP") \
    X(RetornoInserePontoSMP2, RetornoInserePontoSMP, RetornoMensagemModelo2, SMP_MEMBROS_VAZIO, ClrRetorno, "RetornoInserePontoSMP") \
    X(RetornoFinalizaSMP2, RetornoFinalizaSMP, RetornoModelo2, SMP_MEMBROS_RetornoFinalizaSMP, ClrRetorno, "RetornoFinalizaSMP") \
    X(RetornoBuscaTiposCarga2, RetornoBuscaTiposCarga, RetornoModelo2, SMP_MEMBROS_RetornoBuscaTiposCarga, ClrRetorno, "RetornoBuscaTiposCarga") \
    X(RetornoBuscaTipoCarga2, RetornoBuscaTipoCarga, RetornoModelo2, SMP_MEMBROS_RetornoBuscaTipoCarga, ClrRetorno, "RetornoBuscaTipoCarga") \
    X(RetornoBuscaSMPPlanoViagem2, RetornoBuscaSMPPlanoViagem, RetornoModelo2, SMP_MEMBROS_RetornoBuscaSMPPlanoViagem, ClrRetorno, "RetornoBuscaSMPPlanoViagem") \
    X(RetornoAtualizaPreSMPCarregamento2, RetornoAtualizaPreSMPCarregamento, RetornoMensagemModelo2, SMP_MEMBROS_AnoNumero, ClrRetorno, "RetornoAtualizaPreSMPCarregamento") \
    X(RetornoReprogramaSMP2, RetornoReprogramaSMP, RetornoMensagemModelo2, SMP_MEMBROS_RetornoInsereSMP, ClrRetorno, "RetornoReprogramaSMP") \
    X(RetornoInserePreSMP2, RetornoInserePreSMP, RetornoMensagemModelo2, SMP_MEMBROS_AnoNumero, ClrRetornoPreSMP, "RetornoInserePreSMP")

// The nineteen array types in the order of their registration: X(array type, item class,
// CLR namespace).
#define SMP_ARRAYS(X)                                                                          \
    X(ArrayOfPreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2, ClrPreSMP)         \
    X(ArrayOfPreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2, ClrPreSMP)   \
    X(ArrayOfPreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2, ClrPreSMP)     \
    X(ArrayOfPreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2, ClrPreSMP)   \
    X(ArrayOfPreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2, ClrPreSMP)             \
    X(ArrayOfRetornoMensagem, RetornoMensagem2, ClrModeloRetorno)                              \
    X(ArrayOfFiltroBuscaSMPPlanoViagem, FiltroBuscaSMPPlanoViagem2, ClrFiltro)                 \
    X(ArrayOfSMPPontoModeloIntegracao, SMPPontoModeloIntegracao2, ClrModelo)                   \
    X(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2, ClrModelo) \
    X(ArrayOfSMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2, ClrModelo) \
    X(ArrayOfTipoCargaModeloIntegracao, TipoCargaModeloIntegracao2, ClrModelo)                 \
    X(ArrayOfSMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2, ClrModelo)       \
    X(ArrayOfCoordenada, Coordenada2, ClrModelo)                                               \
    X(ArrayOfSMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2, ClrModelo)         \
    X(ArrayOfMotoristaModeloIntegracao, MotoristaModeloIntegracao2, ClrModelo)                 \
    X(ArrayOfVeiculoModeloIntegracao, VeiculoModeloIntegracao2, ClrModelo)                     \
    X(ArrayOfRastreadorModeloIntegracao, RastreadorModeloIntegracao2, ClrModelo)               \
    X(ArrayOfSMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2, ClrModelo)             \
    X(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2, ClrModelo)

// Announces both classes of each contract ahead of any body, so that arrays and pointer members
// can name a contract that is defined further down.
#define SMP_ANUNCIA(C, E, Base, MEMBERS, clr, xml) class C; class E;
// Entries are pointers to the class with the "2", so an object of the element class fits as well,
// since it derives from that class.
#define SMP_ARRAY(A, Item, clr) TALVO_SOAP_ARRAY(A, Item*)
// MEMBERS arrives as the bare name of a table and is expanded only when called with
// TALVO_TABLE_MEMBER. For RetornoMensagem this yields RetornoMensagem2 with Codigo and Mensagem,
// and an empty RetornoMensagem derived from it. The public label follows TALVO_REMOTABLE so that
// the members are public whatever access that macro leaves behind.
#define SMP_DECLARA(C, E, Base, MEMBERS, clr, xml) \
    class C : public Base {                        \
        TALVO_REMOTABLE(C)                         \
    public:                                        \
        MEMBERS(TALVO_TABLE_MEMBER)                \
    };                                             \
    class E : public C {                           \
        TALVO_REMOTABLE(E)                         \
    };

// The three expansions depend on their order. The announcements let the array types name their
// items, and the array types must be complete before the class bodies, which hold them as members.
// Within the last expansion the order of the rows counts, because a base class must be complete:
// SMPPontoReprogramacaoModeloIntegracao2 has to follow SMPPontoModeloIntegracao2.
SMP_CONTRATOS(SMP_ANUNCIA)
SMP_ARRAYS(SMP_ARRAY)
SMP_CONTRATOS(SMP_DECLARA)

#undef SMP_ANUNCIA
#undef SMP_ARRAY
#undef SMP_DECLARA

// Registers the nineteen array types, then each contract and its element class under its
// XML type and namespace, with the item names of its array members.
void RegistraContratosSMP(soap::TRemotableTypeRegistry& registry);

} // namespace talvo::integrations::smp
