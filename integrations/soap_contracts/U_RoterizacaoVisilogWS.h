#pragma once
// Route-planning service (document style, text parameters and results): registered when the
// library loads; nothing calls it.

#include "platform/soap/Registry.h"

namespace U_RoterizacaoVisilogWS {

// getRotas(SeacAut, Lote, status, codRota, date), deletePedidosLote(SeacAut, Lote,
// Justificativa), getRotasPer(SeacAut, Lote, status, codRota, dateI, dateF): text.
extern const talvo::soap::InterfaceInfo VisiLog_Rotas_PRO_WSSoap;

void RegistraU_RoterizacaoVisilogWS();

} // namespace U_RoterizacaoVisilogWS
