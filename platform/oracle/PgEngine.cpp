// The emulated Oracle server on a PostgreSQL server shared by every desktop of a plant.
// The same front end as the embedded target (sql::translate) writes for the PostgreSQL
// dialect; this side sends it over libpq and reads the rows back typed as Oracle's
// client gives them. The connection stays in pipeline mode: what a statement needs
// besides itself (the session's settings, the ROWNUM counters, the savepoint that keeps
// a failing statement from aborting the transaction) goes in the same round trip.

#include "platform/oracle/Decimal.h"
#include "platform/oracle/Internal.h"
#include "platform/oracle/PgLink.h"
#include "platform/oracle/Registry.h"
#include "platform/oracle/ServerLogin.h"
#include "platform/oracle/Sql.h"

#include <libpq-fe.h>

#include <QElapsedTimer>

#include <poll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace talvo::oracle::detail {

namespace {

namespace dec = talvo::oracle::decimal;

struct ResultFree {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

std::atomic<std::uint64_t> pgSchemaVersions{1u << 30};

// PostgreSQL's type OIDs the reader tells apart (pg_type.h).
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26, kFloat4 = 700,
    kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184,
    kNumeric = 1700, kUnknown = 705,
    kByteaArray = 1001, kTextArray = 1009, kTimestampArray = 1115, kNumericArray = 1231,
};

// How a column's text is read.
enum class Read { Int, Numeric, Float, Text, Timestamp, Date, Bytes, Bool };

Read readerOf(Oid type)
{
    switch (type) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return Read::Int;
    case kNumeric:
        return Read::Numeric;
    case kFloat4:
    case kFloat8:
        return Read::Float;
    case kTimestamp:
    case kTimestampTz:
        return Read::Timestamp;
    case kDate:
        return Read::Date;
    case kBytea:
        return Read::Bytes;
    case kBool:
        return Read::Bool;
    default:
        return Read::Text;
    }
}

// A PostgreSQL column type (format_type) as the Oracle type it stands for.
std::string oracleDeclOf(const std::string& pgType)
{
    auto args = [&](const char* prefix) {
        const auto p = pgType.find('(');
        return std::string(prefix) + (p == std::string::npos ? std::string() : pgType.substr(p, pgType.find(')') - p + 1));
    };
    if (pgType.rfind("numeric", 0) == 0)
        return args("NUMBER");
    if (pgType == "integer" || pgType == "bigint" || pgType == "smallint" || pgType == "boolean")
        return "INTEGER";
    if (pgType.rfind("character varying", 0) == 0)
        return args("VARCHAR2");
    if (pgType.rfind("character", 0) == 0)
        return args("CHAR");
    if (pgType == "text")
        return "VARCHAR2";
    if (pgType.rfind("timestamp", 0) == 0 || pgType == "date")
        return "DATE";
    if (pgType == "bytea")
        return "BLOB";
    if (pgType == "double precision" || pgType == "real")
        return "FLOAT";
    return {};
}

// ?NNN (and a bare ?) outside quotes as PostgreSQL's $N; `count` gets the highest.
std::string numberParameters(const std::string& sql, int& count, std::set<int>* used = nullptr)
{
    std::string out;
    out.reserve(sql.size() + 8);
    count = 0;
    int next = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = sql.find(c, i + 1);
            const std::size_t stop = end == std::string::npos ? sql.size() : end + 1;
            out.append(sql, i, stop - i);
            i = stop - 1;
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const std::size_t end = sql.find('\n', i);
            const std::size_t stop = end == std::string::npos ? sql.size() : end;
            out.append(sql, i, stop - i);
            i = stop - 1;
            continue;
        }
        if (c == '?') {
            std::size_t j = i + 1;
            int n = 0;
            while (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j])))
                n = n * 10 + (sql[j++] - '0');
            if (j == i + 1)
                n = ++next;
            else
                next = std::max(next, n);
            count = std::max(count, n);
            if (used)
                used->insert(n);
            out += '$';
            out += std::to_string(n);
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

// A table's columns as the server and the recorded Oracle declarations describe them.
struct TableInfo {
    std::string relname;                            // the stored name, unquoted
    std::map<std::string, std::string> byUpper;     // upper-case name -> Oracle decl
    std::unordered_map<int, std::string> byNumber;  // attnum -> Oracle decl
    std::set<std::string> names;                    // as stored
};

// A value as the text of a parameter; false for NULL (and for '', Oracle's NULL).
bool textOf(const QVariant& v, std::string& out)
{
    if (v.isNull() || !v.isValid())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        out = v.toBool() ? "1" : "0";
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        out = std::to_string(v.toLongLong());
        return true;
    case QMetaType::ULongLong:
        out = std::to_string(v.toULongLong());
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
        out.assign(buf, r.ptr);
        return true;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        out = dateText(v.toDateTime()).toStdString();
        return true;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        if (b.isEmpty())
            return false;
        out = "\\x" + b.toHex().toStdString();
        return true;
    }
    default:
        out = v.toString().toStdString();
        return !out.empty();
    }
}

// What `work` gives; an error it throws without a statement names `statement` (a routine's
// error, a conversion's).
template <class Work>
auto naming(const std::string& statement, Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const OracleError& e) {
        if (!e.statement().empty())
            throw;
        throw OracleError(e.code(), e.what(), statement);
    }
}

// An Oracle literal as the rewriter passes it ('text', 12.5, -3, NULL) as a value.
QVariant literalValue(const std::string& literal)
{
    if (literal.empty() || literal == "NULL")
        return {};
    if (literal.front() == '\'') {
        std::string text;
        for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
            text += literal[i];
            if (literal[i] == '\'' && literal[i + 1] == '\'')
                ++i;
        }
        return text.empty() ? QVariant() : QVariant(QString::fromStdString(text));
    }
    long long i = 0;
    const auto r = std::from_chars(literal.data(), literal.data() + literal.size(), i);
    if (r.ec == std::errc() && r.ptr == literal.data() + literal.size())
        return qlonglong(i);
    double d = 0;
    std::from_chars(literal.data(), literal.data() + literal.size(), d);
    return d;
}

class PgConnection;

// A statement as translated, prepared on the server and described, shared by every
// Statement of the same text; the server's prepared statement goes with the last.
struct PgPlan {
    PgConnection* conn = nullptr;
    sql::Translation tr;
    std::string name;       // of the server's prepared statement; empty: not prepared
    int params = 0;         // $N in the text sent
    int ownParams = 0;      // the statement's own (the rest carry routine calls)
    std::vector<ColumnInfo> columns;
    std::vector<Read> readers;
    std::string text;             // as sent, with $N
    // the same rows written for a reading to the last row (the rest of a list after its
    // first screen), and for a screen of them (the routines called a row, not joined as
    // sets), where those differ; the same parameters
    std::string allRowsText, screenText;
    // works allRowsText out where it is first needed: while the server reads the first screen
    std::function<std::string()> allRowsLater;
    const std::string& rest()
    {
        if (allRowsLater) {
            allRowsText = allRowsLater();
            allRowsLater = nullptr;
        }
        return allRowsText.empty() ? text : allRowsText;
    }
    std::vector<Oid> paramTypes;  // as the server took them
    std::vector<Oid> tableTypes;  // as prepared: the table functions' arrays as text
    // The statement prepared again with some parameters typed by their values (a number
    // where the server took a text), by those types; no name: the server refused them.
    struct Variant {
        std::string name;
        std::vector<ColumnInfo> columns;
        std::vector<Read> readers;
        std::vector<Oid> paramTypes;  // as the server took them
    };
    std::map<std::vector<Oid>, Variant> variants;
    bool kept = false;
    bool deferred = false;      // not prepared untyped: prepared on the first run
    std::uint64_t session = 0;  // the connection's login it was prepared on
    ~PgPlan();
};

// What a pipeline's command is: text with parameters, or a prepared statement's
// preparation, description or execution.
struct Command {
    enum Type { Text, Prepare, Describe, Execute } type = Text;
    std::string text;  // Text: the statement; Prepare: the statement; else unused
    std::string name;  // Prepare/Describe/Execute: the prepared statement
    std::vector<Oid> types;  // Prepare: of the parameters (0: the server's choice)
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
};

// Why the connection asked the server to cancel a statement.
enum class CancelReason { None, Interrupt, LockTimeout, LockGivenUp };

class PgStatement;

class PgConnection final : public Connection, public PgServerSession {
public:
    explicit PgConnection(const Options& o) : options_(o)
    {
        session_.user = o.user.toUpper();
        start(o.connection);
    }

    // Logs in with `conninfo` and readies the session there; the connection of before, if
    // any, is the caller's to close. Throws with nothing changed when the login fails.
    void start(const std::string& conninfo)
    {
        PGconn* c = PQconnectdb(conninfo.c_str());
        if (PQstatus(c) != CONNECTION_OK) {
            std::string msg = PQerrorMessage(c);
            while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' '))
                msg.pop_back();
            const bool refused = PQconnectionUsedPassword(c) || PQconnectionNeedsPassword(c)
                || msg.find("password authentication failed") != std::string::npos;
            PQfinish(c);
            if (refused)
                throw makeError(1017, "invalid username/password; logon denied");
            throw makeError(12154, "TNS:could not resolve the connect identifier specified (" + msg + ")");
        }
        PGconn* before = conn_;
        conn_ = c;
        // the server's notices are not the client's business (an Oracle client gets none)
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
        try {
            if (!PQenterPipelineMode(conn_))
                throw internalError(PQerrorMessage(conn_), "pipeline");
            auto r = exchange({textCommand("SET search_path TO public, talvo_rt"),
                               textCommand("SET DateStyle TO 'ISO, YMD'"),
                               textCommand("SET client_encoding TO 'UTF8'"),
                               textCommand("SET extra_float_digits TO 1"),
                               // compiling a list statement's hundreds of expressions costs the
                               // server seconds before its first row, more than it saves after
                               textCommand("SET jit TO off"),
                               // a write blocked by another session fails after the busy time,
                               // as on the embedded file; LOCK TABLE bounds its own wait
                               textCommand(lockTimeoutCommand()),
                               // this session's copies of the global temporary tables (a clerk's
                               // own login has none: the product's role gets them)
                               textCommand("DO $$BEGIN IF to_regproc('talvo_rt.open_session') IS NOT NULL AND "
                                           "has_function_privilege('talvo_rt.open_session()', 'EXECUTE') THEN "
                                           "PERFORM talvo_rt.open_session(); END IF; END$$"),
                               // the routines the server also has as a set of one row
                               textCommand("SELECT substr(p.proname, 1, length(p.proname) - 5), p.pronargs FROM pg_proc p "
                                           "WHERE p.pronamespace = to_regnamespace('talvo_pkg') AND p.proretset "
                                           "AND p.proname LIKE '%#rows'"),
                               // and as a set over every key: the call's argument count, how
                               // many it takes, the name of its key column
                               textCommand("SELECT substring(p.proname from '^(.*)#set[0-9]+$'), "
                                           "substring(p.proname from '#set([0-9]+)$'), p.pronargs, "
                                           "p.proargnames[p.pronargs + 1] FROM pg_proc p "
                                           "WHERE p.pronamespace = to_regnamespace('talvo_pkg') AND p.proretset "
                                           "AND p.proname ~ '#set[0-9]+$'"),
                               textCommand("SELECT to_regclass('talvo_rt.column_decl') IS NOT NULL")},
                              "connect");
            for (auto& x : r)
                check(x.get(), "connect");
            hasColumnDecl_ = PQntuples(r.back().get()) == 1 && PQgetvalue(r.back().get(), 0, 0)[0] == 't';
            rowsForms_.clear();
            const PGresult* forms = r[r.size() - 3].get();
            for (int i = 0; i < PQntuples(forms); ++i)
                rowsForms_.emplace(PQgetvalue(forms, i, 0), std::size_t(std::atoi(PQgetvalue(forms, i, 1))));
            setForms_.clear();
            const PGresult* sets = r[r.size() - 2].get();
            for (int i = 0; i < PQntuples(sets); ++i) {
                const std::string keys = PQgetvalue(sets, i, 3);
                setForms_[{PQgetvalue(sets, i, 0), std::size_t(std::atoi(PQgetvalue(sets, i, 1)))}] = {
                    std::size_t(std::atoi(PQgetvalue(sets, i, 2))), keys == "K$" ? std::string() : keys};
            }
            Options o = options_;
            o.connection = conninfo;
            links_ = PgLinks::make(*this, *this, o, [this] { return catalog(); });
            if (links_ && !roleCommand_.empty())
                links_->setRole(roleCommand_);
        } catch (...) {
            PQfinish(conn_);
            conn_ = before;
            throw;
        }
    }

    // SET ROLE on the shared server. The product's rights belong to the database's login
    // role, whose password is the role password: the session logs in again as that role,
    // after the clerk's own login succeeded, and keeps her name for USER and the audit.
    // A database not installed by setup-server has no such role: the settings decide.
    void setRoleOnServer(const std::string& text)
    {
        finishCursors();
        const RoleRequest request = parseSetRole(text);
        std::string productRole;
        if (request.role == "TALVO_USER"
            && serverCommand("SELECT to_regclass('talvo_rt.installation') IS NOT NULL").at(0) == "t") {
            const auto rows = serverCommand("SELECT product_role FROM talvo_rt.installation");
            if (!rows.empty())
                productRole = rows.front();
        }
        if (productRole.empty()) {
            setRole(text, session_, options_.rolePasswords);
            return;
        }
        if (explicitTxn_ || serverTxn_)
            throw makeError(1453, "SET TRANSACTION must be first statement of transaction", request.masked);
        std::string conninfo;
        try {
            conninfo = connectionAs(options_.connection, productRole, request.password);
        } catch (const OracleError&) {
            throw makeError(1979, "missing or invalid password for role '" + request.role + "'", request.masked);
        }
        if (productLogin_ == productRole) {
            // already the role's session: the password is checked, and the session with its
            // temporary rows (the hand-over's) stays as it is
            PGconn* probe = PQconnectdb(conninfo.c_str());
            const bool ok = PQstatus(probe) == CONNECTION_OK;
            PQfinish(probe);
            std::fill(conninfo.begin(), conninfo.end(), '\0');
            if (!ok)
                throw makeError(1979, "missing or invalid password for role '" + request.role + "'", request.masked);
            session_.role = QString::fromStdString(request.role);
            return;
        }
        PGconn* before = conn_;
        auto keptLinks = std::move(links_);
        const std::string keptRole = roleCommand_;
        roleCommand_ = text;
        try {
            start(conninfo);
        } catch (const OracleError& e) {
            std::fill(conninfo.begin(), conninfo.end(), '\0');
            roleCommand_ = keptRole;
            links_ = std::move(keptLinks);
            if (e.code() == 1017)
                throw makeError(1979, "missing or invalid password for role '" + request.role + "'", request.masked);
            throw;
        }
        keptLinks.reset();
        PQfinish(before);
        // what the first login prepared stays with it
        ++serverSession_;
        dropPlans();
        schemaVersion_ = ++pgSchemaVersions;   // statements kept for the old login go too
        deallocate_.clear();
        settingsKnown_ = false;
        catalogFresh_ = false;
        std::fill(options_.connection.begin(), options_.connection.end(), '\0');
        options_.connection = std::move(conninfo);
        productLogin_ = productRole;
        session_.role = QString::fromStdString(request.role);
    }

    // ---- cursors (defined after PgStatement)
    bool cursorsAllowed() const { return !explicitTxn_ && !serverTxn_ && !links_; }
    // `rest`: the plan whose rest() is read after the first screen, from a second cursor
    Result openCursor(PgStatement* st, Command query, std::string& name, int rows, const std::string& statement,
                      PgPlan* rest);
    Result fetchCursor(const std::string& name, int rows, const std::string& statement);
    void closeCursor(PgStatement* st, const std::string& name);
    void settle();
    void finishCursors();
    void forgetCursors();

    ~PgConnection() override
    {
        forgetCursors();
        dropKeptStatements();
        links_.reset();
        plans_.clear();
        if (conn_)
            PQfinish(conn_);
    }

    std::unique_ptr<Statement> prepare(std::string_view oracleSql) override;
    std::int64_t execute(std::string_view oracleSql) override
    {
        auto st = prepare(oracleSql);
        while (st->step()) {}
        return st->rowsAffected();
    }

    // ---- transactions: BEGIN and savepoints wait for the next statement's round trip
    bool inTransaction() const override { return explicitTxn_; }
    void startTransaction() override
    {
        if (explicitTxn_)
            return;
        explicitTxn_ = true;
        if (!serverTxn_)
            pending_.push_back("BEGIN");
        if (links_)
            links_->startTransaction();
    }
    void commit() override
    {
        if (links_)
            links_->commit([this] { endTransaction("COMMIT"); });
        else
            endTransaction("COMMIT");
        transactionEnded();
    }
    void rollback() override
    {
        if (links_)
            links_->rollback();
        endTransaction("ROLLBACK");
        settingsKnown_ = false;
        transactionEnded();
    }
    void endTransaction(const char* how)
    {
        const bool onServer = serverTxn_;
        explicitTxn_ = false;
        savepoints_.clear();
        if (!onServer) {
            pending_.clear();  // nothing reached the server
            return;
        }
        std::vector<Command> cmds = takePending();
        cmds.push_back(textCommand(how));
        auto r = exchange(cmds, how);
        serverTxn_ = false;
        for (auto& x : r)
            if (x && PQresultStatus(x.get()) == PGRES_FATAL_ERROR) {
                // a COMMIT the server refused (a deferred check) rolled back
                settingsKnown_ = false;
                throw mapError(x.get(), how);
            }
    }

    std::string savepointName(const std::string& name) const
    {
        const bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]))
            && std::all_of(name.begin(), name.end(), [](char ch) {
                   return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$' || ch == '#';
               });
        if (!plain)
            throw makeError(1086, "savepoint '" + name + "' never established in this session or is invalid");
        return "\"" + upper(name) + "\"";
    }
    void savepoint(const std::string& name) override
    {
        const std::string n = savepointName(name);
        startTransaction();
        pending_.push_back("SAVEPOINT " + n);
        savepoints_.push_back(n);
        if (links_)
            links_->savepoint(name);
    }
    void release(const std::string& name) override
    {
        const std::string n = savepointName(name);
        const auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), n);
        if (it == savepoints_.rend())
            throw savepointUnknown(name);
        pending_.push_back("RELEASE SAVEPOINT " + n);
        savepoints_.erase(std::prev(it.base()), savepoints_.end());
        if (links_)
            links_->release(name);
    }
    void rollbackTo(const std::string& name) override
    {
        const std::string n = savepointName(name);
        const auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), n);
        if (it == savepoints_.rend())
            throw savepointUnknown(name);
        pending_.push_back("ROLLBACK TO SAVEPOINT " + n);
        savepoints_.erase(it.base(), savepoints_.end());
        settingsKnown_ = false;  // settings made since then are undone too
        if (links_)
            links_->rollbackTo(name);
    }

    SessionState& session() override { return session_; }
    void setInterruptCheck(const std::function<bool()>* interrupt) override
    {
        interrupt_ = interrupt;
        if (links_)
            links_->setInterruptCheck(interrupt);
    }
    Connection* link(std::string_view name) override { return links_ ? links_->side(name) : nullptr; }

    // ---- for the database links (PgLink.cpp)
    bool serverWork() const override { return serverTxn_; }
    std::vector<std::string> serverCommand(const std::string& sql) override
    {
        if (std::vector<Command> cmds = takePending(); !cmds.empty())
            for (auto& x : exchange(cmds, sql))
                if (x && PQresultStatus(x.get()) == PGRES_FATAL_ERROR)
                    throw mapError(x.get(), sql);
        auto r = exchange({textCommand(sql)}, sql);
        check(r[0].get(), sql);
        std::vector<std::string> rows;
        for (int i = 0; i < PQntuples(r[0].get()); ++i)
            rows.emplace_back(PQgetvalue(r[0].get(), i, 0));
        return rows;
    }
    void prepareTransaction(const std::string& gid) override
    {
        settingsKnown_ = false;
        endTransaction(("PREPARE TRANSACTION '" + gid + "'").c_str());
    }
    std::uint64_t schemaVersion() const override { return schemaVersion_; }
    bool keepsStatements() const override { return true; }

    std::string lockTimeoutCommand() const
    {
        return "SET lock_timeout TO " + std::to_string(std::max(options_.busyTimeoutMs, 1));
    }

    // ---- one round trip
    static Command textCommand(std::string text)
    {
        Command c;
        c.text = std::move(text);
        return c;
    }

    std::vector<Command> takePending()
    {
        std::vector<Command> cmds;
        // prepared statements no longer used go outside a transaction, where nothing of
        // the session's work rides on them
        if (!serverTxn_ && (pending_.empty() || pending_.front() != "BEGIN")) {
            for (std::string& p : deallocate_)
                cmds.push_back(textCommand("DEALLOCATE " + p));
            deallocate_.clear();
        }
        for (std::string& p : pending_) {
            if (p == "BEGIN")
                serverTxn_ = true;
            cmds.push_back(textCommand(std::move(p)));
        }
        pending_.clear();
        return cmds;
    }

    // The session's settings the runtime functions read, where they differ from what
    // the server has: one command (nothing when all agree).
    bool settingsCommand(Command& cmd)
    {
        const SessionState& s = session_;
        const QString now = s.fixedNow.isValid() ? s.fixedNow.toString("yyyy-MM-dd HH:mm:ss") : QString();
        const std::array<QString, kSettings> values = {
            s.user, QString::number(s.uid), QString::number(s.companyCode), s.role, s.applicationUser,
            s.replicationMode ? QStringLiteral("1") : QStringLiteral("0"), s.nlsDateFormat, s.nlsNumericCharacters,
            s.nlsCurrency, now};
        static const char* const names[kSettings] = {
            "talvo.user", "talvo.uid", "talvo.company_code", "talvo.role", "talvo.application_user",
            "talvo.replication_mode", "talvo.nls_date_format", "talvo.nls_numeric_characters", "talvo.nls_currency",
            "talvo.fixed_now"};
        std::string text;
        int n = 0;
        for (int i = 0; i < kSettings; ++i) {
            if (settingsKnown_ && values[i] == sent_[i])
                continue;
            sent_[i] = values[i];
            settingText_[i] = values[i].toStdString();
            text += n ? ", " : "SELECT ";
            text += "set_config('";
            text += names[i];
            text += "', $" + std::to_string(n + 1) + ", false)";
            cmd.values.push_back(settingText_[i].c_str());
            cmd.lengths.push_back(int(settingText_[i].size()));
            cmd.formats.push_back(0);
            ++n;
        }
        settingsKnown_ = true;
        if (!n)
            return false;
        cmd.type = Command::Text;
        cmd.text = std::move(text);
        return true;
    }

    // Sends the commands and a sync, and gives each command's result (nullptr for one
    // that gave none). `waiting`: the statement that may wait for a lock, for the
    // handler; the wait is bounded by `limitMs` (-1: none).
    std::vector<Result> exchange(const std::vector<Command>& cmds, const std::string& statement,
                                 const std::string* waiting = nullptr, int limitMs = -1,
                                 const std::function<void()>& meanwhile = {})
    {
        if (commitInFlight_)
            settle();
        for (const Command& c : cmds)
            if (!send(c))
                throw lost(statement);
        if (!PQpipelineSync(conn_))
            throw lost(statement);
        if (meanwhile)
            meanwhile();  // the client's own work while the server runs the commands

        std::vector<Result> out(cmds.size());
        const bool watch = waiting || interrupt_;
        QElapsedTimer waited;
        if (watch)
            waited.start();
        LockWaitHandler handler = waiting ? currentLockWaitHandler() : LockWaitHandler();
        cancelReason_ = CancelReason::None;
        std::size_t idx = 0;
        int nulls = 0;
        for (;;) {
            if (watch)
                waitReady(waiting, handler, limitMs, waited);
            PGresult* r = PQgetResult(conn_);
            if (!r) {
                ++idx;
                if (++nulls > int(cmds.size()) + 2)
                    throw lost(statement);  // the connection broke before the sync came back
                continue;
            }
            const ExecStatusType st = PQresultStatus(r);
            if (st == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (idx < out.size() && !out[idx])
                out[idx].reset(r);
            else
                PQclear(r);
        }
        return out;
    }

    // Puts a command in the pipeline.
    bool send(const Command& c)
    {
        switch (c.type) {
        case Command::Text:
            return PQsendQueryParams(conn_, c.text.c_str(), int(c.values.size()), c.types.empty() ? nullptr : c.types.data(),
                                     c.values.empty() ? nullptr : c.values.data(),
                                     c.lengths.empty() ? nullptr : c.lengths.data(),
                                     c.formats.empty() ? nullptr : c.formats.data(), 0);
        case Command::Prepare:
            return PQsendPrepare(conn_, c.name.c_str(), c.text.c_str(), int(c.types.size()),
                                 c.types.empty() ? nullptr : c.types.data());
        case Command::Describe:
            return PQsendDescribePrepared(conn_, c.name.c_str());
        case Command::Execute:
            return PQsendQueryPrepared(conn_, c.name.c_str(), int(c.values.size()),
                                       c.values.empty() ? nullptr : c.values.data(),
                                       c.lengths.empty() ? nullptr : c.lengths.data(),
                                       c.formats.empty() ? nullptr : c.formats.data(), 0);
        }
        return false;
    }

    // Waits until a result can be read without blocking, asking the interrupt check and
    // the lock-wait handler now and then; cancels the statement when either says so.
    void waitReady(const std::string* waiting, const LockWaitHandler& handler, int limitMs, QElapsedTimer& waited)
    {
        if (!PQisBusy(conn_))
            return;
        qint64 lastAsk = 0;
        while (PQisBusy(conn_)) {
            pollfd p{PQsocket(conn_), POLLIN, 0};
            ::poll(&p, 1, waiting ? 20 : 50);
            if (!PQconsumeInput(conn_))
                return;  // PQgetResult reports the broken connection
            if (cancelReason_ != CancelReason::None) {
                // The server drops a cancel that reaches the backend between two commands
                // of the pipeline (a busy machine): ask again while the statement runs on.
                if (sinceCancel_.elapsed() >= 500)
                    cancel(cancelReason_);
                continue;
            }
            if (interrupt_ && (*interrupt_)()) {
                cancel(CancelReason::Interrupt);
                continue;
            }
            if (!waiting)
                continue;
            const qint64 ms = waited.elapsed();
            if (limitMs >= 0 && ms >= limitMs) {
                cancel(CancelReason::LockTimeout);
                continue;
            }
            if (handler && ms - lastAsk >= 100) {
                lastAsk = ms;
                if (!handler(*waiting, int(ms)))
                    cancel(CancelReason::LockGivenUp);
            }
        }
    }

    void cancel(CancelReason why)
    {
        cancelReason_ = why;
        sinceCancel_.start();
        if (PGcancel* c = PQgetCancel(conn_)) {
            char err[256];
            PQcancel(c, err, sizeof err);
            PQfreeCancel(c);
        }
    }

    OracleError lost(const std::string& statement)
    {
        std::string msg = PQerrorMessage(conn_);
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' '))
            msg.pop_back();
        return makeError(3113, "end-of-file on communication channel (" + msg + ")", statement);
    }

    void check(PGresult* r, const std::string& statement)
    {
        const ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK)
            return;
        if (!r)
            throw lost(statement);
        throw mapError(r, statement);
    }

    OracleError mapError(const PGresult* r, const std::string& statement);

    // A routine call of a statement, evaluated on this side with its arguments.
    QVariant callRoutine(const sql::ClientCall& call, const std::vector<QVariant>& binds, const std::string& statement)
    {
        if (!call.link.empty() && !links_)
            throw unknownLink(call.link, statement);
        if (!call.link.empty())
            return links_->call(call, argumentsOf(call, binds), statement);
        const DbFunction* f = Registry::instance().function(call.routine);
        if (!f)
            throw invalidIdentifier(call.routine, statement);
        CallContext cc{*this, session_};
        return naming(statement, [&] { return (*f)(cc, argumentsOf(call, binds)); });
    }

    static QVariantList argumentsOf(const sql::ClientCall& call, const std::vector<QVariant>& binds)
    {
        QVariantList args;
        for (const sql::ClientArg& a : call.args)
            args << (a.bind > 0 ? (a.bind <= int(binds.size()) ? binds[std::size_t(a.bind - 1)] : QVariant())
                                : literalValue(a.literal));
        return args;
    }

    // A table function of a statement, evaluated here: its rows as one array per column
    // (the server's array text).
    void callTable(const sql::ClientCall& call, const std::vector<QVariant>& binds, const std::string& statement,
                   std::vector<std::string>& arrays, std::vector<Oid>& types)
    {
        const DbTableFunction* f = Registry::instance().tableFunction(call.routine);
        if (!f)
            throw invalidIdentifier(call.routine, statement);
        CallContext cc{*this, session_};
        const QList<QVariantList> rows = naming(statement, [&] { return f->rows(cc, argumentsOf(call, binds)); });
        // a column is typed by its values when they all are of one kind, else it goes as text
        auto arrayType = [](const QVariant& v) -> Oid {
            switch (v.typeId()) {
            case QMetaType::QString:
                return kTextArray;
            case QMetaType::QDateTime:
            case QMetaType::QDate:
                return kTimestampArray;
            case QMetaType::QByteArray:
                return kByteaArray;
            default:
                return kNumericArray;
            }
        };
        arrays.assign(std::size_t(call.columns), "{");
        types.assign(std::size_t(call.columns), 0);
        for (int c = 0; c < call.columns; ++c) {
            std::string& out = arrays[std::size_t(c)];
            Oid& type = types[std::size_t(c)];
            for (int r = 0; r < rows.size(); ++r) {
                const QVariant v = rows[r].value(c);
                std::string text;
                if (r)
                    out += ',';
                if (!textOf(v, text)) {
                    out += "NULL";
                    continue;
                }
                type = !type || type == arrayType(v) ? arrayType(v) : kTextArray;
                out += '"';
                for (char ch : text) {
                    if (ch == '"' || ch == '\\')
                        out += '\\';
                    out += ch;
                }
                out += '"';
            }
            out += '}';
            if (!type)
                type = kTextArray;
        }
    }

    // One statement in its round trip: pending transaction control, the settings,
    // the ROWNUM reset, and inside a transaction a savepoint around it, so that its
    // failure leaves the transaction as it was, as Oracle's statement-level rollback
    // does. Returns the statement's result; throws its error.
    Result run(Command stmt, const std::string& statement, bool rownumReset, const std::string* waiting = nullptr,
               int limitMs = -1)
    {
        // a LOCK TABLE that waits: the server's time-out is lifted around it (the wait is
        // watched here); the savepoint's rollback puts it back when the lock fails
        const bool unbounded = waiting != nullptr;
        std::vector<Command> cmds = takePending();
        Command settings;
        if (settingsCommand(settings))
            cmds.push_back(std::move(settings));
        if (rownumReset)
            cmds.push_back(textCommand("SELECT talvo_rt.rownum_reset()"));
        const bool guarded = serverTxn_;
        if (guarded)
            cmds.push_back(textCommand("SAVEPOINT talvo_statement"));
        if (unbounded)
            cmds.push_back(textCommand("SET lock_timeout TO 0"));
        const std::size_t at = cmds.size();
        cmds.push_back(std::move(stmt));
        if (unbounded)
            cmds.push_back(textCommand(lockTimeoutCommand()));
        if (guarded)
            cmds.push_back(textCommand("RELEASE SAVEPOINT talvo_statement"));
        auto results = exchange(cmds, statement, waiting, limitMs);
        PGresult* failed = nullptr;
        for (auto& r : results)
            if (r && PQresultStatus(r.get()) == PGRES_FATAL_ERROR) {
                failed = r.get();
                break;
            }
        if (!failed) {
            if (!results[at])
                throw lost(statement);
            return std::move(results[at]);
        }
        OracleError e = mapError(failed, statement);
        if (cancelReason_ == CancelReason::LockTimeout)
            e = resourceBusy(statement);
        else if (cancelReason_ == CancelReason::LockGivenUp || cancelReason_ == CancelReason::Interrupt)
            e = cancelled(statement);
        settingsKnown_ = false;
        if (guarded)
            recover(statement);
        throw e;
    }

    // The transaction after a failed statement: back to the statement's savepoint, or,
    // when the failure came before it, wholly rolled back.
    void recover(const std::string& statement)
    {
        auto r = exchange({textCommand("ROLLBACK TO SAVEPOINT talvo_statement"),
                           textCommand("RELEASE SAVEPOINT talvo_statement")},
                          statement);
        if (r[0] && PQresultStatus(r[0].get()) == PGRES_COMMAND_OK)
            return;
        exchange({textCommand("ROLLBACK")}, statement);
        serverTxn_ = false;
        explicitTxn_ = false;
        savepoints_.clear();
        if (links_)
            links_->rollback();
    }

    // How long a lock of WAIT n waits (-1: as the settings say), in ms.
    int lockWaitLimitMs(int waitSeconds) const { return waitSeconds >= 0 ? waitSeconds * 1000 : lockWaitMs(options_); }

    // LOCK TABLE ... IN EXCLUSIVE MODE: PostgreSQL takes it only inside a transaction,
    // so outside one it opens one, held to the session's next commit. The plain form
    // waits for the session holding the table, NOWAIT fails at once.
    void lockTables(const std::vector<std::string>& locks, int waitSeconds, const std::string& statement)
    {
        const bool wasExplicit = explicitTxn_;
        const int limitMs = lockWaitLimitMs(waitSeconds);
        startTransaction();
        try {
            for (std::string lock : locks) {
                const bool nowait = limitMs == 0 || upper(lock).find("NOWAIT") != std::string::npos;
                if (nowait && upper(lock).find("NOWAIT") == std::string::npos)
                    lock += " NOWAIT";
                if (nowait)
                    run(textCommand(lock), statement, false);
                else
                    run(textCommand(lock), statement, false, &statement, limitMs);
            }
        } catch (...) {
            if (!wasExplicit && explicitTxn_)
                rollback();
            throw;
        }
    }

    // DDL commits what is pending first, as Oracle does, then runs as one unit.
    void runDdl(const std::vector<std::string>& statements, const std::string& oracle)
    {
        if (links_ && explicitTxn_)
            commit();  // the work of every side of the links commits with the local one
        std::vector<Command> cmds = takePending();
        if (serverTxn_)
            cmds.push_back(textCommand("COMMIT"));
        explicitTxn_ = false;
        savepoints_.clear();
        cmds.push_back(textCommand("BEGIN"));
        Command settings;  // CREATE TABLE AS and defaults may read them
        if (settingsCommand(settings))
            cmds.push_back(std::move(settings));
        for (const std::string& s : statements)
            cmds.push_back(textCommand(s));
        cmds.push_back(textCommand("COMMIT"));
        auto r = exchange(cmds, oracle);
        serverTxn_ = false;
        schemaChanged();
        for (auto& x : r)
            if (x && PQresultStatus(x.get()) == PGRES_FATAL_ERROR) {
                OracleError e = mapError(x.get(), oracle);
                settingsKnown_ = false;
                exchange({textCommand("ROLLBACK")}, oracle);
                throw e;
            }
    }

    // ---- what the rewriter needs to know
    void refreshCatalog()
    {
        tables_.clear();
        views_.clear();
        auto r = exchange({textCommand("SELECT upper(c.relname), c.relkind FROM pg_class c WHERE c.relkind IN "
                                       "('r','v','p','f','m') AND (c.relnamespace = 'public'::regnamespace OR "
                                       "c.relnamespace = pg_my_temp_schema())")},
                          "catalog");
        check(r[0].get(), "catalog");
        for (int i = 0; i < PQntuples(r[0].get()); ++i) {
            const std::string name = PQgetvalue(r[0].get(), i, 0);
            tables_.insert(name);
            if (PQgetvalue(r[0].get(), i, 1)[0] == 'v')
                views_.insert(name);
        }
        catalogFresh_ = true;
    }

    bool tableExists(const std::string& mangled)
    {
        if (tables_.count(mangled))
            return true;
        refreshCatalog();
        if (!tables_.count(mangled)) {
            // a temporary table recorded since this session opened
            auto r = exchange({textCommand("DO $$BEGIN IF to_regproc('talvo_rt.open_session') IS NOT NULL THEN "
                                           "PERFORM talvo_rt.open_session(); END IF; END$$")},
                              "catalog");
            if (r[0] && PQresultStatus(r[0].get()) == PGRES_COMMAND_OK)
                refreshCatalog();
        }
        return tables_.count(mangled) > 0;
    }

    // The columns of a table named as the rewriter writes it, or by its OID.
    const TableInfo& tableInfo(const std::string& written)
    {
        auto it = byName_.find(written);
        if (it != byName_.end())
            return *it->second;
        auto info = loadTable("to_regclass($1)", written);
        const TableInfo* p = info.get();
        byName_[written] = p;
        tableStore_.push_back(std::move(info));
        return *p;
    }
    const TableInfo& tableInfo(Oid oid)
    {
        auto it = byOid_.find(oid);
        if (it != byOid_.end())
            return *it->second;
        auto info = loadTable("$1::oid", std::to_string(oid));
        const TableInfo* p = info.get();
        byOid_[oid] = p;
        tableStore_.push_back(std::move(info));
        return *p;
    }
    std::unique_ptr<TableInfo> loadTable(const std::string& relation, const std::string& arg)
    {
        auto info = std::make_unique<TableInfo>();
        // the catalog's names compared as texts of the key's collation, so its index serves
        const std::string decl = hasColumnDecl_
            ? "(SELECT d.decl FROM talvo_rt.column_decl d WHERE d.table_name = c.relname::text COLLATE \"default\""
              " AND d.column_name = a.attname::text COLLATE \"default\")"
            : "NULL::text";
        Command cmd = textCommand("SELECT c.relname, a.attnum, a.attname, format_type(a.atttypid, a.atttypmod), " + decl
                                  + " FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid WHERE a.attrelid = "
                                  + relation + " AND a.attnum > 0 AND NOT a.attisdropped");
        cmd.values.push_back(arg.c_str());
        cmd.lengths.push_back(int(arg.size()));
        cmd.formats.push_back(0);
        auto r = exchange({cmd}, "catalog");
        if (!r[0] || PQresultStatus(r[0].get()) != PGRES_TUPLES_OK)
            return info;  // not a table: no columns
        PGresult* res = r[0].get();
        for (int i = 0; i < PQntuples(res); ++i) {
            info->relname = PQgetvalue(res, i, 0);
            const std::string name = PQgetvalue(res, i, 2);
            std::string d = PQgetisnull(res, i, 4) ? oracleDeclOf(PQgetvalue(res, i, 3)) : PQgetvalue(res, i, 4);
            info->names.insert(name);
            info->byUpper[upper(name)] = d;
            info->byNumber[std::atoi(PQgetvalue(res, i, 1))] = d;
        }
        return info;
    }

    sql::Catalog catalog()
    {
        sql::Catalog c;
        c.user = session_.user.toUpper().toStdString();
        c.dialect = &sql::postgresDialect();
        c.tableExists = [this](const std::string& m) { return tableExists(m); };
        c.isView = [this](const std::string& m) { return views_.count(m) > 0; };
        c.columnExists = [this](const std::string& t, const std::string& col) {
            return tableInfo(t).byUpper.count(col) > 0;
        };
        c.columnNamed = [this](const std::string& t, const std::string& name) {
            return tableInfo(t).names.count(name) > 0;
        };
        c.columnType = [this](const std::string& t, const std::string& col, std::string& decl) {
            const auto& cols = tableInfo(t).byUpper;
            const auto it = cols.find(col);
            if (it == cols.end())
                return false;
            decl = it->second;
            return true;
        };
        c.linkAlias = [this](const std::string& l) {
            const std::string schema = links_ ? links_->schemaOf(l) : std::string();
            if (schema.empty())
                throw unknownLink(l);
            return schema;
        };
        c.routineExists = [](const std::string& q) { return Registry::instance().function(q) != nullptr; };
        c.tableRoutineExists = [](const std::string& q) { return Registry::instance().tableFunction(q) != nullptr; };
        c.tableRoutineColumns = [](const std::string& q) {
            std::vector<std::string> names;
            if (const DbTableFunction* f = Registry::instance().tableFunction(q))
                for (const QString& n : f->columns)
                    names.push_back(n.toUpper().toStdString());
            return names;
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
        c.routineRows = [this](const std::string& q, std::size_t arguments) {
            return rowsForms_.count({q, arguments}) > 0;
        };
        c.routineSet = [this](const std::string& q, std::size_t arguments, std::size_t& taken, std::string& keys) {
            const auto f = setForms_.find({q, arguments});
            if (f == setForms_.end())
                return false;
            taken = f->second.first;
            keys = f->second.second;
            return true;
        };
        c.firstRownumSlot = nextSlot_;
        return c;
    }

    // Prepares the plan's text on the server and describes its result.
    void prepareOnServer(PgPlan& plan, const std::string& oracle)
    {
        std::set<int> used;
        plan.text = numberParameters(plan.tr.sql.front(), plan.params, &used);
        plan.ownParams = plan.params;
        for (const sql::ClientCall& call : plan.tr.clientCalls)
            plan.ownParams = std::min(plan.ownParams, call.parameter - 1);
        plan.name = "talvo_" + std::to_string(++statementNames_);
        std::vector<Oid> types;
        // a parameter only the routines evaluated here take is not in the text: the server
        // could not tell its type, so it goes as a text
        for (int k = 1; k <= plan.ownParams; ++k)
            if (!used.count(k)) {
                types.resize(std::size_t(std::max(int(types.size()), k)), 0);
                types[std::size_t(k - 1)] = kText;
            }
        // a table function's columns go as arrays: text until its rows say otherwise
        for (const sql::ClientCall& call : plan.tr.clientCalls)
            for (int c = 0; c < call.columns; ++c) {
                const std::size_t k = std::size_t(call.parameter - 1 + c);
                if (types.size() <= k)
                    types.resize(k + 1, 0);
                types[k] = kTextArray;
            }
        plan.tableTypes = types;
        Result d;
        try {
            d = prepareNamed(plan.name, plan.text, types, oracle);
        } catch (const OracleError&) {
            plan.name.clear();
            if (types.empty() && plan.params == 0)
                throw;
            // Its rows' values are compared with numbers, or a parameter the server took for a
            // text at one place is a date or a number at another: prepared when the values are
            // bound, typed by them.
            plan.deferred = true;
            return;
        }
        describe(plan, d.get(), plan.columns, plan.readers);
        for (int i = 0; i < PQnparams(d.get()); ++i)
            plan.paramTypes.push_back(PQparamtype(d.get(), i));
    }

    // The plan's statement with these parameter types (0: the server's choice); nullptr
    // when they do not fit it (a number compared with a text column): the untyped form
    // stands then, as the server took it.
    const PgPlan::Variant* variant(PgPlan& plan, const std::vector<Oid>& types, const std::string& oracle)
    {
        auto [it, fresh] = plan.variants.try_emplace(types);
        if (fresh) {
            const std::string name = "talvo_" + std::to_string(++statementNames_);
            try {
                if (plan.name.empty()) {
                    // no untyped form to fall back on
                    Result d = prepareNamed(name, plan.text, types, oracle);
                    it->second.name = name;
                    describe(plan, d.get(), it->second.columns, it->second.readers);
                    for (int i = 0; i < PQnparams(d.get()); ++i)
                        it->second.paramTypes.push_back(PQparamtype(d.get(), i));
                    return &it->second;
                }
                Result d = prepareNamed(name, plan.text, types, oracle);
                it->second.name = name;
                describe(plan, d.get(), it->second.columns, it->second.readers);
                for (int i = 0; i < PQnparams(d.get()); ++i)
                    it->second.paramTypes.push_back(PQparamtype(d.get(), i));
                if (it->second.columns.size() != plan.columns.size()) {
                    it->second.columns = plan.columns;
                    it->second.readers = plan.readers;
                }
            } catch (const OracleError&) {
                if (plan.name.empty()) {
                    plan.variants.erase(it);
                    throw;
                }
            }
        }
        return it->second.name.empty() ? nullptr : &it->second;
    }

    // Prepares `text` as `name` and gives its description; on an error the transaction
    // is as it was and the error is thrown.
    Result prepareNamed(const std::string& name, const std::string& text, const std::vector<Oid>& types,
                        const std::string& oracle)
    {
        std::vector<Command> cmds = takePending();
        const bool guarded = serverTxn_;
        if (guarded)
            cmds.push_back(textCommand("SAVEPOINT talvo_statement"));
        const std::size_t at = cmds.size();
        Command prep;
        prep.type = Command::Prepare;
        prep.name = name;
        prep.text = text;
        prep.types = types;
        cmds.push_back(std::move(prep));
        Command desc;
        desc.type = Command::Describe;
        desc.name = name;
        cmds.push_back(std::move(desc));
        if (guarded)
            cmds.push_back(textCommand("RELEASE SAVEPOINT talvo_statement"));
        auto r = exchange(cmds, oracle);
        for (auto& x : r)
            if (x && PQresultStatus(x.get()) == PGRES_FATAL_ERROR) {
                OracleError e = mapError(x.get(), oracle);
                if (r[at] && PQresultStatus(r[at].get()) == PGRES_COMMAND_OK)
                    deallocate_.push_back(name);
                if (guarded)
                    recover(oracle);
                throw e;
            }
        if (!r[at + 1])
            throw lost(oracle);
        return std::move(r[at + 1]);
    }

    void describe(const PgPlan& plan, const PGresult* d, std::vector<ColumnInfo>& columns, std::vector<Read>& readers)
    {
        const int n = PQnfields(d) - plan.tr.hiddenColumns;
        for (int i = 0; i < n; ++i) {
            ColumnInfo c;
            const QString name = QString::fromUtf8(PQfname(d, i));
            c.name = plan.tr.quotedNames.count(name.toStdString()) ? name : name.toUpper();
            const Oid type = PQftype(d, i);
            Read read = readerOf(type);
            std::string decl;
            if (const Oid table = PQftable(d, i); table != InvalidOid) {
                const TableInfo& t = tableInfo(table);
                if (auto it = t.byNumber.find(PQftablecol(d, i)); it != t.byNumber.end())
                    decl = it->second;
            }
            if (!decl.empty()) {
                c.kind = kindOfDecl(decl.c_str(), c.size, c.precision, c.scale);
            } else {
                const sql::ValueKind said = i < int(plan.tr.columnTypes.size())
                    ? plan.tr.columnTypes[std::size_t(i)].kind
                    : sql::ValueKind::Unknown;
                const int mod = PQfmod(d, i);
                switch (read) {
                case Read::Int:
                case Read::Bool:
                    c.kind = ColumnKind::Integer;
                    break;
                case Read::Numeric:
                    if (mod >= 4) {
                        c.precision = ((mod - 4) >> 16) & 0xffff;
                        c.scale = (mod - 4) & 0xffff;
                        c.kind = c.scale == 0 ? ColumnKind::Integer : ColumnKind::Number;
                    } else {
                        c.kind = said == sql::ValueKind::Integer ? ColumnKind::Integer : ColumnKind::Number;
                    }
                    break;
                case Read::Float:
                    c.kind = ColumnKind::Number;
                    break;
                case Read::Timestamp:
                case Read::Date:
                    c.kind = ColumnKind::Date;
                    break;
                case Read::Bytes:
                    c.kind = ColumnKind::Blob;
                    break;
                case Read::Text:
                    c.kind = ColumnKind::Text;
                    if (type == kVarchar || type == kBpchar)
                        c.size = mod >= 4 ? mod - 4 : 0;
                    if (said == sql::ValueKind::Text && i < int(plan.tr.columnTypes.size()) && !c.size)
                        c.size = plan.tr.columnTypes[std::size_t(i)].size;
                    break;
                }
            }
            columns.push_back(c);
            readers.push_back(read);
        }
    }

    void schemaChanged()
    {
        dropPlans();
        tables_.clear();
        views_.clear();
        byName_.clear();
        byOid_.clear();
        tableStore_.clear();
        schemaVersion_ = ++pgSchemaVersions;
    }
    void dropPlans()
    {
        for (auto& [key, plan] : plans_)
            plan->kept = false;
        plans_.clear();
    }

    static constexpr int kSettings = 10;
    static constexpr std::size_t kPlans = 256;

    Options options_;
    PGconn* conn_ = nullptr;
    SessionState session_;
    const std::function<bool()>* interrupt_ = nullptr;
    CancelReason cancelReason_ = CancelReason::None;
    QElapsedTimer sinceCancel_;

    bool explicitTxn_ = false;  // the session is in a transaction (Oracle's view)
    bool serverTxn_ = false;    // BEGIN has reached the server

    // Results read on demand outside a transaction are held server cursors: their
    // transaction's COMMIT, which computes the rest, is sent without waiting for it, and
    // the next round trip takes its answer first.
    std::vector<PgStatement*> cursors_;
    std::vector<PgStatement*> committing_;  // the cursors the COMMIT in flight computes
    bool commitInFlight_ = false;
    int inFlight_ = 0;  // the commands sent with it
    std::uint64_t cursorNames_ = 0;
    std::vector<std::string> pending_;     // transaction control for the next round trip
    std::vector<std::string> deallocate_;  // prepared statements no longer used
    std::vector<std::string> savepoints_;  // of the open transaction, oldest first

    std::array<QString, kSettings> sent_;
    std::array<std::string, kSettings> settingText_;
    bool settingsKnown_ = false;

    bool hasColumnDecl_ = false;
    std::set<std::pair<std::string, std::size_t>> rowsForms_;  // routine and argument count
    // routine and the call's argument count: the arguments its set form takes, its keys
    std::map<std::pair<std::string, std::size_t>, std::pair<std::size_t, std::string>> setForms_;
    bool catalogFresh_ = false;
    std::set<std::string> tables_, views_;
    std::vector<std::unique_ptr<TableInfo>> tableStore_;
    std::unordered_map<std::string, const TableInfo*> byName_;
    std::unordered_map<Oid, const TableInfo*> byOid_;

    std::unordered_map<std::string, std::shared_ptr<PgPlan>> plans_;
    std::uint64_t plansRegistry_ = 0;
    std::string planKey_;
    std::uint64_t statementNames_ = 0;
    int nextSlot_ = 1;
    std::uint64_t schemaVersion_ = ++pgSchemaVersions;
    std::uint64_t serverSession_ = 0;  // counts the logins: plans of an earlier one are gone
    std::string roleCommand_;          // the SET ROLE the session ran, for the link's far sides
    std::string productLogin_;         // the product's role the session logged in as, if it did
    std::unique_ptr<PgLinks> links_;  // last: its far sides close first
};

PgPlan::~PgPlan()
{
    if (!conn || session != conn->serverSession_)
        return;
    if (!name.empty())
        conn->deallocate_.push_back(name);
    for (auto& [types, v] : variants)
        if (!v.name.empty())
            conn->deallocate_.push_back(v.name);
}

// The ORA error a client of the real server would see for the server's error.
OracleError PgConnection::mapError(const PGresult* r, const std::string& statement)
{
    auto field = [r](int code) {
        const char* v = PQresultErrorField(r, code);
        return std::string(v ? v : "");
    };
    const std::string state = field(PG_DIAG_SQLSTATE);
    const std::string msg = field(PG_DIAG_MESSAGE_PRIMARY);
    if (msg.rfind("ORA-", 0) == 0)
        return passedThrough(msg, statement);
    const std::string table = field(PG_DIAG_TABLE_NAME);
    const std::string constraint = field(PG_DIAG_CONSTRAINT_NAME);
    // the name between the first pair of double quotes of the message
    auto quoted = [&msg]() {
        const auto a = msg.find('"');
        const auto b = a == std::string::npos ? a : msg.find('"', a + 1);
        return b == std::string::npos ? std::string() : msg.substr(a + 1, b - a - 1);
    };
    auto owner = [](const std::string& t) {
        const auto dot = t.find('.');
        return dot == std::string::npos ? std::string() : t.substr(0, dot);
    };
    if (state == "23505") {
        // a constraint named in the statement keeps its name under the table's owner;
        // the server names the others after the table
        std::string name = upper(constraint);
        // an index standing for part of a key ("KEY$1") is the key's
        if (const auto d = name.rfind('$'); d != std::string::npos && name.find('.') != std::string::npos
            && d + 1 < name.size() && name.find_first_not_of("0123456789", d + 1) == std::string::npos)
            name.erase(d);
        if (name.empty() || name.find('.') != std::string::npos)
            return uniqueViolated(name.empty() ? table : name, statement);
        const bool generated = name.size() > 5 && (name.compare(name.size() - 5, 5, "_PKEY") == 0
                                                   || name.compare(name.size() - 4, 4, "_KEY") == 0);
        return uniqueViolated(generated ? table : owner(table) + (owner(table).empty() ? "" : ".") + name, statement);
    }
    if (state == "23502")
        return cannotBeNull(table, field(PG_DIAG_COLUMN_NAME), statement);
    // the 4,000 bytes of a concatenation (the runtime's domain sql_text)
    if (state == "23514" && field(PG_DIAG_DATATYPE_NAME) == "sql_text" && field(PG_DIAG_SCHEMA_NAME) == "talvo_rt")
        return makeError(1489, "result of string concatenation is too long", statement);
    if (state == "23514")
        return checkViolated(upper(constraint), statement);
    if (state == "23503")
        return parentKeyNotFound(statement);
    if (state == "42P01") {
        // nextval/currval of a sequence that is not there
        std::string name = upper(quoted());
        if (const auto dot = name.rfind('.'); dot != std::string::npos)
            name = name.substr(dot + 1);
        const std::string text = upper(statement);
        if (!name.empty()
            && (text.find(name + ".NEXTVAL") != std::string::npos || text.find(name + ".CURRVAL") != std::string::npos))
            return makeError(2289, "sequence does not exist", statement);
        return tableNotFound(statement);
    }
    if (state == "42703") {
        std::string name = quoted();
        if (name.empty()) {
            // column t.x does not exist
            const auto sp = msg.find(' ');
            const auto end = msg.find(" does not exist");
            name = sp == std::string::npos || end == std::string::npos ? msg : msg.substr(sp + 1, end - sp - 1);
            if (const auto dot = name.rfind('.'); dot != std::string::npos)
                name = name.substr(dot + 1);
        }
        return invalidColumn(name, statement);
    }
    if (state == "42883") {
        if (msg.rfind("function ", 0) == 0) {
            // function talvo_pkg."TALVO.SO_NUMERO"(numeric) does not exist
            std::string name = msg.substr(9, msg.find('(') == std::string::npos ? std::string::npos : msg.find('(') - 9);
            if (name.rfind("talvo_pkg.", 0) == 0) {
                name = name.substr(10);  // a routine's server form: the routine's own name
                if (name.size() > 1 && name.front() == '"' && name.back() == '"')
                    name = name.substr(1, name.size() - 2);
                if (name.size() > 5 && name.compare(name.size() - 5, 5, "#rows") == 0)
                    name.resize(name.size() - 5);
            } else if (name.size() > 1 && name.back() == '"') {
                const auto open = name.rfind('"', name.size() - 2);
                name = name.substr(open + 1, name.size() - open - 2);
            } else if (const auto dot = name.rfind('.'); dot != std::string::npos) {
                name = name.substr(dot + 1);
            }
            return invalidIdentifier(upper(name), statement);
        }
        return inconsistentTypes(statement);
    }
    if (state == "42702")
        return ambiguousColumn(statement);
    // by the code and the server's routine that raised it: the text is in the server's
    // language, which only a superuser may change
    const std::string routine = field(PG_DIAG_SOURCE_FUNCTION);
    if (state == "21000" && (routine.empty() || routine == "ExecSetParamPlan" || routine == "ExecScanSubPlan"))
        return makeError(1427, "single-row subquery returns more than one row", statement);
    // the statement's own query was refused before: the rows that cannot be locked are a view's
    if (state == "0A000" && routine == "CheckSelectLocking")
        return makeError(2014, "cannot select FOR UPDATE from view with DISTINCT, GROUP BY, etc.", statement);
    if (state == "42P07" || state == "42710" || state == "42723")
        return nameInUse(statement);
    if (state == "42601")
        return invalidSql(msg, statement);
    if (state == "42804" || state == "42846" || state == "42P18")
        return inconsistentTypes(statement);
    if (state == "42803")
        return notGroupBy(statement);
    if (state == "55P03")
        return resourceBusy(statement);
    if (state == "57014")
        return cancelled(statement);
    if (state == "40P01")
        return makeError(60, "deadlock detected while waiting for resource", statement);
    if (state == "22012")
        return makeError(1476, "divisor is equal to zero", statement);
    if (state == "22025" || state == "22019")
        return makeError(1425, "escape character must be character string of length 1", statement);
    if (state == "22P02" || state == "22018")
        return makeError(1722, "invalid number", statement);
    if (state == "22003")
        return makeError(1438, "value larger than specified precision allowed for this column", statement);
    if (state == "22001")
        return makeError(12899, "value too large for column", statement);
    if (state == "22008" || state == "22007")
        return makeError(1841, "(full) year must be between -4713 and +9999, and not be 0", statement);
    if (state == "42501")
        return makeError(1031, "insufficient privileges", statement);
    if (state == "55000" && routine == "currval_oid") {
        // the sequence's name as the statement writes it (the message's quotes are the language's)
        std::string seq;
        const std::string text = upper(statement);
        if (const auto at = text.find(".CURRVAL"); at != std::string::npos) {
            auto from = at;
            while (from > 0 && (std::isalnum(static_cast<unsigned char>(text[from - 1])) || text[from - 1] == '_'
                                || text[from - 1] == '$' || text[from - 1] == '#' || text[from - 1] == '.'))
                --from;
            seq = text.substr(from, at - from);
        }
        return makeError(8002, "sequence " + seq + ".CURRVAL is not yet defined in this session", statement);
    }
    if (state.rfind("08", 0) == 0)
        return makeError(3113, "end-of-file on communication channel (" + msg + ")", statement);
    return internalError(msg, statement);
}

// ---- statements

class PgBase : public Statement {
public:
    PgBase(PgConnection& c, std::string text) : conn_(c), oracle_(std::move(text)) {}
    int parameterCount() const override { return 0; }
    void bind(int index, const QVariant& v) override
    {
        if (index < 1)
            throw makeError(1006, "bind variable does not exist", oracle_);
        if (int(binds_.size()) < index)
            binds_.resize(std::size_t(index));
        binds_[std::size_t(index - 1)] = v;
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
        return index >= 1 && index <= int(binds_.size()) ? binds_[std::size_t(index - 1)] : QVariant();
    }

protected:
    PgConnection& conn_;
    std::string oracle_;
    std::vector<QVariant> binds_;
    bool done_ = false;
    std::int64_t affected_ = 0;
};

// SELECT, INSERT, UPDATE, DELETE: one prepared statement of the server.
class PgStatement final : public PgBase {
public:
    PgStatement(PgConnection& c, std::string oracle, std::shared_ptr<PgPlan> plan)
        : PgBase(c, std::move(oracle)), plan_(std::move(plan))
    {
        firstSlot_ = c.nextSlot_;
        c.nextSlot_ += plan_->tr.rownumSlots;
        values_.resize(std::size_t(plan_->params));
        isNull_.assign(std::size_t(plan_->params), true);
        bound_.resize(std::size_t(plan_->ownParams));
        uses_.resize(plan_->columns.size());
    }
    ~PgStatement() override
    {
        if (!cursor_.empty()) {
            try {
                conn_.closeCursor(this, cursor_);
            } catch (...) {
                // the connection is gone: so is the cursor
            }
        }
    }

    void setFetchSize(int rows) override { fetchSize_ = std::max(rows, 0); }

    // For the connection: the rest of the cursor's rows, read out before another command.
    void drained(Result rest)
    {
        if (rest && PQntuples(rest.get()) > 0)
            chunks_.push_back(std::move(rest));
        cursor_.clear();
        more_ = false;
    }
    const std::string& cursorName() const { return cursor_; }
    // The cursor's rest could not be computed (`e`), or the cursor is gone.
    void cursorFailed(const OracleError& e)
    {
        if (!cursor_.empty() && more_)
            failure_ = e;
        cursor_.clear();
        more_ = false;
    }
    void cursorLost() { cursorFailed(makeError(1002, "fetch out of sequence", oracle_)); }

    int parameterCount() const override { return plan_->ownParams; }
    void bind(int index, const QVariant& v) override
    {
        if (index < 1 || index > plan_->ownParams)
            throw makeError(1006, "bind variable does not exist", oracle_);
        if (v.typeId() == QMetaType::QString)
            refuseNul(v.toString(), index, oracle_);
        isNull_[std::size_t(index - 1)] = !textOf(v, values_[std::size_t(index - 1)]);
        bound_[std::size_t(index - 1)] = v;
    }
    void clearBindings() override
    {
        isNull_.assign(isNull_.size(), true);
        bound_.assign(bound_.size(), QVariant());
    }

    bool step() override
    {
        if (done_)
            return false;
        if (!result_)
            start();
        if (plan_->tr.kind != sql::Kind::Query || !result_) {
            done_ = true;
            return false;
        }
        while (++row_ < rows_ || nextChunk())
            if (!screenRow())
                return true;
        done_ = true;
        return false;
    }
    void reset() override
    {
        if (!cursor_.empty()) {
            const std::string name = std::move(cursor_);
            cursor_.clear();
            try {
                conn_.closeCursor(this, name);
            } catch (...) {
                // a broken connection shows at the next statement
            }
        }
        chunks_.clear();
        more_ = false;
        failure_.reset();
        result_.reset();
        screen_.clear();
        pastScreen_ = false;
        done_ = false;
        row_ = -1;
        rows_ = 0;
        ++run_;
    }

    int columnCount() const override
    {
        if (!columns_ && (plan_->deferred || !plan_->tableTypes.empty()) && !done_ && !result_)
            // a table function's columns are typed by its rows: the statement runs when they
            // are first asked for, with the binds given so far, and step() reads that run
            const_cast<PgStatement*>(this)->start();
        return int(columns().size());
    }
    const ColumnInfo& column(int i) const override
    {
        if (i < 0 || i >= columnCount())
            throw makeError(1007, "variable not in select list", oracle_);
        return columns()[std::size_t(i)];
    }
    QVariant value(int i) const override
    {
        if (i < 0 || i >= columnCount())
            throw makeError(1007, "variable not in select list", oracle_);
        if (!hasRow())
            return {};
        VariantOut out;
        return convert(i, out);
    }
    void readRow(ValueSink& sink) const override
    {
        SinkOut out{sink};
        const bool row = hasRow();
        for (int i = 0; i < columnCount(); ++i) {
            if (row)
                convert(i, out);
            else
                out.null();
        }
    }

private:
    bool hasRow() const { return result_ && row_ >= 0 && row_ < rows_; }

    // The current row's values, whole (nulls apart from empty texts; numbers by value:
    // a routine's call and its set may give one at two scales).
    std::string rowText() const
    {
        std::string out;
        const PGresult* r = result_.get();
        for (int c = 0; c < PQnfields(r); ++c) {
            if (PQgetisnull(r, row_, c)) {
                out += '\1';
                continue;
            }
            const char* v = PQgetvalue(r, row_, c);
            std::size_t n = std::size_t(PQgetlength(r, row_, c));
            if (PQftype(r, c) == kNumeric && std::memchr(v, '.', n)) {
                while (n && v[n - 1] == '0')
                    --n;
                if (n && v[n - 1] == '.')
                    --n;
            }
            out += '\0';
            out.append(reinterpret_cast<const char*>(&n), sizeof n);
            out.append(v, n);
        }
        return out;
    }
    // Whether the current row, one of the cursor read after the first screen, is one the
    // first screen gave (each of those left out once).
    bool screenRow()
    {
        if (!pastScreen_ || screen_.empty())
            return false;
        const auto it = screen_.find(rowText());
        if (it == screen_.end())
            return false;
        screen_.erase(it);
        return true;
    }

    // The next rows of a result read by a cursor: read out already, or fetched now.
    bool nextChunk()
    {
        pastScreen_ = true;
        while (!chunks_.empty()) {
            result_ = std::move(chunks_.front());
            chunks_.pop_front();
            rows_ = PQntuples(result_.get());
            row_ = 0;
            if (rows_ > 0)
                return true;
        }
        conn_.settle();  // the COMMIT that computed the rest may have failed
        if (failure_) {
            const OracleError e = *failure_;
            failure_.reset();
            throw e;
        }
        if (cursor_.empty() || !more_)
            return false;
        // the rest is held by the server, computed: larger reads cost it nothing more
        const int want = std::max(fetchSize_, kHeldFetch);
        Result r = conn_.fetchCursor(cursor_, want, oracle_);
        const int n = PQntuples(r.get());
        more_ = n >= want;
        if (!more_) {
            const std::string name = std::move(cursor_);
            cursor_.clear();
            conn_.closeCursor(this, name);
        }
        if (n == 0)
            return false;
        result_ = std::move(r);
        rows_ = n;
        row_ = 0;
        return true;
    }

    void start()
    {
        execute();
        if (plan_->tr.kind != sql::Kind::Query || !result_)
            return;
        rows_ = PQntuples(result_.get());
        row_ = -1;
        if (rows_ > 0 && !refined_)
            refineKinds();
    }

    // A number the statement gives without a declared precision is an integer or not as
    // its first row shows, as on the embedded target.
    void refineKinds()
    {
        refined_ = true;
        refinedColumns_ = columns();
        for (std::size_t i = 0; i < refinedColumns_.size(); ++i) {
            ColumnInfo& c = refinedColumns_[i];
            if ((*readers_)[i] != Read::Numeric || (c.kind != ColumnKind::Integer && c.kind != ColumnKind::Number)
                || c.precision != 0 || c.scale != -1
                || PQgetisnull(result_.get(), 0, int(i)))
                continue;
            const std::string_view v(PQgetvalue(result_.get(), 0, int(i)));
            const auto point = v.find('.');
            const bool integral = point == std::string_view::npos
                || v.find_first_not_of('0', point + 1) == std::string_view::npos;
            c.kind = integral ? ColumnKind::Integer : ColumnKind::Number;
        }
        columns_ = &refinedColumns_;
    }
    const std::vector<ColumnInfo>& columns() const { return columns_ ? *columns_ : plan_->columns; }

    void execute()
    {
        const sql::Translation& tr = plan_->tr;
        // routine calls whose arguments are known before the statement runs: evaluated
        // here, once, and sent as parameters after the statement's own
        const std::size_t n = values_.size();
        std::vector<QVariant> calls(n);
        std::vector<Oid> types(n, 0);
        for (std::size_t k = 0; k < n && k < plan_->tableTypes.size(); ++k)
            types[k] = plan_->tableTypes[k];
        bool typed = false;
        for (const sql::ClientCall& call : tr.clientCalls) {
            const std::size_t k = std::size_t(call.parameter - 1);
            if (k + std::size_t(std::max(call.columns, 1)) > n)
                continue;
            if (call.columns) {
                std::vector<std::string> arrays;
                std::vector<Oid> arrayTypes;
                conn_.callTable(call, bound_, oracle_, arrays, arrayTypes);
                for (std::size_t c = 0; c < arrays.size(); ++c) {
                    values_[k + c] = std::move(arrays[c]);
                    isNull_[k + c] = false;
                    typed = typed || arrayTypes[c] != types[k + c];
                    types[k + c] = arrayTypes[c];
                }
                continue;
            }
            calls[k] = conn_.callRoutine(call, bound_, oracle_);
            isNull_[k] = !textOf(calls[k], values_[k]);
        }
        Command cmd;
        cmd.type = Command::Execute;
        cmd.values.resize(n);
        cmd.lengths.resize(n);
        cmd.formats.assign(n, 0);
        converted_.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::string* text = &values_[k];
            if (!isNull_[k]) {
                const QVariant& v = k < bound_.size() ? bound_[k] : calls[k];
                const Oid took = k < plan_->paramTypes.size() ? plan_->paramTypes[k] : 0;
                if (v.typeId() == QMetaType::QString) {
                    if (convertText(v.toString(), took, converted_[k]))
                        text = &converted_[k];
                } else if (const Oid own = typeOf(v); own && takenAsText(took)) {
                    types[k] = own;
                    typed = true;
                }
            } else if (k < bound_.size() && typeOf(bound_[k]) == kTimestamp) {
                // an empty date is still a date: untyped, TRUNC(:d) would be the number one
                const Oid took = k < plan_->paramTypes.size() ? plan_->paramTypes[k] : 0;
                if (took != kTimestamp && took != kTimestampTz && took != kDate) {
                    types[k] = kTimestamp;
                    typed = true;
                }
            }
            cmd.values[k] = isNull_[k] ? nullptr : text->c_str();
            cmd.lengths[k] = int(text->size());
        }
        const PgPlan::Variant* typedForm =
            typed || plan_->name.empty() ? conn_.variant(*plan_, types, oracle_) : nullptr;
        cmd.name = typedForm ? typedForm->name : plan_->name;
        readers_ = typedForm ? &typedForm->readers : &plan_->readers;
        if (!refined_)
            columns_ = typedForm ? &typedForm->columns : &plan_->columns;
        uses_.resize(columns_->size());
        if (tr.kind == sql::Kind::Query && fetchSize_ > 0 && tr.rownumSlots == 0 && conn_.cursorsAllowed()
            && !tr.writeLock) {
            // read on demand: a server cursor gives the first rows before the server
            // has computed the rest (where the plan allows)
            const std::vector<Oid>& took = typedForm ? typedForm->paramTypes : plan_->paramTypes;
            Command declare;
            declare.type = Command::Text;
            std::string name = "talvo_c" + std::to_string(++conn_.cursorNames_);
            declare.text = plan_->text;
            const std::string& screen = plan_->screenText.empty() ? plan_->text : plan_->screenText;
            declare.values = std::move(cmd.values);
            declare.lengths = std::move(cmd.lengths);
            declare.formats = std::move(cmd.formats);
            declareTypes_.assign(n, 0);
            for (std::size_t k = 0; k < n; ++k)
                declareTypes_[k] = k < took.size() ? took[k] : types[k];
            declare.types = declareTypes_;
            // the rest planned apart from the first screen, where reading it twice changes
            // nothing and each plan gives a row the same values (no numbers in the order met)
            const bool split = !tr.writeLock && plan_->text.find("nextval(") == std::string::npos
                && plan_->text.find("random(") == std::string::npos
                && plan_->text.find("clock_timestamp(") == std::string::npos
                && plan_->text.find(" OVER ()") == std::string::npos;
            if (split)
                declare.text = screen;
            result_ = conn_.openCursor(this, std::move(declare), name, fetchSize_, oracle_, split ? plan_.get() : nullptr);
            cursor_ = std::move(name);
            more_ = PQntuples(result_.get()) >= fetchSize_;
            screen_.clear();
            pastScreen_ = false;
            if (split && more_)
                for (row_ = 0; row_ < PQntuples(result_.get()); ++row_)
                    screen_.insert(rowText());
            if (!more_) {
                const std::string done = std::move(cursor_);
                cursor_.clear();
                conn_.closeCursor(this, done);
            }
            affected_ = 0;
            return;
        }
        // a row lock that waits is watched as LOCK TABLE's is; NOWAIT is the server's own
        if (tr.writeLock && tr.lockWaitSeconds != 0)
            result_ = conn_.run(std::move(cmd), oracle_, tr.rownumSlots > 0, &oracle_,
                                conn_.lockWaitLimitMs(tr.lockWaitSeconds));
        else
            result_ = conn_.run(std::move(cmd), oracle_, tr.rownumSlots > 0);
        const char* tuples = PQcmdTuples(result_.get());
        affected_ = tr.kind == sql::Kind::Dml && tuples && *tuples ? std::atoll(tuples) : 0;
    }

    // A number or a date sent where the server took a text would be read back through
    // the session's formats: such a parameter goes typed.
    static Oid typeOf(const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return kNumeric;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            return kTimestamp;
        default:
            return 0;
        }
    }
    static bool takenAsText(Oid t) { return t == 0 || t == kText || t == kVarchar || t == kBpchar || t == kUnknown; }

    // Text bound where the server takes a number or a date is read as Oracle reads it:
    // through the session's decimal character and date format (ORA-01722, ORA-018xx when
    // it cannot). The stored forms ("12.5", "2024-05-01 08:09:10") pass as they are.
    bool convertText(const QString& v, Oid took, std::string& out) const
    {
        const SessionState& s = conn_.session();
        switch (readerOf(took)) {
        case Read::Int:
        case Read::Numeric:
        case Read::Float:
            if (auto t = numberText(v, s)) {
                out = std::move(*t);
                return true;
            }
            return false;
        case Read::Timestamp:
        case Read::Date: {
            const std::string plain = v.toStdString();
            if (isDateText(plain.c_str(), int(plain.size())))
                return false;
            out = naming(oracle_, [&] { return dateText(parseDate(v, s.nlsDateFormat, s)).toStdString(); });
            return true;
        }
        default:
            return false;
        }
    }

    // The value of a column of the current row as an Oracle client reads it: NUMBER(p,0)
    // as an integer, NUMBER(p,s) as a double at its scale (the server keeps it there),
    // NUMBER an integer when it has no fraction.
    template <class Out>
    typename Out::Result convert(int i, Out& out) const
    {
        PGresult* r = result_.get();
        if (PQgetisnull(r, row_, i))
            return out.null();
        const char* s = PQgetvalue(r, row_, i);
        const int n = PQgetlength(r, row_, i);
        const ColumnInfo& c = (*columns_)[std::size_t(i)];
        switch ((*readers_)[std::size_t(i)]) {
        case Read::Int:
        case Read::Numeric: {
            // integral text: digits with an optional sign and an all-zero fraction
            int k = (n > 0 && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
            int digits = 0;
            while (k < n && s[k] >= '0' && s[k] <= '9') {
                ++k;
                ++digits;
            }
            int intEnd = k;
            bool integral = k == n;
            if (!integral && s[k] == '.') {
                int f = k + 1;
                while (f < n && s[f] == '0')
                    ++f;
                integral = f == n;
            }
            if (integral && digits <= 18 && !(c.kind == ColumnKind::Number && c.scale > 0)) {
                long long v = 0;
                std::from_chars(s + (s[0] == '+' ? 1 : 0), s + intEnd, v);
                if (c.kind == ColumnKind::Text || c.kind == ColumnKind::Clob)
                    return out.text(QString::fromLatin1(s, n));
                return out.integer(v);
            }
            double d = 0;
            std::from_chars(s + (s[0] == '+' ? 1 : 0), s + n, d);
            return out.real(d + 0.0);
        }
        case Read::Float: {
            double d = 0;
            std::from_chars(s, s + n, d);
            if (c.kind == ColumnKind::Integer && std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15)
                return out.integer(qlonglong(d));
            return out.real(dec::clean15(d));
        }
        case Read::Bool:
            return out.integer(s[0] == 't' ? 1 : 0);
        case Read::Timestamp:
            return out.date(timestamp(i, s, n));
        case Read::Date: {
            const QDate d = QDate::fromString(QString::fromLatin1(s, n), Qt::ISODate);
            return out.date(QDateTime(d, QTime(0, 0)));
        }
        case Read::Bytes: {
            QByteArray b;
            if (n >= 2 && s[0] == '\\' && s[1] == 'x')
                b = QByteArray::fromHex(QByteArray::fromRawData(s + 2, n - 2));
            else
                b = QByteArray(s, n);
            return out.bytes(std::move(b));
        }
        case Read::Text:
            break;
        }
        return text(i, s, n, out);
    }

    // Columns repeat their values (states, cities, dates): each keeps its last one.
    struct Use {
        std::uint32_t run = 0;
        std::string lastText;
        QString text;
        int seen = 0, hits = 0;
        bool off = false;
        char lastDate[26] = {};
        int lastDateLength = -1;
        QDateTime date;
    };

    template <class Out>
    typename Out::Result text(int i, const char* s, int n, Out& out) const
    {
        Use& use = uses_[std::size_t(i)];
        if (use.run != run_) {
            use = Use();
            use.run = run_;
        }
        if (use.off || n > 64)
            return out.text(QString::fromUtf8(s, n));
        ++use.seen;
        if (use.seen > 1 && use.lastText.size() == std::size_t(n) && std::memcmp(use.lastText.data(), s, std::size_t(n)) == 0) {
            ++use.hits;
            return out.text(use.text);
        }
        if (use.seen >= 64 && use.hits * 8 < use.seen)
            use.off = true;
        use.lastText.assign(s, std::size_t(n));
        use.text = QString::fromUtf8(s, n);
        return out.text(use.text);
    }

    // "YYYY-MM-DD HH:MM:SS[.ffffff]" as a local date-time; the same text as the row
    // before gives the same value without building it again.
    QDateTime timestamp(int i, const char* s, int n) const
    {
        Use& use = uses_[std::size_t(i)];
        if (use.run != run_) {
            use = Use();
            use.run = run_;
        }
        if (n == use.lastDateLength && std::memcmp(use.lastDate, s, std::size_t(n)) == 0)
            return use.date;
        QDateTime value;
        if (n >= 19 && s[4] == '-' && s[10] == ' ') {
            const auto num = [s](int at, int len) {
                int v = 0;
                for (int k = at; k < at + len; ++k)
                    v = v * 10 + (s[k] - '0');
                return v;
            };
            int ms = 0;
            if (n > 20 && s[19] == '.') {
                int scale = 100;
                for (int k = 20; k < n && k < 23 && std::isdigit(static_cast<unsigned char>(s[k])); ++k, scale /= 10)
                    ms += (s[k] - '0') * scale;
            }
            value = QDateTime(QDate(num(0, 4), num(5, 2), num(8, 2)), QTime(num(11, 2), num(14, 2), num(17, 2), ms));
        } else {
            value = QDateTime::fromString(QString::fromLatin1(s, n), Qt::ISODate);
        }
        if (n <= int(sizeof use.lastDate)) {
            std::memcpy(use.lastDate, s, std::size_t(n));
            use.lastDateLength = n;
            use.date = value;
        }
        return value;
    }

    static constexpr int kHeldFetch = 1000;  // rows a read of a held cursor's rest
    std::shared_ptr<PgPlan> plan_;
    int firstSlot_ = 0;
    int fetchSize_ = 0;
    std::string cursor_;               // the open server cursor, if any
    bool more_ = false;                // the cursor may have rows past those fetched
    std::optional<OracleError> failure_;  // what computing the cursor's rest raised
    std::deque<Result> chunks_;        // rows read out before they were stepped to
    std::unordered_multiset<std::string> screen_;  // the first screen's rows the rest still holds
    bool pastScreen_ = false;          // stepping past the first screen's rows
    std::vector<Oid> declareTypes_;
    std::vector<std::string> values_;
    std::vector<bool> isNull_;
    std::vector<QVariant> bound_;  // the statement's own, for the routines evaluated here
    std::vector<std::string> converted_;  // text binds as the server takes them
    const std::vector<Read>* readers_ = nullptr;
    const std::vector<ColumnInfo>* columns_ = nullptr;  // as the last execution described them
    std::vector<ColumnInfo> refinedColumns_;
    bool refined_ = false;
    Result result_;
    int row_ = -1;
    int rows_ = 0;
    std::uint32_t run_ = 1;
    mutable std::vector<Use> uses_;
};

// ---- cursors of results read on demand

// Declares the held cursor and fetches its first rows in a transaction of its own;
// when more may follow, the COMMIT that computes them goes without waiting for it.
// With `rest` (the statement's text for all its rows, or its own), the first rows come
// from a cursor the server plans for a screen, the rest from one it plans for all of them
// (`name` becomes that one), both over one snapshot and one SYSDATE, so both give the same
// rows; the statement leaves out of the second the rows the first screen gave.
Result PgConnection::openCursor(PgStatement* st, Command query, std::string& name, int rows,
                                const std::string& statement, PgPlan* rest)
{
    const bool split = rest != nullptr;
    // one snapshot's isolation is set before any command of the round trip reads
    std::vector<Command> cmds;
    if (split)
        cmds.push_back(textCommand("BEGIN ISOLATION LEVEL REPEATABLE READ"));
    for (Command& c : takePending())
        cmds.push_back(std::move(c));
    Command settings;
    if (settingsCommand(settings))
        cmds.push_back(std::move(settings));
    if (!split)
        cmds.push_back(textCommand("BEGIN"));
    // the COMMIT keeps the rest of the rows for the session: in memory, not in a work file,
    // up to a long list's worth (this transaction's only)
    cmds.push_back(textCommand("SET LOCAL work_mem TO '256MB'"));
    if (split)
        cmds.push_back(textCommand("SELECT set_config('talvo.fixed_now', coalesce(nullif(current_setting("
                                   "'talvo.fixed_now', true), ''), to_char(statement_timestamp(), "
                                   "'YYYY-MM-DD HH24:MI:SS')), true)"));
    // the first screen is all the first cursor gives: planned for a screen's share
    if (split)
        cmds.push_back(textCommand("SET LOCAL cursor_tuple_fraction TO 0.001"));
    const std::string body = query.text;
    query.text = "DECLARE " + name + (split ? " NO SCROLL CURSOR FOR " : " NO SCROLL CURSOR WITH HOLD FOR ") + body;
    const std::size_t at = cmds.size();
    cmds.push_back(query);
    cmds.push_back(textCommand("FETCH " + std::to_string(rows) + " FROM " + name));
    std::vector<Result> results = exchange(cmds, statement, nullptr, -1, [rest] {
        if (rest)
            rest->rest();
    });
    PGresult* failed = nullptr;
    for (auto& r : results)
        if (r && PQresultStatus(r.get()) == PGRES_FATAL_ERROR) {
            failed = r.get();
            break;
        }
    if (failed || !results[at + 1]) {
        OracleError e = failed ? mapError(failed, statement) : lost(statement);
        if (cancelReason_ == CancelReason::Interrupt)
            e = cancelled(statement);
        settingsKnown_ = false;
        exchange({textCommand("ROLLBACK")}, statement);
        throw e;
    }
    Result first = std::move(results[at + 1]);
    if (PQntuples(first.get()) < rows) {
        exchange({textCommand("CLOSE " + name), textCommand("COMMIT")}, statement);
        return first;
    }
    std::vector<Command> after;
    if (split) {
        after.push_back(textCommand("CLOSE " + name));
        after.push_back(textCommand("SET LOCAL cursor_tuple_fraction TO 1"));
        name += "h";
        query.text = "DECLARE " + name + " NO SCROLL CURSOR WITH HOLD FOR " + rest->rest();
        after.push_back(std::move(query));
    }
    after.push_back(textCommand("COMMIT"));
    for (const Command& c : after)
        if (!send(c)) {
            exchange({textCommand("ROLLBACK")}, statement);
            throw lost(statement);
        }
    if (!PQpipelineSync(conn_)) {
        exchange({textCommand("ROLLBACK")}, statement);
        throw lost(statement);
    }
    commitInFlight_ = true;
    inFlight_ = int(after.size());
    committing_.push_back(st);
    cursors_.push_back(st);
    return first;
}

// Takes the answer of the COMMIT in flight: a row the server could not compute failed
// it, and with it the cursors it held, which raise that error at their next read.
void PgConnection::settle()
{
    if (!commitInFlight_)
        return;
    commitInFlight_ = false;
    std::vector<PgStatement*> held;
    held.swap(committing_);
    Result answer;  // the first that failed, else the last
    bool failed = false;
    int nulls = 0;
    for (;;) {
        PGresult* r = PQgetResult(conn_);
        if (!r) {
            if (++nulls > inFlight_ + 2)
                break;  // the connection broke: the next command reports it
            continue;
        }
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (!failed && status != PGRES_PIPELINE_ABORTED) {
            failed = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
            answer.reset(r);
        } else {
            PQclear(r);
        }
    }
    serverTxn_ = false;
    if (answer && !failed)
        return;
    settingsKnown_ = false;
    for (PgStatement* st : held) {
        st->cursorFailed(answer ? mapError(answer.get(), st->oracleText()) : lost(st->oracleText()));
        cursors_.erase(std::remove(cursors_.begin(), cursors_.end(), st), cursors_.end());
    }
    if (answer)
        exchange({textCommand("ROLLBACK")}, "ROLLBACK");  // a command before the COMMIT failed
}

Result PgConnection::fetchCursor(const std::string& name, int rows, const std::string& statement)
{
    auto r = exchange({textCommand("FETCH " + std::to_string(rows) + " FROM " + name)}, statement);
    if (r[0] && PQresultStatus(r[0].get()) == PGRES_TUPLES_OK)
        return std::move(r[0]);
    OracleError e = r[0] ? mapError(r[0].get(), statement) : lost(statement);
    if (cancelReason_ == CancelReason::Interrupt)
        e = cancelled(statement);
    throw e;
}

void PgConnection::closeCursor(PgStatement* st, const std::string& name)
{
    settle();
    const auto it = std::find(cursors_.begin(), cursors_.end(), st);
    if (it == cursors_.end())
        return;
    cursors_.erase(it);
    exchange({textCommand("CLOSE " + name)}, name);
}

// Reads out what every open cursor has left and closes them: before the session logs
// in again, which leaves the server's cursors behind.
void PgConnection::finishCursors()
{
    settle();
    std::vector<PgStatement*> open;
    open.swap(cursors_);
    if (open.empty())
        return;
    std::vector<Command> cmds;
    for (PgStatement* st : open) {
        cmds.push_back(textCommand("FETCH ALL FROM " + st->cursorName()));
        cmds.push_back(textCommand("CLOSE " + st->cursorName()));
    }
    std::vector<Result> r;
    try {
        r = exchange(cmds, "FETCH ALL");
    } catch (...) {
        for (PgStatement* st : open)
            st->cursorLost();
        throw;
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        Result& rest = r[2 * i];
        if (rest && PQresultStatus(rest.get()) == PGRES_TUPLES_OK)
            open[i]->drained(std::move(rest));
        else
            open[i]->cursorFailed(rest ? mapError(rest.get(), open[i]->oracleText()) : lost(open[i]->oracleText()));
    }
}

void PgConnection::forgetCursors()
{
    for (PgStatement* st : cursors_)
        st->cursorLost();
    cursors_.clear();
    committing_.clear();
}

// DDL, LOCK TABLE, COMMIT, ROLLBACK, ALTER SESSION, SET ROLE, PL/SQL blocks.
class PgAction final : public PgBase {
public:
    PgAction(PgConnection& c, std::string oracle, sql::Translation t, std::function<void()> act = {})
        : PgBase(c, std::move(oracle)), tr_(std::move(t)), act_(std::move(act))
    {
        if (tr_.kind == sql::Kind::Block) {
            int n = 0;
            numberParameters(tr_.sql.front(), n);
            params_ = n;
        }
    }
    int parameterCount() const override { return params_; }

    bool step() override
    {
        if (done_)
            return false;
        done_ = true;
        affected_ = 0;
        if (act_) {
            act_();
            return false;
        }
        switch (tr_.kind) {
        case sql::Kind::Ddl:
            conn_.runDdl(tr_.sql, oracle_);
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
        case sql::Kind::Noop:
            alterSession(tr_.alterSession, conn_.session());
            break;
        case sql::Kind::Block:
            affected_ = runBlock(conn_, tr_.sql.front(), binds_, oracle_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    sql::Translation tr_;
    std::function<void()> act_;
    int params_ = 0;
};

std::unique_ptr<Statement> PgConnection::prepare(std::string_view oracleSql)
{
    const std::uint64_t registry = Registry::instance().generation();
    if (registry != plansRegistry_) {
        dropPlans();
        plansRegistry_ = registry;
    }
    std::string& key = planKey_;
    key.clear();
    key.append(session_.user.toStdString()).append(1, '\0').append(oracleSql);
    if (auto it = plans_.find(key); it != plans_.end())
        return std::make_unique<PgStatement>(*this, std::string(oracleSql), it->second);
    const std::string missed = key;
    if (links_)
        if (auto st = links_->prepare(oracleSql))
            return st;

    const std::string text(oracleSql);
    if (isSetRole(text)) {
        sql::Translation t;
        t.kind = sql::Kind::Noop;
        return std::make_unique<PgAction>(*this, "SET ROLE ******** ", t,
                                          [this, text] { setRoleOnServer(text); });
    }
    sql::Translation t = sql::translate(text, catalog());
    if (links_)
        links_->rewrite(t);
    if (t.kind != sql::Kind::Query && t.kind != sql::Kind::Dml)
        return std::make_unique<PgAction>(*this, text, std::move(t));
    auto plan = std::make_shared<PgPlan>();
    plan->tr = std::move(t);
    prepareOnServer(*plan, text);
    if (plan->tr.kind == sql::Kind::Query && !links_) {
        const std::string& sent = plan->tr.sql.front();
        auto variant = [&](sql::Catalog c) {
            const sql::Translation v = sql::translate(text, c);
            int n = 0;
            std::string numbered = numberParameters(v.sql.front(), n);
            const bool same = n == plan->params && v.clientCalls.size() == plan->tr.clientCalls.size()
                && v.rownumSlots == plan->tr.rownumSlots && v.hiddenColumns == plan->tr.hiddenColumns;
            return same && numbered != plan->text ? numbered : std::string();
        };
        // for every row: left joins to grouped rows not read row by row, and a row's
        // subqueries over one table read as one grouped set
        if (sent.find(" JOIN LATERAL (") != std::string::npos || sent.find("(SELECT ") != std::string::npos) {
            PgPlan* p = plan.get();
            plan->allRowsLater = [this, p, text] {
                sql::Catalog c = catalog();
                c.dialect = &sql::postgresAllRowsDialect();
                sql::Translation v;
                try {
                    v = sql::translate(text, c);
                } catch (const std::exception&) {
                    return std::string();  // the rest read as the first screen is
                }
                int n = 0;
                std::string numbered = numberParameters(v.sql.front(), n);
                const bool same = n == p->params && v.clientCalls.size() == p->tr.clientCalls.size()
                    && v.rownumSlots == p->tr.rownumSlots && v.hiddenColumns == p->tr.hiddenColumns;
                return same && numbered != p->text ? numbered : std::string();
            };
        }
        if (sent.find("#set") != std::string::npos) {
            sql::Catalog c = catalog();
            c.routineSet = nullptr;
            plan->screenText = variant(c);
        }
    }
    plan->conn = this;
    plan->session = serverSession_;
    auto st = std::make_unique<PgStatement>(*this, text, plan);
    // ROWNUM counters are numbered per statement: such a translation is not reused
    if (plan->tr.rownumSlots == 0) {
        if (plans_.size() >= kPlans)
            dropPlans();
        plan->kept = true;
        plans_.emplace(missed, std::move(plan));
    }
    return st;
}

} // namespace

std::unique_ptr<Connection> openPostgres(const Options& options)
{
    return std::make_unique<PgConnection>(options);
}

} // namespace talvo::oracle::detail
