#pragma once
// The Tremora firm's return form and its company-6 form, 66 lines at 6 lines per inch:
// the window's current return of company 6 prints the whole selection on the company-6
// form.

namespace talvo::layouts {

void ImprimeNotaDevolucaoTremora(void* owner, void* printer);
void ImprimeNotaDevolucaoTremoraEmpresa6(void* owner, void* printer);

} // namespace talvo::layouts
