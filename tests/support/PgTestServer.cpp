#include "tests/support/PgTestServer.h"

#include "platform/oracle/Dialect.h"

#include <libpq-fe.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace talvo::test {

namespace {

struct Server {
    std::mutex mutex;
    bool probed = false;
    bool available = false;
    std::string reason;
    std::string address;      // TALVO_PG_TEST
    std::string templateName; // this process's template, once made
    std::vector<std::string> databases;
    int next = 0;
    static constexpr std::size_t kKept = 8;

    ~Server() { dropAll(); }

    // The server's address with another database name (the last dbname= wins in libpq).
    std::string addressOf(const std::string& database) const { return address + " dbname=" + database; }

    PGconn* connect(const std::string& conninfo, std::string& error) const
    {
        PGconn* c = PQconnectdb(conninfo.c_str());
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);  // "does not exist, skipping"
        if (PQstatus(c) != CONNECTION_OK) {
            error = PQerrorMessage(c);
            while (!error.empty() && (error.back() == '\n' || error.back() == ' '))
                error.pop_back();
            PQfinish(c);
            return nullptr;
        }
        return c;
    }

    static void exec(PGconn* c, const std::string& sql)
    {
        PGresult* r = PQexec(c, sql.c_str());
        const ExecStatusType s = PQresultStatus(r);
        std::string error = s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK ? std::string() : PQerrorMessage(c);
        PQclear(r);
        if (!error.empty())
            throw std::runtime_error(sql.substr(0, 80) + ": " + error);
    }

    void probe()
    {
        if (probed)
            return;
        probed = true;
        const char* env = std::getenv("TALVO_PG_TEST");
        if (!env || !*env) {
            reason = "TALVO_PG_TEST is not set (scripts/pg-test-server start DIR prints it)";
            return;
        }
        address = env;
        std::string error;
        PGconn* c = connect(address, error);
        if (!c) {
            reason = "cannot connect to " + address + ": " + error;
            return;
        }
        PQfinish(c);
        available = true;
    }

    // Runs `work` on a connection to `conninfo` (named `label` when it cannot be reached).
    template <class Work>
    void onDatabase(const std::string& conninfo, const std::string& label, Work work) const
    {
        std::string error;
        PGconn* c = connect(conninfo, error);
        if (!c)
            throw std::runtime_error("cannot connect to " + label + ": " + error);
        try {
            work(c);
        } catch (...) {
            PQfinish(c);
            throw;
        }
        PQfinish(c);
    }

    void makeTemplate()
    {
        if (!templateName.empty())
            return;
        const std::string name = "talvo_tpl_" + std::to_string(::getpid());
        onDatabase(address, address, [&](PGconn* c) {
            exec(c, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
            exec(c, "CREATE DATABASE " + name + " TEMPLATE template0");
        });
        templateName = name;
        onDatabase(addressOf(name), name, [](PGconn* c) { exec(c, talvo::oracle::sql::postgresRuntimeSchema()); });
    }

    std::string fresh()
    {
        makeTemplate();
        const std::string name = "talvo_t_" + std::to_string(::getpid()) + "_" + std::to_string(++next);
        onDatabase(address, address, [&](PGconn* c) {
            exec(c, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
            exec(c, "CREATE DATABASE " + name + " TEMPLATE " + templateName + " STRATEGY FILE_COPY");
            // tests of one process run one after the other: databases well behind the newest
            // are done with, and go now rather than at exit
            while (databases.size() >= kKept) {
                PQclear(PQexec(c, ("DROP DATABASE IF EXISTS " + databases.front() + " WITH (FORCE)").c_str()));
                databases.erase(databases.begin());
            }
        });
        databases.push_back(name);
        return addressOf(name);
    }

    void dropAll()
    {
        if (!available || (databases.empty() && templateName.empty()))
            return;
        std::string error;
        PGconn* c = connect(address, error);
        if (!c)
            return;
        for (const std::string& d : databases)
            PQclear(PQexec(c, ("DROP DATABASE IF EXISTS " + d + " WITH (FORCE)").c_str()));
        if (!templateName.empty())
            PQclear(PQexec(c, ("DROP DATABASE IF EXISTS " + templateName + " WITH (FORCE)").c_str()));
        PQfinish(c);
        databases.clear();
        templateName.clear();
    }
};

Server& server()
{
    static Server s;
    return s;
}

} // namespace

bool pgTestAvailable()
{
    Server& s = server();
    std::lock_guard lock(s.mutex);
    s.probe();
    return s.available;
}

bool pgTestRequired()
{
    const char* env = std::getenv("TALVO_PG_REQUIRED");
    return env && std::string(env) == "1";
}

std::string pgTestUnavailableReason()
{
    Server& s = server();
    std::lock_guard lock(s.mutex);
    s.probe();
    return s.reason;
}

std::string pgTestDatabase()
{
    Server& s = server();
    std::lock_guard lock(s.mutex);
    s.probe();
    if (!s.available)
        throw std::runtime_error("PostgreSQL test server: " + s.reason);
    return s.fresh();
}

namespace {

std::string serverLog(long long from, long long* size)
{
    Server& s = server();
    std::string address;
    {
        std::lock_guard lock(s.mutex);
        s.probe();
        if (!s.available)
            throw std::runtime_error("PostgreSQL test server: " + s.reason);
        address = s.address;
    }
    std::string host;
    {
        std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(PQconninfoParse(address.c_str(), nullptr),
                                                                             &PQconninfoFree);
        for (PQconninfoOption* o = parsed.get(); o && o->keyword; ++o)
            if (o->val && std::string(o->keyword) == "host")
                host = o->val;
    }
    const std::string tail = "/socket";
    if (host.size() <= tail.size() || host.compare(host.size() - tail.size(), tail.size(), tail) != 0)
        throw std::runtime_error("the test server's log is found beside its socket folder, not at " + host);
    const std::string path = host.substr(0, host.size() - tail.size()) + "/server.log";
    std::string text;
    s.onDatabase(address, address, [&](PGconn* c) {
        const std::string sql = "SELECT (pg_stat_file('" + path + "')).size, pg_read_binary_file('" + path + "', "
            + std::to_string(from) + ", greatest((pg_stat_file('" + path + "')).size - " + std::to_string(from)
            + ", 0))";
        PGresult* r = PQexecParams(c, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 1);
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
        if (ok) {
            if (size) {
                std::int64_t n = 0;
                for (int i = 0; i < 8; ++i)
                    n = (n << 8) | static_cast<unsigned char>(PQgetvalue(r, 0, 0)[i]);
                *size = n;
            }
            text.assign(PQgetvalue(r, 0, 1), PQgetlength(r, 0, 1));
        }
        const std::string error = ok ? std::string() : PQerrorMessage(c);
        PQclear(r);
        if (!ok)
            throw std::runtime_error("reading the server's log " + path + ": " + error);
    });
    return text;
}

} // namespace

std::string pgTestServerLog(long long from)
{
    return serverLog(from, nullptr);
}

long long pgTestServerLogSize()
{
    long long size = 0;
    serverLog(std::numeric_limits<int>::max(), &size);
    return size;
}

void pgTestLinkAsOwner(const std::string& local, const std::string& name, const std::string& link)
{
    std::string foreign = "talvo_link_";
    for (char c : name)
        foreign += std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(static_cast<unsigned char>(c))) : '_';
    static const std::vector<std::string> serverKeys = {"host", "hostaddr", "port", "dbname", "sslmode",
                                                        "sslrootcert", "sslcert", "sslkey", "sslcrl",
                                                        "connect_timeout", "service", "target_session_attrs"};
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(PQconninfoParse(link.c_str(), nullptr),
                                                                         &PQconninfoFree);
    if (!parsed)
        throw std::runtime_error("the link's connection string cannot be read: " + link);
    server().onDatabase(local, local, [&](PGconn* c) {
        const auto literal = [c](const std::string& text) {
            char* q = PQescapeLiteral(c, text.c_str(), text.size());
            std::string out = q ? q : "''";
            PQfreemem(q);
            return out;
        };
        std::string options, user, password;
        for (PQconninfoOption* o = parsed.get(); o->keyword; ++o) {
            if (!o->val || !*o->val)
                continue;
            const std::string key = o->keyword;
            if (std::find(serverKeys.begin(), serverKeys.end(), key) != serverKeys.end())
                options += (options.empty() ? "" : ", ") + key + " " + literal(o->val);
            else if (key == "user")
                user = o->val;
            else if (key == "password")
                password = o->val;
        }
        if (user.empty()) {
            PGresult* r = PQexec(c, "SELECT current_user");
            user = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : "";
            PQclear(r);
        }
        std::string mapping = "user " + literal(user);
        if (!password.empty())
            mapping += ", password " + literal(password);
        Server::exec(c, "CREATE EXTENSION IF NOT EXISTS postgres_fdw");
        Server::exec(c, "CREATE SERVER IF NOT EXISTS " + foreign + " FOREIGN DATA WRAPPER postgres_fdw OPTIONS ("
                            + options + ")");
        Server::exec(c, "CREATE USER MAPPING IF NOT EXISTS FOR CURRENT_USER SERVER " + foreign + " OPTIONS ("
                            + mapping + ")");
    });
}

} // namespace talvo::test
