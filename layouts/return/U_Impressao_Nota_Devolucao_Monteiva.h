#pragma once
// The Monteiva firm's general return form, 86 by 160 at 8 lines per inch, at most 20 item
// lines; returns of companies 4 and 5 go to their plants' forms.

namespace talvo::layouts {

void ImprimeNotaDevolucaoMonteiva(void* owner, void* printer);

} // namespace talvo::layouts
