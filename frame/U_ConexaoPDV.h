#pragma once
// The PDV connection holder: a second connection of the plug-in to the same database, in
// autocommit, that the coupon queries and the server-date routines of the native document
// window run on. The process that loads the plug-in (the host, a test) fills Conexao;
// nothing here creates it.

namespace talvo::db {
class Database;
}

namespace talvo::frame {

struct TConexaoPDV {
    db::Database* Conexao = nullptr;
};

TConexaoPDV& ConexaoPDV();

} // namespace talvo::frame
