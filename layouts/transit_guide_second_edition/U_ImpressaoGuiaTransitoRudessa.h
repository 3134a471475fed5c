#pragma once
// Rudessa's transit guide: twelve lines a page from row 11, the memo under them, the
// Rudessa or the short data block at the foot.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoRudessa(void* janela);

} // namespace talvo::layouts::guias2
