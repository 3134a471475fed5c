#pragma once
// The Dunavel plant's stand-alone invoice form: one page per invoice, 66 by 160 at
// 6 lines per inch through the spooler, at most 13 body lines.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaDunavel(void* owner, void* printer);

} // namespace talvo::layouts
