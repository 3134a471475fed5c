#pragma once
// The second edition of the Zoltara return-invoice form: the product columns moved and
// the item's IPI rate and value printed.

namespace talvo::layouts {

void ImprimeNotaDevolucaoZoltaraNovo(void* owner, void* printer);

} // namespace talvo::layouts
