#pragma once
// VorlenaNorte's transit guide: 12 rows from row 11, always eight observation lines.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoVorlenaNorte(void* janela);

} // namespace talvo::layouts::guias2
