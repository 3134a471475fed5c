#pragma once
// Ostrova's guide from the certificate window: the orders chosen in its grid go under key
// 0, its items query becomes one row per product of each invoice, one guide per invoice
// on RDprint2 with the memo in chunks of 126.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoOstrova(void* janela);

} // namespace talvo::layouts::guias2
