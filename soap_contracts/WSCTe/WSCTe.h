#pragma once
// Start-up and shut-down of the CT-e service unit: registration of its interface and of
// its types with the SOAP runtime's registries, once per load.

namespace WSCTe {

// Registers the unit's types (the interface comes first once it is declared). Only the
// first call of a load does anything; later calls return at once.
void InicializaWSCTe();
// Counts the unit out again; nothing is unregistered.
void FinalizaWSCTe();

} // namespace WSCTe
