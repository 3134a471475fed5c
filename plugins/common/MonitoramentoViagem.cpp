// Both libraries carry the document windows, and with them the trip-monitoring window
// they hand a dispatched load to: its providers' SOAP contracts (Ravex) are registered
// and the window made the windows' trip hand-over when the library is loaded.

#include "edoc/U_eDocServicos.h"
#include "edoc/U_eDocServicosExternos.h"
#include "frame/U_DataModule_Library.h"
#include "integrations/soap_contracts/WSIntegracaoRavex.h"
#include "integrations/trip_monitoring/IMonitoramentoViagem.h"

#include "platform/ui/Guard.h"

namespace {

struct RegistroMonitoramentoViagem {
    RegistroMonitoramentoViagem()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::ravex::RegistraRavex(); });
        talvo::edoc::criarMonitoramentoViagem = talvo::integrations::criarJanelaMonitoramentoViagem;
        talvo::edoc::criarViagemMonitoramentoSoap = talvo::integrations::criarClienteViagemMonitoramentoSoap;
    }
} registro;

} // namespace
