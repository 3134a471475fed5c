/*
 * Builds the pair of routines on the first call and returns it by modifiable reference, so a
 * replacement stays for later callers.
 */
#include "framework/RotinasRelatorio.h"

#include "frame/U_RotinasBanco.h"

namespace talvo::framework {

RotinasRelatorio& rotinasRelatorio()
{
    static RotinasRelatorio rotinas{
        [] {
            const auto logo = frame::LogotipoEmpresa();
            return logo ? *logo : QImage();
        },
        [](const QString& form) { return frame::PermissaoImpressao(form, frame::UsuarioBanco()); },
    };
    return rotinas;
}

} // namespace talvo::framework
