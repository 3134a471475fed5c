#pragma once
// The Tremora firm's outgoing invoices. The company-six form (66 by 166, a print dialog
// first, IPI columns, due dates) prints the whole selection when the window's current
// invoice belongs to company 6.

namespace talvo::layouts {

void ImprimeNotaSaidaTremoraAlternativa(void* formVariable);

} // namespace talvo::layouts
