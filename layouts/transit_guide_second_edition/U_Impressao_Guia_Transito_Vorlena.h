#pragma once
// Vorlena's transit guide on RDprint2: the window's items query rebuilt as the guide's
// (one row per product line of the chosen orders, left on the window), 15 rows from row
// 12, the observation in 126-character chunks behind a row of asterisks.

#include <QStringList>

namespace talvo::db {
class Query;
}

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoVorlena(void* janela);

// The guide query the layout puts on the window's items query.
QStringList consultaGuiaVorlena();
// Closes the query, puts the guide query on it and opens it.
void ReabreItensGuia(db::Query& itens);

} // namespace talvo::layouts::guias2
