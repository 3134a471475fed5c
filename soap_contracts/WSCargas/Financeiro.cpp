/*
 * Expands the freight, finance and accounting list twice, so definitions and registration hold the
 * same classes.
 */
#include "soap_contracts/WSCargas/Cadastros.h"

namespace WSCargas {

TALVO_CADASTROS_FINANCEIRO_WSCARGAS(TALVO_DEFINE_CONTRATO)

void RegistraTiposFinanceiroWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_CADASTROS_FINANCEIRO_WSCARGAS(TALVO_PAR_CONTRATO)});
}

} // namespace WSCargas
