#pragma once
// The Dunavel plant's return-invoice form: one page per return, 66 by 160 at 6 lines per
// inch through the spooler, at most 13 item, discount and observation lines.

namespace talvo::layouts {

// `owner`: the return-notes window (read through its registered context); `printer`: the
// window's text-mode print component (TRDprint).
void ImprimeNotaDevolucaoDunavel(void* owner, void* printer);

} // namespace talvo::layouts
