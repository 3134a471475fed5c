#pragma once
// The large sanitary certificates printed from the host's certificate window: each takes
// the address of the host's variable holding the window, prints on its RDprint1 and
// stamps the batches of every printed item row.

namespace talvo::layouts::certificados2 {

void ImprimeCertificadoSanitarioMonteiva(void* janela);
void ImprimeCertificadoSanitarioMonteivaPraxedo(void* janela);
void ImprimeCertificadoSanitarioMonteivaRuvel(void* janela);
void ImprimeCertificadoSanitarioMonteivaLavrin(void* janela);
void ImprimeCertificadoSanitarioJurevo(void* janela);
void ImprimeCertificadoSanitarioVistral(void* janela);

} // namespace talvo::layouts::certificados2
