#pragma once
// The Brandoa plant's return form, 66 lines at 6 lines per inch: 17 item records a page
// (16 once a carried total opens it), "Folha nn / T" and the receipt stub on every page.

namespace talvo::layouts {

void ImprimeNotaDevolucaoBrandoa(void* owner, void* printer);

} // namespace talvo::layouts
