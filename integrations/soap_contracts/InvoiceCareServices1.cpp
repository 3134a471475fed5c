/*
 * Describes the two operations of an NF-e query service and registers them, interface first and
 * result types after, with each type's information built on first use.
 */
#include "integrations/soap_contracts/InvoiceCareServices1.h"

#include "soap_contracts/ContractNamespaces.h"

namespace InvoiceCareServices1 {

const talvo::soap::InterfaceInfo InvoiceCareServicesSoap{
    "InvoiceCareServicesSoap",
    "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
    {{"ObterDadosNFe", {"userName", "Password", "chaveNFe"}},
     {"ObterListagemNFe", {"userName", "Password", "tipoNfe", "PeriodoMesAno"}}}};

const talvo::soap::TypeInfo& ObterDadosNFeResult()
{
    // A function-local static exists from the first call on, so registration while the library
    // loads finds it built whatever the order in which the source files are initialised.
    static const talvo::soap::TypeInfo info(talvo::soap::Kind::String, "ObterDadosNFeResult");
    return info;
}

const talvo::soap::TypeInfo& ObterListagemNFeResult()
{
    static const talvo::soap::TypeInfo info(talvo::soap::Kind::String, "ObterListagemNFeResult");
    return info;
}

void RegistraInvoiceCareServices1()
{
    auto& inv = talvo::soap::invRegistry();
    inv.RegisterInterface(InvoiceCareServicesSoap, DefaultServiceNamespace, "utf-8");
    // One pattern serves both operations: with %operationName% replaced, ObterDadosNFe gets the
    // service namespace followed by ObterDadosNFe.
    inv.RegisterDefaultSOAPAction(InvoiceCareServicesSoap, std::string(DefaultServiceNamespace) + "%operationName%");
    inv.RegisterInvokeOptions(InvoiceCareServicesSoap, talvo::soap::ioDocument);
    auto& tipos = talvo::soap::remTypeRegistry();
    tipos.RegisterXSInfo(ObterDadosNFeResult(), DefaultServiceNamespace, "ObterDadosNFeResult");
    tipos.RegisterXSInfo(ObterListagemNFeResult(), DefaultServiceNamespace, "ObterListagemNFeResult");
}

} // namespace InvoiceCareServices1
