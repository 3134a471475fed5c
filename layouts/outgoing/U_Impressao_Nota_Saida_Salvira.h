#pragma once
// The Salvira plant's outgoing invoice: a narrow continuous form in compressed type on the
// window's second component, one job for the id list of the selection, the items carried
// over pages of 18 lines, the invoices marked printed without a number of the form's own.

namespace talvo::layouts {

void ImprimeNotaSaidaSalvira(void* formVariable);

} // namespace talvo::layouts
