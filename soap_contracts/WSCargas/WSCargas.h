#pragma once
// Start-up and shut-down of the cargo service unit: registration of its types with the SOAP
// runtime's registries, once per load. It runs before the fiscal units, so the XML names they
// share answer with the cargo unit's types.

namespace WSCargas {

// Registers the unit's types. Only the first call of a load does anything.
void InicializaWSCargas();
// Counts the unit out again; nothing is unregistered.
void FinalizaWSCargas();

} // namespace WSCargas
