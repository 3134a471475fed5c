// Unit initialization of the outside-service integrations this library carries: the SOAP
// proxy units (trip monitoring, postal code, traceability, freight payment, NF-e custody,
// route planning, recipient documents) register their interfaces and contracts when it is
// loaded, in their start-up order.

#include "frame/U_DataModule_Library.h"
#include "integrations/soap_contracts/UnidadesSOAP.h"
#include "integrations/soap_contracts/WSIntegracaoRavex.h"

#include "platform/ui/Guard.h"

namespace {

struct RegistroIntegracoes {
    RegistroIntegracoes()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::RegistraUnidadesSOAP(); });
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::ravex::RegistraRavex(); });
    }
} registro;

} // namespace
