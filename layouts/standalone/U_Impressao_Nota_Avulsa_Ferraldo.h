#pragma once
// The Ferraldo plant's stand-alone invoice form: 72 by 83 at 10 characters per inch,
// ten product rows from row 25 and five service rows from row 39, carried over further
// pages; marked printed only on a real print.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaFerraldo(void* owner, void* printer);

} // namespace talvo::layouts
