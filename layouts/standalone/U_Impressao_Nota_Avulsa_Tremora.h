#pragma once
// The Tremora plant's stand-alone invoice form; a selection whose greatest company is 6
// prints whole on that company's form of the same paper.

namespace talvo::layouts {

void ImprimeNotaAvulsaTremora(void* owner, void* printer);
// Company 6's form: reached through the hand-over only.
void ImprimeNotaAvulsaTremoraEmpresa6(void* owner, void* printer);

} // namespace talvo::layouts
