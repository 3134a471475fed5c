#pragma once
// The Quelmar transit guide of a stand-alone invoice (48 x 133 at 6 lpi, widened to 149).

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoQuelmar(void* formVariable);

} // namespace talvo::layouts::certificates
