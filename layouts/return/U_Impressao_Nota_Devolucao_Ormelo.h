#pragma once
// The Ormelo plant's return-invoice form: one page per return, 72 by 170 at 6 lines per
// inch through the preview, after the window's print dialog; a return not yet printed
// takes a new form number under the counter's lock.

namespace talvo::layouts {

// `owner`: the return-notes window (read through its registered context); `printer`: the
// window's text-mode print component (TRDprint).
void ImprimeNotaDevolucaoOrmelo(void* owner, void* printer);

} // namespace talvo::layouts
