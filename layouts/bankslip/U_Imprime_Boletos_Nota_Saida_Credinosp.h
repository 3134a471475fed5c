#pragma once
// Credinosp slips of the invoiced notes' titles: 32 lines at 8 lpi, one column left, with the co-operative's observations.

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaCredinosp(void* datasetVariable, void* printerVariable);

} // namespace talvo::layouts
