#pragma once
// Sanitary certificates of the Vorlena, VorlenaNorte and Ostrova plants: twelve item
// rows a page from row 11, a page block, "CONTINUA..." on every page but the last and
// the observation after the items. Each takes the address of the print-parameter
// window's variable; the window has opened the job.

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoVorlena(void* formVariable);
void ImprimeCertificadoAvulsoVorlenaNorte(void* formVariable);
void ImprimeCertificadoAvulsoOstrova(void* formVariable);

} // namespace talvo::layouts::certificates
