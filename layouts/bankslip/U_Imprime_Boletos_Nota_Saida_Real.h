#pragma once
// Banco Real slips of the invoiced notes' titles, one column left, with the co-operative's observations.

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaReal(void* datasetVariable, void* printerVariable);

} // namespace talvo::layouts
