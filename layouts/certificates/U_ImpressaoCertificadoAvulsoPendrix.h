#pragma once
// The Pendrix sanitary certificate of a stand-alone invoice (44 x 136).

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoPendrix(void* formVariable);

} // namespace talvo::layouts::certificates
