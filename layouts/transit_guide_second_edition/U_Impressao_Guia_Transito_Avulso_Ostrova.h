#pragma once
// Ostrova's guide of a stand-alone certificate: the products typed in the host's
// stand-alone certificate window, fifteen a page from row 12, the observation in rows of
// 126 filled with "X", every data cell from the window's edits.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoAvulsoOstrova(void* janela);

} // namespace talvo::layouts::guias2
