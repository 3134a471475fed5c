#pragma once
// What the member tables the fiscal units share need beside the runtime's table macros: a
// contract class with its element class and the item names of its array members, their
// registration, and the expansions of a table of contracts that declare, define and
// register its classes in the unit's namespace.

#include "platform/soap/Registry.h"

#include <QString>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace ContratosSOAP {

// CLR namespaces of the shared contracts.
inline constexpr std::string_view ClrRaiz = "Dominio.ObjetosDeValor";
inline constexpr std::string_view ClrLocalidade = "Dominio.ObjetosDeValor.Embarcador.Localidade";
inline constexpr std::string_view ClrCarga = "Dominio.ObjetosDeValor.Embarcador.Carga";
inline constexpr std::string_view ClrPessoas = "Dominio.ObjetosDeValor.Embarcador.Pessoas";
inline constexpr std::string_view ClrFrota = "Dominio.ObjetosDeValor.Embarcador.Frota";
inline constexpr std::string_view ClrFrete = "Dominio.ObjetosDeValor.Embarcador.Frete";
inline constexpr std::string_view ClrICMS = "Dominio.ObjetosDeValor.Embarcador.ICMS";
inline constexpr std::string_view ClrISS = "Dominio.ObjetosDeValor.Embarcador.ISS";
inline constexpr std::string_view ClrFinanceiro = "Dominio.ObjetosDeValor.Embarcador.Financeiro";
inline constexpr std::string_view ClrContabil = "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil";
inline constexpr std::string_view ClrEscrituracao = "Dominio.ObjetosDeValor.Embarcador.Escrituracao";
inline constexpr std::string_view ClrMDFe = "Dominio.ObjetosDeValor.MDFe";
inline constexpr std::string_view ClrWebService = "Dominio.ObjetosDeValor.WebService";
inline constexpr std::string_view ClrWebServiceMDFe = "Dominio.ObjetosDeValor.WebService.MDFe";
inline constexpr std::string_view ClrOcorrencia = "Dominio.ObjetosDeValor.WebService.Ocorrencia";
inline constexpr std::string_view ClrCTe = "Dominio.ObjetosDeValor.CTe";
inline constexpr std::string_view ClrEmbarcadorCTe = "Dominio.ObjetosDeValor.Embarcador.CTe";
inline constexpr std::string_view ClrWebServiceCTe = "Dominio.ObjetosDeValor.WebService.CTe";
inline constexpr std::string_view ClrEmbarcadorNFe = "Dominio.ObjetosDeValor.Embarcador.NFe";
inline constexpr std::string_view ClrWebServiceNFe = "Dominio.ObjetosDeValor.WebService.NFe";
inline constexpr std::string_view ClrWebServiceCarga = "Dominio.ObjetosDeValor.WebService.Carga";
inline constexpr std::string_view ClrPedido = "Dominio.ObjetosDeValor.Embarcador.Pedido";
inline constexpr std::string_view ClrProdutos = "Dominio.ObjetosDeValor.Embarcador.Produtos";
inline constexpr std::string_view ClrFilial = "Dominio.ObjetosDeValor.Embarcador.Filial";
inline constexpr std::string_view ClrWebServicePedido = "Dominio.ObjetosDeValor.WebService.Pedido";
inline constexpr std::string_view ClrZEVWebService = "ZEV.WebService";
// CLR namespaces of the cargo service's own contracts.
inline constexpr std::string_view ClrMontagemCarga = "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga";
inline constexpr std::string_view ClrDocumentos = "Dominio.ObjetosDeValor.Embarcador.Documentos";
inline constexpr std::string_view ClrLogistica = "Dominio.ObjetosDeValor.Embarcador.Logistica";
inline constexpr std::string_view ClrUsuarios = "Dominio.ObjetosDeValor.Embarcador.Usuarios";
inline constexpr std::string_view ClrAgrupamento = "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento";
inline constexpr std::string_view ClrResumo = "Dominio.ObjetosDeValor.WebService.Carga.Resumo";
inline constexpr std::string_view ClrCargaCancelamento = "Dominio.ObjetosDeValor.WebService.CargaCancelamento";
inline constexpr std::string_view ClrEncaixeRetira = "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira";
inline constexpr std::string_view ClrGestaoPatio = "Dominio.ObjetosDeValor.WebService.GestaoPatio";
inline constexpr std::string_view ClrRest = "Dominio.ObjetosDeValor.WebService.Rest";
inline constexpr std::string_view ClrRestCorvanta = "Dominio.ObjetosDeValor.WebService.Rest.Corvanta";

// The item name of one array member.
struct ItemArray {
    std::string_view membro;
    std::string_view item;
};

// A contract class and its element class, registered under one XML type of a CLR namespace,
// with the item names of the contract's array members in member order.
struct ParContrato {
    const talvo::soap::ClassInfo& contrato;
    const talvo::soap::ClassInfo& elemento;
    std::string_view clrNamespace;
    std::string_view xmlName;
    std::vector<ItemArray> itens;
};

template <class Contrato, class Elemento>
ParContrato par(std::string_view clrNamespace, std::string_view xmlName, std::initializer_list<ItemArray> itens = {})
{
    return {Contrato::staticClassInfo(), Elemento::staticClassInfo(), clrNamespace, xmlName, itens};
}

// For each pair in order: RegisterXSClass of the contract class with the XML type as its
// external name, RegisterExternalPropName of each of its array members, then RegisterXSClass
// of the element class (external name only where its name differs).
void RegistraPares(talvo::soap::TRemotableTypeRegistry& registry, std::initializer_list<ParContrato> pares);

} // namespace ContratosSOAP

// An array row's item name (the column after the flags) as an ItemArray; other rows give nothing.
#define TALVO_ITEM_ARRAY(T, Name, flags, ...) __VA_OPT__(ContratosSOAP::ItemArray{#Name, __VA_ARGS__},)

// Expansions of a table of contracts, one X(contract class, element class, member table, CLR
// namespace constant, XML type) per contract: forward declarations first, so that records which refer
// to each other (a person and its bank account, a vehicle and its trailers) compile in any
// order; then the classes; in one .cpp their definitions; and the pairs for RegistraPares.
#define TALVO_ANUNCIA_CONTRATO(C, E, MEMBERS, clr, xml) class C;
#define TALVO_DECLARA_CONTRATO(C, E, MEMBERS, clr, xml) TALVO_REMOTABLE_TABLE(C, E, MEMBERS)
#define TALVO_DEFINE_CONTRATO(C, E, MEMBERS, clr, xml) TALVO_REMOTABLE_TABLE_INFO(C, E, MEMBERS)
#define TALVO_PAR_CONTRATO(C, E, MEMBERS, clr, xml) \
    ContratosSOAP::par<C, E>(ContratosSOAP::clr, xml, {MEMBERS(TALVO_ITEM_ARRAY)}),
