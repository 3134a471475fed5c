/*
 * Runs Oracle-dialect SQL on SQLite: each statement text is translated, then either prepared as a
 * SQLite statement or carried out as an engine action, and results and errors come back in
 * Oracle's terms. Connection::open picks the engine; SqliteConnection::prepareOn hands out a
 * SqlStatement for queries and DML and an ActionStatement for DDL, locks, transaction control and
 * blocks. Translations are kept as plans keyed by link, user and text, and are dropped when the
 * schema or the registered routines change. A database link is an attached file behind
 * LinkedConnection, which shares its owner's handle and transaction. Sequence numbers drawn in a
 * transaction are tracked in the connection's core and written back after an undo, before the
 * write lock goes.
 */
#include "platform/oracle/Engine.h"

#include "platform/oracle/Decimal.h"
#include "platform/oracle/Internal.h"
#include "platform/oracle/Registry.h"
#include "platform/oracle/Sql.h"
#include "platform/oracle/Sqlite.h"

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

namespace talvo::oracle {

namespace dec = talvo::oracle::decimal;

OracleError::OracleError(int code, const std::string& text, std::string statement)
    : std::runtime_error(text), code_(code), statement_(std::move(statement)) {}

// Pads the code to five digits, so 54 gives "ORA-00054: " in front of the message. The prefix is
// also a marker: mapError takes an engine message that starts with ORA- as finished, and
// passedThrough reads the number back from behind the dash.
OracleError makeError(int code, const std::string& message, std::string statement)
{
    // Five digits need 12 bytes with the terminator; for a longer code snprintf cuts the text
    // instead of running past the buffer.
    char buf[16];
    std::snprintf(buf, sizeof buf, "ORA-%05d: ", code);
    return OracleError(code, buf + message, std::move(statement));
}

// ---- Oracle's texts for the errors every target gives, whatever its engine says

namespace detail {

// Goes byte by byte, so in the C locale the bytes of non-ASCII UTF-8 letters stay as they are. The
// cast to unsigned char is needed because toupper is undefined for negative values other than EOF.
std::string upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Builds a SQL string literal by doubling each single quote: O'Neil becomes 'O''Neil'. attachLink
// relies on it to put a file path into ATTACH.
std::string sqlQuote(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    return out + "'";
}

OracleError passedThrough(const std::string& message, const std::string& statement)
{
    // The text is "ORA-" and then the number, so atoi starts at offset 4 and stops at the colon:
    // "ORA-01031: ..." gives 1031. The message keeps its prefix and is not sent through makeError,
    // which would add a second one.
    return OracleError(std::atoi(message.c_str() + 4), message, statement);
}
OracleError resourceBusy(const std::string& statement)
{
    return makeError(54, "resource busy and acquire with NOWAIT specified or timeout expired", statement);
}
OracleError cancelled(const std::string& statement)
{
    return makeError(1013, "user requested cancel of current operation", statement);
}
OracleError nameInUse(const std::string& statement)
{
    return makeError(955, "name is already used by an existing object", statement);
}
OracleError uniqueViolated(const std::string& constraint, const std::string& statement)
{
    // the rows already there break the unique index being created
    std::string words;
    // Folds the start of the statement to upper-case words with one blank between them, so "create
    // unique\nindex X" compares equal to the prefix below. Digits and signs count as separators,
    // and whatever comes before the first letter adds nothing. Stopping at 20 characters is
    // enough, as the prefix has 19.
    for (char c : statement) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            words += char(std::toupper(static_cast<unsigned char>(c)));
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
        if (words.size() >= 20)
            break;
    }
    if (words.rfind("CREATE UNIQUE INDEX", 0) == 0)
        return makeError(1452, "cannot CREATE UNIQUE INDEX; duplicate keys found", statement);
    return makeError(1, "unique constraint (" + constraint + ") violated", statement);
}
OracleError cannotBeNull(const std::string& table, const std::string& column, const std::string& statement)
{
    const auto dot = table.find('.');
    const std::string owner = dot == std::string::npos ? std::string() : table.substr(0, dot);
    const std::string name = dot == std::string::npos ? table : table.substr(dot + 1);
    std::string col = column;
    for (char& c : col)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const std::string target = "(\"" + owner + "\".\"" + name + "\".\"" + col + "\")";
    std::string first;
    // Collects the first run of letters in the statement and stops at the first other character
    // after it. Only UPDATE selects ORA-01407; a statement that starts with anything else gets the
    // insert form, ORA-01400.
    for (char c : statement) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            first += char(std::toupper(static_cast<unsigned char>(c)));
        else if (!first.empty())
            break;
    }
    if (first == "UPDATE")
        return makeError(1407, "cannot update " + target + " to NULL", statement);
    return makeError(1400, "cannot insert NULL into " + target, statement);
}
OracleError checkViolated(const std::string& constraint, const std::string& statement)
{
    return makeError(2290, "check constraint (" + constraint + ") violated", statement);
}
OracleError parentKeyNotFound(const std::string& statement)
{
    return makeError(2291, "integrity constraint violated - parent key not found", statement);
}
OracleError tableNotFound(const std::string& statement)
{
    return makeError(942, "table or view does not exist", statement);
}
OracleError invalidIdentifier(const std::string& name, const std::string& statement)
{
    return makeError(904, "\"" + name + "\": invalid identifier", statement);
}
OracleError invalidColumn(const std::string& name, const std::string& statement)
{
    // a name the statement quoted keeps its case, as Oracle reports it
    const bool quoted = statement.find('"' + name + '"') != std::string::npos;
    // Oracle folds an unquoted name to upper case, so a wrong column codigo is reported as
    // "CODIGO", while one that the statement wrote in double quotes is reported exactly as
    // written.
    std::string shown = name;
    if (!quoted)
        for (char& c : shown)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    return invalidIdentifier(shown, statement);
}
OracleError ambiguousColumn(const std::string& statement)
{
    return makeError(918, "column ambiguously defined", statement);
}
OracleError invalidSql(const std::string& detail, const std::string& statement)
{
    return makeError(900, "invalid SQL statement (" + detail + ")", statement);
}
OracleError inconsistentTypes(const std::string& statement)
{
    return makeError(932, "inconsistent datatypes", statement);
}
OracleError wrongArgumentCount(const std::string& statement)
{
    return makeError(909, "invalid number of arguments", statement);
}
OracleError notGroupBy(const std::string& statement)
{
    return makeError(979, "not a GROUP BY expression", statement);
}
// The last resort of mapError: an engine message no rule recognises is kept whole between the
// brackets, so the cause is still readable in the Oracle error.
OracleError internalError(const std::string& message, const std::string& statement)
{
    return makeError(600, "internal error code, arguments: [" + message + "]", statement);
}
// QString carries its own length and so can hold a NUL in the middle. The check comes before the
// UTF-8 conversion in bind, which passes an explicit length and would otherwise hand the character
// on. The index is the bind's number counted from 1.
void refuseNul(const QString& text, int index, const std::string& statement)
{
    if (text.contains(QChar(u'\0')))
        throw makeError(1480, "bind variable " + std::to_string(index)
                                  + " holds a NUL character, which a text value cannot hold",
                        statement);
}
OracleError savepointUnknown(const std::string& name)
{
    std::string n = name;
    for (char& c : n)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return makeError(1086, "savepoint '" + n + "' never established in this session or is invalid");
}

// The option wins when it is 0 or more, 0 meaning no wait at all. A negative option falls back to
// the user's setting, given in seconds, so 30 there gives 30000. A setting that is missing,
// negative or not a number gives ten minutes.
int lockWaitMs(const Options& options)
{
    if (options.lockWaitMs >= 0)
        return options.lockWaitMs;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo");
    bool ok = false;
    const int seconds = settings.value("database/lock_wait_seconds").toInt(&ok);
    return ok && seconds >= 0 ? seconds * 1000 : 600000;
}

void alterSession(const std::vector<std::string>& pairs, SessionState& session)
{
    // Each entry is split at its first '=', so a value may contain further ones. Keys are compared
    // as they stand and therefore have to arrive in upper case; a parameter not listed here is
    // passed over without an error.
    for (const std::string& kv : pairs) {
        const auto eq = kv.find('=');
        const std::string k = kv.substr(0, eq);
        const QString v = QString::fromStdString(kv.substr(eq + 1));
        if (k == "NLS_DATE_FORMAT")
            session.nlsDateFormat = v;
        else if (k == "NLS_NUMERIC_CHARACTERS")
            session.nlsNumericCharacters = v;
        else if (k == "NLS_CURRENCY")
            session.nlsCurrency = v;
    }
}

} // namespace detail

using detail::SinkOut;
using detail::sqlQuote;
using detail::upper;
using detail::VariantOut;

namespace {

// Guards both process-wide hooks, the block runner and the lock wait handler. Readers copy the
// hook under the lock and call the copy after letting go, so a long block does not hold up other
// sessions and a hook may itself install another without a deadlock.
std::mutex runnerMutex;
// A function-local static is built at first use, so setting the runner does not depend on the
// order in which static objects are initialised. Until one is set it is empty, and
// detail::runBlock uses its own reduced parser.
BlockRunner& blockRunner()
{
    static BlockRunner r;
    return r;
}

LockWaitHandler& lockWaitHandler()
{
    static LockWaitHandler h;
    return h;
}


// SQLite's message turned into the Oracle error a client of the real server would see.
OracleError mapError(sqlite3* db, int rc, const std::string& statement)
{
    // The message is copied at once because later calls on the same handle, such as the constraint
    // lookup below, replace it. Without a handle only the generic text for the code is to be had.
    const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The connection has extended result codes on, so the upper bits hold detail and the low byte
    // the class. For example 517, a busy snapshot, gives 5, which is SQLITE_BUSY, and is treated
    // like any other lock conflict.
    const int primary = rc & 0xff;
    // Finished Oracle texts are raised inside the engine too, as the triggers on DUAL do with
    // ORA-01031. This test has to stay ahead of the searches below, since such a text could
    // contain words they look for.
    if (msg.rfind("ORA-", 0) == 0)
        return detail::passedThrough(msg, statement);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return detail::resourceBusy(statement);
    if (primary == SQLITE_INTERRUPT)
        return detail::cancelled(statement);
    // The engine's own limits on how deep an expression may nest: bad syntax to the caller.
    if (msg.find("parser stack overflow") != std::string::npos || msg.find("Expression tree is too large") != std::string::npos)
        return makeError(900, "invalid SQL statement: nested too deeply", statement);
    // Gives what follows the prefix wherever it stands in the message, or an empty string when it
    // is not there. Callers test for empty, so a prefix with nothing behind it is treated as no
    // match.
    auto after = [&](const char* prefix) -> std::string {
        const auto p = msg.find(prefix);
        return p == std::string::npos ? std::string() : msg.substr(p + std::strlen(prefix));
    };
    // Splits at the last dot because table names contain one themselves: TALVO_MAT.PRODUTO.CODIGO
    // is table TALVO_MAT.PRODUTO and column CODIGO. Without a dot the whole text is taken as the
    // table.
    auto splitColumn = [](const std::string& full, std::string& table, std::string& column) {
        const auto dot = full.rfind('.');
        table = dot == std::string::npos ? full : full.substr(0, dot);
        column = dot == std::string::npos ? std::string() : full.substr(dot + 1);
    };
    // For a key of several columns SQLite lists them as "S.T.A, S.T.B". The table is the same in
    // each entry, so the first one is enough to learn it.
    if (std::string r = after("UNIQUE constraint failed: "); !r.empty()) {
        std::string first = r.substr(0, r.find(','));
        std::string table, column;
        splitColumn(first, table, column);
        // The key of this table is the sequence's name, so a clash here means the name is taken,
        // not that the caller's data broke a constraint.
        if (table == "TALVO$SEQUENCES")
            return detail::nameInUse(statement);
        // the columns, as the constraint was recorded
        std::string cols;
        size_t pos = 0;
        // Turns "S.T.A, S.T.B" into "A,B": cut at the commas, leading blanks dropped, table part
        // removed, upper case. The result has to match COLUMNS character for character, column
        // order included, or the lookup below finds nothing.
        while (pos != std::string::npos) {
            const size_t comma = r.find(',', pos);
            std::string part = r.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            while (!part.empty() && part.front() == ' ')
                part.erase(part.begin());
            std::string t, c;
            splitColumn(part, t, c);
            cols += (cols.empty() ? "" : ",") + upper(c);
            pos = comma == std::string::npos ? comma : comma + 1;
        }
        // The table's name stands in when no constraint is recorded for these columns, or when the
        // lookup itself cannot be prepared, so the caller still gets ORA-00001 with something to
        // go by.
        std::string name = table;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT NAME FROM \"TALVO$CONSTRAINTS\" WHERE TABLE_NAME = ?1 AND COLUMNS = ?2", -1,
                               &st, nullptr)
            == SQLITE_OK) {
            sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, cols.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        return detail::uniqueViolated(name, statement);
    }
    if (std::string r = after("NOT NULL constraint failed: "); !r.empty()) {
        std::string table, column;
        splitColumn(r, table, column);
        return detail::cannotBeNull(table, column, statement);
    }
    if (std::string r = after("CHECK constraint failed: "); !r.empty())
        return detail::checkViolated(r, statement);
    if (msg.find("FOREIGN KEY constraint failed") != std::string::npos)
        return detail::parentKeyNotFound(statement);
    if (msg.rfind("no such table: ", 0) == 0 || msg.rfind("no such view", 0) == 0)
        return detail::tableNotFound(statement);
    if (std::string r = after("no such column: "); !r.empty())
        return detail::invalidColumn(r, statement);
    if (std::string r = after("no such function: "); !r.empty())
        return detail::invalidIdentifier(upper(r), statement);
    // From here on the tests go by words in SQLite's message. Each returns at once, so where a
    // message could match two of them their order decides which Oracle error the caller sees.
    if (msg.rfind("ambiguous column name", 0) == 0)
        return detail::ambiguousColumn(statement);
    if (msg.find("already exists") != std::string::npos)
        return detail::nameInUse(statement);
    if (msg.find("ESCAPE expression must be a single character") != std::string::npos)
        return makeError(1425, "escape character must be character string of length 1", statement);
    if (msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos)
        return detail::invalidSql(msg, statement);
    if (msg.find("datatype mismatch") != std::string::npos)
        return detail::inconsistentTypes(statement);
    if (msg.find("wrong number of arguments") != std::string::npos)
        return detail::wrongArgumentCount(statement);
    if (msg.find("misuse of aggregate") != std::string::npos || msg.find("GROUP BY") != std::string::npos)
        return detail::notGroupBy(statement);
    return detail::internalError(msg, statement);
}

} // namespace

// Reads a declared column type. The three out values are written only when the declaration gives
// them, so the caller's defaults stand otherwise. VARCHAR2(40) gives Text with size 40, NUMBER(10)
// gives Integer with precision 10 and scale 0, NUMBER(12,2) gives Number with scale 2, and a bare
// NUMBER gives Number with neither set. An expression has no declared type and comes in as null,
// which gives Unknown.
ColumnKind detail::kindOfDecl(const char* decl, int& size, int& precision, int& scale)
{
    if (!decl || !*decl)
        return ColumnKind::Unknown;
    const QString d = QString::fromUtf8(decl).toUpper();
    static const QRegularExpression args(R"(\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?\))");
    const auto m = args.match(d);
    // Dates are tested first, so the 6 of a TIMESTAMP(6) is not taken as a length or a precision.
    if (d.startsWith("DATE") || d.startsWith("TIMESTAMP"))
        return ColumnKind::Date;
    // LONG counts as character data, but LONG RAW has to fall through to the binary test below,
    // hence the exclusion.
    if (d.contains("CLOB") || (d.startsWith("LONG") && !d.contains("RAW")))
        return ColumnKind::Clob;
    if (d.contains("BLOB") || d.startsWith("RAW") || d.startsWith("LONG RAW"))
        return ColumnKind::Blob;
    if (d.contains("CHAR") || d.contains("TEXT")) {
        if (m.hasMatch())
            size = m.captured(1).toInt();
        return ColumnKind::Text;
    }
    if (d.startsWith("NUMBER") || d.startsWith("NUMERIC") || d.startsWith("DECIMAL") || d.startsWith("FLOAT")
        || d.startsWith("REAL") || d.startsWith("DOUBLE")) {
        // The digits after FLOAT are left alone: in Oracle they count binary digits, so they would
        // be wrong as a decimal precision. With a single number in the parentheses the scale is 0,
        // which makes the column an Integer.
        if (m.hasMatch() && (d.startsWith("NUMBER") || d.startsWith("NUMERIC") || d.startsWith("DECIMAL"))) {
            precision = m.captured(1).toInt();
            scale = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
            return scale == 0 ? ColumnKind::Integer : ColumnKind::Number;
        }
        return ColumnKind::Number;
    }
    if (d.contains("INT"))
        return ColumnKind::Integer;
    return ColumnKind::Unknown;
}

namespace {

class SqliteConnection;

// Engine steps between two questions to an interrupt check: often enough to stop within
// milliseconds, rare enough to cost nothing measurable.
constexpr int kStepsBetweenChecks = 4000;

// SQLite's progress callback. A result other than 0 makes the running statement stop with
// SQLITE_INTERRUPT, which mapError turns into ORA-01013. The function object stays the caller's,
// so it has to live as long as it is installed.
int askInterrupt(void* check)
{
    const auto* interrupt = static_cast<const std::function<bool()>*>(check);
    return (*interrupt)() ? 1 : 0;
}
class LinkedConnection;

// Shared by all connections of the process, so two of them do not hold the same schema version.
// Versions are taken with a pre-increment and so start at 1, which leaves 0 free for KeptStatement
// to mean "nothing may be kept".
std::atomic<std::uint64_t> schemaVersions{0};

// A SELECT or DML statement as translated and described once, with the SQLite
// statements of it not in use, ready to be bound and run again.
struct Plan {
    // SqlStatement holds a reference into this, so it must not be replaced or moved from once a
    // statement was built on the plan.
    sql::Translation tr;
    // Filled by the first statement built on the plan, before it has stepped. Later ones copy it,
    // and what a statement learns from its first row goes into its own copy only.
    std::vector<ColumnInfo> columns;
    std::vector<ColumnKind> staticKinds;
    // The plan owns the handles in this list. A statement that takes one removes it here, so no
    // two statements step the same handle.
    std::vector<sqlite3_stmt*> idle;
    bool kept = false;   // in the connection's cache; false once dropped from it
};

// Default answers for a statement without a result set. Bound values are kept as they are, so a
// block can write its results into the same slots and the caller reads them with outValue.
// SqlStatement binds straight into SQLite and leaves binds_ empty, so its outValue gives a null
// value.
class BaseStatement : public Statement {
public:
    BaseStatement(SqliteConnection& c, std::string text) : conn_(c), oracle_(std::move(text)) {}
    int parameterCount() const override { return 0; }
    void bind(int index, const QVariant& v) override
    {
        if (index < 1)
            throw makeError(1006, "bind variable does not exist", oracle_);
        // Binds may come in any order: binding number 3 first makes room for three and leaves 1
        // and 2 as null values until they are set.
        if (int(binds_.size()) < index)
            binds_.resize(index);
        binds_[index - 1] = v;
    }
    void clearBindings() override { binds_.clear(); }
    void reset() override { done_ = false; }
    int columnCount() const override { return 0; }
    const ColumnInfo& column(int) const override { throw makeError(1007, "variable not in select list", oracle_); }
    QVariant value(int) const override { return {}; }
    void readRow(ValueSink&) const override {}
    std::int64_t rowsAffected() const override { return affected_; }
    const std::string& oracleText() const override { return oracle_; }
    QVariant outValue(int index) const override
    {
        return index >= 1 && index <= int(binds_.size()) ? binds_[index - 1] : QVariant();
    }

protected:
    SqliteConnection& conn_;
    std::string oracle_;
    std::vector<QVariant> binds_;
    bool done_ = false;
    std::int64_t affected_ = 0;
};

// One session on one SQLite file, with the temp schema and attached files that belong to it.
// Statements, links and registered functions hold its address or that of its core, so it is not to
// be moved, and statements must not outlive it.
class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const Options& o) : options_(o)
    {
        session_.user = o.user.toUpper();
        // A connection belongs to one thread at a time (its catalog, session and
        // ROWNUM state are unguarded anyway), so SQLite's per-call locking of the
        // handle only costs: every column read took and released it.
        const int rc = sqlite3_open_v2(o.path.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite usually hands out a handle even when opening fails. It carries the reason, so the
        // message is read before the handle is closed; closing a null one does nothing.
        if (rc != SQLITE_OK) {
            const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close(db_);
            db_ = nullptr;
            throw makeError(12154, "TNS:could not resolve the connect identifier specified (" + msg + ")");
        }
        // Filled before registerFunctions runs, which gives the functions the address of this
        // struct. They reach the connection, the handle and the session through it.
        core_.connection = this;
        core_.db = db_;
        core_.session = &session_;
        // The destructor does not run for an object whose constructor throws, so from here to the
        // end the handle has to be closed by hand on any failure.
        try {
            sqlite3_busy_timeout(db_, o.busyTimeoutMs);
            sqlite3_extended_result_codes(db_, 1);
            // Oracle's rules where SQLite is lenient: a double-quoted name is always a
            // name (never a string, so a wrong one is ORA-00904), and LIKE tells
            // upper from lower case.
            sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
            sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
            run("PRAGMA case_sensitive_like = ON");
            run("PRAGMA journal_mode=WAL");
            run("PRAGMA synchronous=NORMAL");
            // Reads come straight from the mapped file instead of a copy per page
            // (the file is local anyway: WAL needs shared memory on one host).
            run("PRAGMA mmap_size=268435456");
            // The dictionary views made further down call talvo_decl and talvo_user, so the
            // functions have to be there before anything reads those views.
            detail::registerFunctions(db_, &core_);
            // Three bookkeeping tables live in the file itself: sequences with the last number
            // given, the DDL of session-private tables that each connection replays for itself,
            // and the constraint names that mapError looks up by table and column list.
            run("CREATE TABLE IF NOT EXISTS \"TALVO$SEQUENCES\" (NAME TEXT PRIMARY KEY, LAST_NUMBER INTEGER NOT NULL, "
                "INCREMENT_BY INTEGER NOT NULL, MIN_VALUE INTEGER, MAX_VALUE INTEGER, CYCLE_FLAG INTEGER)");
            run("CREATE TABLE IF NOT EXISTS \"TALVO$TEMP_TABLES\" (NAME TEXT PRIMARY KEY, DDL TEXT NOT NULL)");
            run("CREATE TABLE IF NOT EXISTS \"TALVO$CONSTRAINTS\" (TABLE_NAME TEXT, COLUMNS TEXT, NAME TEXT, "
                "PRIMARY KEY (TABLE_NAME, COLUMNS))");
            createDictionary();
            // Collected in a map under upper-case names first, so two spellings of one name become
            // one link. masterPath is put in last and therefore replaces a link called MASTER from
            // the options.
            std::map<std::string, std::string> links;
            for (const auto& [name, path] : o.links)
                links[upper(name)] = path;
            if (!o.masterPath.empty())
                links["MASTER"] = o.masterPath;
            for (const auto& [name, path] : links)
                attachLink(name, path);
            createTempTables();
        } catch (...) {
            sqlite3_close_v2(db_);
            throw;
        }
    }
    ~SqliteConnection() override;

    std::unique_ptr<Statement> prepare(std::string_view oracleSql) override;
    // A statement for one side: `self` is the connection its blocks and routines see,
    // `link` the database link its names go through ("" for this side).
    std::unique_ptr<Statement> prepareOn(std::string_view oracleSql, Connection& self, const std::string& link);
    std::int64_t execute(std::string_view oracleSql) override
    {
        // Stepping to the end matters even when nobody reads the rows: the count of affected rows
        // is set only by the step that finds the statement finished.
        auto st = prepare(oracleSql);
        while (st->step()) {}
        return st->rowsAffected();
    }

    bool inTransaction() const override { return explicitTxn_; }
    void startTransaction() override
    {
        // Calling it again inside a transaction does nothing, which lets savepoint() call it each
        // time.
        if (explicitTxn_)
            return;
        if (sqlite3_get_autocommit(db_)) {
            // A plain BEGIN takes no lock until the first read or write. The savepoint directly
            // behind it gives undo() a point below all the session's work that it can return to
            // without ending the transaction.
            control("BEGIN");
            control("SAVEPOINT " + std::string(kTransactionStart));
            started_ = true;
        }
        core_.drawn.clear();
        explicitTxn_ = true;
    }
    void commit() override
    {
        // A commit with nothing open is no error: the state is still cleared and the waiting
        // actions still run.
        if (!sqlite3_get_autocommit(db_))
            control("COMMIT");
        // The state is cleared before transactionEnded, so the actions run there see no open
        // transaction and may begin one themselves.
        ended();
        transactionEnded();
    }
    void rollback() override
    {
        // Same order as in commit. Actions queued with afterTransaction run after a rollback as
        // well, so they cannot take their call as a sign that the data was kept.
        undo();
        ended();
        transactionEnded();
    }
    void ended()
    {
        // Only the connection's own picture of the transaction is reset here; SQLite's transaction
        // has to be finished before this is called.
        explicitTxn_ = false;
        started_ = false;
        savepoints_.clear();
        core_.drawn.clear();
    }
    // The transaction undone but for the sequence numbers it drew: they are written back
    // before the file's write lock goes, so no session draws them again.
    void undo()
    {
        if (sqlite3_get_autocommit(db_))
            return;
        // A plain ROLLBACK is enough when no number was drawn. It is also the only way when the
        // session's first savepoint was not made, or when no write lock is held.
        if (core_.drawn.empty() || !started_ || sqlite3_txn_state(db_, nullptr) != SQLITE_TXN_WRITE) {
            control("ROLLBACK");
            return;
        }
        // Example: LAST_NUMBER is 100 and the transaction draws 101 to 103. Going back to the
        // savepoint restores 100 but keeps the transaction and its lock, keepDrawn then writes
        // 103, and COMMIT makes that one change permanent. A plain ROLLBACK would let the next
        // session draw 101 again.
        try {
            control("ROLLBACK TO " + std::string(kTransactionStart));
            keepDrawn();
            control("COMMIT");
        } catch (...) {
            // The result is ignored on purpose: the error already on its way is the one to report,
            // and the transaction must not stay open behind it.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    // Each sequence the open transaction drew from at the last number it gave.
    void keepDrawn()
    {
        for (const auto& [sequence, last] : core_.drawn) {
            sqlite3_stmt* st = nullptr;
            // The first half of the key is pasted directly in front of the table name, so it has
            // to be empty or an alias with its dot, such as link_MASTER. with the dot included.
            // The name itself is bound, not pasted.
            const std::string sql = "UPDATE " + sequence.first + "\"TALVO$SEQUENCES\" SET LAST_NUMBER = ?2 WHERE NAME = ?1";
            int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_bind_text(st, 1, sequence.second.c_str(), int(sequence.second.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(st, 2, last);
                rc = sqlite3_step(st);
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE && rc != SQLITE_OK)
                throw mapError(db_, rc, sql);
        }
    }
    // Made at each BEGIN of a transaction the session starts (started_), before anything
    // it writes: what a rollback goes back to while it keeps the write lock.
    static constexpr const char* kTransactionStart = "\"TALVO$TRANSACTION\"";
    bool started_ = false;
    // Savepoint names go into the SQL text: plain identifiers only, quoted.
    std::string savepointName(const std::string& name) const
    {
        if (name == lastSavepoint_)
            return lastSavepointName_;
        const bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]))
            && std::all_of(name.begin(), name.end(), [](char ch) {
                   return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$' || ch == '#';
               });
        if (!plain)
            throw makeError(1086, "savepoint '" + name + "' never established in this session or is invalid");
        // Stored only after the check above, so a refused name does not enter the memory of the
        // last one. The quoted form is upper case: sp1 and SP1 both give "SP1" and mean the same
        // savepoint.
        lastSavepoint_ = name;
        lastSavepointName_ = "\"" + upper(name) + "\"";
        return lastSavepointName_;
    }
    mutable std::string lastSavepoint_, lastSavepointName_;  // a block's savepoint is named twice or more
    void savepoint(const std::string& name) override
    {
        // The name is checked before a transaction is started, so a bad one leaves the session as
        // it was. It joins the list only after SQLite has accepted it, which keeps the list equal
        // to SQLite's own stack.
        const std::string n = savepointName(name);
        startTransaction();
        control("SAVEPOINT " + n);
        savepoints_.push_back(n);
    }
    void release(const std::string& name) override
    {
        const std::string n = savepointName(name);
        savepointRun("RELEASE " + n, name);
        forgetSavepointsFrom(n, true);
    }
    void rollbackTo(const std::string& name) override
    {
        // Going back also returns the sequence rows to what they were at the savepoint. The drawn
        // numbers are therefore written again, inside the transaction that is still open.
        const std::string n = savepointName(name);
        savepointRun("ROLLBACK TO " + n, name);
        forgetSavepointsFrom(n, false);
        if (!core_.drawn.empty())
            keepDrawn();
    }
    // RELEASE drops the savepoint and the later ones, ROLLBACK TO only the later ones.
    void forgetSavepointsFrom(const std::string& n, bool itself)
    {
        // Searched from the newest, because SQLite also takes the latest savepoint of a name. With
        // A, B, A, C and the name A, a release leaves A, B and a rollback leaves A, B, A. The
        // base() of a reverse iterator points one place behind the element, hence the std::prev.
        const auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), n);
        if (it != savepoints_.rend())
            savepoints_.erase(itself ? std::prev(it.base()) : it.base(), savepoints_.end());
    }
    // The open transaction's savepoints again, in a transaction begun in its place
    // (it had written nothing, so each stands where the new one starts).
    void renewSavepoints()
    {
        // The transaction's own savepoint has to come first and the others oldest first, so that
        // the nesting is the same as before.
        if (started_)
            sqlite3_exec(db_, ("SAVEPOINT " + std::string(kTransactionStart)).c_str(), nullptr, nullptr, nullptr);
        for (const std::string& n : savepoints_)
            sqlite3_exec(db_, ("SAVEPOINT " + n).c_str(), nullptr, nullptr, nullptr);
    }
    void savepointRun(const std::string& sql, const std::string& name)
    {
        const int rc = step(sql);
        if (rc == SQLITE_OK)
            return;
        // The name passed the check but SQLite does not know it, which Oracle reports as
        // ORA-01086. The message can still be read here because step() leaves it on the
        // connection.
        if (std::string(sqlite3_errmsg(db_)).find("no such savepoint") != std::string::npos)
            throw detail::savepointUnknown(name);
        throw mapError(db_, rc, sql);
    }

    SessionState& session() override { return session_; }
    void setInterruptCheck(const std::function<bool()>* interrupt) override
    {
        // A null check removes the handler. The const_cast is only there because SQLite takes a
        // plain void pointer; askInterrupt turns it back into a const one.
        sqlite3_progress_handler(db_, interrupt ? kStepsBetweenChecks : 0, interrupt ? askInterrupt : nullptr,
                                 const_cast<std::function<bool()>*>(interrupt));
        core_.interrupt = interrupt;
    }
    Connection* link(std::string_view name) override;

    // LOCK TABLE: the file's write lock (SQLite locks the file, not the table), held to
    // the end of the transaction. The plain form waits for the session holding it;
    // NOWAIT (waitSeconds 0) fails at once. A refused lock leaves the session as it
    // was: no transaction when it had none, and no snapshot older than the wait.
    void lockTables(const std::vector<std::string>& probes, int waitSeconds, const std::string& statement)
    {
        // a table that does not exist fails before any wait
        for (const std::string& probe : probes) {
            // Compiling the probe is enough to have SQLite look up its tables; nothing is run.
            // Finalizing the null statement of a failed prepare does nothing, so the message is
            // still there for mapError.
            sqlite3_stmt* st = nullptr;
            const int rc = sqlite3_prepare_v2(db_, probe.c_str(), -1, &st, nullptr);
            sqlite3_finalize(st);
            if (rc != SQLITE_OK)
                throw mapError(db_, rc, statement);
        }
        const bool wasExplicit = explicitTxn_;
        // Runs the probes once the lock is held and marks the transaction as open for the session:
        // LOCK TABLE starts one, and the lock lasts until commit or rollback.
        auto takeProbes = [&] {
            for (const std::string& probe : probes)
                run(probe, statement);
            explicitTxn_ = true;
        };
        if (sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_WRITE) {
            takeProbes();  // this session holds the lock already
            return;
        }
        if (!sqlite3_get_autocommit(db_)) {
            // an open transaction that has written nothing: take the lock in it when it
            // is free; else it ends (a read snapshot is all it holds) and the wait below
            // starts afresh
            sqlite3_busy_timeout(db_, 0);
            // With the timeout at 0 this answers at once. Waiting here would be of little use,
            // since a transaction that holds a read snapshot may be refused the write lock even
            // after the other session is done. The normal timeout is put back before the result is
            // looked at.
            const int rc = sqlite3_exec(db_, probes.front().c_str(), nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
            if (rc == SQLITE_OK) {
                takeProbes();
                return;
            }
            if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED)
                throw mapError(db_, rc, statement);
            // Nothing written is lost, since this point is reached only when the transaction holds
            // no write lock. SQLite's savepoints go with it and are made again later from the
            // list.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // A negative waitSeconds stands for the plain form and takes the configured limit; 5 gives
        // 5000 ms and 0 gives a single attempt.
        const int limitMs = waitSeconds >= 0 ? waitSeconds * 1000 : lockWaitMs();
        const LockWaitHandler handler = detail::currentLockWaitHandler();
        // Brings the session back to what it was before the call. When it had a transaction it
        // gets a new one with the same savepoints, which is equal in effect because the old one
        // had written nothing; otherwise the leftovers are cleared.
        auto restore = [&] {
            if (wasExplicit) {
                sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
                renewSavepoints();
            } else {
                savepoints_.clear();
                started_ = false;
            }
            explicitTxn_ = wasExplicit;
        };
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // The wait goes in pieces of at most 100 ms so that the handler is asked in between. A
            // limit of 250 gives pieces of about 100, 100 and 50. The lower bound of 1 keeps the
            // last piece from becoming zero or negative.
            const int slice = limitMs <= 0 ? 0 : int(std::min<qint64>(100, std::max<qint64>(1, limitMs - waited.elapsed())));
            sqlite3_busy_timeout(db_, slice);
            const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
            if (rc == SQLITE_OK)
                break;
            if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
                // Built before restore(), whose own statements on this handle would replace the
                // message.
                OracleError e = mapError(db_, rc, statement);
                restore();
                throw e;
            }
            if (waited.elapsed() >= limitMs) {
                restore();
                throw makeError(54, "resource busy and acquire with NOWAIT specified or timeout expired", statement);
            }
            // The handler hears how long the session has waited so far, and a false from it ends
            // the wait as a cancel by the user. It is asked only after an attempt has failed and
            // while time is left.
            if (handler && !handler(statement, int(waited.elapsed()))) {
                restore();
                throw makeError(1013, "user requested cancel of current operation", statement);
            }
        }
        if (!wasExplicit) {
            // Set before renewSavepoints, which makes the transaction's first savepoint only when
            // this is true. With a transaction already open before the call, the flag and the
            // drawn numbers are left as they were.
            started_ = true;
            core_.drawn.clear();
        }
        renewSavepoints();
        try {
            takeProbes();
        } catch (...) {
            // The lock was taken but a probe failed: the new transaction is ended first, since
            // restore() may begin another and SQLite does not nest them.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            restore();
            throw;
        }
    }

    int lockWaitMs() const { return detail::lockWaitMs(options_); }

    // Transaction control (BEGIN, COMMIT, SAVEPOINT n, RELEASE n ...) runs on every
    // block and every transaction: its statements stay prepared. Returns SQLite's code;
    // on failure the connection's message tells why.
    int step(const std::string& sql)
    {
        // Looked up by the exact SQL text. When 64 texts have gathered, for instance through many
        // different savepoint names, all are finalized and the collection starts again.
        auto it = control_.find(sql);
        if (it == control_.end()) {
            if (control_.size() >= 64)
                dropControl();
            sqlite3_stmt* st = nullptr;
            const int rc = sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &st, nullptr);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(st);
                return rc;
            }
            it = control_.emplace(sql, st).first;
        }
        sqlite3_stmt* st = it->second;
        int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            rc = SQLITE_OK;
        // Needed after each run, on failure too: a statement that is not reset stays active and
        // can hold up a later COMMIT or ROLLBACK. The error message of the failed step stays
        // readable on the connection.
        sqlite3_reset(st);
        return rc;
    }
    void control(const std::string& sql)
    {
        const int rc = step(sql);
        if (rc != SQLITE_OK)
            throw mapError(db_, rc, sql);
    }
    void dropControl()
    {
        for (auto& [text, st] : control_)
            sqlite3_finalize(st);
        control_.clear();
    }
    std::unordered_map<std::string, sqlite3_stmt*> control_;

    // The second argument is the statement text the error will carry. Without it the error shows
    // the SQLite text, which suits the engine's own statements.
    void run(const std::string& sql, const std::string& oracle = {})
    {
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw mapError(db_, rc, oracle.empty() ? sql : oracle);
    }

    // ---- what the rewriter needs to know
    void refreshCatalog()
    {
        // The column and NOT NULL maps are emptied as well and fill again on demand. Only the main
        // file and the temp schema are read here, so tables of attached files are not in these
        // sets.
        tables_.clear();
        views_.clear();
        columns_.clear();
        notNull_.clear();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT upper(name), type FROM sqlite_schema WHERE type IN ('table','view') UNION ALL "
                           "SELECT upper(name), type FROM temp.sqlite_schema WHERE type IN ('table','view')",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // Views are put in both sets: tableExists answers true for a view too, and views_
            // tells the two apart.
            tables_.insert(name);
            if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) == "view")
                views_.insert(name);
        }
        sqlite3_finalize(st);
    }

    // The view's query as it stands (written by the rewriter): DISTINCT, GROUP BY or a set
    // operator outside its parentheses and quotes.
    bool viewGrouped(const std::string& mangled)
    {
        std::string text;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT sql FROM sqlite_schema WHERE type = 'view' AND upper(name) = ?1 UNION ALL "
                           "SELECT sql FROM temp.sqlite_schema WHERE type = 'view' AND upper(name) = ?1",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, mangled.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        std::string top;  // the text outside parentheses and quotes, in upper case
        int depth = 0;
        // One pass that drops quoted parts and whatever is in parentheses. A GROUP BY inside a
        // subquery is therefore not seen, while a UNION between the view's outer queries is. A
        // doubled quote inside a literal reads as two literals side by side, which comes to the
        // same.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == '\'' || ch == '"') {
                const auto close = text.find(ch, i + 1);
                i = close == std::string::npos ? text.size() : close;
                top += ' ';
            } else if (ch == '(') {
                ++depth;
            } else if (ch == ')') {
                --depth;
            } else if (depth == 0) {
                top += char(std::toupper(static_cast<unsigned char>(ch)));
            }
        }
        // Each word is searched with the blanks around it, so a name that merely contains one of
        // them does not match. This counts on the single spaces in which the view's text was
        // stored.
        for (const char* w : {" AS SELECT DISTINCT ", " GROUP BY ", " UNION ", " EXCEPT ", " INTERSECT "})
            if (top.find(w) != std::string::npos)
                return true;
        return false;
    }

    bool tableExists(const std::string& mangled)
    {
        if (tables_.count(mangled))
            return true;
        // A miss may only mean that the catalog is old, as another session can have created the
        // table. It is read again first; if that does not help, the session-private tables
        // recorded in the file are created here and the catalog is read once more.
        refreshCatalog();
        if (!tables_.count(mangled) && createTempTables())
            refreshCatalog();
        return tables_.count(mangled) > 0;
    }

    // A table's columns by upper-case name, with their declared types.
    const std::map<std::string, std::string>& columnsOf(const std::string& quoted)
    {
        // Kept under the name exactly as the rewriter wrote it, until refreshCatalog clears the
        // map; the returned reference holds no longer than that. The same query fills notNull_, so
        // that map has entries only for tables asked for here. A table that is not found gives an
        // empty map, which is kept as well.
        auto it = columns_.find(quoted);
        if (it == columns_.end()) {
            std::string schema, table;
            splitTable(quoted, schema, table);
            std::map<std::string, std::string> cols;
            std::set<std::string>& notNull = notNull_[quoted];
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db_, "SELECT upper(name), type, \"notnull\" FROM pragma_table_info(?1, ?2)", -1, &st,
                               nullptr);
            sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            // Left unbound, the parameter is null, and SQLite then looks for the table in all the
            // schemas of the connection.
            if (!schema.empty())
                sqlite3_bind_text(st, 2, schema.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const char* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                cols[name] = type ? type : "";
                if (sqlite3_column_int(st, 2))
                    notNull.insert(name);
            }
            sqlite3_finalize(st);
            it = columns_.emplace(quoted, std::move(cols)).first;
        }
        return it->second;
    }

    // A table as the rewriter writes it ("TALVO_MAT.PRODUTO" or link_MASTER."TALVO_MAT.PRODUTO",
    // quoted or not): the attached file's alias, when it names one, and the table.
    static void splitTable(const std::string& written, std::string& schema, std::string& table)
    {
        // A dot inside the quotes belongs to the name. Hence "TALVO_MAT.PRODUTO" gives no schema,
        // and link_MASTER."TALVO_MAT.PRODUTO" gives link_MASTER and TALVO_MAT.PRODUTO: only a dot
        // directly before a quote separates the two.
        schema.clear();
        table = written;
        const auto q = written.find(".\"");
        if (q != std::string::npos && written.front() != '"') {
            schema = written.substr(0, q);
            table = written.substr(q + 1);
        }
        if (table.size() > 1 && table.front() == '"')
            table = table.substr(1, table.size() - 2);
    }

    bool columnExists(const std::string& quoted, const std::string& column)
    {
        return columnsOf(quoted).count(column) > 0;
    }

    // Each link is an attached file under an alias of its own, with its side.
    void attachLink(const std::string& name, const std::string& path);

    // Puts together the questions the translator may ask. The functions capture this connection
    // and the answers come from its live maps, so the catalog is made new for each translation and
    // must not outlive the connection.
    sql::Catalog catalog(const std::string& defaultLink = {})
    {
        sql::Catalog c;
        c.defaultLink = defaultLink;
        c.user = session_.user.toUpper().toStdString();
        c.tableExists = [this](const std::string& m) { return tableExists(m); };
        c.isView = [this](const std::string& m) { return views_.count(m) > 0; };
        c.viewGrouped = [this](const std::string& m) { return viewGrouped(m); };
        c.columnExists = [this](const std::string& t, const std::string& col) { return columnExists(t, col); };
        // Compares the name with its case, unlike columnExists, which works on upper-case names.
        // That tells a column stored as Codigo from one stored as CODIGO.
        c.columnNamed = [this](const std::string& t, const std::string& name) {
            std::string schema, table;
            splitTable(t, schema, table);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db_, "SELECT 1 FROM pragma_table_info(?1, ?3) WHERE name = ?2 COLLATE BINARY", -1, &st,
                               nullptr);
            sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            if (!schema.empty())
                sqlite3_bind_text(st, 3, schema.c_str(), -1, SQLITE_TRANSIENT);
            const bool found = sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
            return found;
        };
        c.columnNotNull = [this](const std::string& t, const std::string& col) {
            // Called for its side effect: it fills the NOT NULL set of this table when the table
            // has not been read yet.
            columnsOf(t);
            const auto it = notNull_.find(t);
            return it != notNull_.end() && it->second.count(col) > 0;
        };
        c.columnType = [this](const std::string& t, const std::string& col, std::string& decl) {
            const auto& cols = columnsOf(t);
            const auto it = cols.find(col);
            // When the column is not there the out value is left untouched, so the caller has to
            // look at the result first.
            if (it == cols.end())
                return false;
            decl = it->second;
            return true;
        };
        c.linkAlias = [this](const std::string& l) {
            auto it = links_.find(upper(l));
            if (it == links_.end())
                throw detail::unknownLink(l);
            return it->second;
        };
        c.routineExists = [](const std::string& q) { return Registry::instance().function(q) != nullptr; };
        c.tableRoutineExists = [this](const std::string& q) {
            if (!Registry::instance().tableFunction(q))
                return false;
            // Asking the question also does the work: the first time a table function is named on
            // this connection, its module is registered with SQLite. insert() reports true only
            // for a new name, so this happens once per function.
            if (modules_.insert(upper(q)).second)
                detail::ensureTableFunctionModule(db_, &core_, upper(q));
            return true;
        };
        c.routineQualified = [this](const std::string& q) {
            return Registry::instance().resolve(q, session_.user.toStdString());
        };
        c.parameterNames = [](const std::string& q) {
            std::vector<std::string> names;
            for (const QString& n : Registry::instance().parameterNames(q))
                names.push_back(n.toStdString());
            return names;
        };
        // The translation writes ROWNUM slot numbers into its SQL, counting from this one.
        // SqlStatement takes its first slot from the same counter, so the two agree only if no
        // other statement with slots is built in between.
        c.firstRownumSlot = nextSlot_;
        return c;
    }

    // Session-private tables: each connection keeps its own rows in its temp schema.
    bool createTempTables()
    {
        // The DDL is collected and the query finalized before any of it runs, so no read is open
        // while the schema changes. The texts may be run more than once on a connection, so they
        // have to tolerate tables that are already there.
        std::vector<std::string> ddl;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT DDL FROM \"TALVO$TEMP_TABLES\"", -1, &st, nullptr) != SQLITE_OK)
            return false;
        while (sqlite3_step(st) == SQLITE_ROW)
            ddl.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        for (const std::string& d : ddl)
            run(d);
        return !ddl.empty();
    }

    void createDictionary()
    {
        // DUAL is a one-row table of the session: the list windows re-read a row with
        // "UPDATE DUAL SET DUMMY = DUMMY", which must count one row and change nothing.
        run("CREATE TEMP TABLE IF NOT EXISTS \"DUAL\" (DUMMY VARCHAR2(1))");
        // Has to run before the triggers below exist, because the one on insert would refuse this
        // very row.
        run("INSERT INTO temp.\"DUAL\" (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM temp.\"DUAL\")");
        // The text starts with ORA-, so mapError passes it on with its own number, and the caller
        // gets ORA-01031 as from a real server.
        const std::string denied = " BEGIN SELECT RAISE(ABORT, 'ORA-01031: insufficient privileges'); END";
        run("CREATE TEMP TRIGGER IF NOT EXISTS \"DUAL$INSERT\" BEFORE INSERT ON \"DUAL\"" + denied);
        run("CREATE TEMP TRIGGER IF NOT EXISTS \"DUAL$DELETE\" BEFORE DELETE ON \"DUAL\"" + denied);
        // Only an update that changes the value is refused. IS NOT compares nulls as well, so
        // setting the column to null fails while setting it to itself goes through and counts one
        // row.
        run("CREATE TEMP TRIGGER IF NOT EXISTS \"DUAL$UPDATE\" BEFORE UPDATE ON \"DUAL\" WHEN new.DUMMY IS NOT "
            "old.DUMMY" + denied);
        // Owner and table are stored as one name with a dot, split here at the first one:
        // TALVO_MAT.PRODUTO gives TALVO_MAT and PRODUTO. The final LIKE leaves out names without a
        // dot, such as DUAL and the bookkeeping tables. SQLite numbers columns from 0 and Oracle
        // from 1, hence cid + 1.
        const std::string cols =
            "SELECT substr(m.name, 1, instr(m.name, '.') - 1) AS OWNER, substr(m.name, instr(m.name, '.') + 1) AS "
            "TABLE_NAME, upper(p.name) AS COLUMN_NAME, talvo_decl(p.type, 'TYPE') AS DATA_TYPE, "
            "talvo_decl(p.type, 'LENGTH') AS DATA_LENGTH, talvo_decl(p.type, 'PRECISION') AS DATA_PRECISION, "
            "talvo_decl(p.type, 'SCALE') AS DATA_SCALE, CASE WHEN p.\"notnull\" THEN 'N' ELSE 'Y' END AS NULLABLE, "
            "p.cid + 1 AS COLUMN_ID FROM (SELECT name FROM main.sqlite_schema WHERE type IN ('table','view') UNION "
            "SELECT name FROM temp.sqlite_schema WHERE type = 'table') m, pragma_table_info(m.name) p "
            "WHERE m.name LIKE '%.%'";
        run("CREATE TEMP VIEW IF NOT EXISTS \"SYS.ALL_TAB_COLUMNS\" AS " + cols);
        // The filter calls talvo_user() when the view is read, not when it is made, so one view
        // serves whoever the session's user is at that time.
        run("CREATE TEMP VIEW IF NOT EXISTS \"SYS.USER_TAB_COLUMNS\" AS SELECT * FROM \"SYS.ALL_TAB_COLUMNS\" "
            "WHERE OWNER = talvo_user()");
        const std::string tables =
            "SELECT substr(name, 1, instr(name, '.') - 1) AS OWNER, substr(name, instr(name, '.') + 1) AS TABLE_NAME "
            "FROM (SELECT name FROM main.sqlite_schema WHERE type = 'table' UNION SELECT name FROM temp.sqlite_schema "
            "WHERE type = 'table') WHERE name LIKE '%.%'";
        run("CREATE TEMP VIEW IF NOT EXISTS \"SYS.ALL_TABLES\" AS " + tables);
        run("CREATE TEMP VIEW IF NOT EXISTS \"SYS.USER_TABLES\" AS SELECT * FROM \"SYS.ALL_TABLES\" WHERE OWNER = "
            "talvo_user()");
        const std::string seqs =
            "SELECT substr(NAME, 1, instr(NAME, '.') - 1) AS SEQUENCE_OWNER, substr(NAME, instr(NAME, '.') + 1) AS "
            "SEQUENCE_NAME, MIN_VALUE, MAX_VALUE, INCREMENT_BY, CASE CYCLE_FLAG WHEN 1 THEN 'Y' ELSE 'N' END AS "
            "CYCLE_FLAG, LAST_NUMBER FROM main.\"TALVO$SEQUENCES\"";
        run("CREATE TEMP VIEW IF NOT EXISTS \"SYS.ALL_SEQUENCES\" AS " + seqs);
        run("CREATE TEMP VIEW IF NOT EXISTS \"SYS.USER_SEQUENCES\" AS SELECT * FROM \"SYS.ALL_SEQUENCES\" WHERE "
            "SEQUENCE_OWNER = talvo_user()");
    }

    void setRole(const std::string& text, SessionState& state);

    std::uint64_t schemaVersion() const override { return schemaVersion_; }
    bool keepsStatements() const override { return true; }

    bool copySchema(const std::string& key, const std::function<void(Connection&)>& build,
                    const std::string& over) override
    {
        // False means that nothing was copied and this connection is as it was. The copy replaces
        // the whole main file, so it is refused while a transaction is open.
        if (explicitTxn_ || !sqlite3_get_autocommit(db_))
            return false;
        // Without `over` the file must hold nothing of its own. With it, the file must still be
        // the untouched copy of exactly that template, which may then be overwritten.
        if (over.empty() ? !blank() : untouchedCopy() != over)
            return false;
        // Kept for the process and never closed: their functions' registry may be gone
        // by the time statics are torn down. A build may copy another template itself.
        static std::recursive_mutex mutex;
        static auto* templates = new std::map<std::string, std::unique_ptr<SqliteConnection>>();
        std::lock_guard<std::recursive_mutex> lock(mutex);
        // The user is part of the key, since a template is built under that user and its build may
        // depend on who runs it. The reference stays valid while a build adds other templates,
        // because std::map does not move its entries.
        auto& source = (*templates)[key + '\n' + session_.user.toStdString()];
        if (!source) {
            Options o;
            o.path = ":memory:";
            o.user = session_.user;
            auto made = std::make_unique<SqliteConnection>(o);
            build(*made);
            // Stored only once the build has come through. If it throws, the entry stays empty and
            // the next call builds it again.
            source = std::move(made);
        }
        // Kept statements, plans and the mark of an earlier copy go before the copy starts. The
        // statements were compiled against the schema being replaced, and a copy that fails
        // halfway must not pass for an untouched one.
        dropKeptStatements();
        schemaChanged();
        copied_.clear();
        sqlite3_backup* copy = sqlite3_backup_init(db_, "main", source->db_, "main");
        if (!copy)
            throw mapError(db_, sqlite3_errcode(db_), "copy of the schema");
        // -1 copies all the pages in one call. The handle is finished before the result is judged,
        // since that frees it and leaves the error on this connection for mapError.
        const int rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE)
            throw mapError(db_, rc, "copy of the schema");
        createTempTables();
        refreshCatalog();
        copied_ = key;
        // These marks are taken last, so the temp tables created just above do not count as a
        // change by the user.
        copiedChanges_ = sqlite3_total_changes64(db_);
        copiedDataVersion_ = dataVersion();
        copiedSchema_ = schemaVersion_;
        return true;
    }

    std::string untouchedCopy() override
    {
        // Three marks for three kinds of change: the change counter for rows written through this
        // connection, the schema version for its DDL, and the data version for commits by others.
        // An empty result means no copy, or one that was touched.
        if (copied_.empty() || sqlite3_total_changes64(db_) != copiedChanges_ || schemaVersion_ != copiedSchema_ ||
            dataVersion() != copiedDataVersion_)
            return {};
        return copied_;
    }

    // Changes when another connection has committed to the file.
    std::int64_t dataVersion()
    {
        sqlite3_stmt* st = nullptr;
        std::int64_t v = -1;
        if (sqlite3_prepare_v2(db_, "PRAGMA main.data_version", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    }
    std::string copied_;
    std::int64_t copiedChanges_ = 0, copiedDataVersion_ = 0;
    std::uint64_t copiedSchema_ = 0;

    // Nothing but the engine's own empty bookkeeping tables.
    bool blank()
    {
        sqlite3_stmt* st = nullptr;
        // Adds up the schema objects that are not the engine's own and the rows of the three
        // bookkeeping tables; only a sum of 0 counts as blank. A query that cannot be prepared or
        // run counts as not blank.
        const char* sql =
            "SELECT (SELECT count(*) FROM main.sqlite_schema WHERE name NOT LIKE 'TALVO$%' AND name NOT LIKE "
            "'sqlite_autoindex_TALVO$%') + (SELECT count(*) FROM main.\"TALVO$SEQUENCES\") + (SELECT count(*) FROM "
            "main.\"TALVO$TEMP_TABLES\") + (SELECT count(*) FROM main.\"TALVO$CONSTRAINTS\")";
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return false;
        }
        const bool empty = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int64(st, 0) == 0;
        sqlite3_finalize(st);
        return empty;
    }

    // Plans by statement text (with the link and the user it was translated for): a
    // statement prepared again takes its translation and an idle SQLite statement
    // from here. Dropped on DDL, when the registry's routines change, and when full.
    static constexpr std::size_t kPlans = 256;
    // Several statements of one text can be open at once, for instance when a routine calls
    // itself. Up to four handles per plan are kept for the next use, and one more than that is
    // finalized.
    static constexpr std::size_t kIdlePerPlan = 4;
    void dropPlans()
    {
        for (auto& [key, plan] : plans_) {
            // Statements still in use hold the plan through their shared pointer. With the flag
            // off they finalize their handle when they end, instead of putting it back into a list
            // nobody looks at any more.
            plan->kept = false;
            for (sqlite3_stmt* st : plan->idle)
                sqlite3_finalize(st);
            plan->idle.clear();
        }
        plans_.clear();
    }
    void schemaChanged()
    {
        dropPlans();
        // The new number also tells KeptStatement that what it holds was prepared for an older
        // schema.
        schemaVersion_ = ++schemaVersions;
    }
    std::unordered_map<std::string, std::shared_ptr<Plan>> plans_;
    // The registry's generation the plans were translated under; prepareOn drops them all when it
    // has moved on, since a name may now mean another routine.
    std::uint64_t plansRegistry_ = 0;
    QString planUser_;          // the session user as the plans' keys write it
    std::string planUserKey_;
    std::string planKey_;
    std::uint64_t schemaVersion_ = ++schemaVersions;

    Options options_;
    sqlite3* db_ = nullptr;
    SessionState session_;
    // What the registered SQL functions see of this connection: session, links, ROWNUM counters,
    // drawn sequence numbers and the interrupt check. They hold its address for as long as the
    // handle is open.
    detail::Core core_;
    // The statement whose step runs now (its read, numbered per start), 0 between steps:
    // what a routine called from a statement may keep for that one read.
    std::uint64_t reads_ = 0;
    std::uint64_t reading_ = 0;
    // What routines keep for a read, by read and routine, dropped when the read ends.
    std::unordered_map<std::uint64_t, std::unordered_map<const void*, std::shared_ptr<void>>> readKept_;
    void readEnded(std::uint64_t read)
    {
        // 0 is the number of a statement that has not started and so has nothing kept. Calling it
        // twice for the same read does no harm.
        if (read && !readKept_.empty())
            readKept_.erase(read);
    }
    // Whether the session has a transaction open. SQLite's autocommit state tells what the engine
    // has, and the two can differ for a moment inside lockTables and runDdl.
    bool explicitTxn_ = false;
    std::vector<std::string> savepoints_;  // of the open transaction, oldest first
    // Only goes up: slots of finished statements are erased from the core but their numbers are
    // not given out again, so two live statements do not share a counter.
    int nextSlot_ = 1;
    std::map<std::string, std::string> links_;   // link name -> alias of its attached file
    std::map<std::string, std::unique_ptr<LinkedConnection>> sides_;
    std::set<std::string> tables_, views_, modules_;
    std::unordered_map<std::string, std::map<std::string, std::string>> columns_;
    std::unordered_map<std::string, std::set<std::string>> notNull_;   // per table, its NOT NULL columns
};

// SELECT, INSERT, UPDATE, DELETE: one SQLite statement.
class SqlStatement final : public BaseStatement {
public:
    // A plan of its own (not kept) or one the connection keeps, whose idle statement it
    // takes when there is one.
    SqlStatement(SqliteConnection& c, std::string oracle, std::shared_ptr<Plan> plan)
        : BaseStatement(c, std::move(oracle)), plan_(std::move(plan)), tr_(plan_->tr)
    {
        // An empty column list does not prove that the plan is new, because an INSERT has no
        // columns. A kept plan has been through this constructor once, so its description is there
        // even when it is empty.
        const bool described = !plan_->columns.empty() || plan_->kept;
        if (!plan_->idle.empty()) {
            stmt_ = plan_->idle.back();
            plan_->idle.pop_back();
        } else {
            const int rc = sqlite3_prepare_v2(c.db_, tr_.sql.front().c_str(), -1, &stmt_, nullptr);
            if (rc != SQLITE_OK) {
                // The destructor does not run when this throws, so the handle is settled here.
                // Finalizing null is harmless.
                sqlite3_finalize(stmt_);
                stmt_ = nullptr;
                throw mapError(c.db_, rc, oracle_);
            }
        }
        // The same counter the translation was numbered from. Moving it on by the slots used keeps
        // the next statement's ROWNUM counters apart from these.
        firstSlot_ = c.nextSlot_;
        c.nextSlot_ += tr_.rownumSlots;
        if (described) {
            columns_ = plan_->columns;
            staticKinds_ = plan_->staticKinds;
        } else {
            describe();
            plan_->columns = columns_;
            plan_->staticKinds = staticKinds_;
        }
    }
    ~SqlStatement() override
    {
        conn_.readEnded(read_);
        // The handle goes back to the plan only after a reset and with its values cleared: the
        // reset ends its read, and the next user does not inherit old bind values. If the plan was
        // dropped or has enough idle handles, it is finalized.
        if (plan_->kept && plan_->idle.size() < SqliteConnection::kIdlePerPlan && stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
            plan_->idle.push_back(stmt_);
        } else {
            sqlite3_finalize(stmt_);
        }
        // The counters are kept in the core under the slot number and would stay there for the
        // life of the connection if they were not removed here.
        for (int s = firstSlot_; s < firstSlot_ + tr_.rownumSlots; ++s)
            conn_.core_.rownum.erase(s);
    }

    int parameterCount() const override { return sqlite3_bind_parameter_count(stmt_); }
    void bind(int index, const QVariant& v) override
    {
        int rc;
        // SQLite knows the highest parameter number of the statement, and asking for one outside 1
        // to that number gives ORA-01006.
        if (index < 1 || index > sqlite3_bind_parameter_count(stmt_))
            throw makeError(1006, "bind variable does not exist", oracle_);
        if (v.isNull() || !v.isValid())
            rc = sqlite3_bind_null(stmt_, index);
        else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float: {
                // Whole doubles are bound as integers, so 3.0 is compared and stored as 3 while
                // 2.5 stays real. The limit of 9e15 lies below 2 to the power 53, up to which a
                // double holds each whole number exactly. Infinity and NaN fail the first test and
                // take the double path.
                const double d = v.toDouble();
                rc = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15
                    ? sqlite3_bind_int64(stmt_, index, std::int64_t(d))
                    : sqlite3_bind_double(stmt_, index, d);
                break;
            }
            case QMetaType::QDateTime:
            case QMetaType::QDate: {
                // Dates go in as text in the stored form. A plain QDate becomes midnight of that
                // day through toDateTime.
                const QByteArray t = detail::dateText(v.toDateTime()).toUtf8();
                rc = sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // An empty value is bound as null, here and for text below, because in Oracle an
                // empty string is null. SQLITE_TRANSIENT makes SQLite copy the bytes, which is
                // needed as the local array is gone before the statement runs.
                rc = b.isEmpty() ? sqlite3_bind_null(stmt_, index)
                                 : sqlite3_bind_blob(stmt_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString text = v.toString();
                detail::refuseNul(text, index, oracle_);
                const QByteArray t = text.toUtf8();
                rc = t.isEmpty() ? sqlite3_bind_null(stmt_, index)
                                 : sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK)
            throw mapError(conn_.db_, rc, oracle_);
    }
    void clearBindings() override { sqlite3_clear_bindings(stmt_); }

    bool step() override
    {
        if (done_)
            return false;
        // Done once per run, at its first step: the run gets its read number, the ROWNUM counters
        // start from 0, and a statement that needs it takes the write lock. reset() opens the way
        // for another run.
        if (!started_) {
            started_ = true;
            read_ = ++conn_.reads_;
            for (int s = firstSlot_; s < firstSlot_ + tr_.rownumSlots; ++s)
                conn_.core_.rownum[s] = 0;
            // Matches no row, but as an UPDATE it still makes SQLite take the write lock before
            // the real statement starts to read. Outside a transaction the lock would be gone
            // again at once, so it is left out.
            if (tr_.writeLock && conn_.explicitTxn_)
                conn_.run("UPDATE \"TALVO$SEQUENCES\" SET NAME = NAME WHERE 0", oracle_);
        }
        hasRow_ = false;
        // a routine's own statements step inside the outer one: the read stays the outer's
        const bool outer = conn_.reading_ == 0;
        if (outer)
            conn_.reading_ = read_;
        const int rc = sqlite3_step(stmt_);
        // Back to 0 right after the step, so that between steps the routines find no read to keep
        // things for.
        if (outer)
            conn_.reading_ = 0;
        if (rc == SQLITE_ROW) {
            // Only the first row that is seen does this. refined_ is not cleared by reset(), so
            // the column kinds stay the same for later runs of this statement.
            if (!refined_)
                refineKinds();
            capture();
            return true;
        }
        done_ = true;
        conn_.readEnded(read_);
        if (rc == SQLITE_DONE) {
            // Has to be read directly after the step, as any other write on this connection
            // replaces the number. Statements other than DML report 0.
            affected_ = tr_.kind == sql::Kind::Dml ? sqlite3_changes64(conn_.db_) : 0;
            return false;
        }
        // Built first, because the reset and keepDrawn below both use the handle and can replace
        // its message.
        OracleError e = mapError(conn_.db_, rc, oracle_);
        sqlite3_reset(stmt_);
        // the failed statement is undone, the numbers it drew are not
        if (!conn_.core_.drawn.empty() && conn_.explicitTxn_ && sqlite3_txn_state(conn_.db_, nullptr) == SQLITE_TXN_WRITE) {
            try {
                conn_.keepDrawn();
            } catch (const OracleError&) {
                // the statement's own error is the one to report
            }
        }
        throw e;
    }
    void reset() override
    {
        sqlite3_reset(stmt_);
        conn_.readEnded(read_);
        done_ = false;
        started_ = false;
        hasRow_ = false;
        // Raising the run number makes the cached texts and dates count as empty without clearing
        // them. Bound values stay in place, so the statement can be run again as it is.
        ++run_;
        rows_ = 0;
        // Gives each column a fresh count, so one whose texts were given up as too varied is tried
        // again in the next run.
        textUse_.assign(textUse_.size(), TextUse());
    }

    int columnCount() const override { return int(columns_.size()); }
    const ColumnInfo& column(int i) const override
    {
        if (i < 0 || i >= int(columns_.size()))
            throw makeError(1007, "variable not in select list", oracle_);
        return columns_[i];
    }

    QVariant value(int i) const override
    {
        if (i < 0 || i >= int(columns_.size()))
            throw makeError(1007, "variable not in select list", oracle_);
        if (!hasRow_)
            return {};
        VariantOut out;
        return convert(i, out);
    }
    void readRow(ValueSink& sink) const override
    {
        SinkOut out{sink};
        // The sink gets one call per column in both cases; when there is no current row they are
        // all nulls.
        for (int i = 0; i < int(columns_.size()); ++i) {
            if (hasRow_)
                convert(i, out);
            else
                out.null();
        }
    }

private:
    // Values as an Oracle client reads them. NUMBER(p,s) comes back at its scale;
    // other doubles are cleaned of binary noise (see Decimal.h).
    template <class Out>
    typename Out::Result convert(int i, Out& out) const
    {
        // The target decides what a value becomes: VariantOut returns a QVariant and SinkOut
        // passes it on to a sink. Both go through these same rules, so value() and readRow()
        // cannot drift apart.
        const ColumnInfo& c = columns_[i];
        const Cell& cell = cells_[i];
        switch (cell.type) {
        case SQLITE_NULL:
            return out.null();
        case SQLITE_INTEGER: {
            const qlonglong v = cell.i;
            // SQLite keeps 5 in a NUMBER(12,2) column as an integer. Giving it out as 5.0 keeps
            // one type for the whole column, whatever the single rows hold.
            if (c.kind == ColumnKind::Number && c.scale > 0)
                return out.real(double(v));
            // A text column can yield an integer when its value is computed; the caller gets the
            // digits as text, as the column's kind promises.
            if (c.kind == ColumnKind::Text || c.kind == ColumnKind::Clob)
                return out.text(QString::number(v));
            return out.integer(v);
        }
        case SQLITE_FLOAT: {
            const double d = cell.d;
            // Only a known scale allows rounding. With scale 2, a sum stored as
            // 0.30000000000000004 comes out as 0.3. A column with no declared scale goes on to
            // clean15 instead.
            if (c.scale >= 0 && (c.kind == ColumnKind::Number || c.kind == ColumnKind::Integer)) {
                // Most stored values are already at the scale: no decimal round trip.
                if (dec::hasAtMostDecimals(d, c.scale)) {
                    if (c.kind == ColumnKind::Integer)
                        return out.integer(qlonglong(d));
                    return out.real(d + 0.0);  // -0 reads as 0, as through the decimal
                }
                if (auto x = dec::fromDouble(d)) {
                    const dec::Dec r = dec::roundHalfAway(*x, c.scale);
                    // Whole numbers too large for 64 bits are given as a double instead of being
                    // cut.
                    if (c.kind == ColumnKind::Integer && dec::fitsInt64(r))
                        return out.integer(qlonglong(dec::toInt64(r)));
                    return out.real(dec::toDouble(r));
                }
            }
            return out.real(dec::clean15(d));
        }
        case SQLITE_BLOB:
            return out.bytes(QByteArray(cell.p, cell.n));
        default:
            return text(i, c, cell.p, cell.n, out);
        }
    }
    // The current row as SQLite gives it, read once per step so that value() makes
    // no SQLite call; the texts stay valid until the next step or reset.
    struct Cell {
        int type = SQLITE_NULL;
        // Which of these fields count depends on type; the others may still hold the values of an
        // earlier row. p belongs to SQLite and is not freed here.
        std::int64_t i = 0;
        double d = 0;
        const char* p = nullptr;
        int n = 0;
    };
    void capture()
    {
        const int n = int(columns_.size());
        // The vectors keep their storage from row to row. textUse_ is only sized, not cleared,
        // since its counts and last values run on through the result.
        cells_.resize(std::size_t(n));
        textUse_.resize(std::size_t(n));
        for (int c = 0; c < n; ++c) {
            sqlite3_value* v = sqlite3_column_value(stmt_, c);
            Cell& cell = cells_[std::size_t(c)];
            cell.type = sqlite3_value_type(v);
            switch (cell.type) {
            case SQLITE_INTEGER:
                cell.i = sqlite3_value_int64(v);
                break;
            case SQLITE_FLOAT:
                cell.d = sqlite3_value_double(v);
                break;
            case SQLITE_BLOB:
                cell.p = static_cast<const char*>(sqlite3_value_blob(v));
                cell.n = sqlite3_value_bytes(v);
                break;
            case SQLITE_TEXT:
                // The text is asked for before its length, because the first call may convert the
                // value and the length then fits the converted bytes.
                cell.p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                cell.n = sqlite3_value_bytes(v);
                break;
            default:
                break;
            }
        }
        hasRow_ = true;
        ++rows_;
    }

    // A text column: a date in the stored form, else the text. Columns repeat their
    // values (states, cities, units), so short texts are kept per run and given again
    // shared; a column whose values are mostly distinct stops being kept.
    template <class Out>
    typename Out::Result text(int i, const ColumnInfo& c, const char* s, int n, Out& out) const
    {
        TextUse& use = textUse_[std::size_t(i)];
        // Expressions of unknown kind are tested too, since a date computed in SQL arrives as
        // plain text in the stored form. A column known to be Text is not, so a string that
        // happens to look like a date stays a string.
        if (c.kind == ColumnKind::Date || c.kind == ColumnKind::Unknown) {
            // the same day and time as the row before: no parse at all
            if (n == 19 && use.dateRun == run_ && std::memcmp(s, use.lastDate, 19) == 0)
                return out.date(use.date);
            if (detail::isDateText(s, n)) {
                use.date = localDate(s);
                std::memcpy(use.lastDate, s, 19);
                use.dateRun = run_;
                return out.date(use.date);
            }
        }
        // Loaded into a dataset: the store copies the bytes, keeping its own repeated texts.
        if constexpr (Out::kTakesUtf8)
            return out.utf8(s, n);
        // Long texts and the first rows of a result are converted directly, so a lookup of a few
        // rows does not pay for setting up the cache.
        if (use.off || n > kTextBytes || rows_ < 16)  // a short result is not worth it
            return out.text(QString::fromUtf8(s, n));
        if (!texts_)
            texts_ = std::make_unique<TextCache>();
        const std::string_view bytes(s, std::size_t(n));
        ++use.seen;
        // Equal values often follow each other, so the slot of this column's previous text is
        // tried before any hashing. Another column may have taken that slot in the meantime, so
        // run, column and bytes are all compared.
        if (use.last) {
            const TextSlot& last = *use.last;
            if (last.run == run_ && last.column == i && last.bytes == bytes) {
                ++use.hits;
                return out.text(last.text);
            }
        }
        // The column number goes into the hash, so the same text in two columns usually lands in
        // two slots. There is no chaining: a new text simply takes the place of the old one.
        TextSlot& slot = (*texts_)[(std::hash<std::string_view>{}(bytes) + std::size_t(i) * 0x9E3779B97F4A7C15ull) % kTextSlots];
        use.last = &slot;
        if (slot.run == run_ && slot.column == i && slot.bytes == bytes) {
            ++use.hits;
            return out.text(slot.text);
        }
        // After 256 texts a column must have at least one hit in eight to go on: 31 hits in 256
        // switch the cache off for it, 32 keep it. It stays off until reset().
        if (use.seen >= 256 && use.hits * 8 < use.seen)
            use.off = true;
        slot.run = run_;
        slot.column = i;
        slot.bytes.assign(bytes);
        slot.text = QString::fromUtf8(s, n);
        return out.text(slot.text);
    }

    // "YYYY-MM-DD HH24:MI:SS" (checked by isDateText) as a local date-time. Building a
    // local QDateTime asks the C library for the zone (mktime, which stats the zone
    // file each time); a column mostly repeats its dates, so each run of the
    // statement keeps the ones it built.
    QDateTime localDate(const char* s) const
    {
        // Reads digits without checking them, which is right only because isDateText has looked at
        // the text first.
        const auto num = [s](int at, int len) {
            int v = 0;
            for (int k = at; k < at + len; ++k)
                v = v * 10 + (s[k] - '0');
            return v;
        };
        const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), sec = num(17, 2);
        // Packs the six fields into one number. Each factor is larger than the greatest valid
        // value of the field it makes room for, so two valid times do not share a key: 2024-03-15
        // 10:30:00 gives 135842932608.
        const std::int64_t key = ((((std::int64_t(y) * 16 + mo) * 32 + d) * 32 + h) * 64 + mi) * 64 + sec;
        if (!dates_)
            dates_ = std::make_unique<DateCache>();
        // The shift leaves the top 8 bits of the product, a number from 0 to 255. A slot is
        // compared by its full key, so two times that meet in one slot only replace each other.
        DateSlot& slot = (*dates_)[std::size_t((key * 0x9E3779B97F4A7C15ull) >> 56) % kDateSlots];
        if (slot.run == run_ && slot.key == key)
            return slot.value;
        const QDate date(y, mo, d);
        const QTime time(h, mi, sec);
        // Text in the right form can still name a day or time that does not exist. It goes through
        // the general parser, and the outcome is not put in the cache.
        if (!date.isValid() || !time.isValid()) {
            const QDateTime u = detail::parseDateText(QString::fromLatin1(s, 19));
            return QDateTime(u.date(), u.time());
        }
        slot.run = run_;
        slot.key = key;
        slot.value = QDateTime(date, time);
        return slot.value;
    }

    void describe()
    {
        // Columns the translation added for its own use have to stand at the end of the select
        // list; leaving them out of the count hides them from the caller.
        const int n = sqlite3_column_count(stmt_) - tr_.hiddenColumns;
        for (int i = 0; i < n; ++i) {
            ColumnInfo c;
            QString name = QString::fromUtf8(sqlite3_column_name(stmt_, i));
            // SQLite may tell columns of equal name apart with a suffix, as in NOME:1. The suffix
            // goes, so both are shown as NOME.
            static const QRegularExpression dup(R"(:\d+$)");
            name.remove(dup);
            // As in Oracle, a name is shown in upper case unless the statement wrote it in quotes.
            c.name = tr_.quotedNames.count(name.toStdString()) ? name : name.toUpper();
            c.kind = detail::kindOfDecl(sqlite3_column_decltype(stmt_, i), c.size, c.precision, c.scale);
            if (c.kind == ColumnKind::Unknown && i < int(tr_.columnTypes.size())) {
                // an expression: its kind as the statement gives it (the first row may
                // still say more: an integer where the statement says number)
                const sql::ValueType& t = tr_.columnTypes[std::size_t(i)];
                // Sized only when a column without a declared type turns up, so the vector can
                // stay empty. refineKinds checks its length for that reason.
                staticKinds_.resize(std::size_t(n));
                switch (t.kind) {
                case sql::ValueKind::Integer:
                    staticKinds_[std::size_t(i)] = ColumnKind::Integer;
                    break;
                case sql::ValueKind::Number:
                    staticKinds_[std::size_t(i)] = ColumnKind::Number;
                    break;
                case sql::ValueKind::Text:
                    staticKinds_[std::size_t(i)] = ColumnKind::Text;
                    c.size = t.size;
                    break;
                case sql::ValueKind::Date:
                    staticKinds_[std::size_t(i)] = ColumnKind::Date;
                    break;
                default:
                    break;
                }
                c.kind = staticKinds_[std::size_t(i)];
            }
            columns_.push_back(c);
        }
    }

    // An expression column has no declared type: the first row tells what it holds,
    // where the statement did not say it already (a number it calls integer and the
    // reverse are taken from the row, as before the statement told kinds).
    void refineKinds()
    {
        refined_ = true;
        for (int i = 0; i < int(columns_.size()); ++i) {
            ColumnInfo& c = columns_[i];
            const ColumnKind fromStatement = i < int(staticKinds_.size()) ? staticKinds_[std::size_t(i)] : ColumnKind::Unknown;
            // SUM(x) may be announced as a number and still give whole values. The first row
            // decides between Integer and Number here, and a null in it leaves the announced kind
            // standing.
            if (fromStatement == ColumnKind::Integer || fromStatement == ColumnKind::Number) {
                const int t = sqlite3_column_type(stmt_, i);
                if (t == SQLITE_INTEGER)
                    c.kind = ColumnKind::Integer;
                else if (t == SQLITE_FLOAT)
                    c.kind = ColumnKind::Number;
                continue;
            }
            if (c.kind != ColumnKind::Unknown)
                continue;
            switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_INTEGER:
                c.kind = ColumnKind::Integer;
                break;
            case SQLITE_FLOAT:
                c.kind = ColumnKind::Number;
                break;
            case SQLITE_BLOB:
                c.kind = ColumnKind::Blob;
                break;
            case SQLITE_TEXT: {
                const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
                // Columns of kind Text and Date look the same in SQLite, so the form of the first
                // value settles it. If that value is null the column stays Unknown, and text()
                // then tests each of its values for a date.
                c.kind = detail::isDateText(s, sqlite3_column_bytes(stmt_, i)) ? ColumnKind::Date : ColumnKind::Text;
                break;
            }
            default:
                break;
            }
        }
    }

    std::shared_ptr<Plan> plan_;
    // Refers into the plan held just above. plan_ has to be declared first, since members are
    // initialised in the order of their declaration.
    const sql::Translation& tr_;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<ColumnInfo> columns_;
    std::vector<ColumnKind> staticKinds_;  // what the statement says of expression columns
    int firstSlot_ = 0;
    bool started_ = false;
    bool refined_ = false;
    std::uint64_t read_ = 0;  // this run's number among the connection's reads

    std::vector<Cell> cells_;
    bool hasRow_ = false;

    // What the caches keep belongs to one run of the statement (reset starts
    // another): a new run sees the time zone as it is then.
    std::uint32_t run_ = 1;
    std::int64_t rows_ = 0;  // rows stepped in this run

    static constexpr std::size_t kDateSlots = 256;
    struct DateSlot {
        // 0 marks an unused slot: run_ starts at 1, so a fresh slot does not match.
        std::uint32_t run = 0;
        std::int64_t key = -1;
        QDateTime value;
    };
    using DateCache = std::array<DateSlot, kDateSlots>;
    mutable std::unique_ptr<DateCache> dates_;

    static constexpr int kTextBytes = 64;
    static constexpr std::size_t kTextSlots = 256;
    struct TextSlot {
        std::uint32_t run = 0;
        int column = -1;
        std::string bytes;
        QString text;
    };
    using TextCache = std::array<TextSlot, kTextSlots>;
    struct TextUse {
        int seen = 0, hits = 0;
        bool off = false;
        const TextSlot* last = nullptr;  // where this column's previous text went
        std::uint32_t dateRun = 0;       // lastDate/date hold a value of this run
        // Holds the 19 characters of the stored form without a terminator, so it may be compared
        // only with memcmp and that length.
        char lastDate[19] = {};
        QDateTime date;
    };
    // Mutable because value() is const for the caller but fills these caches. That also means one
    // statement must not be read from two threads at once.
    mutable std::unique_ptr<TextCache> texts_;
    mutable std::vector<TextUse> textUse_;  // per column
};

// Statements that are actions of the engine: DDL, LOCK TABLE, COMMIT, ROLLBACK,
// ALTER SESSION, SET ROLE, PL/SQL blocks.
class ActionStatement final : public BaseStatement {
public:
    // When `act` is given it takes the place of the action chosen by the translation's kind; SET
    // ROLE uses this to keep its real text out of the statement.
    ActionStatement(SqliteConnection& c, Connection& self, std::string oracle, sql::Translation t,
                    std::function<void(ActionStatement&)> act = {})
        : BaseStatement(c, std::move(oracle)), self_(self), tr_(std::move(t)), act_(std::move(act))
    {
        if (tr_.kind == sql::Kind::Block) {
            // count the ?NNN of the block for the caller
            static const QRegularExpression re(R"(\?(\d+))");
            // Takes the highest number and not the count of matches: a block with ?1 and ?3 has
            // three parameters, and one that uses ?1 twice has one.
            auto it = re.globalMatch(QString::fromStdString(tr_.sql.front()));
            while (it.hasNext())
                params_ = std::max(params_, it.next().captured(1).toInt());
        }
    }
    int parameterCount() const override { return params_; }

    bool step() override
    {
        if (done_)
            return false;
        // Set before the action runs, so one that throws is not repeated by another step() until
        // reset() is called. There are no rows, so each path returns false.
        done_ = true;
        affected_ = 0;
        if (act_) {
            act_(*this);
            return false;
        }
        switch (tr_.kind) {
        case sql::Kind::Ddl:
            runDdl();
            break;
        case sql::Kind::Lock:
            conn_.lockTables(tr_.sql, tr_.lockWaitSeconds, oracle_);
            break;
        case sql::Kind::Commit:
            conn_.commit();
            break;
        case sql::Kind::Rollback:
            conn_.rollback();
            break;
        // Carries ALTER SESSION settings. With none in the list it does nothing, which lets
        // statements without a meaning here pass as successful.
        case sql::Kind::Noop:
            alterSession();
            break;
        case sql::Kind::Block:
            runBlock();
            break;
        default:
            break;
        }
        return false;
    }

    std::vector<QVariant>& binds() { return binds_; }
    void setAffected(std::int64_t n) { affected_ = n; }

private:
    // DDL commits what is pending first, as Oracle does, then runs as one unit.
    void runDdl()
    {
        // Work that was open before the DDL is made permanent here and is not undone if the DDL
        // then fails. The savepoints go with it.
        if (!sqlite3_get_autocommit(conn_.db_))
            conn_.run("COMMIT", oracle_);
        conn_.ended();
        // One DDL may have become several SQLite statements. In one transaction they take effect
        // together or not at all.
        conn_.run("BEGIN", oracle_);
        try {
            for (const std::string& s : tr_.sql)
                conn_.run(s, oracle_);
            conn_.run("COMMIT", oracle_);
        } catch (...) {
            sqlite3_exec(conn_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
            // The catalog may have been read while part of the DDL was in place, so the maps and
            // plans are renewed on failure as well as on success.
            conn_.refreshCatalog();
            conn_.schemaChanged();
            throw;
        }
        conn_.refreshCatalog();
        conn_.schemaChanged();
    }

    // Changes the session of the side the statement was prepared on, so an ALTER SESSION sent
    // through a link leaves the local session alone.
    void alterSession() { detail::alterSession(tr_.alterSession, self_.session()); }

    void runBlock() { affected_ = detail::runBlock(self_, tr_.sql.front(), binds_, oracle_); }

    Connection& self_;  // the side the statement was prepared on: blocks run there
    sql::Translation tr_;
    std::function<void(ActionStatement&)> act_;
    int params_ = 0;
};

// Without the block interpreter, a block made only of procedure calls
// ("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(?1); END;", "BEGIN ?1 := PKG.F(?2); END;")
// still runs: each call's arguments are evaluated by the engine, the routine is
// looked up in the registry.
} // namespace

std::int64_t detail::runBlock(Connection& self_, const std::string& text, std::vector<QVariant>& binds_,
                              const std::string& oracle_)
{
    BlockRunner runner;
    {
        std::lock_guard lock(runnerMutex);
        runner = blockRunner();
    }
    if (runner)
        return runner(self_, text, binds_);
    // The reduced form used when no runner is installed. It walks the tokens from BEGIN to END and
    // carries out one call after the other; a construct it does not know ends it with ORA-06550,
    // though calls before it have already run by then.
    auto tokens = sql::tokenize(text, oracle_);
    auto unsupported = [&]() {
        return makeError(6550, "line 1, column 1:\nPLS-00103: PL/SQL blocks other than procedure calls are not "
                               "supported yet",
                         oracle_);
    };
    // e ends up just behind END, however many semicolons follow it. The statements then lie
    // between index 1 and e - 1.
    size_t e = tokens.size();
    while (e > 0 && tokens[e - 1].type == sql::TokType::Semicolon)
        --e;
    if (e < 2 || tokens[0].upper != "BEGIN" || tokens[e - 1].upper != "END")
        throw unsupported();
    size_t i = 1;
    while (i < e - 1) {
        size_t j = i;
        int depth = 0;
        // Finds the semicolon that closes this call, counting parentheses so that one inside an
        // argument list would not end it. Reaching END first means the semicolon is missing, and
        // the block is refused.
        while (j < e - 1 && !(depth == 0 && tokens[j].type == sql::TokType::Semicolon)) {
            if (tokens[j].type == sql::TokType::LParen)
                ++depth;
            else if (tokens[j].type == sql::TokType::RParen)
                --depth;
            ++j;
        }
        if (j >= e - 1)
            throw unsupported();
        // [?n :=] name[.name...] [(args)]
        size_t k = i;
        int target = 0;
        // The form "?1 := PKG.F(...)": the number behind the question mark is the bind that
        // receives the function's result. target stays 0 for a procedure call, as binds count from
        // 1.
        if (tokens[k].type == sql::TokType::Param && k + 1 < j && tokens[k + 1].text == ":=") {
            if (tokens[k].text.size() < 2 || tokens[k].text[0] != '?')
                throw unsupported();
            target = std::atoi(tokens[k].text.c_str() + 1);
            k += 2;
        }
        std::string name;
        // Joins words with dots, as in TALVO.PKG_TALVO.SET_EMPRESA. The walk ends at the first
        // word without a dot behind it, and what is left must then be an argument list or nothing.
        while (k < j && (tokens[k].type == sql::TokType::Word || tokens[k].type == sql::TokType::Quoted)) {
            name += (name.empty() ? "" : ".") + tokens[k].upper;
            if (k + 1 < j && tokens[k + 1].text == ".")
                k += 2;
            else {
                ++k;
                break;
            }
        }
        if (name.empty())
            throw unsupported();
        std::string argsText;
        std::vector<int> argBinds;  // the bind each argument is, 0 for an expression
        if (k < j) {
            if (tokens[k].type != sql::TokType::LParen || tokens[j - 1].type != sql::TokType::RParen)
                throw unsupported();
            int d = 0;
            std::string cur;
            int curBind = 0, curTokens = 0;
            // Splits the list at the commas outside inner parentheses. F(?2, A(1, 2)) gives the
            // text "?2, A ( 1 , 2 )" and the binds 2 and 0: only an argument that is a single bind
            // token can receive a value after the call.
            for (size_t m = k + 1; m < j - 1; ++m) {
                const auto& t = tokens[m];
                if (t.type == sql::TokType::LParen)
                    ++d;
                if (t.type == sql::TokType::RParen)
                    --d;
                if (t.text == "=>")
                    throw unsupported();
                if (d == 0 && t.type == sql::TokType::Comma) {
                    argsText += (argsText.empty() ? "" : ", ") + cur;
                    argBinds.push_back(curTokens == 1 ? curBind : 0);
                    cur.clear();
                    curBind = curTokens = 0;
                    continue;
                }
                cur += (cur.empty() ? "" : " ") + t.text;
                ++curTokens;
                if (t.type == sql::TokType::Param && t.text[0] == '?')
                    curBind = std::atoi(t.text.c_str() + 1);
            }
            if (!cur.empty()) {
                argsText += (argsText.empty() ? "" : ", ") + cur;
                argBinds.push_back(curTokens == 1 ? curBind : 0);
            }
        }
        QVariantList args;
        if (!argsText.empty()) {
            // One SELECT from DUAL evaluates all the arguments, so expressions, functions and
            // links work as in any query. It is prepared on self_ so that names are looked up from
            // the right side.
            auto st = self_.prepare("SELECT " + argsText + " FROM dual");
            // The block may have more binds than the arguments use. Only those the SELECT knows
            // are passed, since bind() refuses a number above its highest.
            for (int b = 1; b <= int(binds_.size()) && b <= st->parameterCount(); ++b)
                st->bind(b, binds_[b - 1]);
            st->step();
            for (int c = 0; c < st->columnCount(); ++c)
                args << st->value(c);
        }
        // Finds the routine's full name as this user sees it; an empty result means none was
        // found, which is reported as PLS-00201.
        const std::string resolved = Registry::instance().resolve(name, self_.session().user.toStdString());
        CallContext cc{self_, self_.session()};
        if (target) {
            const DbFunction* f = resolved.empty() ? nullptr : Registry::instance().function(resolved);
            if (!f)
                throw makeError(6550, "line 1, column 1:\nPLS-00201: identifier '" + name + "' must be declared",
                                oracle_);
            const QVariant r = (*f)(cc, args);
            if (int(binds_.size()) < target)
                binds_.resize(target);
            binds_[target - 1] = r;
        } else {
            const DbProcedure* p = resolved.empty() ? nullptr : Registry::instance().procedure(resolved);
            if (!p)
                throw makeError(6550, "line 1, column 1:\nPLS-00201: identifier '" + name + "' must be declared",
                                oracle_);
            (*p)(cc, args);
            // Writes the arguments back after the call, for those that were a bare bind variable.
            // A value the procedure put into args thus reaches the caller through outValue, while
            // a change to an expression's value is dropped.
            for (int a = 0; a < int(argBinds.size()) && a < args.size(); ++a)
                if (argBinds[a] > 0) {
                    if (int(binds_.size()) < argBinds[a])
                        binds_.resize(argBinds[a]);
                    binds_[argBinds[a] - 1] = args[a];
                }
        }
        i = j + 1;
    }
    // Procedure calls report no affected rows.
    return 0;
}

detail::RoleRequest detail::parseSetRole(const std::string& text)
{
    static const QRegularExpression re(R"(^\s*SET\s+ROLE\s+("?)(\w+)\1(?:\s+IDENTIFIED\s+BY\s+("?)(.*?)\3)?\s*;?\s*$)",
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(QString::fromStdString(text));
    RoleRequest r;
    // Made before the match is checked, so even the syntax error carries this text and not the
    // statement with the password in it.
    r.masked = "SET ROLE " + (m.hasMatch() ? m.captured(2).toUpper().toStdString() : std::string())
        + " IDENTIFIED BY ********";
    if (!m.hasMatch())
        throw makeError(900, "invalid SQL statement", r.masked);
    // The role is folded to upper case, as its keys in the options are written, but the password
    // keeps its case. Without an IDENTIFIED BY part the password is empty.
    r.role = m.captured(2).toUpper().toStdString();
    r.password = m.captured(4).toStdString();
    return r;
}

// SET ROLE name IDENTIFIED BY password: checked against the deployment's settings.
void detail::setRole(const std::string& text, SessionState& state, const std::map<std::string, std::string>& rolePasswords)
{
    const RoleRequest r = parseSetRole(text);
    // SET ROLE NONE gives the role up and needs no password.
    if (r.role == "NONE") {
        state.role.clear();
        return;
    }
    auto it = rolePasswords.find(r.role);
    if (it == rolePasswords.end())
        throw makeError(1919, "role '" + r.role + "' does not exist", r.masked);
    if (r.password != it->second)
        throw makeError(1979, "missing or invalid password for role '" + r.role + "'", r.masked);
    // Reached only after both checks, so a refused request leaves the earlier role in place.
    state.role = QString::fromStdString(r.role);
}

bool detail::isSetRole(const std::string& text)
{
    static const QRegularExpression setRoleRe(R"(^\s*SET\s+ROLE\b)", QRegularExpression::CaseInsensitiveOption);
    return setRoleRe.match(QString::fromStdString(text)).hasMatch();
}

namespace {

void SqliteConnection::setRole(const std::string& text, SessionState& state)
{
    detail::setRole(text, state, options_.rolePasswords);
}

std::unique_ptr<Statement> SqliteConnection::prepare(std::string_view oracleSql)
{
    return prepareOn(oracleSql, *this, {});
}

std::unique_ptr<Statement> SqliteConnection::prepareOn(std::string_view oracleSql, Connection& self,
                                                       const std::string& link)
{
    const std::uint64_t registry = Registry::instance().generation();
    // Checked on each prepare, before the plans are searched: after a routine is added or
    // replaced, an old translation could still point to what its name meant before.
    if (registry != plansRegistry_) {
        dropPlans();
        plansRegistry_ = registry;
    }
    // The user is converted to UTF-8 only when it has changed; comparing it costs less than
    // converting it for each statement.
    if (session_.user != planUser_) {
        planUser_ = session_.user;
        planUserKey_ = planUser_.toStdString();
    }
    std::string& key = planKey_;  // kept: building the key allocates nothing
    key.clear();
    // The zero bytes keep the parts apart, so a link and a user cannot run together into the key
    // of another pair.
    key.append(link).append(1, '\0').append(planUserKey_).append(1, '\0').append(oracleSql);
    if (auto it = plans_.find(key); it != plans_.end())
        return std::make_unique<SqlStatement>(*this, std::string(oracleSql), it->second);
    // planKey_ is one buffer for the whole connection. Translating may prepare further statements,
    // each of which overwrites it, so the key needed below is copied first.
    const std::string missed = key;  // what follows may prepare statements of its own

    const std::string text(oracleSql);
    // Handled before translation and not kept as a plan. The statement shows only the masked text
    // to whoever asks for it, and the real one lives in the action alone.
    if (detail::isSetRole(text)) {
        sql::Translation t;
        t.kind = sql::Kind::Noop;
        return std::make_unique<ActionStatement>(*this, self, "SET ROLE ******** ", t,
                                                 [this, text, &self](ActionStatement&) { setRole(text, self.session()); });
    }
    sql::Translation t = sql::translate(text, catalog(link));
    if (t.kind == sql::Kind::Query || t.kind == sql::Kind::Dml) {
        auto plan = std::make_shared<Plan>();
        plan->tr = std::move(t);
        // ROWNUM counters are numbered per statement: such a translation is not reused
        const bool keep = plan->tr.rownumSlots == 0;
        // Built before the plan enters the cache, so a text SQLite refuses leaves nothing behind
        // there. The constructor also fills in the plan's column description for later users.
        auto st = std::make_unique<SqlStatement>(*this, text, plan);
        if (keep) {
            // A full cache is emptied at once instead of dropping single entries; statements in
            // use go on with the plan they hold.
            if (plans_.size() >= kPlans)
                dropPlans();
            plan->kept = true;
            plans_.emplace(missed, std::move(plan));
        }
        return st;
    }
    return std::make_unique<ActionStatement>(*this, self, text, std::move(t));
}

// The far side of a database link: its statements go through the link, its routines
// see its own session, and its transaction is the owner's (one SQLite transaction over
// both files, so COMMIT and ROLLBACK cover both sides; with the main file in WAL mode a
// crash in the middle of a COMMIT may leave one file committed and not the other).
class LinkedConnection final : public Connection {
public:
    LinkedConnection(SqliteConnection& owner, std::string name) : owner_(owner), name_(std::move(name))
    {
        // The remote session starts with the local one's user and NLS settings; its
        // company, role and replication mode are its own.
        const SessionState& local = owner_.session_;
        // Copied once here. Later changes of the NLS settings on one side do not reach the other,
        // unlike user, uid and the fixed clock, which session() copies again on each call.
        session_.user = local.user;
        session_.uid = local.uid;
        session_.nlsDateFormat = local.nlsDateFormat;
        session_.nlsNumericCharacters = local.nlsNumericCharacters;
        session_.nlsCurrency = local.nlsCurrency;
    }

    std::unique_ptr<Statement> prepare(std::string_view oracleSql) override
    {
        // Hands itself over as the side, so blocks see this session, and its name as the link, so
        // plain table names are looked up in the attached file.
        return owner_.prepareOn(oracleSql, *this, name_);
    }
    std::int64_t execute(std::string_view oracleSql) override
    {
        auto st = prepare(oracleSql);
        while (st->step()) {}
        return st->rowsAffected();
    }
    bool inTransaction() const override { return owner_.inTransaction(); }
    void startTransaction() override { owner_.startTransaction(); }
    void commit() override { owner_.commit(); }
    void rollback() override { owner_.rollback(); }
    void savepoint(const std::string& name) override { owner_.savepoint(name); }
    void release(const std::string& name) override { owner_.release(name); }
    void rollbackTo(const std::string& name) override { owner_.rollbackTo(name); }
    SessionState& session() override
    {
        // the link logs in as the local user; the clock is the server's
        session_.user = owner_.session_.user;
        session_.uid = owner_.session_.uid;
        session_.fixedNow = owner_.session_.fixedNow;
        return session_;
    }
    void setInterruptCheck(const std::function<bool()>* interrupt) override { owner_.setInterruptCheck(interrupt); }
    SqliteConnection& owner() { return owner_; }
    Connection* link(std::string_view name) override { return owner_.link(name); }
    std::uint64_t schemaVersion() const override { return owner_.schemaVersion(); }

private:
    SqliteConnection& owner_;
    std::string name_;
    SessionState session_;
};

void SqliteConnection::attachLink(const std::string& name, const std::string& path)
{
    // The alias goes into SQL text without quotes, so anything but a letter or digit becomes an
    // underscore. Links A-B and A_B would both be link_A_B; the loop below gives the second one a
    // further underscore.
    std::string alias = "link_";
    for (char ch : name)
        alias += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    while (std::any_of(links_.begin(), links_.end(), [&](const auto& l) { return l.second == alias; }))
        alias += '_';
    // SQLite does not attach a file inside a transaction; this runs from the constructor, before
    // one can be open.
    run("ATTACH DATABASE " + sqlQuote(path) + " AS " + alias);
    links_[name] = alias;
    auto side = std::make_unique<LinkedConnection>(*this, name);
    // The core gets a plain pointer; sides_ owns the object and keeps it for as long as the
    // connection lives.
    core_.links[name] = {alias, side.get()};
    sides_[name] = std::move(side);
}

Connection* SqliteConnection::link(std::string_view name)
{
    // Names are stored in upper case, so any spelling finds the link. An unknown one gives null
    // here, whereas a statement that names it fails during translation.
    auto it = sides_.find(upper(std::string(name)));
    return it == sides_.end() ? nullptr : it->second.get();
}

SqliteConnection::~SqliteConnection()
{
    // a session that goes with its transaction open keeps the numbers it drew, as Oracle's does
    if (!core_.drawn.empty()) {
        try {
            undo();
        } catch (...) {
        }
    }
    // Kept statements have to go before the plans: as they end they put their handles back into
    // the plans' idle lists, and dropPlans then finalizes those. The other way round is handled by
    // Plan::kept, but costs nothing to avoid.
    dropKeptStatements();
    dropPlans();
    dropControl();
    sqlite3_close_v2(db_);
}

} // namespace

sqlite3* sqliteHandle(Connection& connection)
{
    // A link has no handle of its own and gives its owner's, where its file is attached. The
    // handle stays owned by the connection, and another kind of connection gives null.
    if (auto* c = dynamic_cast<SqliteConnection*>(&connection))
        return c->db_;
    if (auto* l = dynamic_cast<LinkedConnection*>(&connection))
        return l->owner().db_;
    return nullptr;
}

std::shared_ptr<void>* sqliteReadKept(Connection& connection, const void* owner)
{
    SqliteConnection* c = dynamic_cast<SqliteConnection*>(&connection);
    if (!c)
        if (auto* l = dynamic_cast<LinkedConnection*>(&connection))
            c = &l->owner();
    if (!c || !c->reading_)
        return nullptr;
    // Makes an empty entry at the first request, so a routine tests the pointer inside and fills
    // it once per read. The address is good only until that read ends, when readEnded erases the
    // entry.
    return &c->readKept_[c->reading_][owner];
}

std::uint64_t sqliteRead(Connection& connection)
{
    // Gives the number of the read in progress, or 0 between steps and for other kinds of
    // connection. Two calls with the same number belong to the same run of one outer statement.
    if (auto* c = dynamic_cast<SqliteConnection*>(&connection))
        return c->reading_;
    if (auto* l = dynamic_cast<LinkedConnection*>(&connection))
        return l->owner().reading_;
    return 0;
}

void setBlockRunner(BlockRunner runner)
{
    std::lock_guard lock(runnerMutex);
    blockRunner() = std::move(runner);
}

void setLockWaitHandler(LockWaitHandler handler)
{
    std::lock_guard lock(runnerMutex);
    lockWaitHandler() = std::move(handler);
}

LockWaitHandler detail::currentLockWaitHandler()
{
    // Returns a copy, so the lock is not held while a session waits and asks the handler.
    std::lock_guard lock(runnerMutex);
    return lockWaitHandler();
}

// The environment variable goes before the settings file; set but empty it counts as not set.
QString deployedRolePassword()
{
    const QByteArray fromEnvironment = qgetenv("TALVO_ROLE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo");
    return settings.value("database/talvo_user_role_password").toString();
}

const char* rolePasswordRule()
{
    return "the role password is ASCII letters and digits only, beginning with a letter";
}

bool rolePasswordKeepsTheRule(const QString& password)
{
    // Qt's isLetter accepts letters of all scripts, so the limit to below 128 has to be tested as
    // well: a1b2 is accepted, while 1abc, an accented first letter and the empty text are refused.
    if (password.isEmpty() || !(password[0].unicode() < 128 && password[0].isLetter()))
        return false;
    return std::all_of(password.begin(), password.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

namespace {

// The text after "talvo_user_role_password=" in the [database] section of the settings
// file, as written; nullopt when the file has no such line.
std::optional<QString> writtenRolePassword(const QString& file)
{
    // Reads the raw file because QSettings has already interpreted the value by the time it hands
    // it over. Comparing the two shows whether something was lost on the way.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<QString> found;
    QString section;
    for (QString line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString bare = line.trimmed();
        // A section name is compared trimmed and in lower case. Lines before the first header have
        // an empty section and are treated like those under General.
        if (bare.startsWith(u'[') && bare.endsWith(u']')) {
            section = bare.mid(1, bare.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || bare.startsWith(u';'))
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        // Accepts the key under [database] and also in its full form in the general section. A
        // later line replaces an earlier one, and the value is kept with its blanks so that a
        // difference shows.
        if ((section == u"database" && key == u"talvo_user_role_password")
            || ((section.isEmpty() || section == u"general") && key == u"database/talvo_user_role_password"))
            found = line.mid(eq + 1);
    }
    return found;
}

} // namespace

// An empty result means there is nothing to report, which includes the case of no password being
// set at all. The messages tell where the value comes from and leave the value itself out.
std::string deployedRolePasswordProblem()
{
    const char* rule = rolePasswordRule();
    // A variable that is set decides alone, in the same order as deployedRolePassword; the
    // settings file is then not looked at.
    if (const QByteArray fromEnvironment = qgetenv("TALVO_ROLE_PASSWORD"); !fromEnvironment.isEmpty()) {
        if (!rolePasswordKeepsTheRule(QString::fromUtf8(fromEnvironment)))
            return std::string("the role password in the variable TALVO_ROLE_PASSWORD cannot be used: ") + rule;
        return {};
    }
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo");
    const QVariant read = settings.value("database/talvo_user_role_password");
    const std::optional<QString> written = writtenRolePassword(settings.fileName());
    const std::string where = "the setting database/talvo_user_role_password of " + settings.fileName().toStdString();
    if (!written && !read.isValid())
        return {};
    // the settings file reads a ';' as the start of a comment, a ',' as a list, a '\' as
    // an escape, and drops the blanks around a value
    if (!written || read.typeId() != QMetaType::QString || read.toString() != *written)
        return where + " does not read back as it is written: " + rule;
    // An empty value in the file counts as no password, as Connection::open also takes it.
    if (written->isEmpty())
        return {};
    if (!rolePasswordKeepsTheRule(*written))
        return where + " cannot be used: " + rule;
    return {};
}

namespace {

// The product's dates carry no zone, yet each one built or read as local time asks
// the C library for the zone; with TZ unset it checks the zone file again every
// time. Naming that same file once lets it read the zone a single time.
void keepTimeZone()
{
    // Once per process, because changing the environment while other threads read it is not
    // allowed for in the C library. A TZ that is already set is respected.
    static std::once_flag once;
    std::call_once(once, [] {
        if (!std::getenv("TZ")) {
            ::setenv("TZ", ":/etc/localtime", 0);
            ::tzset();
        }
    });
}

} // namespace

std::unique_ptr<Connection> Connection::open(const Options& options)
{
    keepTimeZone();
    // The product's role is known to the server by the deployment's setting, the
    // same one the clients read; it never lives in code.
    Options o = options;
    // A password given in the options goes before the deployed one. With neither, no entry is
    // made, and on the SQLite engine SET ROLE TALVO_USER then fails with ORA-01919.
    if (o.rolePasswords.count("TALVO_USER") == 0) {
        const QString password = deployedRolePassword();
        if (!password.isEmpty())
            o.rolePasswords["TALVO_USER"] = password.toStdString();
    }
    if (o.target == Target::Postgres)
        return detail::openPostgres(o);
    return std::make_unique<SqliteConnection>(o);
}

void Connection::dropKeptStatements()
{
    kept_.clear();
}

// Borrows a prepared statement from the connection for the life of this object, or prepares one of
// its own when none can be shared. Either way the caller uses statement_ and need not know which
// it was.
KeptStatement::KeptStatement(Connection& connection, std::string_view oracleSql)
{
    // 0 stands for a connection that does not keep statements; it leads straight to an own one
    // below.
    const std::uint64_t schema = connection.keepsStatements() ? connection.schemaVersion() : 0;
    const std::uint64_t registry = Registry::instance().generation();
    auto& kept = connection.kept_;
    if (schema != 0 && (schema != connection.keptSchema_ || registry != connection.keptRegistry_)) {
        // What was kept was translated for another schema or other routines: it goes,
        // unless one of them is running (then this use has its own).
        bool running = false;
        for (const auto& [text, k] : kept)
            running = running || k.busy;
        // A running statement is in use through a plain pointer, so nothing is cleared while one
        // is busy. The stored marks then stay old, and uses go on with their own statements until
        // a later one finds all of them idle.
        if (!running) {
            kept.clear();
            connection.keptSchema_ = schema;
            connection.keptRegistry_ = registry;
        }
    }
    if (schema == 0 || schema != connection.keptSchema_ || registry != connection.keptRegistry_) {
        own_ = connection.prepare(oracleSql);
        statement_ = own_.get();
        return;
    }
    auto it = kept.find(oracleSql);
    if (it == kept.end()) {
        constexpr std::size_t kKept = 128;
        if (kept.size() >= kKept) {
            // Only idle entries are thrown out when the limit is reached, so the map may grow past
            // 128 while many are busy.
            for (auto k = kept.begin(); k != kept.end();)
                k = k->second.busy ? std::next(k) : kept.erase(k);
        }
        auto statement = connection.prepare(oracleSql);
        it = kept.emplace(std::string(oracleSql), Connection::Kept{std::move(statement), false}).first;
    } else if (it->second.busy) {
        // The same text is already running further up, for instance in a routine that calls
        // itself. Sharing it would reset the outer run, so this use gets its own.
        own_ = connection.prepare(oracleSql);
        statement_ = own_.get();
        return;
    }
    it->second.busy = true;
    // Points into the map's entry, which is why busy entries must not be erased or replaced.
    busy_ = &it->second.busy;
    statement_ = it->second.statement.get();
}

KeptStatement::~KeptStatement()
{
    // Null when the statement is this object's own; it then ends together with own_ and there is
    // nothing to give back.
    if (!busy_)
        return;
    // The reset ends the read and so lets go of its snapshot, and the bindings are cleared so that
    // the next user starts without old values. Only then is the entry marked free.
    statement_->reset();
    statement_->clearBindings();
    *busy_ = false;
}

void Connection::afterTransaction(std::function<void()> action)
{
    // With no transaction open the action runs now, inside this call. Otherwise it waits for the
    // end of the transaction, whether that is a commit or a rollback.
    if (!inTransaction()) {
        action();
        return;
    }
    afterTransaction_.push_back(std::move(action));
}

void Connection::transactionEnded()
{
    // Taken out first: an action may start and end transactions of its own here.
    auto actions = std::move(afterTransaction_);
    // A moved-from vector is valid but not promised to be empty, so it is cleared before an action
    // can add to it.
    afterTransaction_.clear();
    for (auto& action : actions)
        action();
}

void Connection::executeScript(std::string_view script)
{
    // Runs the statements one after the other. The first that throws ends the script, and what
    // came before it stays as its own commits or the open transaction left it.
    for (const std::string& s : sql::splitScript(script))
        execute(s);
}

} // namespace talvo::oracle
