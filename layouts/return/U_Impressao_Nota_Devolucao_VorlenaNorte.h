#pragma once
// The VorlenaNorte plant's return-invoice form: 66 lines at 20 per inch after the print
// dialog, the number drawn from the counter when the forms are not controlled, the entry
// note's ICMS by nature of operation at the foot.

namespace talvo::layouts {

void ImprimeNotaDevolucaoVorlenaNorte(void* owner, void* printer);

} // namespace talvo::layouts
