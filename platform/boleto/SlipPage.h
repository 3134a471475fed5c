#pragma once
// The slip page: payer's receipt on top, the compensation form below with the bank's
// fields, the digitable line and the bar code, and the delivery receipt when asked.

#include <memory>

namespace talvo::report {
class Report;
}

namespace talvo::boleto {

class TgbTitulo;

// Throws BoletoError when the title cannot give a bar code.
std::unique_ptr<report::Report> buildSlipReport(const TgbTitulo& titulo);

} // namespace talvo::boleto
