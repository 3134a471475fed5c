#pragma once
// The Bruvena transit guide of a stand-alone invoice (51 x 136), on the window's Bruvena
// data block.

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoBruvena(void* formVariable);

} // namespace talvo::layouts::certificates
