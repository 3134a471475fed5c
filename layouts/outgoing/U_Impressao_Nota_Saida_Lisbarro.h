#pragma once
// The Lisbarro plant's outgoing invoice: one page and one job per invoice, numbered from
// the form counter or the typed number.

namespace talvo::layouts {

void ImprimeNotaSaidaLisbarro(void* formVariable);

} // namespace talvo::layouts
