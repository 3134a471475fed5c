#pragma once
// Start-up and shut-down of the MDF-e service unit: registration of its interface and of
// its types with the SOAP runtime's registries, once per load.

namespace talvo::soap {
class TRemotableTypeRegistry;
}

namespace WSMDFe {

// Registers the unit's interface, then its types. Only the first call of a load does
// anything; later calls return at once.
void InicializaWSMDFe();
// Counts the unit out again; nothing is unregistered.
void FinalizaWSMDFe();

// The type registration, in the order InicializaWSMDFe runs it; the split carries no meaning,
// each contract class comes before its element class and its item names right after it.
void RegistraTiposWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSMDFe
