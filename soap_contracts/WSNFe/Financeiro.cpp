/*
 * Generates the finance and freight contracts and registers them in pairs from the same table.
 */
#include "soap_contracts/WSNFe/Cadastros.h"

namespace WSNFe {

TALVO_CADASTROS_FINANCEIRO_WSNFE(TALVO_DEFINE_CONTRATO)

void RegistraTiposFinanceiroWSNFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_CADASTROS_FINANCEIRO_WSNFE(TALVO_PAR_CONTRATO)});
}

} // namespace WSNFe
