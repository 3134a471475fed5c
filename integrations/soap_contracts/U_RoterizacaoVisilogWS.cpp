/*
 * Describes a route-planning SOAP interface as a table of operations with their text parameter
 * names, and enters that table in the shared invocation registry together with its namespace,
 * encoding, SOAPAction pattern and document style.
 */
#include "integrations/soap_contracts/U_RoterizacaoVisilogWS.h"

#include "soap_contracts/ContractNamespaces.h"

namespace U_RoterizacaoVisilogWS {

const talvo::soap::InterfaceInfo VisiLog_Rotas_PRO_WSSoap{
    "VisiLog_Rotas_PRO_WSSoap",
    "{9077118E-58D1-808B-0617-66BCB229FBDB}",
    {{"getRotas", {"SeacAut", "Lote", "status", "codRota", "date"}},
     {"deletePedidosLote", {"SeacAut", "Lote", "Justificativa"}},
     {"getRotasPer", {"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"}}}};

void RegistraU_RoterizacaoVisilogWS()
{
    auto& inv = talvo::soap::invRegistry();
    inv.RegisterInterface(VisiLog_Rotas_PRO_WSSoap, DefaultServiceNamespace, "utf-8");
    // Nothing is put between the namespace and the operation name, so the constant has to bring
    // its own separator.
    inv.RegisterDefaultSOAPAction(VisiLog_Rotas_PRO_WSSoap, std::string(DefaultServiceNamespace) + "%operationName%");
    inv.RegisterInvokeOptions(VisiLog_Rotas_PRO_WSSoap, talvo::soap::ioDocument);
}

} // namespace U_RoterizacaoVisilogWS
