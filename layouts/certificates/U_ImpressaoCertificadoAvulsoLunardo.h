#pragma once
// The Lunardo sanitary certificate of a stand-alone invoice (48 x 136).

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoLunardo(void* formVariable);

} // namespace talvo::layouts::certificates
