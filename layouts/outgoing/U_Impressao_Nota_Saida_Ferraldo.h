#pragma once
// The Ferraldo plant's outgoing invoice: one previewed job per invoice on the port of its
// billing type, 72 lines at 6 lpi, 11 item rows a page carried over from page to page.

namespace talvo::layouts {

void ImprimeNotaSaidaFerraldo(void* formVariable);

} // namespace talvo::layouts
