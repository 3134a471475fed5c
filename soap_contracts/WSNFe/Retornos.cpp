/*
 * Defines the unit's answer envelopes and their pages and registers them, both from one table.
 */
#include "soap_contracts/WSNFe/Retornos.h"

namespace WSNFe {

TALVO_RETORNOS_WSNFE(TALVO_DEFINE_CONTRATO)

void RegistraTiposRetornosWSNFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_RETORNOS_WSNFE(TALVO_PAR_CONTRATO)});
}

} // namespace WSNFe
