#pragma once
// Ormelo's bank slips: one per title on the slip form, numbered from the first slip number.

namespace talvo::layouts {

void ImprimeBoletoOrmelo(void* datasetVariable, void* printerVariable);

} // namespace talvo::layouts
