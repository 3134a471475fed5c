#pragma once
// The Tremora firm's second plant: outgoing invoices on the spooler, 13 item rows from row
// 25, the plant's new registration and address on its NS shipments.

namespace talvo::layouts {

void ImprimeNotaSaidaTremoraDuo(void* formVariable);

} // namespace talvo::layouts
