/*
 * Defines this unit's place and company contracts, then registers them in two calls.
 */
#include "soap_contracts/WSCargas/Localidades.h"

namespace WSCargas {

TALVO_CONTRATOS_LOCALIDADES_INFO
TALVO_REMOTABLE_TABLE_INFO(Empresa4, Empresa2, TALVO_MEMBROS_EMPRESA)

void RegistraTiposLocalidadesWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    using namespace ContratosSOAP;
    RegistraPares(registry, {TALVO_PARES_LOCALIDADES});
    // The name given is "Empresa", without the number of either class.
    RegistraPares(registry, {par<Empresa4, Empresa2>(ClrRaiz, "Empresa")});
}

} // namespace WSCargas
