/*
 * Turns operation tables into interface declarations and registry entries. declaraInterface lists
 * each method with all its parameter names; registraInterface walks such a table again to register
 * the interface, its SOAP action and each operation's return and parameters. What a parameter
 * registers is decided in registroDoParametro alone.
 */
#include "soap_contracts/Interfaces.h"

#include "soap_contracts/ContractNamespaces.h"

using talvo::soap::InterfaceInfo;
using talvo::soap::TInvokableClassRegistry;

namespace {

constexpr unsigned Nillable = 4;
// Nillable (4) plus the bit of value 1; only the method's return uses it, parameters take Nillable
// or 0.
constexpr unsigned OptionalNillable = 5;

std::string opcaoNamespace(std::string_view ns)
{
    return "[Namespace=\"" + std::string(ns) + "\"]";
}

// Both arguments must come from non-null text, so a list parameter needs its item name: item
// "Pedido" ends the option with ArrayItemName="Pedido".
std::string opcaoLista(std::string_view ns, std::string_view item)
{
    return "[Namespace=\"" + std::string(ns) + "\", ArrayItemName=\"" + std::string(item) + "\"]";
}

} // namespace

RegistroParametro registroDoParametro(const ParametroServico& p)
{
    switch (p.tipo) {
    case TipoParametro::Inteiro:
        return {};
    case TipoParametro::Logico:
    case TipoParametro::Decimal:
    case TipoParametro::DataHora:
        // The nillable mark counts for these three types only; the types below ignore it.
        if (!p.anulavel)
            return {};
        return {true, {}, Nillable};
    case TipoParametro::Texto:
        return {true, {}, Nillable};
    case TipoParametro::Contrato:
        return {true, opcaoNamespace(dataContractNamespace(p.espaco)), Nillable};
    case TipoParametro::Lista:
        return {true, opcaoLista(dataContractNamespace(p.espaco), p.item), Nillable};
    case TipoParametro::ListaSimples:
        return {true, opcaoLista(SerializationArraysNamespace, p.item), Nillable};
    case TipoParametro::Enumeracao:
        return {true, opcaoNamespace(dataContractNamespace(p.espaco)), 0};
    case TipoParametro::Fluxo:
        return {true, opcaoNamespace(MessageNamespace), 0};
    }
    // Reached only by a value outside the enumeration, and registers nothing.
    return {};
}

InterfaceInfo declaraInterface(const char* nome, const char* guid, const std::vector<OperacaoServico>& operacoes)
{
    InterfaceInfo info{nome, guid, {}};
    info.methods.reserve(operacoes.size());
    for (const auto& op : operacoes) {
        InterfaceInfo::Method method{op.nome, {}};
        for (const auto& p : op.parametros)
            method.params.push_back(p.nome);
        info.methods.push_back(std::move(method));
    }
    return info;
}

// Pass the table that iface was declared from, because methods and parameters are registered by
// name.
void registraInterface(TInvokableClassRegistry& registry, const InterfaceInfo& iface,
                       const std::vector<OperacaoServico>& operacoes)
{
    registry.RegisterInterface(iface, DefaultServiceNamespace, "utf-8");
    registry.RegisterDefaultSOAPAction(iface, std::string(DefaultServiceNamespace) + iface.name + "/%operationName%");
    registry.RegisterInvokeOptions(iface, talvo::soap::ioDocument);
    const std::string resultado = opcaoNamespace(dataContractNamespace("ZEV.WebService"));
    for (const auto& op : operacoes) {
        // An operation "Buscar" gives "BuscarResult", which serves as ReturnName and again as the
        // name of the result entry, so both must stay equal.
        const std::string retorno = std::string(op.nome) + "Result";
        registry.RegisterMethodInfo(iface, op.nome, {}, "[ReturnName=\"" + retorno + "\"]", OptionalNillable);
        for (const auto& p : op.parametros) {
            const auto r = registroDoParametro(p);
            if (r.registrado)
                registry.RegisterParamInfo(iface, op.nome, p.nome, {}, r.opcoes, r.flags);
        }
        registry.RegisterParamInfo(iface, op.nome, retorno, {}, resultado, Nillable);
    }
}
