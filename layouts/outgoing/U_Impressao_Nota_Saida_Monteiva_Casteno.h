#pragma once
// The Casteno plant's outgoing invoice (Monteiva firm): one job per invoice, 96 rows; the
// page is widened to the furthest price-list column.

namespace talvo::layouts {

void ImprimeNotaSaidaMonteivaCasteno(void* formVariable);

} // namespace talvo::layouts
