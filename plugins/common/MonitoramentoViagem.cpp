// Both libraries carry the document windows, and with them the trip-monitoring window
// they hand a dispatched load to: its providers' SOAP contracts (Ravex) are registered
// and the window made the windows' trip hand-over when the library is loaded.

#include "frame/U_DataModule_Library.h"
#include "integrations/soap_contracts/WSIntegracaoRavex.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "platform/ui/Guard.h"

namespace {

struct RegistroMonitoramentoViagem {
    RegistroMonitoramentoViagem()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::ravex::RegistraRavex(); });
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::registrarMonitoramentoViagem(); });
    }
} registro;

} // namespace
