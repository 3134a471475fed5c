// Both libraries carry the native document window: the factory finds it once the
// library is loaded.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/templates/U_ImprimeDocumento.h"
#include "frame/U_DataModule_Library.h"
#include "platform/ui/Guard.h"

namespace {

struct RegistroEdocNativo {
    RegistroEdocNativo() { talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::edoc::registrarEdocNativo(); }); }
} registro;

// The template printer of the commitment term and the manager window.
struct RegistroImpressaoDocumento {
    RegistroImpressaoDocumento()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::edoc::registrarImpressaoDocumento(); });
    }
} registroImpressao;

} // namespace
