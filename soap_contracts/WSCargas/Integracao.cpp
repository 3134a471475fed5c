/*
 * Expands one contract list twice, so a class added to that list is both defined and registered.
 */
#include "soap_contracts/WSCargas/Servico.h"

namespace WSCargas {

TALVO_INTEGRACAO_WSCARGAS(TALVO_DEFINE_CONTRATO)

void RegistraTiposIntegracaoWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_INTEGRACAO_WSCARGAS(TALVO_PAR_CONTRATO)});
}

} // namespace WSCargas
