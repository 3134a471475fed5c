#pragma once
// The Quebral plant's stand-alone invoice forms, 66 by 166 at 12 characters per inch:
// the plant's own form (thirteen item rows from row 22 carried over further sheets, the
// packaging declaration for goods under lot control), and the forms of companies 3 (one
// row higher, a service area, the ISS and the tax-retention block) and 7 (a form of its
// own, nineteen item rows). Each unprinted invoice is numbered under the counter's lock
// and the number committed before its sheets are composed. The greatest company of the
// selection chooses the form for the whole selection.

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint). Ends with the
// silent abort after handing the selection to a company's form, or on a cancelled set-up.
void ImprimeNotaAvulsaQuebral(void* owner, void* printer);
void ImprimeNotaAvulsaQuebralEmpresa3(void* owner, void* printer);
void ImprimeNotaAvulsaQuebralEmpresa7(void* owner, void* printer);

} // namespace talvo::layouts
