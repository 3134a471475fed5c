#pragma once
// The newer Zoltara stand-alone form: the item's IPI rate and value on the item row.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaZoltaraNovo(void* owner, void* printer);

} // namespace talvo::layouts
