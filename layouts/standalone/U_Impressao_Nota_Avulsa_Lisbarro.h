#pragma once
// The Lisbarro plant's stand-alone invoice form: one page of 100 by 165 per invoice, with
// the ICMS by nature and the classification legend; company 3 prints on the Gelvari form.

namespace talvo::layouts {

// `owner`: passed on in a hand-over; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaLisbarro(void* owner, void* printer);

} // namespace talvo::layouts
