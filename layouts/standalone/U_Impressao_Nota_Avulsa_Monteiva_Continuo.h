#pragma once
// The Monteiva continuous form, 88 by 165 at 8 lines per inch: amount in words from row 20,
// four titles, 25 body lines a page, the IPI rate, the CIF line, the legend four to a row.

namespace talvo::layouts {

void ImprimeNotaAvulsaMonteivaContinuo(void* owner, void* printer);

} // namespace talvo::layouts
