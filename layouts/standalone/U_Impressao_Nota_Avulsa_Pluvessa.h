#pragma once
// The Pluvessa plant's stand-alone invoice: the whole form as text lines with the
// printer's control codes, written to a file of the run and copied to the port "PRN".

namespace talvo::layouts {

// `owner`: unread; `printer`: not used (the form does not go through the print component).
void ImprimeNotaAvulsaPluvessa(void* owner, void* printer);

} // namespace talvo::layouts
