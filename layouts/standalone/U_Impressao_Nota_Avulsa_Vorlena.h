#pragma once
// The Vorlena plant's stand-alone invoice form (see NotaAvulsaVorlena.h).

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaVorlena(void* owner, void* printer);

} // namespace talvo::layouts
