#pragma once
// The MDF-e document body of the manager window's send: the manifest's TX2 lines and
// the copy kept on its row. The text is the same the native window sends (one builder of
// the manifest tables); the technical notes go by the window's environment label.

#include "edoc/U_eDocTipos.h"

#include <QString>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// Fills mdfe.MDFe and mdfe.chave_acesso for mdfe.id_mdfe and stores the text in ARQUIVO_TX2
// (only when the whole text was built). Throws "Atenção! A Chave de acesso não foi gerada
// corretamente!" for a manifest without key; a group's database error reaches the caller.
void gerarTX2MDFe(TMDFe& mdfe, double idLote, const QString& ambienteCaption, db::Database* banco = nullptr);
// Stores the lines joined by CR LF; never raises.
void setarTX2MDFe(const TMDFe& mdfe, db::Database* banco = nullptr);

} // namespace talvo::edoc
