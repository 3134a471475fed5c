#pragma once
// The operations of the service's interfaces as tables, and their registration with the
// interface registry. What a parameter registers follows from its declared type alone, so the
// tables say only what the service declares: name, type, namespace, item name.

#include "platform/soap/Registry.h"

#include <string>
#include <vector>

enum class TipoParametro {
    Inteiro,
    Logico,
    Decimal,
    DataHora,
    Texto,
    Contrato,
    Lista,        // array of contracts, in the namespace of its array type
    ListaSimples, // ArrayOfstring, ArrayOfint: the serialization arrays namespace
    Enumeracao,
    Fluxo,        // StreamBody, in the message namespace
};

struct ParametroServico {
    const char* nome;
    TipoParametro tipo;
    const char* tipoNome; // class, array or enumeration; null for the simple values
    const char* espaco;   // CLR namespace of the contract, array or enumeration type
    const char* item;     // item name of an array
    bool anulavel;        // a Boolean, decimal or date-time the service declares nillable
};

struct OperacaoServico {
    const char* nome;
    const char* resultado; // envelope class, always in ZEV.WebService
    std::vector<ParametroServico> parametros;
};

// What RegisterParamInfo receives for a parameter; nothing at all when `registrado` is false.
struct RegistroParametro {
    bool registrado = false;
    std::string opcoes;
    unsigned flags = 0;
};
RegistroParametro registroDoParametro(const ParametroServico& parametro);

// The interface declaration: its methods in slot order with all their parameter names.
talvo::soap::InterfaceInfo declaraInterface(const char* nome, const char* guid,
                                            const std::vector<OperacaoServico>& operacoes);

// Document style, "utf-8", action pattern of the interface, then per operation its method
// info, its parameters that register anything and its result element.
void registraInterface(talvo::soap::TInvokableClassRegistry& registry, const talvo::soap::InterfaceInfo& iface,
                       const std::vector<OperacaoServico>& operacoes);
