#pragma once
// Hands the invoiced-notes window the bank-slip print options window of this area.

namespace talvo::finance {

// Sets fabricaBoletos() (DialogoBoletos.h) to open TF_Nota_Faturada_Detalhe_Impressao.
void RegistraJanelaBoletos();

} // namespace talvo::finance
