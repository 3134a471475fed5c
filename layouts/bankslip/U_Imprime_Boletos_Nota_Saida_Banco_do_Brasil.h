#pragma once
// Banco do Brasil slips of the invoiced notes' titles, with the slip number and the issuer's tax number.

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaBancoDoBrasil(void* datasetVariable, void* printerVariable);

} // namespace talvo::layouts
