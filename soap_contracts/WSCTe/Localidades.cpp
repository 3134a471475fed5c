#include "soap_contracts/WSCTe/Localidades.h"

namespace WSCTe {

TALVO_CONTRATOS_LOCALIDADES_INFO
TALVO_REMOTABLE_TABLE_INFO(Motorista3, Motorista, TALVO_MEMBROS_MOTORISTA_CTE)

void RegistraTiposLocalidadesWSCTe(talvo::soap::TRemotableTypeRegistry& registry)
{
    using namespace ContratosSOAP;
    RegistraPares(registry, {TALVO_PARES_LOCALIDADES});
    RegistraPares(registry, {par<Motorista3, Motorista>(ClrRaiz, "Motorista")});
}

} // namespace WSCTe
