/*
 * Defines and registers the contracts from a single table, so a new row there reaches both steps.
 */
#include "soap_contracts/WSCargas/Servico.h"

namespace WSCargas {

TALVO_CONHECIMENTOS_WSCARGAS(TALVO_DEFINE_CONTRATO)

void RegistraTiposConhecimentosWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_CONHECIMENTOS_WSCARGAS(TALVO_PAR_CONTRATO)});
}

} // namespace WSCargas
