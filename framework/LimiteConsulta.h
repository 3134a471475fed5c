#pragma once
// Opening a statement a person shaped (the typed filter of a list) under a time limit:
// the setting "Filtro/TempoLimiteSegundos" (60 by default). After a moment a small
// window offers "Cancelar". On cancel or past the limit the statement stops, the user
// reads why, and the step ends with the silent abort; nothing else is touched.

namespace talvo::db {
class Query;
}

namespace talvo::framework {

void AbreConsultaLimitada(db::Query& consulta);

// The limit in milliseconds, as the setting gives it.
long long TempoLimiteFiltroMs();

} // namespace talvo::framework
