#pragma once
// The Calvesa-Tirolim continuous form, 88 by 165 at 8 lines per inch: no hand-over, seven
// titles, 32 body lines a page, no item weight, the produced-by line on every invoice, no
// taxation lines and no legend.

namespace talvo::layouts {

void ImprimeNotaAvulsaCalvesaTirolim(void* owner, void* printer);

} // namespace talvo::layouts
