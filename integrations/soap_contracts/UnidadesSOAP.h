#pragma once
// The SOAP proxy units of the outside services that this library registers when it loads, in
// their start-up order: the Apisul trip-monitoring service, then postal code, traceability,
// freight payment, NF-e custody query, route planning and recipient documents.

#include <utility>
#include <vector>

namespace talvo::integrations {

using UnidadeSOAP = std::pair<const char*, void (*)()>;
const std::vector<UnidadeSOAP>& UnidadesSOAP();

// Runs each unit's registration once, in order.
void RegistraUnidadesSOAP();

} // namespace talvo::integrations
