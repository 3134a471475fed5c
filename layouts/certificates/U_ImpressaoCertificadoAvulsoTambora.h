#pragma once
// The Tambora sanitary certificate of a stand-alone invoice (64 x 133 at 8 lpi, widened to
// 136).

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoTambora(void* formVariable);

} // namespace talvo::layouts::certificates
