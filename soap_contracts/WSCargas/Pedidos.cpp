/*
 * Builds the class definitions and the registry pairs from the same list, in that list's order.
 */
#include "soap_contracts/WSCargas/Servico.h"

namespace WSCargas {

TALVO_PEDIDOS_WSCARGAS(TALVO_DEFINE_CONTRATO)

void RegistraTiposPedidosWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_PEDIDOS_WSCARGAS(TALVO_PAR_CONTRATO)});
}

} // namespace WSCargas
