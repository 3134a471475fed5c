#pragma once
// Rudessa's Peravel plant: the Rudessa page five columns to the left with a data block of
// its own at rows 24 to 36.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoRudessaPeravel(void* janela);

} // namespace talvo::layouts::guias2
