#pragma once
// The Gelvari plant's stand-alone invoice form: goods from row 30 and services from row
// 52 on one page of 100 by 165, carried over further pages when they do not fit.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
// Also the form other plants hand company 3 over to.
void ImprimeNotaAvulsaGelvari(void* owner, void* printer);

} // namespace talvo::layouts
