// Unit initialization of the outside-service integrations this library carries: the
// traceability service's contract and interface are registered when it is loaded.

#include "frame/U_DataModule_Library.h"
#include "integrations/traceability/WSIntegracaoSafeTrace.h"
#include "integrations/soap_contracts/WSIntegracaoRavex.h"

#include "platform/ui/Guard.h"

namespace {

struct RegistroIntegracoes {
    RegistroIntegracoes()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::safetrace::RegistraSafeTrace(); });
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::integrations::ravex::RegistraRavex(); });
    }
} registro;

} // namespace
