#pragma once
// The emulated Oracle server on SQLite: a connection that takes statements in
// Oracle's dialect and gives back rows and errors the way an Oracle client sees
// them. The dataset layer (platform/db) stands on this; nothing here knows datasets.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvo::oracle {

// A database error in Oracle's form: text "ORA-nnnnn: ..." and its number.
// `statement` keeps the Oracle text that failed, for the error window.
class OracleError : public std::runtime_error {
public:
    OracleError(int code, const std::string& text, std::string statement = {});
    int code() const { return code_; }            // 1 for ORA-00001, 20001 for ORA-20001, ...
    const std::string& statement() const { return statement_; }

private:
    int code_;
    std::string statement_;
};

// "ORA-nnnnn: message" as an OracleError (codes 20000-20999 are application errors).
OracleError makeError(int code, const std::string& message, std::string statement = {});

// What a result column is, as an Oracle client describes it.
enum class ColumnKind { Unknown, Integer, Number, Text, Date, Clob, Blob };

struct ColumnInfo {
    QString name;          // upper case unless the statement quoted it
    ColumnKind kind = ColumnKind::Unknown;
    int size = 0;          // VARCHAR2 length
    int precision = 0;     // NUMBER(p,s)
    int scale = -1;        // -1: not declared
};

// Where the emulated server keeps its data: the embedded SQLite file (one machine, one
// writer at a time) or a PostgreSQL server shared by every desktop of a plant.
enum class Target { Embedded, Postgres };

struct Options {
    Target target = Target::Embedded;
    std::string path;                 // Embedded: the database file
    // Postgres: the libpq connection string ("host=... dbname=... user=..."); the
    // password comes from the user's ~/.pgpass or is typed, never from here.
    std::string connection;
    // The database behind the @MASTER link; empty: none. Embedded: its file. Postgres: its
    // libpq connection string ("host=... dbname=... user=..."), a database of the same
    // or another server holding the runtime schema, whose server allows prepared
    // transactions (max_prepared_transactions > 0) for changes spanning both sides.
    std::string masterPath;
    int busyTimeoutMs = 2000;         // a write blocked longer than this fails with an error
    // How long a plain LOCK TABLE waits for the session that holds the table before it
    // fails with ORA-00054; -1: the settings' "database/lock_wait_seconds" (Talvo/talvo.ini),
    // 600 seconds when not set, long enough for another desktop's print job.
    int lockWaitMs = -1;
    QString user = "TALVO";           // the session user
    // Other database links by name -> database, named as masterPath names it (a file, or
    // a connection string); "MASTER" may be given here too. A link a table names
    // (TALVO_FIS.EMPRESA.DBLINK, TALVO.UNIDADE.DBLINK) is looked up here, without case.
    // Embedded: each link is an attached file, at most ten per connection. Postgres: each
    // link's tables are a postgres_fdw foreign schema of the local database (set up by the
    // first session that uses the link; the user mapping takes the connection string's
    // user and password), and the link has a second connection of its own.
    std::map<std::string, std::string> links;
    // Role passwords by role name (upper case), from the deployment's settings; a role
    // not listed here cannot be enabled with SET ROLE. TALVO_USER, when not given, comes
    // from deployedRolePassword().
    std::map<std::string, std::string> rolePasswords;
};

class Connection;

// The password of the product's role TALVO_USER in this deployment: the environment
// variable TALVO_ROLE_PASSWORD, else the user settings (Talvo/talvo.ini) key
// "database/talvo_user_role_password". Empty when not configured.
QString deployedRolePassword();

// The one rule of the role password, wherever it is read (setup-server, the host, the
// plug-ins and the integrations): an ASCII letter, then ASCII letters and digits. The
// product splices it into SET ROLE ... IDENTIFIED BY, where nothing else is a word, and
// the settings file reads such a text back as it was written.
bool rolePasswordKeepsTheRule(const QString& password);
// The rule in words, as the refusals give it.
const char* rolePasswordRule();

// Why the deployment's role password cannot be used, naming where it is set (the setting
// or the variable) and never showing it: it breaks the rule, or the settings file does
// not read it back as written. Empty when it is sound or not set.
std::string deployedRolePasswordProblem();

// Takes the values of one row, typed as Statement::value gives them, without building
// a QVariant for each (loading a whole result into a dataset).
class ValueSink {
public:
    virtual void null() = 0;
    virtual void integer(qlonglong v) = 0;
    virtual void real(double v) = 0;
    virtual void text(QString&& v) = 0;
    // A text as the engine holds it, UTF-8, valid only during the call: a sink that
    // copies the text anyway need not have a QString built for it first.
    virtual void utf8(const char* s, qsizetype n) { text(QString::fromUtf8(s, n)); }
    virtual void date(const QDateTime& v) = 0;
    virtual void bytes(QByteArray&& v) = 0;

protected:
    ~ValueSink() = default;
};

// One prepared statement. Parameters are positional (`?NNN`, 1-based), as the
// dataset layer writes them after parsing `:name` parameters.
class Statement {
public:
    virtual ~Statement() = default;

    virtual int parameterCount() const = 0;
    // Null QVariant binds NULL; an empty string binds NULL (Oracle's rule).
    virtual void bind(int index, const QVariant& value) = 0;
    virtual void clearBindings() = 0;

    // Runs to the next row; false when there is none (or for a statement without rows).
    virtual bool step() = 0;
    virtual void reset() = 0;
    // Before the first step: the result is read as it is stepped, `rows` at a time,
    // where the engine can (0: as it likes, usually whole).
    virtual void setFetchSize(int rows) { (void)rows; }

    virtual int columnCount() const = 0;
    virtual const ColumnInfo& column(int index) const = 0;
    // The value of the current row, typed by the column: qlonglong, double (exact at
    // the declared scale), QString, QDateTime, QByteArray; null QVariant for NULL.
    virtual QVariant value(int index) const = 0;
    // Every value of the current row, in column order, into `sink` (nulls without a row).
    virtual void readRow(ValueSink& sink) const = 0;

    // Rows changed by the last DML step (SQL%ROWCOUNT).
    virtual std::int64_t rowsAffected() const = 0;
    // The statement as written (a role password replaced by asterisks).
    virtual const std::string& oracleText() const = 0;
    // After a PL/SQL block ran: the value of a bind variable it assigned (OUT, IN OUT).
    virtual QVariant outValue(int index) const { return {}; }
};

// Per-connection state of the session, as the product's packages keep it.
struct SessionState {
    QString user = "TALVO";
    int companyCode = 1;
    QString role;
    QString applicationUser;        // who the product's packages record as acting (PKG_TALVO.SET_USUARIO)
    bool replicationMode = false;   // TALVO.PKG_RPL's mode; each side of a database link has its own
    int uid = 0;                    // UID; 0: the number of the user's row in TALVO.USUARIO
    // NLS settings, as the installations set them (ALTER SESSION SET changes them).
    QString nlsDateFormat = "DD/MM/RRRR";
    QString nlsNumericCharacters = ",.";   // decimal, then group
    QString nlsCurrency = "R$";
    // When valid, SYSDATE gives this instead of the clock (fixtures).
    QDateTime fixedNow;
};

// Runs an anonymous PL/SQL block: its text (positional ?NNN binds), the bound values,
// which the runner may change (OUT binds). Returns rows affected. Installed once by the
// block interpreter; until then a block fails with ORA-06550.
using BlockRunner = std::function<std::int64_t(Connection&, const std::string& block, std::vector<QVariant>& binds)>;
void setBlockRunner(BlockRunner runner);

// Called about every 100 ms while a plain LOCK TABLE waits for another session, with the
// statement and the milliseconds waited so far; the desktop shows that it waits and
// lets the user give up. Returning false cancels the wait (ORA-01013). Installed once
// for the process; none: the wait runs to its time-out.
using LockWaitHandler = std::function<bool(const std::string& statement, int waitedMs)>;
void setLockWaitHandler(LockWaitHandler handler);

class Connection {
public:
    virtual ~Connection() = default;

    static std::unique_ptr<Connection> open(const Options& options);

    // Prepares one statement in Oracle's dialect.
    virtual std::unique_ptr<Statement> prepare(std::string_view oracleSql) = 0;
    // Prepare, bind nothing, run to the end; returns rows affected.
    virtual std::int64_t execute(std::string_view oracleSql) = 0;

    // Outside an explicit transaction every statement commits on its own.
    virtual bool inTransaction() const = 0;
    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // Savepoints of the current transaction (saving one starts a transaction when none
    // is open). Names are plain identifiers. rollbackTo undoes the work done since the
    // savepoint and keeps it; release forgets it and keeps the work.
    virtual void savepoint(const std::string& name) = 0;
    virtual void release(const std::string& name) = 0;
    virtual void rollbackTo(const std::string& name) = 0;

    virtual SessionState& session() = 0;

    // While set, `interrupt` is asked now and then during every statement this connection
    // runs; when it answers true the statement stops with ORA-01013. nullptr clears it.
    virtual void setInterruptCheck(const std::function<bool()>* interrupt) = 0;

    // The far side of a database link ("MASTER", or a name of Options::links), nullptr
    // when the link is not configured. Statements prepared on it read and write the
    // linked database's tables, sequences and routines; routines called through it see
    // that side's own session state (SessionState per side, e.g. replicationMode). It
    // shares this connection's transaction, so a change spanning both sides commits or
    // rolls back as one; it lives as long as this connection.
    virtual Connection* link(std::string_view name) = 0;

    // A number that changes whenever the schema may have changed under this connection
    // (its own DDL), unique among the connections of the process; 0: never the same
    // twice, so nothing compiled against the connection may be kept.
    virtual std::uint64_t schemaVersion() const { return 0; }

    // The embedded file builds a schema once per process: `build` runs on a blank database
    // of this session's user kept in memory under `key`, and this connection, blank too,
    // takes a copy of it page by page. With `over`, the connection holds instead the copy
    // of that key, unchanged since it was taken (untouchedCopy). False where it cannot
    // (another engine, a database that holds anything else, a transaction in progress):
    // the caller builds here.
    virtual bool copySchema(const std::string& key, const std::function<void(Connection&)>& build,
                            const std::string& over = {})
    {
        (void)key;
        (void)build;
        (void)over;
        return false;
    }
    // The key of the copy this connection holds, while nothing has changed it; "" otherwise.
    virtual std::string untouchedCopy() { return {}; }

    // Runs a script: statements ended by ';' or, for PL/SQL blocks, by a line with '/'.
    void executeScript(std::string_view script);

    // Runs `action` once the explicit transaction in progress has ended (commit or
    // rollback), right after it; at once when none is in progress. Another session's
    // writes that must not wait on this one's lock, nor be undone with it, go here.
    void afterTransaction(std::function<void()> action);

protected:
    // The engines call this whenever an explicit transaction has just ended.
    void transactionEnded();
    // The engines call this before they close: a kept statement goes while its
    // connection still stands.
    void dropKeptStatements();
    // Whether KeptStatement may keep statements on this connection (the engines' own
    // connections, which drop them before closing; not the sides of a link).
    virtual bool keepsStatements() const { return false; }

private:
    friend class KeptStatement;
    struct Kept {
        std::unique_ptr<Statement> statement;
        bool busy = false;
    };
    std::vector<std::function<void()>> afterTransaction_;
    std::map<std::string, Kept, std::less<>> kept_;
    std::uint64_t keptSchema_ = 0, keptRegistry_ = 0;
};

// A statement run again and again with other values (a routine called once per row
// of a list): the connection keeps it for its text, so each use only binds afresh and
// runs it. A use while the kept one is running (a routine reached again from inside
// itself), or on a connection that keeps nothing, has a statement of its own. Given
// back reset and unbound.
class KeptStatement {
public:
    KeptStatement(Connection& connection, std::string_view oracleSql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    Statement* operator->() const { return statement_; }
    Statement& operator*() const { return *statement_; }

private:
    Statement* statement_ = nullptr;
    bool* busy_ = nullptr;
    std::unique_ptr<Statement> own_;
};

// Applies every "*.sql" file of a folder, in name order, with executeScript; the
// schema files of database/schema are written for this. Throws OracleError naming
// the file that failed.
void applySchemaFiles(Connection& connection, const std::string& folder);

} // namespace talvo::oracle
