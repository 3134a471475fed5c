#pragma once
// The Vistral plant's stand-alone invoice form: one page of 100 by 165 per invoice, without
// the ICMS by nature and the legend; company 3 prints on the Gelvari form.

namespace talvo::layouts {

// `owner`: passed on in a hand-over; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaVistral(void* owner, void* printer);

} // namespace talvo::layouts
