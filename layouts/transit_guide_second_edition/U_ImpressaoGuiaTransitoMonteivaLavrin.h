#pragma once
// Monteiva Lavrin's large transit guide: 18 item rows from row 16, program 8273 in its SQL.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoMonteivaLavrin(void* janela);

} // namespace talvo::layouts::guias2
