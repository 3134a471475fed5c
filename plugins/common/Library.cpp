// What runs when the host loads and unloads a plug-in: the start-up block, and the
// freeing of what the library's application object still owns.

#include "frame_windows/U_Biblioteca.h"
#include "frame/U_DataModule_Library.h"
#include "soap_contracts/Units.h"

#include "platform/ui/Guard.h"

namespace {

struct Carga {
    Carga()
    {
        auto& biblioteca = talvo::frame::Biblioteca();
        biblioteca.setName(QStringLiteral(TALVO_PLUGIN_NAME));
        // Unit initialization first: the service contracts, then the start-up block.
        talvo::ui::guarded(biblioteca, [] { InicializaContratosSOAP(); });
        talvo::ui::guarded(biblioteca, [] { talvo::frame::IniciaBiblioteca(); });
    }
    ~Carga()
    {
        auto& biblioteca = talvo::frame::Biblioteca();
        talvo::ui::guarded(biblioteca, [] { talvo::frame::FinalizaBiblioteca(); });
        talvo::ui::guarded(biblioteca, [] { FinalizaContratosSOAP(); });
    }
} carga;

} // namespace
