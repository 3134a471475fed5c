#pragma once
// The Orvinha sanitary certificate of a stand-alone invoice (64 x 160 at 8 lpi), on the
// window's Orvinha data block.

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoOrvinha(void* formVariable);

} // namespace talvo::layouts::certificates
