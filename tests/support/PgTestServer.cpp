#include "tests/support/PgTestServer.h"

#include "platform/oracle/Dialect.h"

#include <libpq-fe.h>

#include <unistd.h>

#include <cstdlib>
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

} // namespace talvo::test
