#pragma once
// The Brandoa plant's outgoing invoice: one job per invoice on RDprint, 66 by 160, after
// one printer dialog; the stored number; items carried over to further sheets.

namespace talvo::layouts {

void ImprimeNotaSaidaBrandoa(void* formVariable);

} // namespace talvo::layouts
