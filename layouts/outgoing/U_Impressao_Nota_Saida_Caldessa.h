#pragma once
// The Caldessa plant's outgoing invoice: one previewed job per invoice on RDprint, 96 lines
// at 8 lpi, 20 item rows a page carried over from page to page.

namespace talvo::layouts {

void ImprimeNotaSaidaCaldessa(void* formVariable);

} // namespace talvo::layouts
