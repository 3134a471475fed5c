#pragma once
// The Monteiva firm's company-4 (Morvale) return form: 96 by 150 at 8 lines per inch, at
// most 20 item lines, five referenced invoices and a second product list from row 72.

namespace talvo::layouts {

void ImprimeNotaDevolucaoMonteivaMorvale(void* owner, void* printer);

} // namespace talvo::layouts
