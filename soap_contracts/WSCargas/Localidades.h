#pragma once
// Places, addresses and the flat company register of the cargo service unit: its own copies
// of the place contracts the fiscal units also have (soap_contracts/Localidades.h).

#include "soap_contracts/Localidades.h"
#include "soap_contracts/WSCargas/Tipos.h"

namespace WSCargas {

TALVO_CONTRATOS_LOCALIDADES

// The flat company register, under this unit's class names.
TALVO_REMOTABLE_TABLE(Empresa4, Empresa2, TALVO_MEMBROS_EMPRESA)

// RegisterXSClass of the contract and element classes above.
void RegistraTiposLocalidadesWSCargas(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCargas
