#pragma once
// The Bermuno plant's outgoing invoice: a print dialog first, one job of 66 by 166 for the
// selection, a page per invoice, every invoice numbered and updated, previews included.

namespace talvo::layouts {

void ImprimeNotaSaidaBermuno(void* formVariable);

} // namespace talvo::layouts
