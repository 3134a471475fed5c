#pragma once
// The Lisbarro plant's return-invoice form: one page per return, 86 by 160 at 8 lines per
// inch, at most 20 item, discount and observation rows, six referenced invoices.

namespace talvo::layouts {

void ImprimeNotaDevolucaoLisbarro(void* owner, void* printer);

} // namespace talvo::layouts
