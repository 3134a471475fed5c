#pragma once
// Monteiva's large transit guide: 17 item rows inedible, 18 edible, from row 17.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoMonteiva(void* janela);

} // namespace talvo::layouts::guias2
