#include "soap_contracts/WSMDFe/Cadastros.h"

namespace WSMDFe {

TALVO_CADASTROS_PESSOAS_WSMDFE(TALVO_DEFINE_CONTRATO)

void RegistraTiposPessoasWSMDFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_CADASTROS_PESSOAS_WSMDFE(TALVO_PAR_CONTRATO)});
}

} // namespace WSMDFe
