#pragma once
// The Calvesa plant's stand-alone service invoice: one job for the window's selection on
// the print component the host passes, 64 by 165, continuation pages past row 45.

namespace talvo::layouts {

// `owner`: the stand-alone invoice window (its queries are read by name); `printer`: the
// text-mode print component every cell goes to.
void ImprimeNotaSaidaAvulsaServicoCalvesa(void* owner, void* printer);

} // namespace talvo::layouts
