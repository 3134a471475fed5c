#pragma once
// The Vistral plant's outgoing invoice: a 100-line form at 8 lines per inch, a job and a
// set-up window per invoice, four installments, 20 body lines at most, the load's driver
// and the fiscal list prices of products sold below them.

namespace talvo::layouts {

void ImprimeNotaSaidaVistral(void* formVariable);

} // namespace talvo::layouts
