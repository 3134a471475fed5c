#pragma once
// Sanitary certificates of the Monteiva plants, on their pre-printed forms: Monteiva
// (an edible and an inedible design), Monteiva_Praxedo and Monteiva_Ruvel. Each takes
// the address of the print-parameter window's variable; the window has opened the job.

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoMonteiva(void* formVariable);
void ImprimeCertificadoAvulsoMonteivaPraxedo(void* formVariable);
void ImprimeCertificadoAvulsoMonteivaRuvel(void* formVariable);

} // namespace talvo::layouts::certificates
