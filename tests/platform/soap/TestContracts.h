#pragma once
// Small contracts for the converter tests: a base and a derived contract in two
// namespaces, arrays of contracts and of strings, every simple kind, and a contract whose
// members are all required.

#include "platform/soap/Registry.h"

namespace tc {

inline constexpr const char* BaseNs = "urn:teste:base";
inline constexpr const char* PedidoNs = "urn:teste:pedido";
inline constexpr const char* ArraysNs = "urn:teste:arrays";

TALVO_SOAP_ENUM(Situacao, Aberto, Fechado, Poupança)

class Item2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Item2)
public:
    talvo::soap::Member<QString> Nome;
    talvo::soap::Member<std::int32_t> Qtd;
};

TALVO_SOAP_ARRAY(ArrayOfItem, Item2*)
TALVO_SOAP_ARRAY(ArrayOfstring, QString)
TALVO_SOAP_ARRAY(ArrayOfSituacao, Situacao)

class Base2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Base2)
public:
    talvo::soap::Member<QString> Codigo;
};

class Pedido2 : public Base2 {
    TALVO_REMOTABLE(Pedido2)
public:
    talvo::soap::Member<ArrayOfItem> Itens;
    talvo::soap::Member<ArrayOfstring> Lacres;
    talvo::soap::Member<ArrayOfSituacao> Historico;
    talvo::soap::Member<Situacao> Estado;
    talvo::soap::Member<talvo::soap::TXSDecimal*> Valor;
    talvo::soap::Member<talvo::soap::TXSDateTime*> Data;
    talvo::soap::Member<Item2*> Principal;
    talvo::soap::Member<bool> Ativo;
    talvo::soap::Member<double> Peso;
    talvo::soap::Member<std::int64_t> Id;
    talvo::soap::Member<std::int16_t> Ano;
    talvo::soap::Member<QVariant> Extra;
};

class Pedido : public Pedido2 {
    TALVO_REMOTABLE(Pedido)
};

// Every member required, in an order that is not alphabetical.
class Reserva2 : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(Reserva2)
public:
    talvo::soap::Member<QString> Numero;
    talvo::soap::Member<Item2*> Item;
    talvo::soap::Member<std::int32_t> Quantidade;
};

// Registers the test types in registry (a fresh one per test).
void registerTypes(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace tc
