#pragma once
// Start-up and shut-down of the CT-e service unit: registration of its interface and of
// its types with the SOAP runtime's registries, once per load.

namespace talvo::soap {
class TRemotableTypeRegistry;
}

namespace WSCTe {

// Registers the unit's interface, then its types. Only the first call of a load does
// anything; later calls return at once.
void InicializaWSCTe();
// Counts the unit out again; nothing is unregistered.
void FinalizaWSCTe();

// The type registration, in the order InicializaWSCTe runs them; the split carries no meaning,
// each contract class comes before its element class and its item names right after it.
void RegistraTiposWSCTeParte1(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCTeParte2(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCTeParte3(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCTeParte4(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCTe
