// The plug-in's document windows find the certificate window once the library is loaded.

#include "frame/U_DataModule_Library.h"
#include "platform/ui/Guard.h"
#include "layouts/certificates/EdocCertificado.h"

namespace {

struct RegistroCertificado {
    RegistroCertificado() { talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::layouts::certificates::registrarCertificadoInspecao(); }); }
} registro;

} // namespace
