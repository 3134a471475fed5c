#pragma once
// The Tremora firm's second plant's return form, 66 by 166 at 6 lines per inch, numbered
// in series 6 when the forms are not controlled.

namespace talvo::layouts {

void ImprimeNotaDevolucaoTremoraDuo(void* owner, void* printer);

} // namespace talvo::layouts
