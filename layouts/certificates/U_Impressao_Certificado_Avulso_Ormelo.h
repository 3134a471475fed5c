#pragma once
// The Ormelo sanitary certificate of a stand-alone invoice, on the window's certificate
// data block; its columns follow the billing method.

namespace talvo::layouts::certificates {

void ImprimeCertificadoAvulsoOrmelo(void* formVariable);

} // namespace talvo::layouts::certificates
