#pragma once
// The Lunardo transit guide of a stand-alone invoice (44 x 136, widened to 137); both
// values of layout_comestivel print the same.

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoLunardo(void* formVariable);

} // namespace talvo::layouts::certificates
