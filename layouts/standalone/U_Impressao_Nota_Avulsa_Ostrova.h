#pragma once
// The Ostrova plant's stand-alone invoice form (see NotaAvulsaVorlena.h).

namespace talvo::layouts {

// `owner`: unread; `printer`: the text-mode print component (TRDprint) the job goes to.
void ImprimeNotaAvulsaOstrova(void* owner, void* printer);

} // namespace talvo::layouts
