#pragma once
// The Praxedo plant's outgoing invoice (Monteiva firm), on the firm's continuous form
// layout with its own rows and columns: nine titles in two columns, no amount in words
// and no freight line.

namespace talvo::layouts {

void ImprimeNotaSaidaMonteivaPraxedo(void* formVariable);

} // namespace talvo::layouts
