#pragma once
// The Ormelo plant's outgoing invoice: a print dialog first, one job for the selection on
// the window's 72 by 170 form, a page per invoice, every invoice numbered and updated,
// previews included; discount block, company-six ICMS base and transport-service lines.

namespace talvo::layouts {

void ImprimeNotaSaidaOrmelo(void* formVariable);

} // namespace talvo::layouts
