#pragma once
// The Pendrix transit guide of a stand-alone invoice: the edible form (63 x 140 at 8 lpi)
// or the other (44 x 136), as the window's layout_comestivel says.

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoPendrix(void* formVariable);

} // namespace talvo::layouts::certificates
