#pragma once
// The small sanitary certificates printed from the host's certificate window: each takes
// the address of the host's variable holding the window, prints on its RDprint1 and
// stamps the batches of the certified orders once per run.

namespace talvo::layouts::certificados2 {

void ImprimeCertificadoSanitarioQuelmar(void* janela);
void ImprimeCertificadoSanitarioPendrix(void* janela);
void ImprimeCertificadoSanitarioLunardo(void* janela);
void ImprimeCertificadoSanitarioOrmelo(void* janela);
void ImprimeCertificadoSanitarioOrvinha(void* janela);

} // namespace talvo::layouts::certificados2
