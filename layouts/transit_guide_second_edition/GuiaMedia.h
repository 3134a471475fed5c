#pragma once
// The medium transit guides' one template, on the window's RDprint2: item lines, the
// closing line of asterisks, the memo's lines behind "OBS:" and the plant's data block at
// every page's foot. The memo is the window's again when the guide ends, printed or not.

namespace talvo::layouts::guias2 {

enum class PlantaMedia { VorlenaNorte, Zoltara, Bruvena, Tremora, TremoraVevovo };

void imprimeGuiaMedia(void* janela, PlantaMedia planta);

} // namespace talvo::layouts::guias2
