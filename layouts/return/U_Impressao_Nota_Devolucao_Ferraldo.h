#pragma once
// The Ferraldo plant's return-invoice form: 72 lines at 10 per inch after the print dialog
// and the set-up, 11 item records a page carried over with a running total, the SUFRAMA
// code and the ICMS groups' tax observations.

namespace talvo::layouts {

void ImprimeNotaDevolucaoFerraldo(void* owner, void* printer);

} // namespace talvo::layouts
