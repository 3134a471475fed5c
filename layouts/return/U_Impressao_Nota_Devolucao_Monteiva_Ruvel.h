#pragma once
// The Monteiva Ruvel return form, 88 by 165 at 8 lines per inch: item lines from row 27,
// carried over above the first totals row; companies 4 and 5 go to their plants' forms.

namespace talvo::layouts {

void ImprimeNotaDevolucaoMonteivaRuvel(void* owner, void* printer);

} // namespace talvo::layouts
