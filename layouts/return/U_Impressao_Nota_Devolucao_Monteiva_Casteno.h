#pragma once
// The Monteiva firm's company-5 (Casteno) return form: 96 by 150 at 8 lines per inch, at
// most 20 item lines, nine referenced invoices; no substitution tax.

namespace talvo::layouts {

void ImprimeNotaDevolucaoMonteivaCasteno(void* owner, void* printer);

} // namespace talvo::layouts
