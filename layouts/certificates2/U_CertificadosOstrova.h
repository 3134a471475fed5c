#pragma once
// Medium sanitary certificates of the Ostrova family: Vorlena prints the host's items as
// they stand on the certificate window's RDprint2; the stand-alone Ostrova prints the
// items typed in the stand-alone certificate window on its RDprint1.

namespace talvo::layouts::certificados2 {

void ImprimeCertificadoSanitarioVorlena(void* janela);
void ImprimeCertificadoSanitarioAvulsoOstrova(void* janela);

} // namespace talvo::layouts::certificados2
