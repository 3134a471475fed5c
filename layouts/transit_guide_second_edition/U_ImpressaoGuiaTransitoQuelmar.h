#pragma once
// Quelmar's transit guide: the guide lines, the observation text in rows filled with
// asterisks and the plant's own data block under the body, "CONTINUA..." at each break.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoQuelmar(void* janela);

} // namespace talvo::layouts::guias2
