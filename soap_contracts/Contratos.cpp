#include "soap_contracts/Contratos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace ContratosSOAP {

void RegistraPares(talvo::soap::TRemotableTypeRegistry& registry, std::initializer_list<ParContrato> pares)
{
    for (const ParContrato& par : pares) {
        const std::string ns = dataContractNamespace(par.clrNamespace);
        registry.RegisterXSClass(par.contrato, ns, par.contrato.name, par.xmlName);
        for (const ItemArray& item : par.itens)
            registry.RegisterExternalPropName(par.contrato, item.membro,
                                              "[ArrayItemName=\"" + std::string(item.item) + "\"]");
        const std::string_view elementName = par.elemento.name;
        registry.RegisterXSClass(par.elemento, ns, elementName,
                                 elementName == par.xmlName ? std::string_view() : par.xmlName);
    }
}

} // namespace ContratosSOAP
