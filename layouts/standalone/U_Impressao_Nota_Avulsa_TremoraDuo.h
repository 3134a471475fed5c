#pragma once
// The TremoraDuo plant's stand-alone invoice form, the Tremora template on its own cells:
// ten item rows on the first page, every company's invoices on it.

namespace talvo::layouts {

void ImprimeNotaAvulsaTremoraDuo(void* owner, void* printer);

} // namespace talvo::layouts
