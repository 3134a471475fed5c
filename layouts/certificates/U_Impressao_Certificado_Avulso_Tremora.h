#pragma once
// Sanitary certificates of the Tremora and Ferraldo plants: ten item rows a page, a
// footer on every page, "CONTINUA..." at the page changes, a line of asterisks after the
// items and up to three observation lines. Each takes the address of the print-parameter
// window's variable; the window has opened the job and closes it.

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoTremora(void* formVariable);
// Prints on its own set-up: 44 lines of 94 columns at 10 characters per inch.
void ImprimeCertificadoAvulsoFerraldo(void* formVariable);

} // namespace talvo::layouts::certificates
