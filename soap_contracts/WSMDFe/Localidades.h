#pragma once
// Places, addresses and the flat company register of the MDF-e service unit: the unit's own
// copies of the place contracts every fiscal unit has (soap_contracts/Localidades.h).

#include "soap_contracts/Localidades.h"
#include "soap_contracts/WSMDFe/Tipos.h"

namespace WSMDFe {

TALVO_CONTRATOS_LOCALIDADES

// The flat company register, under this unit's class names.
TALVO_REMOTABLE_TABLE(Empresa3, Empresa, TALVO_MEMBROS_EMPRESA)

// RegisterXSClass of the contract and element classes above.
void RegistraTiposLocalidadesWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSMDFe
