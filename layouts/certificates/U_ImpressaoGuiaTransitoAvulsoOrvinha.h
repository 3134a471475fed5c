#pragma once
// The Orvinha transit guide of a stand-alone invoice (64 x 160 at 8 lpi), on the window's
// Orvinha data block.

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoOrvinha(void* formVariable);

} // namespace talvo::layouts::certificates
