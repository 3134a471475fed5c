#pragma once
// Medium sanitary certificates of the Ostrova family. Ostrova and VorlenaNorte rebuild the
// window's items query with one row group per product and invoice and print a
// certificate per invoice; Vorlena prints the host's items as they stand; all three on
// the certificate window's RDprint2. The stand-alone Ostrova prints the items typed in
// the stand-alone certificate window on its RDprint1.

namespace talvo::layouts::certificados2 {

void ImprimeCertificadoSanitarioOstrova(void* janela);
void ImprimeCertificadoSanitarioVorlenaNorte(void* janela);
void ImprimeCertificadoSanitarioVorlena(void* janela);
void ImprimeCertificadoSanitarioAvulsoOstrova(void* janela);

} // namespace talvo::layouts::certificados2
