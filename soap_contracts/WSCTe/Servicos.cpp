#include "soap_contracts/WSCTe/Conhecimentos.h"

namespace WSCTe {

TALVO_CONHECIMENTOS_SERVICO_WSCTE(TALVO_DEFINE_CONTRATO)

void RegistraTiposServicosWSCTe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_CONHECIMENTOS_SERVICO_WSCTE(TALVO_PAR_CONTRATO)});
}

} // namespace WSCTe
