#pragma once
// The large family of certificates and transit guides: the MonteivaLavrin and Jurevo
// certificates and the Pedrulha, Monteiva, Monteiva_Praxedo, MonteivaLavrin and Lavrin
// guides. One algorithm, two parameter sets each (edible or not): item rows from a first
// row, filler lines of "x", the observation in a block at the foot of the item area and
// a data block with the page's totals. Each takes the address of the print-parameter
// window's variable; the window has opened the job and closes it.

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoMonteivaLavrin(void* formVariable);
void ImprimeCertificadoAvulsoJurevo(void* formVariable);
void ImprimeGuiaTransitoAvulsoPedrulha(void* formVariable);
void ImprimeGuiaTransitoAvulsoMonteiva(void* formVariable);
void ImprimeGuiaTransitoAvulsoMonteivaPraxedo(void* formVariable);
void ImprimeGuiaTransitoAvulsoMonteivaLavrin(void* formVariable);
void ImprimeGuiaTransitoAvulsoLavrin(void* formVariable);

} // namespace talvo::layouts::certificates
