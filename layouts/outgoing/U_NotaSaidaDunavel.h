#pragma once
// The Dunavel plant's outgoing invoice: one job per invoice on RDprint, 66 by 160.

namespace talvo::layouts {

void ImprimeNotaSaidaDunavel(void* formVariable);

} // namespace talvo::layouts
