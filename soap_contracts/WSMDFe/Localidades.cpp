#include "soap_contracts/WSMDFe/Localidades.h"

namespace WSMDFe {

TALVO_CONTRATOS_LOCALIDADES_INFO
TALVO_REMOTABLE_TABLE_INFO(Empresa3, Empresa, TALVO_MEMBROS_EMPRESA)

void RegistraTiposLocalidadesWSMDFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    using namespace ContratosSOAP;
    RegistraPares(registry, {TALVO_PARES_LOCALIDADES});
    RegistraPares(registry, {par<Empresa3, Empresa>(ClrRaiz, "Empresa")});
}

} // namespace WSMDFe
