#pragma once
// The Monteiva firm's outgoing invoice, 86 by 160; an invoice of the Morvale or Casteno
// company hands the whole selection over to that plant's form.

namespace talvo::layouts {

void ImprimeNotaSaidaMonteiva(void* formVariable);

} // namespace talvo::layouts
