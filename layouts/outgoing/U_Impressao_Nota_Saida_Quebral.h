#pragma once
// The Quebral plant's pre-numbered outgoing invoice on the window's third component: one
// job for the id list of the selection, the number drawn under the counter's lock and
// stored before the invoice is composed, items carried over pages with starred boxes, the
// packaging declaration and the batch stock entries stamped with the number afterwards.

namespace talvo::layouts {

void ImprimeNotaSaidaQuebral(void* formVariable);

} // namespace talvo::layouts
