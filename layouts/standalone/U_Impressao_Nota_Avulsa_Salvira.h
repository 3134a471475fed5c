#pragma once
// The Salvira plant's stand-alone invoice form: 66 by 140 at 17 characters per inch,
// titles two a row from row 17, 14 item-area lines from row 21 carried over further
// sheets; every printed invoice marked, preview or not.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaSalvira(void* owner, void* printer);

} // namespace talvo::layouts
