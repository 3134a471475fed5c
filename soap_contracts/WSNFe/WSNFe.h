#pragma once
// Start-up and shut-down of the NF-e service unit: registration of its interface and of
// its types with the SOAP runtime's registries, once per load.

namespace talvo::soap {
class TRemotableTypeRegistry;
}

namespace WSNFe {

// Registers the unit's interface, then its types. Only the first call of a load does
// anything; later calls return at once.
void InicializaWSNFe();
// Counts the unit out again; nothing is unregistered.
void FinalizaWSNFe();

// The type registration, in the order InicializaWSNFe runs them; the split carries no meaning,
// each contract class comes before its element class and its item names right after it.
void RegistraTiposWSNFeParte1(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSNFeParte2(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSNFeParte3(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSNFe
