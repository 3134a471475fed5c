#pragma once
// The Rudessa transit guide of a stand-alone invoice, on the window's Rudessa data block;
// its columns follow the billing method (the other method's page widened to 140).

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoRudessa(void* formVariable);

} // namespace talvo::layouts::certificates
