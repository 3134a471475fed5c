#pragma once
// The Caldessa plant's stand-alone invoice form: 96 by 175 at 20 characters per inch,
// ten product rows from row 31 (the ICMS-group observations among them as empty rows)
// and five service rows from row 45, carried over further pages; asked through the
// stand-alone window's print dialog and marked printed only on a real print.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaCaldessa(void* owner, void* printer);

} // namespace talvo::layouts
