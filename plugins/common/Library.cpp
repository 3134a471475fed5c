// What runs when the host loads and unloads a plug-in: the start-up block, and the
// freeing of what the library's application object still owns.

#include "frame/U_Biblioteca.h"
#include "soap_contracts/Units.h"

#include "platform/ui/Guard.h"

namespace {

struct Carga {
    Carga()
    {
        // Unit initialization first: the service contracts, then the start-up block.
        talvo::ui::guarded([] { InicializaContratosSOAP(); });
        talvo::ui::guarded([] { talvo::frame::IniciaBiblioteca(); });
    }
    ~Carga()
    {
        talvo::ui::guarded([] { talvo::frame::FinalizaBiblioteca(); });
        talvo::ui::guarded([] { FinalizaContratosSOAP(); });
    }
} carga;

} // namespace
