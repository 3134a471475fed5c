#pragma once
// The medium sanitary certificates that read the host's items as they stand and take the
// observation from the current order: Tremora and Ferraldo print on RDprint1,
// TremoraVevovo on RDprint2. Each takes the address of the host's window variable.

namespace talvo::layouts::certificados2 {

void ImprimeCertificadoSanitarioTremora(void* janela);
void ImprimeCertificadoSanitarioTremoraVevovo(void* janela);
void ImprimeCertificadoSanitarioFerraldo(void* janela);

} // namespace talvo::layouts::certificados2
