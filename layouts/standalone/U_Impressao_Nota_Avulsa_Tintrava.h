#pragma once
// The Tintrava plant's stand-alone invoice form: 88 by 166 at 12 characters per inch,
// 8 lines per inch, a product box of twelve rows from row 26 and a service box of
// thirteen from row 42 filled side by side and carried over further sheets, the
// invoice's discounts in the box of its last items; asked through the stand-alone
// window's print dialog and always previewed.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaTintrava(void* owner, void* printer);

} // namespace talvo::layouts
