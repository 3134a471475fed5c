#pragma once
// Start-up and shut-down of the cargo service unit: registration of its interface and types
// with the SOAP runtime's registries, once per load. It runs before the fiscal units, so the XML names they
// share answer with the cargo unit's types.

namespace talvo::soap {
class TRemotableTypeRegistry;
}

namespace WSCargas {

// Registers the unit's interface, then its types. Only the first call of a load does anything.
void InicializaWSCargas();
// Counts the unit out again; nothing is unregistered.
void FinalizaWSCargas();

// The steps of the registration, in the order InicializaWSCargas runs them: enumerations and
// arrays; places and parties; loads and finance; invoices, products, orders and freight bills;
// the load integration records; the records of loadings, places and documents; the answers.
void RegistraTiposWSCargasParte1(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCargasParte2(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCargasParte3(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCargasParte4(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCargasParte5(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCargasParte6(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposWSCargasParte7(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCargas
