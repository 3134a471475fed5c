/*
 * Defines the unit's invoice, receipt and order contracts and registers them, both from one table.
 */
#include "soap_contracts/WSNFe/NotasFiscais.h"

namespace WSNFe {

TALVO_NOTAS_FISCAIS_WSNFE(TALVO_DEFINE_CONTRATO)

void RegistraTiposNotasFiscaisWSNFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    ContratosSOAP::RegistraPares(registry, {TALVO_NOTAS_FISCAIS_WSNFE(TALVO_PAR_CONTRATO)});
}

} // namespace WSNFe
