#pragma once
// Sanitary certificate of the Quelmar plant, with an edible and an inedible design.
// Takes the address of the print-parameter window's variable; the window has opened
// the job.

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoQuelmar(void* formVariable);

} // namespace talvo::layouts::certificates
