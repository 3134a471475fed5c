#pragma once
// The Salviras plant's return-invoice form: 66 by 140 at 6 lines per inch, 18 items a
// page, long returns carried over to further pages, no dialog.

namespace talvo::layouts {

// `owner`: the return-notes window (read through its registered context); `printer`: the
// window's text-mode print component (TRDprint).
void ImprimeNotaDevolucaoSalviras(void* owner, void* printer);

} // namespace talvo::layouts
