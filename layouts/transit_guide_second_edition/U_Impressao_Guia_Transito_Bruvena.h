#pragma once
// Bruvena's transit guide: 10 rows from row 14, the plant's own brand and SIF.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoBruvena(void* janela);

} // namespace talvo::layouts::guias2
