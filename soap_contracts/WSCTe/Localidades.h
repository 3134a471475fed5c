#pragma once
// Places, addresses and the short driver entry of the CT-e service unit: the unit's own
// copies of the place contracts every fiscal unit has (soap_contracts/Localidades.h).

#include "soap_contracts/Localidades.h"
#include "soap_contracts/WSCTe/Tipos.h"

namespace WSCTe {

TALVO_CONTRATOS_LOCALIDADES

// The short driver entry of the road modal's driver list.
TALVO_REMOTABLE_TABLE(Motorista3, Motorista, TALVO_MEMBROS_MOTORISTA_CTE)

// RegisterXSClass of the contract and element classes above.
void RegistraTiposLocalidadesWSCTe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCTe
