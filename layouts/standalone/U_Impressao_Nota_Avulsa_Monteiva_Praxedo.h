#pragma once
// The Monteiva continuous form of the Praxedo plant, 88 by 165 at 8 lines per inch: no amount
// in words, four titles in one column, 24 body lines a page, no CIF line, one legend entry a row.

namespace talvo::layouts {

void ImprimeNotaAvulsaMonteivaPraxedo(void* owner, void* printer);

} // namespace talvo::layouts
