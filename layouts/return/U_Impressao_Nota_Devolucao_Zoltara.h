#pragma once
// The Zoltara plant's return-invoice forms: 68 lines at 8 lines per inch and 17 per inch,
// the number drawn and stored before the return prints, items carried over pages of 20.

namespace talvo::layouts {

// `owner`: the return-notes window; `printer`: its text-mode print component (TRDprint).
void ImprimeNotaDevolucaoZoltara(void* owner, void* printer);

} // namespace talvo::layouts
