#pragma once
// The Ruvel plant's outgoing invoice (Monteiva firm), on the firm's continuous form
// layout with its own rows and columns: six titles, the CIF freight sentence for every
// company and the form number also in the lower blocks.

namespace talvo::layouts {

void ImprimeNotaSaidaMonteivaRuvel(void* formVariable);

} // namespace talvo::layouts
