#pragma once
// The VorlenaNorte plant's stand-alone invoice form (see NotaAvulsaVorlena.h).

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaVorlenaNorte(void* owner, void* printer);

} // namespace talvo::layouts
