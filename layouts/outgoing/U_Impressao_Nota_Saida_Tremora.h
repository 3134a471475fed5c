#pragma once
// The Tremora firm's outgoing invoices: the main form (66 by 96 set up, cells to column
// 149, printer port by billing type). The company-six form (66 by 166, a print dialog
// first, IPI columns, due dates) prints the whole selection when the window's current
// invoice belongs to company 6.

namespace talvo::layouts {

void ImprimeNotaSaidaTremora(void* formVariable);
void ImprimeNotaSaidaTremoraAlternativa(void* formVariable);

} // namespace talvo::layouts
