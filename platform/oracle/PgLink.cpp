// Database links on the shared-server target (see PgLink.h).

#include "platform/oracle/PgLink.h"

#include "platform/oracle/Internal.h"
#include "platform/oracle/Registry.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace talvo::oracle::detail {

namespace {

bool nameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

// Index after the quoted text, comment or string that starts at i; i itself when none does.
std::size_t skipQuoted(const std::string& s, std::size_t i)
{
    const char c = s[i];
    if (c == '\'' || c == '"') {
        const std::size_t end = s.find(c, i + 1);
        return end == std::string::npos ? s.size() : end + 1;
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
        const std::size_t end = s.find('\n', i);
        return end == std::string::npos ? s.size() : end;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        const std::size_t end = s.find("*/", i + 2);
        return end == std::string::npos ? s.size() : end + 2;
    }
    return i;
}

// Each "@LINK" of an Oracle statement (outside quotes and comments): where it starts,
// where it ends and the link's upper-case name (dotted when it carries a domain).
struct LinkRef {
    std::size_t begin, end;
    std::string name;
};

std::vector<LinkRef> linkRefs(const std::string& s)
{
    std::vector<LinkRef> refs;
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t j = skipQuoted(s, i); j != i) {
            i = j;
            continue;
        }
        if (s[i] != '@') {
            ++i;
            continue;
        }
        std::size_t k = i + 1;
        while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k])))
            ++k;
        std::string name;
        for (;;) {
            const std::size_t start = k;
            while (k < s.size() && nameChar(s[k]))
                ++k;
            if (k == start)
                break;
            name += upper(s.substr(start, k - start));
            if (k + 1 < s.size() && s[k] == '.' && nameChar(s[k + 1])) {
                name += '.';
                ++k;
                continue;
            }
            break;
        }
        if (!name.empty())
            refs.push_back({i, k, name});
        i = std::max(k, i + 1);
    }
    return refs;
}

// The words of an Oracle statement outside quotes and comments, with their parenthesis
// depth; `commas` gets the commas at depth 0.
struct Word {
    std::size_t at, end;
    std::string upper;
    int depth;
};

std::vector<Word> wordsOf(const std::string& s, std::vector<std::size_t>* commas = nullptr)
{
    std::vector<Word> words;
    int depth = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t j = skipQuoted(s, i); j != i) {
            i = j;
            continue;
        }
        const char c = s[i];
        if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
            ++i;
            continue;
        }
        if (c == ',' && depth == 0 && commas)
            commas->push_back(i);
        if (nameChar(c)) {
            std::size_t k = i;
            while (k < s.size() && nameChar(s[k]))
                ++k;
            words.push_back({i, k, upper(s.substr(i, k - i)), depth});
            i = k;
            continue;
        }
        ++i;
    }
    return words;
}

std::string trimmed(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// The statement without the "@LINK" of `link` (every one when `link` is empty).
std::string withoutLink(const std::string& s, const std::string& link)
{
    std::string out;
    std::size_t from = 0;
    for (const LinkRef& r : linkRefs(s)) {
        if (!link.empty() && r.name != link)
            continue;
        out.append(s, from, r.begin - from);
        from = r.end;
    }
    out.append(s, from, std::string::npos);
    return out;
}

// Whether a select-list item is seq.NEXTVAL of the side `link` names ("" the local one).
bool nextvalOf(const std::string& item, const std::string& link)
{
    const std::vector<LinkRef> refs = linkRefs(item);
    if (refs.size() != (link.empty() ? 0u : 1u) || (!link.empty() && refs.front().name != link))
        return false;
    const std::string name = upper(trimmed(withoutLink(item, link)));
    const std::string tail = ".NEXTVAL";
    if (name.size() <= tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return nameChar(c) || c == '.' || c == '"'; });
}

// INSERT ... SELECT whose rows pass through the client, from the side the SELECT reads to
// the side the table is on: each side's statement runs in its own session.
class SplitInsert final : public Statement {
public:
    SplitInsert(Connection& owner, std::string oracle, std::unique_ptr<Statement> source,
                std::unique_ptr<Statement> insert, std::vector<bool> moved)
        : owner_(owner), oracle_(std::move(oracle)), source_(std::move(source)), insert_(std::move(insert)),
          moved_(std::move(moved))
    {
    }
    int parameterCount() const override { return source_->parameterCount(); }
    void bind(int index, const QVariant& value) override { source_->bind(index, value); }
    void clearBindings() override { source_->clearBindings(); }
    bool step() override
    {
        if (done_)
            return false;
        done_ = true;
        affected_ = 0;
        // one statement: all its rows or none, as Oracle's statement-level rollback
        const bool own = !owner_.inTransaction();
        const std::string savepoint = "TALVO_LINK_STATEMENT";
        if (own)
            owner_.startTransaction();
        else
            owner_.savepoint(savepoint);
        try {
            source_->reset();
            while (source_->step()) {
                int k = 0;
                for (std::size_t i = 0; i < moved_.size(); ++i)
                    if (!moved_[i])
                        insert_->bind(++k, source_->value(int(i)));
                insert_->reset();
                while (insert_->step()) {
                }
                affected_ += insert_->rowsAffected();
            }
            if (own)
                owner_.commit();
            else
                owner_.release(savepoint);
        } catch (const OracleError& e) {
            undo(own, savepoint);
            throw OracleError(e.code(), e.what(), oracle_);
        } catch (...) {
            undo(own, savepoint);
            throw;
        }
        return false;
    }
    void reset() override { done_ = false; }
    int columnCount() const override { return 0; }
    const ColumnInfo& column(int) const override { throw makeError(1007, "variable not in select list", oracle_); }
    QVariant value(int) const override { return {}; }
    void readRow(ValueSink&) const override {}
    std::int64_t rowsAffected() const override { return affected_; }
    const std::string& oracleText() const override { return oracle_; }

private:
    void undo(bool own, const std::string& savepoint) noexcept
    {
        try {
            if (own) {
                owner_.rollback();
            } else {
                owner_.rollbackTo(savepoint);
                owner_.release(savepoint);
            }
        } catch (...) {
            // the statement's own error is the one to report
        }
    }
    Connection& owner_;
    std::string oracle_;
    std::unique_ptr<Statement> source_, insert_;
    std::vector<bool> moved_;
    bool done_ = false;
    std::int64_t affected_ = 0;
};

// A statement of the far side prepared through the local connection: its errors name
// the statement as the client wrote it, with its link.
class Routed final : public Statement {
public:
    Routed(std::unique_ptr<Statement> inner, std::string oracle) : inner_(std::move(inner)), oracle_(std::move(oracle)) {}
    int parameterCount() const override { return inner_->parameterCount(); }
    void bind(int index, const QVariant& value) override { inner_->bind(index, value); }
    void clearBindings() override { inner_->clearBindings(); }
    bool step() override
    {
        try {
            return inner_->step();
        } catch (const OracleError& e) {
            throw OracleError(e.code(), e.what(), oracle_);
        }
    }
    void reset() override { inner_->reset(); }
    int columnCount() const override { return inner_->columnCount(); }
    const ColumnInfo& column(int index) const override { return inner_->column(index); }
    QVariant value(int index) const override { return inner_->value(index); }
    void readRow(ValueSink& sink) const override { inner_->readRow(sink); }
    std::int64_t rowsAffected() const override { return inner_->rowsAffected(); }
    const std::string& oracleText() const override { return oracle_; }
    QVariant outValue(int index) const override { return inner_->outValue(index); }

private:
    std::unique_ptr<Statement> inner_;
    std::string oracle_;
};

// The highest ?NNN of a translated statement (outside quotes).
int highestParameter(const std::string& s)
{
    int top = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t j = skipQuoted(s, i); j != i) {
            i = j;
            continue;
        }
        if (s[i] == '?') {
            int n = 0;
            std::size_t k = i + 1;
            while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
                n = n * 10 + (s[k++] - '0');
            top = std::max(top, n);
            i = k;
            continue;
        }
        ++i;
    }
    return top;
}

// A call of the runtime's sequence functions in translated text: talvo_rt.nextval('SEQ'
// [, slot, names] [, 'LINK']). Fills the sequence and link; returns the index after it.
std::size_t sequenceCall(const std::string& s, std::size_t nameEnd, std::string& seq, std::string& link)
{
    std::vector<std::string> strings;
    std::size_t i = nameEnd;
    while (i < s.size() && s[i] != ')') {
        if (s[i] == '\'') {
            std::string v;
            std::size_t k = i + 1;
            for (; k < s.size(); ++k) {
                if (s[k] == '\'') {
                    if (k + 1 < s.size() && s[k + 1] == '\'') {
                        v += '\'';
                        ++k;
                        continue;
                    }
                    break;
                }
                v += s[k];
            }
            strings.push_back(v);
            i = k + 1;
            continue;
        }
        ++i;
    }
    seq = strings.empty() ? std::string() : strings.front();
    link = strings.size() >= 2 ? strings.back() : std::string();
    return i < s.size() ? i + 1 : i;
}

const char* const kSequenceFunctions[] = {"talvo_rt.nextval(", "talvo_rt.currval("};

// Whether translated text calls a sequence or a server-side routine form on this side.
bool callsLocalObjects(const std::string& s)
{
    for (const char* f : kSequenceFunctions) {
        for (std::size_t at = s.find(f); at != std::string::npos; at = s.find(f, at + 1)) {
            std::string seq, link;
            sequenceCall(s, at + std::strlen(f), seq, link);
            if (link.empty())
                return true;
        }
    }
    const std::string pkg = "talvo_pkg.\"";
    for (std::size_t at = s.find(pkg); at != std::string::npos; at = s.find(pkg, at + 1)) {
        const std::size_t end = s.find('"', at + pkg.size());
        if (end == std::string::npos || s.substr(at + pkg.size(), end - at - pkg.size()).find('@') == std::string::npos)
            return true;
    }
    return false;
}

struct PgFree {
    void operator()(PGconn* c) const { PQfinish(c); }
};

// A short connection of its own to the local database, for the link's set-up: it commits
// apart from the session's transaction.
class SetupConnection {
public:
    explicit SetupConnection(const std::string& conninfo) : c_(PQconnectdb(conninfo.c_str()))
    {
        PQsetNoticeProcessor(c_.get(), [](void*, const char*) {}, nullptr);
        if (PQstatus(c_.get()) != CONNECTION_OK)
            fail("connect");
    }
    std::vector<std::string> run(const std::string& sql)
    {
        PGresult* r = PQexec(c_.get(), sql.c_str());
        const ExecStatusType st = PQresultStatus(r);
        std::vector<std::string> rows;
        if (st == PGRES_TUPLES_OK)
            for (int i = 0; i < PQntuples(r); ++i)
                rows.emplace_back(PQgetisnull(r, i, 0) ? "" : PQgetvalue(r, i, 0));
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            fail(sql);
        return rows;
    }
    // A statement whose failures in `told` the caller tells apart: its SQLSTATE, "" when it
    // ran; any other failure fails.
    std::string attempt(const std::string& sql, const std::set<std::string>& told)
    {
        PGresult* r = PQexec(c_.get(), sql.c_str());
        const ExecStatusType st = PQresultStatus(r);
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const std::string out = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK ? "" : state ? state : "XX000";
        PQclear(r);
        if (!out.empty() && !told.count(out))
            fail(sql);
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& what)
    {
        std::string msg = PQerrorMessage(c_.get());
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' '))
            msg.pop_back();
        if (what != "connect")
            PQexec(c_.get(), "ROLLBACK");
        throw makeError(2019, "connection description for remote database not found (" + msg + ")", what);
    }
    std::unique_ptr<PGconn, PgFree> c_;
};

// The far side as the block interpreter and the routines see it: statements go to the
// linked database's own connection and see its session; the transaction is the local
// connection's (its control reaches both sides).
class LinkSide final : public Connection {
public:
    LinkSide(Connection& owner, Connection& remote) : owner_(owner), remote_(remote) { sync(); }

    std::unique_ptr<Statement> prepare(std::string_view oracleSql) override
    {
        sync();
        return remote_.prepare(oracleSql);
    }
    std::int64_t execute(std::string_view oracleSql) override
    {
        sync();
        return remote_.execute(oracleSql);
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
        sync();
        return remote_.session();
    }
    void setInterruptCheck(const std::function<bool()>* interrupt) override { remote_.setInterruptCheck(interrupt); }
    Connection* link(std::string_view name) override { return owner_.link(name); }
    std::uint64_t schemaVersion() const override { return remote_.schemaVersion(); }

private:
    // the link logs in as the local user; the clock is the local session's
    void sync()
    {
        SessionState& local = owner_.session();
        SessionState& far = remote_.session();
        far.user = local.user;
        far.uid = local.uid;
        far.fixedNow = local.fixedNow;
    }
    Connection& owner_;
    Connection& remote_;
};

constexpr std::size_t kRoutes = 512;

} // namespace

struct PgLinks::Link {
    std::string name;       // upper case
    std::string conninfo;
    std::string schema;     // the local schema of its foreign tables (and its foreign server)
    std::unique_ptr<Connection> remote;
    PgServerSession* remoteServer = nullptr;
    std::unique_ptr<LinkSide> side;
    std::set<std::string> tables;  // its foreign tables here, as stored ("SCHEMA.NAME")
    std::set<std::string> sought;  // names looked for on the far side since
};

std::unique_ptr<PgLinks> PgLinks::make(Connection& owner, PgServerSession& server, const Options& options,
                                       std::function<sql::Catalog()> catalog)
{
    if (options.links.empty() && options.masterPath.empty())
        return nullptr;
    return std::unique_ptr<PgLinks>(new PgLinks(owner, server, options, std::move(catalog)));
}

PgLinks::PgLinks(Connection& owner, PgServerSession& server, const Options& options,
                 std::function<sql::Catalog()> catalog)
    : owner_(owner), server_(server), options_(options), catalog_(std::move(catalog))
{
    auto add = [this](const std::string& name, const std::string& conninfo) {
        auto l = std::make_unique<Link>();
        l->name = upper(name);
        l->conninfo = conninfo;
        l->schema = "talvo_link_";
        for (char c : l->name)
            l->schema += std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(static_cast<unsigned char>(c))) : '_';
        links_[l->name] = std::move(l);
    };
    for (const auto& [name, conninfo] : options.links)
        add(name, conninfo);
    if (!options.masterPath.empty())
        add("MASTER", options.masterPath);
}

PgLinks::~PgLinks() = default;

PgLinks::Link* PgLinks::find(const std::string& name)
{
    auto it = links_.find(upper(name));
    return it == links_.end() ? nullptr : it->second.get();
}

PgLinks::Link* PgLinks::open(const std::string& name)
{
    Link* l = find(name);
    if (!l || l->remote)
        return l;
    Options o;
    o.target = Target::Postgres;
    o.connection = l->conninfo;
    o.user = options_.user;
    o.lockWaitMs = options_.lockWaitMs;
    o.busyTimeoutMs = options_.busyTimeoutMs;
    o.rolePasswords = options_.rolePasswords;
    auto remote = Connection::open(o);
    if (!roleCommand_.empty())
        remote->execute(roleCommand_);
    auto* server = dynamic_cast<PgServerSession*>(remote.get());
    if (!server)
        throw internalError("database link " + l->name + " is not on the shared server", l->name);
    // the remote session starts with the local one's user and NLS settings; its company,
    // role and replication mode are its own
    const SessionState& local = owner_.session();
    SessionState& far = remote->session();
    far.nlsDateFormat = local.nlsDateFormat;
    far.nlsNumericCharacters = local.nlsNumericCharacters;
    far.nlsCurrency = local.nlsCurrency;
    l->remoteServer = server;
    l->remote = std::move(remote);
    l->side = std::make_unique<LinkSide>(owner_, *l->remote);
    try {
        importTables(*l);
        recoverPrepared(*l);
    } catch (...) {
        l->side.reset();
        l->remote.reset();
        l->remoteServer = nullptr;
        throw;
    }
    l->remote->setInterruptCheck(interrupt_);
    // opened inside a transaction: the far side joins it where it stands
    if (owner_.inTransaction()) {
        l->remote->startTransaction();
        for (const std::string& s : savepoints_)
            l->remote->savepoint(s);
    }
    return l;
}

// The link's tables as foreign tables of the local database: the foreign server from the
// link's connection string, and every table of the linked database's public schema not
// imported yet. The user mapping, which holds the master's password, is the owner's to make
// (in psql): no statement a session sends carries a password, and the server may log any.
void PgLinks::importTables(Link& l)
{
    PQconninfoOption* parsed = PQconninfoParse(l.conninfo.c_str(), nullptr);
    if (!parsed)
        throw makeError(2019, "connection description for remote database not found", l.name);
    static const std::set<std::string> serverKeys = {"host", "hostaddr", "port", "dbname", "sslmode", "sslrootcert",
                                                      "sslcert", "sslkey", "sslcrl", "connect_timeout", "service",
                                                      "target_session_attrs"};
    std::string serverOptions;
    for (PQconninfoOption* o = parsed; o->keyword; ++o) {
        if (!o->val || !*o->val)
            continue;
        const std::string key = o->keyword;
        if (serverKeys.count(key))
            serverOptions += (serverOptions.empty() ? "" : ", ") + key + " " + sqlQuote(o->val);
    }
    PQconninfoFree(parsed);
    // The identity this database's prepared halves carry: a database restored from another's
    // dump holds the other's, and would settle the other's halves as its own.
    if (identity_.empty()) {
        identity_ = server_.serverCommand("SELECT talvo_rt.link_identity()").at(0);
        if (identity_.empty())
            throw makeError(2019,
                            "connection description for remote database not found (this database's identity was "
                            "made for another database, of which it is a copy: the owner gives it one of its own "
                            "with talvo-host reidentify-server, as the README's section \"A plant's shared server\" "
                            "says)",
                            l.name);
    }

    const std::string server = l.schema;
    SetupConnection c(options_.connection);
    c.run("BEGIN");
    // Sessions opening the link at once set it up one after the other, on a table only the
    // product's role may lock (any login may take an advisory lock, and hold it for ever);
    // a wait the set-up of another session does not explain ends with a message.
    const int waitMs = 5 * std::max(options_.busyTimeoutMs, 1);
    c.run("SET LOCAL lock_timeout TO " + std::to_string(waitMs));
    const std::string locked = c.attempt("LOCK TABLE talvo_rt.link_lock IN EXCLUSIVE MODE", {"55P03", "42P01"});
    if (locked == "42P01") {
        c.run("ROLLBACK");
        throw makeError(2019,
                        "connection description for remote database not found (this database has no "
                        "talvo_rt.link_lock, the lock of the link's set-up: an earlier talvo-host setup-server set it "
                        "up, and the owner runs setup-server on it once more, as the README's section \"A plant's "
                        "shared server\" says)",
                        l.name);
    }
    if (locked == "55P03") {
        c.run("ROLLBACK");
        throw makeError(54,
                        "resource busy and acquire with NOWAIT specified or timeout expired (the database link "
                            + l.name + " waited " + std::to_string(waitMs / 1000) + "." + std::to_string(waitMs % 1000 / 100)
                            + " s for the lock talvo_rt.link_lock, which another session holds)",
                        l.name);
    }
    const auto known = c.run("SELECT array_to_string(srvoptions, ',') FROM pg_foreign_server WHERE srvname = "
                             + sqlQuote(server));
    // the server's options as the catalog writes them, to tell a changed link
    std::string wanted;
    {
        PQconninfoOption* p = PQconninfoParse(l.conninfo.c_str(), nullptr);
        for (PQconninfoOption* o = p; o && o->keyword; ++o)
            if (o->val && *o->val && serverKeys.count(o->keyword))
                wanted += (wanted.empty() ? "" : ",") + std::string(o->keyword) + "=" + o->val;
        PQconninfoFree(p);
    }
    // What the owner set up (setup-server) is there already: the product's role has no right
    // to make a foreign server, nor to make its schema, only to import into it.
    // in any order: the owner writes them as she likes
    const auto sorted = [](const std::string& options) {
        std::vector<std::string> parts;
        for (std::size_t at = 0; at <= options.size();) {
            const std::size_t end = std::min(options.find(',', at), options.size());
            parts.push_back(options.substr(at, end - at));
            at = end + 1;
        }
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    const bool same = !known.empty() && sorted(known.front()) == sorted(wanted);
    if (!known.empty() && !same) {
        c.run("DROP SERVER " + server + " CASCADE");
        c.run("DROP SCHEMA IF EXISTS " + l.schema + " CASCADE");
    }
    if (!same) {
        if (c.run("SELECT count(*) FROM pg_extension WHERE extname = 'postgres_fdw'").at(0) == "0")
            c.run("CREATE EXTENSION postgres_fdw");
        c.run("CREATE SERVER " + server + " FOREIGN DATA WRAPPER postgres_fdw OPTIONS (" + serverOptions + ")");
    }
    if (c.run("SELECT count(*) FROM pg_user_mappings WHERE srvname = " + sqlQuote(server)
              + " AND usename = current_user").at(0) == "0") {
        const std::string role = c.run("SELECT current_user").at(0);
        c.run("ROLLBACK");
        throw makeError(2019,
                        "connection description for remote database not found (the role " + role
                            + " has no user mapping for the server " + server
                            + ": the owner creates it in psql, as the README's section \"A plant's shared server\" "
                              "says: CREATE USER MAPPING FOR " + role + " SERVER " + server
                            + " OPTIONS (user 'MASTER_ROLE', password '...'))",
                        l.name);
    }
    if (c.run("SELECT to_regnamespace(" + sqlQuote(l.schema) + ") IS NULL").at(0) == "t")
        c.run("CREATE SCHEMA " + l.schema);
    const auto have = c.run("SELECT quote_ident(c.relname) FROM pg_class c WHERE c.relnamespace = "
                            + sqlQuote(l.schema) + "::regnamespace");
    std::string except;
    for (const std::string& t : have)
        except += (except.empty() ? "" : ", ") + t;
    c.run("IMPORT FOREIGN SCHEMA public " + (except.empty() ? std::string() : "EXCEPT (" + except + ") ") + "FROM SERVER "
          + server + " INTO " + l.schema);
    c.run("COMMIT");
    const auto names = c.run("SELECT c.relname FROM pg_class c WHERE c.relnamespace = " + sqlQuote(l.schema)
                             + "::regnamespace");
    l.tables = std::set<std::string>(names.begin(), names.end());
}

// Transactions of this database prepared on the far side and left there when a session
// ended between the two phases: committed when the local transaction committed, rolled
// back when it did not; one still running is left to its session.
void PgLinks::recoverPrepared(Link& l)
{
    // only halves carrying this database's identity: another database's (another plant's,
    // of the same name or not) are its own to settle, and its numbers mean nothing here
    const std::string prefix = "talvo_link:" + identity_ + ":";
    const auto gids = l.remoteServer->serverCommand(
        "SELECT gid FROM pg_prepared_xacts WHERE database = current_database() AND starts_with(gid, " + sqlQuote(prefix)
        + ")");
    if (gids.empty())
        return;
    SetupConnection c(options_.connection);
    for (const std::string& gid : gids) {
        const std::string rest = gid.substr(prefix.size());
        const std::string xid = rest.substr(0, rest.find(':'));
        // every part is this database's: its identity, one of its transactions, this link
        if (rest != xid + ":" + l.name)
            continue;
        if (xid.empty() || !std::all_of(xid.begin(), xid.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
            continue;
        std::vector<std::string> status;
        try {
            status = c.run("SELECT pg_xact_status(" + sqlQuote(xid) + "::xid8)");
        } catch (const OracleError&) {
            continue;  // a number this server never gave: not this database's after all
        }
        if (status.empty() || (status.front() != "committed" && status.front() != "aborted"))
            continue;
        try {
            l.remoteServer->serverCommand((status.front() == "committed" ? "COMMIT PREPARED " : "ROLLBACK PREPARED ")
                                          + sqlQuote(gid));
        } catch (const OracleError&) {
            // settled meanwhile by another session of this database
        }
    }
}

OracleError unknownLink(const std::string& link, const std::string& statement)
{
    const std::string name = upper(link);
    const std::string setting = name == "MASTER" ? "the setting database/master of talvo.ini, or --master"
                                                 : "the setting links/" + name + " of talvo.ini, or --link " + name + "=...";
    return makeError(2019,
                     "connection description for remote database not found (this desktop's settings name no "
                     "database link " + name + ": " + setting + ")",
                     statement);
}

Connection* PgLinks::side(std::string_view name)
{
    Link* l = open(std::string(name));
    return l ? l->side.get() : nullptr;
}

std::string PgLinks::schemaOf(const std::string& link)
{
    Link* l = open(link);
    return l ? l->schema : std::string();
}

// The link a statement runs on when it names nothing but that link's objects: one link,
// configured, and no table, sequence or routine of this side; "" otherwise.
std::string PgLinks::remoteOnly(const std::string& text)
{
    const std::vector<LinkRef> refs = linkRefs(text);
    bool one = !refs.empty();
    for (const LinkRef& r : refs)
        one = one && r.name == refs.front().name;
    if (!one || !find(refs.front().name))
        return {};
    sql::Catalog c = catalog_();
    bool local = false;
    auto isView = c.isView;
    c.isView = [&local, isView](const std::string& m) {
        local = true;
        return isView && isView(m);
    };
    try {
        const sql::Translation t = sql::translate(text, c);
        const bool statement = t.kind == sql::Kind::Query || t.kind == sql::Kind::Dml;
        const bool localCalls = std::any_of(t.clientCalls.begin(), t.clientCalls.end(),
                                            [](const sql::ClientCall& call) { return call.link.empty(); });
        if (statement && !local && !localCalls && t.sql.size() == 1 && !callsLocalObjects(t.sql.front()))
            return refs.front().name;
    } catch (const OracleError&) {
        // the local connection reports it
    }
    return {};
}

// INSERT INTO table SELECT ... whose SELECT reads another side than the table's: the
// SELECT as that side runs it, and the INSERT ... VALUES for the table's side; the
// select-list items drawing NEXTVAL of the table's side move into the VALUES, so each row
// draws its own number. False when the statement is not of that kind.
bool PgLinks::splitInsert(const std::string& text, Route& route)
{
    const std::vector<Word> words = wordsOf(text);
    if (words.size() < 4 || words[0].upper != "INSERT" || words[1].upper != "INTO")
        return false;
    std::size_t select = 0;
    for (std::size_t i = 2; i < words.size() && !select; ++i)
        if (words[i].depth == 0 && (words[i].upper == "SELECT" || words[i].upper == "VALUES" || words[i].upper == "WITH"))
            select = i;
    if (!select || words[select].upper != "SELECT" || (select + 1 < words.size() && (words[select + 1].upper == "DISTINCT" || words[select + 1].upper == "UNIQUE")))
        return false;
    std::size_t from = 0;
    for (std::size_t i = select + 1; i < words.size(); ++i) {
        if (words[i].depth != 0)
            continue;
        if (words[i].upper == "UNION" || words[i].upper == "INTERSECT" || words[i].upper == "MINUS")
            return false;
        if (!from && words[i].upper == "FROM")
            from = i;
    }
    if (!from)
        return false;
    const std::string head = text.substr(0, words[select].at);
    std::string target;
    for (const LinkRef& r : linkRefs(head))
        target = r.name;
    if (!target.empty() && !find(target))
        return false;

    // the select list's items, at the commas outside parentheses
    const std::size_t listBegin = words[select].end, listEnd = words[from].at;
    std::vector<std::size_t> commas;
    wordsOf(text.substr(listBegin, listEnd - listBegin), &commas);
    std::vector<std::string> items;
    std::size_t at = 0;
    const std::string list = text.substr(listBegin, listEnd - listBegin);
    for (std::size_t c : commas) {
        items.push_back(trimmed(list.substr(at, c - at)));
        at = c + 1;
    }
    items.push_back(trimmed(list.substr(at)));
    std::vector<bool> moved;
    std::string source = "SELECT ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        moved.push_back(nextvalOf(items[i], target));
        source += (i ? ", " : "") + (moved.back() ? std::string("NULL") : items[i]);
    }
    source += " " + text.substr(words[from].at);
    const std::string sourceSide = source.find('@') == std::string::npos ? std::string() : remoteOnly(source);
    if (sourceSide == target)
        return false;

    std::string values;
    int k = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        values += (i ? ", " : "") + (moved[i] ? withoutLink(items[i], target) : "?" + std::to_string(++k));
    route.split = true;
    route.link = target;
    route.sourceLink = sourceSide;
    route.source = sourceSide.empty() ? source : withoutLink(source, sourceSide);
    route.insert = (target.empty() ? head : withoutLink(head, target)) + "VALUES (" + values + ")";
    route.moved = std::move(moved);
    return true;
}

// Tables the statement names through a link that the link's foreign schema lacks (made on
// the far side since the session opened the link): imported, each name looked for once.
void PgLinks::importMissing(const std::string& text)
{
    for (const LinkRef& r : linkRefs(text)) {
        Link* l = find(r.name);
        if (!l)
            continue;
        // the dotted name before the '@'
        std::size_t b = r.begin;
        while (b > 0 && std::isspace(static_cast<unsigned char>(text[b - 1])))
            --b;
        std::size_t a = b;
        while (a > 0 && (nameChar(text[a - 1]) || text[a - 1] == '.' || text[a - 1] == '"'))
            --a;
        std::vector<std::string> parts;
        std::string part;
        for (char ch : upper(text.substr(a, b - a)) + ".") {
            if (ch == '.') {
                parts.push_back(part);
                part.clear();
            } else if (ch != '"') {
                part += ch;
            }
        }
        if (parts.empty() || parts.size() > 2 || parts.back().empty() || parts.back() == "NEXTVAL"
            || parts.back() == "CURRVAL")
            continue;
        const std::string user = owner_.session().user.toUpper().toStdString();
        if (!Registry::instance().resolve(parts.size() == 2 ? parts[0] + "." + parts[1] : parts[0], user).empty())
            continue;  // a routine
        const std::string table = parts.size() == 2 ? sql::mangle(parts[0], parts[1]) : sql::mangle(user, parts[0]);
        open(l->name);
        if (!l->tables.count(table) && l->sought.insert(table).second)
            importTables(*l);
    }
}

std::unique_ptr<Statement> PgLinks::prepare(std::string_view oracleSql)
{
    if (oracleSql.find('@') == std::string_view::npos)
        return nullptr;
    const std::string text(oracleSql);
    auto it = routes_.find(text);
    if (it == routes_.end()) {
        importMissing(text);
        Route route;
        if (!splitInsert(text, route))
            route.link = remoteOnly(text);
        if (routes_.size() >= kRoutes)
            routes_.clear();
        it = routes_.emplace(text, std::move(route)).first;
    }
    const Route r = it->second;  // preparing may add routes (and clear them when full)
    auto on = [this](const std::string& link) { return link.empty() ? &owner_ : side(link); };
    if (r.split)
        return std::make_unique<SplitInsert>(owner_, text, on(r.sourceLink)->prepare(r.source),
                                             on(r.link)->prepare(r.insert), r.moved);
    if (r.link.empty())
        return nullptr;
    // the far side names its objects plainly
    return std::make_unique<Routed>(side(r.link)->prepare(withoutLink(text, r.link)), text);
}

void PgLinks::rewrite(sql::Translation& t) const
{
    if ((t.kind != sql::Kind::Query && t.kind != sql::Kind::Dml) || t.sql.size() != 1)
        return;
    std::string& s = t.sql.front();
    if (s.find("talvo_rt.nextval(") == std::string::npos && s.find("talvo_rt.currval(") == std::string::npos)
        return;
    int next = highestParameter(s);
    for (const sql::ClientCall& c : t.clientCalls)
        next = std::max(next, c.parameter);
    std::map<std::string, int> given;  // "NEXTVAL SEQ@LINK" -> its parameter
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t at = std::string::npos;
        const char* f = nullptr;
        for (const char* g : kSequenceFunctions) {
            const std::size_t p = s.find(g, i);
            if (p < at) {
                at = p;
                f = g;
            }
        }
        if (at == std::string::npos)
            break;
        std::string seq, link;
        const std::size_t end = sequenceCall(s, at + std::strlen(f), seq, link);
        out.append(s, i, at - i);
        if (link.empty()) {
            out.append(s, at, end - at);
        } else {
            const std::string kind = std::strstr(f, "nextval") ? "NEXTVAL " : "CURRVAL ";
            const std::string key = kind + seq + "@" + link;
            auto it = given.find(key);
            if (it == given.end()) {
                it = given.emplace(key, ++next).first;
                t.clientCalls.push_back({kind + seq, link, {}, next});
            }
            out += "?" + std::to_string(it->second);
        }
        i = end;
    }
    out.append(s, i, std::string::npos);
    s = std::move(out);
}

QVariant PgLinks::call(const sql::ClientCall& call, const QVariantList& args, const std::string& statement)
{
    Link* l = open(call.link);
    if (!l)
        throw unknownLink(call.link, statement);
    const std::string& r = call.routine;
    if (r.rfind("NEXTVAL ", 0) == 0 || r.rfind("CURRVAL ", 0) == 0) {
        auto st = l->side->prepare("SELECT " + r.substr(8) + "." + r.substr(0, 7) + " FROM DUAL");
        return st->step() ? st->value(0) : QVariant();
    }
    const DbFunction* f = Registry::instance().function(r);
    if (!f)
        throw invalidIdentifier(r, statement);
    CallContext cc{*l->side, l->side->session()};
    return (*f)(cc, args);
}

void PgLinks::setInterruptCheck(const std::function<bool()>* interrupt)
{
    interrupt_ = interrupt;
    for (auto& [name, l] : links_)
        if (l->remote)
            l->remote->setInterruptCheck(interrupt);
}

void PgLinks::startTransaction()
{
    for (auto& [name, l] : links_)
        if (l->remote)
            l->remote->startTransaction();
}

void PgLinks::savepoint(const std::string& name)
{
    savepoints_.push_back(name);
    for (auto& [n, l] : links_)
        if (l->remote)
            l->remote->savepoint(name);
}

// RELEASE forgets the savepoint and the later ones, ROLLBACK TO only the later ones.
void PgLinks::forget(const std::string& name, bool itself)
{
    const std::string u = upper(name);
    const auto it = std::find_if(savepoints_.rbegin(), savepoints_.rend(), [&](const std::string& s) { return upper(s) == u; });
    if (it != savepoints_.rend())
        savepoints_.erase(itself ? std::prev(it.base()) : it.base(), savepoints_.end());
}

void PgLinks::release(const std::string& name)
{
    forget(name, true);
    for (auto& [n, l] : links_)
        if (l->remote)
            l->remote->release(name);
}

void PgLinks::rollbackTo(const std::string& name)
{
    forget(name, false);
    for (auto& [n, l] : links_)
        if (l->remote)
            l->remote->rollbackTo(name);
}

void PgLinks::rollback()
{
    savepoints_.clear();
    for (auto& [n, l] : links_)
        if (l->remote) {
            try {
                l->remote->rollback();
            } catch (const OracleError&) {
                // a broken far side has nothing left to undo
            }
        }
}

void PgLinks::commit(const std::function<void()>& localCommit)
{
    savepoints_.clear();
    // a side that only read (or drew sequence numbers) has nothing to make durable
    auto wrote = [](PgServerSession& s) {
        return s.serverWork() && s.serverCommand("SELECT pg_current_xact_id_if_assigned() IS NOT NULL").at(0) == "t";
    };
    std::vector<Link*> writers, others;
    try {
        for (auto& [n, l] : links_)
            if (l->remote)
                (wrote(*l->remoteServer) ? writers : others).push_back(l.get());
        for (Link* l : others)
            l->remote->commit();
    } catch (...) {
        owner_.rollback();
        throw;
    }
    if (writers.empty()) {
        localCommit();
        return;
    }
    // (the local side counts as writing once it reached the server: what it writes through
    // the foreign tables takes no transaction id of its own)
    if (writers.size() == 1 && !server_.serverWork()) {
        // one side wrote: its own commit is the whole transaction's
        localCommit();
        writers.front()->remote->commit();
        return;
    }
    // Two phases: each far side prepares; the local commit decides; the far sides follow
    // it. The local transaction's id names the prepared ones, so a session that ends
    // between the phases leaves them for the next one to settle (recoverPrepared).
    std::vector<std::string> gids;
    try {
        const std::string xid = server_.serverCommand("SELECT txid_current()::text").at(0);
        for (Link* l : writers) {
            const std::string gid = "talvo_link:" + identity_ + ":" + xid + ":" + l->name;
            l->remoteServer->prepareTransaction(gid);
            gids.push_back(gid);
        }
    } catch (...) {
        for (std::size_t k = 0; k < writers.size(); ++k) {
            try {
                if (k < gids.size())
                    writers[k]->remoteServer->serverCommand("ROLLBACK PREPARED " + sqlQuote(gids[k]));
                else
                    writers[k]->remote->rollback();
            } catch (const OracleError&) {
            }
        }
        owner_.rollback();
        throw;
    }
    try {
        localCommit();
    } catch (const OracleError& e) {
        // the connection broke: whether the local commit happened is not known here, so
        // the prepared sides wait for the next session to settle them
        if (e.code() == 3113)
            throw;
        for (std::size_t k = 0; k < gids.size(); ++k) {
            try {
                writers[k]->remoteServer->serverCommand("ROLLBACK PREPARED " + sqlQuote(gids[k]));
            } catch (const OracleError&) {
            }
        }
        throw;
    }
    for (std::size_t k = 0; k < gids.size(); ++k) {
        try {
            writers[k]->remoteServer->serverCommand("COMMIT PREPARED " + sqlQuote(gids[k]));
        } catch (const OracleError&) {
            // settled meanwhile by another session's recovery, or left for the next one
            bool settled = false;
            try {
                settled = writers[k]->remoteServer->serverCommand("SELECT count(*) FROM pg_prepared_xacts WHERE gid = "
                                                                   + sqlQuote(gids[k]))
                              .at(0)
                    == "0";
            } catch (const OracleError&) {
            }
            if (!settled)
                throw makeError(2054, "transaction " + gids[k] + " in-doubt");
        }
    }
}

} // namespace talvo::oracle::detail
