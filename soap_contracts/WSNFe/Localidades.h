#pragma once
// Places, addresses and the flat company register of the NF-e service unit: the unit's own
// copies of the place contracts every fiscal unit has (soap_contracts/Localidades.h).

#include "soap_contracts/Localidades.h"
#include "soap_contracts/WSNFe/Tipos.h"

namespace WSNFe {

TALVO_CONTRATOS_LOCALIDADES

// The flat company register, under this unit's class names.
TALVO_REMOTABLE_TABLE(Empresa4, Empresa2, TALVO_MEMBROS_EMPRESA)

// RegisterXSClass of the contract and element classes above.
void RegistraTiposLocalidadesWSNFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSNFe
