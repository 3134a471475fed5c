#pragma once
// The Brandoa plant's stand-alone invoice form: 66 by 160, the body observation among the
// items, the items carried over pages of 17 rows, a receipt stub on every page.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaBrandoa(void* owner, void* printer);

} // namespace talvo::layouts
