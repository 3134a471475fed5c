#pragma once
// The Morvale plant's outgoing invoice (Monteiva firm): one job per invoice, 96 by 150.

namespace talvo::layouts {

void ImprimeNotaSaidaMonteivaMorvale(void* formVariable);

} // namespace talvo::layouts
