#pragma once
// The Quebral plant's return-invoice form, 66 by 140 at 12 characters per inch: a return
// not yet printed is numbered under the counter's lock and the number committed before
// its page is built; items weighted by their lot observations, fifteen lines a page and
// carried over; the packaging declaration; after printing, the returned lots' stock
// movements take the form number as their document.

namespace talvo::layouts {

// `owner`: the return-notes window (read through its registered context); `printer`: the
// window's text-mode print component (TRDprint). A cancelled set-up ends the run silently.
void ImprimeNotaDevolucaoQuebral(void* owner, void* printer);

} // namespace talvo::layouts
