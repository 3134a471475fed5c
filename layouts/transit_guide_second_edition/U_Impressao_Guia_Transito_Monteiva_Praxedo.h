#pragma once
// Monteiva Praxedo's large transit guide: 12 item rows from row 17, the vehicle's plate.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoMonteivaPraxedo(void* janela);

} // namespace talvo::layouts::guias2
