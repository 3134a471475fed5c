#pragma once
// Zoltara's transit guide: a 68-line page, 19 rows from row 19, the company's billing date.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoZoltara(void* janela);

} // namespace talvo::layouts::guias2
