#pragma once
// The Monteiva plant's stand-alone invoice form, one page per invoice, 86 by 160 at
// 8 lines per inch; a selection whose greatest company is 4 or 5 goes to the Morvale
// or Casteno form.

namespace talvo::layouts {

// `owner`: the caller's component, passed on in a hand-over; `printer`: the text-mode
// print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaMonteiva(void* owner, void* printer);
void ImprimeNotaAvulsaMonteivaMorvale(void* owner, void* printer);
void ImprimeNotaAvulsaMonteivaCasteno(void* owner, void* printer);

} // namespace talvo::layouts
