#pragma once
// Tremora Vevovo's transit guide: 14 rows from row 15.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoTremoraVevovo(void* janela);

} // namespace talvo::layouts::guias2
