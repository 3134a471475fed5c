// The invoiced-notes window of this library opens the receivables' bank-slip print
// options window.

#include "finance/receivables/slips/RegistroBoletos.h"

namespace {

struct RegistroBoletos {
    RegistroBoletos() { talvo::finance::RegistraJanelaBoletos(); }
} registro;

} // namespace
