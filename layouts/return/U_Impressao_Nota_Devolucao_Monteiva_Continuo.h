#pragma once
// The Monteiva continuous-form entry: no form of its own; the window's current return of
// company 4 prints on the Morvale form, any other on the Casteno form.

namespace talvo::layouts {

void ImprimeNotaDevolucaoMonteivaContinuo(void* owner, void* printer);

} // namespace talvo::layouts
