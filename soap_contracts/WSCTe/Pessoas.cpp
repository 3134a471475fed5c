#include "soap_contracts/WSCTe/Cadastros.h"

namespace WSCTe {

TALVO_CADASTROS_PESSOAS_WSCTE(TALVO_DEFINE_CONTRATO)

void RegistraTiposPessoasWSCTe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_CADASTROS_PESSOAS_WSCTE(TALVO_PAR_CONTRATO)});
}

} // namespace WSCTe
