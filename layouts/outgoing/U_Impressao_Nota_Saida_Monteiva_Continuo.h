#pragma once
// The Monteiva firm's continuous-form outgoing invoice, 88 by 165, the body carried from
// page to page; an invoice of the Morvale or Casteno company hands the whole selection
// over to that plant's form.

namespace talvo::layouts {

void ImprimeNotaSaidaMonteivaContinuo(void* formVariable);

} // namespace talvo::layouts
