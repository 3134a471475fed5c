#pragma once
// The Rudessa_Peravel transit guide of a stand-alone invoice (48 lines), with a data block
// of its own.

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoRudessaPeravel(void* formVariable);

} // namespace talvo::layouts::certificates
