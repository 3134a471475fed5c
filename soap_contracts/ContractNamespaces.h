#pragma once
// Namespace URIs of the outside transport-management service (WCF): the data-contract base,
// the default service namespace, the serialization arrays and the message namespace.

#include <string>
#include <string_view>

inline constexpr std::string_view DataContractNamespaceBase = "http://schemas.datacontract.org/2004/07/";
inline constexpr std::string_view DefaultServiceNamespace = "http://tempuri.org/";
inline constexpr std::string_view SerializationArraysNamespace = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr std::string_view MessageNamespace = "http://schemas.microsoft.com/Message";

// The data-contract namespace of a CLR namespace ("Dominio.ObjetosDeValor.Embarcador.Carga").
inline std::string dataContractNamespace(std::string_view clrNamespace)
{
    std::string ns(DataContractNamespaceBase);
    ns += clrNamespace;
    return ns;
}
