/*
 * Generates the answer contracts and registers them in pairs from one shared table's rows.
 */
#include "soap_contracts/WSMDFe/Retornos.h"

namespace WSMDFe {

TALVO_RETORNOS_WSMDFE(TALVO_DEFINE_CONTRATO)

void RegistraTiposRetornosWSMDFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_RETORNOS_WSMDFE(TALVO_PAR_CONTRATO)});
}

} // namespace WSMDFe
