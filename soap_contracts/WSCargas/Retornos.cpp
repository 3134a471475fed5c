/*
 * Defines the answer contracts and registers them from one table, so a new row reaches both.
 */
#include "soap_contracts/WSCargas/Servico.h"

namespace WSCargas {

TALVO_RETORNOS_WSCARGAS(TALVO_DEFINE_CONTRATO)

void RegistraTiposRetornosWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_RETORNOS_WSCARGAS(TALVO_PAR_CONTRATO)});
}

} // namespace WSCargas
