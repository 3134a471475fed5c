#pragma once
// The Zoltara plant's stand-alone invoice form (see U_Impressao_Nota_Avulsa_Zoltara.cpp).

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaZoltara(void* owner, void* printer);

} // namespace talvo::layouts
