#pragma once
// The Monteiva continuous form of the Ruvel plant, 88 by 165 at 8 lines per inch: amount in
// words from row 19, six titles, 25 body lines a page, no IPI rate, the number again at 69, 108.

namespace talvo::layouts {

void ImprimeNotaAvulsaMonteivaRuvel(void* owner, void* printer);

} // namespace talvo::layouts
