#pragma once
// Ormelo's transit guide: nine lines a page from row 13, the memo under them, the Ormelo
// or the short data block at the foot.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoOrmelo(void* janela);

} // namespace talvo::layouts::guias2
