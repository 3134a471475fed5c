#pragma once
// The Pintavo plant's return-invoice form: one page per return, 86 by 160 at 8 lines per
// inch, at most 20 item, discount and observation lines.

namespace talvo::layouts {

// `owner`: the return-notes window (read through its registered context); `printer`: the
// window's text-mode print component (TRDprint).
void ImprimeNotaDevolucaoPintavo(void* owner, void* printer);

} // namespace talvo::layouts
