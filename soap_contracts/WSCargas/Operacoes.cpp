/*
 * Defines and registers the operation contracts from a single list, which keeps both steps
 * matched.
 */
#include "soap_contracts/WSCargas/Servico.h"

namespace WSCargas {

TALVO_OPERACOES_WSCARGAS(TALVO_DEFINE_CONTRATO)

void RegistraTiposOperacoesWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_OPERACOES_WSCARGAS(TALVO_PAR_CONTRATO)});
}

} // namespace WSCargas
