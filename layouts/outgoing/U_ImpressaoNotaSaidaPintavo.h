#pragma once
// The Pintavo plant's outgoing invoice: the Lisbarro form with most cells three rows up.

namespace talvo::layouts {

void ImprimeNotaSaidaPintavo(void* formVariable);

} // namespace talvo::layouts
