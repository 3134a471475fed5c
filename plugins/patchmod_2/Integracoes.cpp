// Unit initialization of the outside-service integrations this library carries: the SOAP
// proxy units (trip monitoring, postal code, traceability, freight payment, NF-e custody,
// route planning, recipient documents) register their interfaces and contracts when it is
// loaded, in their start-up order; the trip-monitoring window's own providers follow
// (MonitoramentoViagem.cpp).

#include "frame/U_DataModule_Library.h"
#include "integrations/soap_contracts/UnidadesSOAP.h"

#include "platform/ui/Guard.h"

namespace {

struct RegistroIntegracoes {
    RegistroIntegracoes()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::RegistraUnidadesSOAP(); });
    }
} registro;

} // namespace
