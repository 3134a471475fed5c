#pragma once
// The Zoltara plant's outgoing invoices, both editions: one job for the selection on
// RDprint1, the invoices of the list channel with the rural property's address, each
// numbered and marked printed before its sheet, items carried over at 20 units.

namespace talvo::layouts {

void ImprimeNotaSaidaZoltara(void* formVariable);
void ImprimeNotaSaidaZoltaraNovo(void* formVariable);

} // namespace talvo::layouts
