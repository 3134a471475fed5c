#pragma once
// The Vorlena firm's outgoing invoices, all in one job with a page per invoice: the main
// plant's form on RDprint4 (96 columns, printer from PrintDialog1) and the northern
// plant's on RDprint (166 columns, printer from the set-up window).

namespace talvo::layouts {

void ImprimeNotaSaidaVorlena(void* formVariable);
void ImprimeNotaSaidaVorlenaNorte(void* formVariable);

} // namespace talvo::layouts
