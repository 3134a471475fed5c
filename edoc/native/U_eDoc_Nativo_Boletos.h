#pragma once
// The bank slips of the native window's load or note: the shared slip steps with what this
// window does its own way (see BoletosPlugBoleto), over the window's tabs and log.

#include "edoc/U_eDocPlugBoleto.h"

#include <memory>

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

std::unique_ptr<BoletosPlugBoleto> boletosDaJanela(TF_eDoc_Nativo& janela);

// Fills the window's slip steps (after a send, and the slip mail of "Reenvia Email").
void registrarBoletosNativos();

} // namespace talvo::edoc::nativo
