#pragma once
// Database links on the shared-server target. A link names another PostgreSQL database
// (Options::masterPath / Options::links hold its libpq connection string). Its tables are
// a postgres_fdw foreign schema of the local database, so one statement joins local and
// linked tables; a second connection to the linked database runs what names only that
// side (its tables, sequences and routines), with a session state of its own; a
// transaction that wrote on both sides ends with two-phase commit.

#include "platform/oracle/Engine.h"
#include "platform/oracle/Sql.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace talvo::oracle::detail {

// What the links need of a connection of this target beyond Connection.
class PgServerSession {
public:
    virtual ~PgServerSession() = default;
    // BEGIN of the open transaction has reached the server (there is work to end).
    virtual bool serverWork() const = 0;
    // Runs SQL of the server's own (not Oracle's), in the session's current transaction;
    // the first column of its rows. Throws OracleError.
    virtual std::vector<std::string> serverCommand(const std::string& sql) = 0;
    // Ends the open transaction as PREPARE TRANSACTION gid; throws when the server refuses
    // (the transaction is then rolled back).
    virtual void prepareTransaction(const std::string& gid) = 0;
};

class PgLinks {
public:
    // nullptr when the options configure no link.
    static std::unique_ptr<PgLinks> make(Connection& owner, PgServerSession& server, const Options& options,
                                         std::function<sql::Catalog()> catalog);
    ~PgLinks();

    // The far side by name (any case), opened on first use; nullptr when not configured.
    Connection* side(std::string_view name);
    // The local schema holding the link's foreign tables, "" when the link is unknown.
    std::string schemaOf(const std::string& link);

    // A statement naming nothing but one link's objects runs on that side: its statement,
    // else nullptr (the statement is the local connection's).
    std::unique_ptr<Statement> prepare(std::string_view oracleSql);
    // A local statement's sequences through a link become values the caller fills once
    // per execution (client calls named "SEQ.NEXTVAL" / "SEQ.CURRVAL" with the link).
    void rewrite(sql::Translation& t) const;
    // A client call through a link: a routine, or a sequence of the rewrite above.
    QVariant call(const sql::ClientCall& call, const QVariantList& args, const std::string& statement);

    // The SET ROLE the local session ran: each far side runs it too when it opens.
    void setRole(const std::string& text) { roleCommand_ = text; }

    // The local connection's interrupt check, for the statements of every side.
    void setInterruptCheck(const std::function<bool()>* interrupt);

    // The local connection's transaction control, mirrored on every opened side.
    void startTransaction();
    void savepoint(const std::string& name);
    void release(const std::string& name);
    void rollbackTo(const std::string& name);
    void rollback();
    // Commits the sides and, through `localCommit`, the local transaction as one: the sides
    // that wrote are prepared first and committed after the local commit succeeded, rolled
    // back when it failed.
    void commit(const std::function<void()>& localCommit);

private:
    struct Link;
    PgLinks(Connection& owner, PgServerSession& server, const Options& options, std::function<sql::Catalog()> catalog);
    Link* find(const std::string& name);
    Link* open(const std::string& name);
    void importTables(Link& l);
    void importMissing(const std::string& text);
    void recoverPrepared(Link& l);
    void forget(const std::string& savepoint, bool itself);

    Connection& owner_;
    PgServerSession& server_;
    Options options_;
    std::function<sql::Catalog()> catalog_;
    std::map<std::string, std::unique_ptr<Link>> links_;  // upper-case name
    std::vector<std::string> savepoints_;                 // mirrored, oldest first
    // Where a statement naming a link runs: on one side whole (`link`, "" the local
    // connection), or split into a SELECT on one side and an INSERT on the other.
    struct Route {
        std::string link;
        bool split = false;
        std::string source, sourceLink, insert;
        std::vector<bool> moved;  // select-list items drawn by the INSERT instead
    };
    std::string remoteOnly(const std::string& text);
    bool splitInsert(const std::string& text, Route& route);
    std::map<std::string, Route> routes_;
    const std::function<bool()>* interrupt_ = nullptr;
    std::string identity_;     // of the local database: names its prepared transactions
    std::string roleCommand_;  // SET ROLE for the far sides
};

} // namespace talvo::oracle::detail
