#pragma once
// Lavrin's transit guide: lines from row 15, the memo (with the order's certificate
// observation) under them, the Lavrin data block at rows 27 to 40 of every page.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoLavrin(void* janela);

} // namespace talvo::layouts::guias2
