#include "soap_contracts/WSCTe/Retornos.h"

namespace WSCTe {

TALVO_RETORNOS_WSCTE(TALVO_DEFINE_CONTRATO)

void RegistraTiposRetornosWSCTe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_RETORNOS_WSCTE(TALVO_PAR_CONTRATO)});
}

} // namespace WSCTe
