#pragma once
// The Monteiva Praxedo return form, 88 by 165 at 8 lines per inch: 24 item lines a page,
// carried over with the running total; companies 4 and 5 go to their plants' forms.

namespace talvo::layouts {

void ImprimeNotaDevolucaoMonteivaPraxedo(void* owner, void* printer);

} // namespace talvo::layouts
