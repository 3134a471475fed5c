#pragma once
// The Caldessa plant's return-invoice form: 96 by 175 at 8 lines per inch through the
// preview, 15 rows a page with page numbers, discounts and the SUFRAMA registration as
// item rows, customers abroad known by their kind.

namespace talvo::layouts {

// `owner`: the return-notes window (read through its registered context); `printer`: the
// window's text-mode print component (TRDprint).
void ImprimeNotaDevolucaoCaldessa(void* owner, void* printer);

} // namespace talvo::layouts
