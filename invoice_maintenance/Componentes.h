#pragma once
// The pieces the invoice maintenance windows build alike: queries on the library's
// session, grid columns (a tick box of 1 and 0, read-only text) and a cache never applied.

#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSetModel.h"
#include "platform/db/Query.h"

namespace talvo::invoice_maintenance {

db::Query* novaConsulta(QObject* dono, const char* nome, const QStringList& linhas);
// Edits bound to one field of the source, named as the form names them.
dataaware::TDBEdit* campoTexto(QWidget* dono, const char* nome, dataaware::DataSource* fonte, const char* campo);
dataaware::TDBNumEdit* campoNumero(QWidget* dono, const char* nome, dataaware::DataSource* fonte, const char* campo,
                                   int casas);
dataaware::ColumnSpec colunaMarcacao(const char* campo);
dataaware::ColumnSpec colunaSomenteLeitura(const char* campo, const char* titulo);
// Cached updates whose modify, insert and delete statements do nothing: what is changed
// in the grid (the ticks) stays in the cache.
void semGravacao(db::Query& consulta, const char* nomeAtualizacao);

// The folder of the kit's settings file for the windows that talk to the authority
// through it; the program's folder unless set.
QString& PastaConfiguracaoKit();

} // namespace talvo::invoice_maintenance
