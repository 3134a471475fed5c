#pragma once
// Shared between the engine and the SQL functions it registers; not for callers.

#include "platform/oracle/Engine.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <map>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace talvo::oracle::detail {

// The per-connection state the SQL functions read and write.
struct Core {
    Connection* connection = nullptr;
    sqlite3* db = nullptr;
    SessionState* session = nullptr;
    std::unordered_map<int, std::int64_t> rownum;          // ROWNUM counters by slot
    std::unordered_map<std::string, std::int64_t> currval; // last NEXTVAL per sequence (and link)
    // The last number each sequence gave in the open transaction, by the schema of its
    // file ("" or a link's "alias.") and its name: a rollback writes them back.
    std::map<std::pair<std::string, std::string>, std::int64_t> drawn;
    // The database links by upper-case name: the attached file's alias and the link's side.
    struct Link {
        std::string alias;
        Connection* side = nullptr;
    };
    std::unordered_map<std::string, Link> links;
    // The statement's watch (StatementWatch), asked every few function calls as well:
    // the engine's own count of steps misses work done inside the calls.
    const std::function<bool()>* interrupt = nullptr;
    unsigned calls = 0;
};

// The shared-server target's connection (PgEngine.cpp).
std::unique_ptr<Connection> openPostgres(const Options& options);

// ASCII upper case, as Oracle folds unquoted names.
std::string upper(std::string s);
// A string literal: quoted, its quotes doubled.
std::string sqlQuote(const std::string& s);

// Where a statement's convert() delivers a value: a QVariant (value()) or a sink (readRow()).
struct VariantOut {
    using Result = QVariant;
    QVariant null() { return {}; }
    QVariant integer(qlonglong v) { return v; }
    QVariant real(double v) { return v; }
    QVariant text(QString&& v) { return std::move(v); }
    QVariant text(const QString& v) { return v; }
    static constexpr bool kTakesUtf8 = false;
    QVariant utf8(const char* s, qsizetype n) { return QString::fromUtf8(s, n); }
    QVariant date(const QDateTime& v) { return v; }
    QVariant bytes(QByteArray&& v) { return std::move(v); }
};
struct SinkOut {
    using Result = void;
    ValueSink& sink;
    void null() { sink.null(); }
    void integer(qlonglong v) { sink.integer(v); }
    void real(double v) { sink.real(v); }
    void text(QString&& v) { sink.text(std::move(v)); }
    void text(const QString& v) { sink.text(QString(v)); }
    // A text the sink copies from the engine's bytes (the SQLite engine's).
    static constexpr bool kTakesUtf8 = true;
    void utf8(const char* s, qsizetype n) { sink.utf8(s, n); }
    void date(const QDateTime& v) { sink.date(v); }
    void bytes(QByteArray&& v) { sink.bytes(std::move(v)); }
};

// ---- shared by the targets: Oracle's error texts, whatever the engine reported
OracleError passedThrough(const std::string& message, const std::string& statement);  // "ORA-nnnnn: ..."
OracleError resourceBusy(const std::string& statement);                               // ORA-00054
// ORA-02019 for a database link the desktop's settings do not name, naming the setting
OracleError unknownLink(const std::string& link, const std::string& statement = {});
OracleError cancelled(const std::string& statement);                                  // ORA-01013
OracleError nameInUse(const std::string& statement);                                  // ORA-00955
OracleError uniqueViolated(const std::string& constraint, const std::string& statement);
// ORA-01400, or ORA-01407 for an UPDATE; `table` is the stored "OWNER.NAME"
OracleError cannotBeNull(const std::string& table, const std::string& column, const std::string& statement);
OracleError checkViolated(const std::string& constraint, const std::string& statement);
OracleError parentKeyNotFound(const std::string& statement);
OracleError tableNotFound(const std::string& statement);
OracleError invalidIdentifier(const std::string& name, const std::string& statement);  // as given
OracleError invalidColumn(const std::string& name, const std::string& statement);      // upper unless quoted
OracleError ambiguousColumn(const std::string& statement);
OracleError invalidSql(const std::string& detail, const std::string& statement);
OracleError inconsistentTypes(const std::string& statement);
OracleError wrongArgumentCount(const std::string& statement);
OracleError notGroupBy(const std::string& statement);
OracleError internalError(const std::string& message, const std::string& statement);
OracleError savepointUnknown(const std::string& name);                                // ORA-01086
// A text bound to a statement holding a NUL character (ORA-01480, naming the bind variable):
// the server's text type cannot hold one, so neither target stores a text cut short or whole.
void refuseNul(const QString& text, int index, const std::string& statement);

// ---- shared by the targets: what the engine does the same way on each
// A result column's kind from its declared Oracle type ("NUMBER(15,2)").
ColumnKind kindOfDecl(const char* decl, int& size, int& precision, int& scale);
// How long a plain LOCK TABLE waits (Options::lockWaitMs or the settings).
int lockWaitMs(const Options& options);
LockWaitHandler currentLockWaitHandler();
// ALTER SESSION SET's NAME=VALUE pairs into the session.
void alterSession(const std::vector<std::string>& pairs, SessionState& session);
// SET ROLE, checked against the deployment's role passwords.
bool isSetRole(const std::string& text);
// SET ROLE's role (upper case, "NONE" too) and password, and the statement as it may be
// shown (password masked). ORA-00900 for a text of another form.
struct RoleRequest {
    std::string role;
    std::string password;
    std::string masked;
};
RoleRequest parseSetRole(const std::string& text);
void setRole(const std::string& text, SessionState& state, const std::map<std::string, std::string>& rolePasswords);
// An anonymous block on `self`: through the block interpreter when installed, else a
// block of procedure calls run here. Returns rows affected.
std::int64_t runBlock(Connection& self, const std::string& block, std::vector<QVariant>& binds,
                      const std::string& oracle);

void registerFunctions(sqlite3* db, Core* core);
// Makes a registered table function selectable on this connection.
void ensureTableFunctionModule(sqlite3* db, Core* core, const std::string& qualifiedName);

// "YYYY-MM-DD HH24:MI:SS", the form DATE values are stored in.
bool isDateText(const char* s, int n);
QDateTime parseDateText(const QString& s);
QString dateText(const QDateTime& d);

// Oracle's conversions, with the session's NLS settings.
QString formatDate(const QDateTime& d, const QString& format);
// Throws OracleError on a value the format cannot read.
QDateTime parseDate(const QString& text, const QString& format, const SessionState& s);
QString formatNumber(double v, bool isInteger, std::int64_t i, const QString& format, const SessionState& s);
// Text as a number the way Oracle converts it without a format (the session's decimal
// character), in plain notation with '.'; nullopt when it is no number.
std::optional<std::string> numberText(const QString& text, const SessionState& s);

} // namespace talvo::oracle::detail
