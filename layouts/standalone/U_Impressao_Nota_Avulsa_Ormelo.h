#pragma once
// The Ormelo plant's stand-alone invoice form: on the stand-alone window's sheet of 72 by
// 170 at 20 characters per inch, fourteen item rows from row 28 carried over further
// sheets, the item columns with or without IPI by the company's parameters, the ICMS by
// nature or the freight-service block; numbered under the counter's lock when the
// configuration controls the forms. Asked through the window's print dialog, previewed.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaOrmelo(void* owner, void* printer);

} // namespace talvo::layouts
