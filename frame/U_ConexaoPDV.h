#pragma once
// The PDV connection holder: a second connection of the plug-in to the same database, in
// autocommit, that the coupon queries and the server-date routines of the native document
// window run on. DBSync opens it from the host's hand-over parameters; tests may fill
// Conexao directly.

#include <QStringList>

namespace talvo::db {
class Database;
}

namespace talvo::frame {

struct TConexaoPDV {
    db::Database* Conexao = nullptr;
};

TConexaoPDV& ConexaoPDV();

// Logs a connection of its own in with these parameters and puts it in Conexao, after
// letting the previous one go. With no parameters, or when the login fails, Conexao stays
// empty: the routines on it then report their own errors, and the plug-in still loads.
void AbreConexaoPDV(const QStringList& parametros);
// Closes the connection AbreConexaoPDV opened; one filled by someone else is left alone.
void FechaConexaoPDV();

} // namespace talvo::frame
