#pragma once
// Bradesco slips of the invoiced notes' titles, one column left of the design, with discount and additional fee.

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaBradesco(void* datasetVariable, void* printerVariable);

} // namespace talvo::layouts
