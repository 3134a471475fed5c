#pragma once
// Tremora's transit guide: 10 rows from row 15, the company's SIF with sender and shipper.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoTremora(void* janela);

} // namespace talvo::layouts::guias2
