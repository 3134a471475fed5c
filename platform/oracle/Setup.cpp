#include "platform/oracle/Setup.h"

#include "platform/oracle/Dialect.h"
#include "platform/oracle/ServerLogin.h"
#include "platform/oracle/Sql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace talvo::oracle {

namespace {

struct PgConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using PgConnPtr = std::unique_ptr<PGconn, PgConnDeleter>;

struct PgResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PgResultPtr = std::unique_ptr<PGresult, PgResultDeleter>;

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

// Runs a script (one or more statements) in one implicit transaction; the first row's
// first value, empty when none.
std::string run(PGconn* c, const char* script, const std::string& what)
{
    PgResultPtr r(PQexec(c, script));
    const ExecStatusType status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(what + ": " + trimmed(r ? PQresultErrorMessage(r.get()) : PQerrorMessage(c)));
    if (status == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 && PQnfields(r.get()) > 0)
        return PQgetvalue(r.get(), 0, 0);
    return {};
}

// Anything in the database that a set-up would add to or collide with.
const char* const kHoldsObjects = R"(
SELECT (SELECT count(*) FROM pg_namespace WHERE nspname IN ('talvo_rt', 'talvo_pkg'))
     + (SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f'))
     + (SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
         WHERE n.nspname = 'public'))";

// Takes back a failed set-up: the database was empty when it started.
const char* const kTakeBack = R"(
DROP SCHEMA IF EXISTS talvo_pkg CASCADE;
DROP SCHEMA IF EXISTS talvo_rt CASCADE;
DO $$
DECLARE r record;
BEGIN
  FOR r IN SELECT c.relname, c.relkind FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f') LOOP
    EXECUTE format(CASE r.relkind
                     WHEN 'v' THEN 'DROP VIEW IF EXISTS public.%I CASCADE'
                     WHEN 'm' THEN 'DROP MATERIALIZED VIEW IF EXISTS public.%I CASCADE'
                     WHEN 'S' THEN 'DROP SEQUENCE IF EXISTS public.%I CASCADE'
                     WHEN 'f' THEN 'DROP FOREIGN TABLE IF EXISTS public.%I CASCADE'
                     ELSE 'DROP TABLE IF EXISTS public.%I CASCADE' END, r.relname);
  END LOOP;
  FOR r IN SELECT p.oid::regprocedure AS sig, p.prokind FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
            WHERE n.nspname = 'public' LOOP
    EXECUTE format(CASE r.prokind WHEN 'p' THEN 'DROP PROCEDURE IF EXISTS %s CASCADE'
                                  WHEN 'a' THEN 'DROP AGGREGATE IF EXISTS %s CASCADE'
                                  ELSE 'DROP FUNCTION IF EXISTS %s CASCADE' END, r.sig);
  END LOOP;
END $$)";

// The product's login role of this database: it holds every right on the product's
// objects and logs in only with the role password. A clerk's own login holds none: it
// reads the database's identity and the role's name, and the product switches to the
// role once her login succeeded.
const char* const kGrants = R"(
CREATE TABLE talvo_rt.installation (identity text NOT NULL, product_role name NOT NULL,
                                    system_identifier text NOT NULL, database_oid oid NOT NULL);
INSERT INTO talvo_rt.installation
SELECT :identity, :rolename, s.system_identifier::text, d.oid
  FROM pg_control_system() s, pg_database d WHERE d.datname = current_database();
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA public FROM PUBLIC;
REVOKE ALL ON ALL SEQUENCES IN SCHEMA public FROM PUBLIC;
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA public, talvo_pkg FROM PUBLIC;
GRANT CONNECT, TEMPORARY ON DATABASE :db TO :role;
GRANT USAGE ON SCHEMA public, talvo_pkg TO :role;
GRANT SELECT, INSERT, UPDATE, DELETE, TRUNCATE ON ALL TABLES IN SCHEMA public TO :role;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO :role;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA public, talvo_pkg TO :role;
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, INSERT, UPDATE, DELETE, TRUNCATE ON TABLES TO :role;
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO :role;
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT EXECUTE ON FUNCTIONS TO :role;
ALTER DEFAULT PRIVILEGES IN SCHEMA talvo_pkg GRANT EXECUTE ON FUNCTIONS TO :role)";

// The runtime schema's rights, given again by a later run over an earlier set-up: its
// tables are the product's role's to read (the link's lock to take as well) and its
// routines the role's alone to run; a clerk's login reads the installation row only.
const char* const kRuntimeGrants = R"(
GRANT USAGE ON SCHEMA talvo_rt TO PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA talvo_rt FROM PUBLIC;
REVOKE ALL ON ALL SEQUENCES IN SCHEMA talvo_rt FROM PUBLIC;
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA talvo_rt FROM PUBLIC;
ALTER DEFAULT PRIVILEGES REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;
GRANT SELECT ON talvo_rt.installation TO PUBLIC;
GRANT SELECT ON ALL TABLES IN SCHEMA talvo_rt TO :role;
GRANT UPDATE ON talvo_rt.link_lock TO :role;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA talvo_rt TO :role;
ALTER DEFAULT PRIVILEGES IN SCHEMA talvo_rt GRANT EXECUTE ON FUNCTIONS TO :role)";

std::string literal(PGconn* c, const std::string& text)
{
    char* q = PQescapeLiteral(c, text.c_str(), text.size());
    std::string out = q ? q : "''";
    PQfreemem(q);
    return out;
}

std::string identifier(PGconn* c, const std::string& text)
{
    char* q = PQescapeIdentifier(c, text.c_str(), text.size());
    std::string out = q ? q : "\"\"";
    PQfreemem(q);
    return out;
}

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

namespace {

struct SchemaFile {
    std::string name;
    std::string text;
};

void applyFiles(Connection& connection, const std::vector<SchemaFile>& files)
{
    struct Pending {
        std::string file;
        std::string statement;
        OracleError error;
    };
    std::vector<Pending> pending;
    for (const SchemaFile& file : files) {
        for (const std::string& statement : sql::splitScript(file.text)) {
            try {
                connection.execute(statement);
            } catch (const OracleError& e) {
                if (e.code() == 955)
                    continue; // already there
                if (e.code() != 942)
                    throw OracleError(e.code(), std::string(e.what()) + " [" + file.name + "]", e.statement());
                pending.push_back({file.name, statement, e});
            }
        }
    }
    // The server checks a view's tables when the view is made: one naming a table (or
    // view) of a later file waits until the rest is there.
    for (bool progress = true; progress && !pending.empty();) {
        progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            try {
                connection.execute(it->statement);
                it = pending.erase(it);
                progress = true;
            } catch (const OracleError& e) {
                if (e.code() != 942 && e.code() != 955)
                    throw OracleError(e.code(), std::string(e.what()) + " [" + it->file + "]", e.statement());
                if (e.code() == 955) {
                    it = pending.erase(it);
                    progress = true;
                    continue;
                }
                it->error = e;
                ++it;
            }
        }
    }
    if (!pending.empty()) {
        const Pending& first = pending.front();
        throw OracleError(first.error.code(), std::string(first.error.what()) + " [" + first.file + "]",
                          first.error.statement());
    }
}

} // namespace

void applySchemaFiles(Connection& connection, const std::string& folder)
{
    QDir dir(QString::fromStdString(folder));
    if (!dir.exists())
        throw makeError(20000, "schema folder not found: " + folder);
    std::vector<SchemaFile> files;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& name : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw makeError(20000, "cannot read schema file " + name.toStdString());
        const QByteArray text = f.readAll();
        digest.addData(name.toUtf8() + '\0' + text + '\0');
        files.push_back({name.toStdString(), text.toStdString()});
    }
    // The same files make the same schema: an embedded file copies the one this process
    // built first, which takes a fraction of running the statements again.
    const std::string key = folder + '\n' + digest.result().toHex().toStdString();
    if (connection.copySchema(key, [&files](Connection& blank) { applyFiles(blank, files); }))
        return;
    applyFiles(connection, files);
}

void applyServerSchema(Connection& connection, const std::string& folder)
{
    applySchemaFiles(connection, folder);
}

namespace {

std::string withRole(const char* script, const std::string& role)
{
    return replaced(script, ":role", role);
}

// The role's bound values (a service's token) stay out of the server's log, whatever it
// logs; the first setting is a superuser's to give.
void keepBoundValuesOutOfLog(PGconn* pg, const std::string& role, const std::function<void(const std::string&)>& say)
{
    run(pg, ("ALTER ROLE " + role + " SET log_parameter_max_length_on_error = 0").c_str(),
        "keeping the role's bound values out of the server's log");
    try {
        run(pg, ("ALTER ROLE " + role + " SET log_parameter_max_length = 0").c_str(),
            "keeping the role's bound values out of the server's log");
    } catch (const std::exception&) {
        say("the server logs the product role's bound values with its statements until a superuser runs: "
            "ALTER ROLE " + role + " SET log_parameter_max_length = 0");
    }
}

// A database an earlier run set up: its runtime schema and that schema's rights as this
// program makes them (what it lacks added, its routines replaced), all or nothing, then
// the role's log settings; the product's tables, rows and identity stay as they are.
void updateRuntime(PGconn* pg, const std::string& database, const std::function<void(const std::string&)>& say)
{
    say("the database \"" + database + "\" was set up before: bringing its runtime schema up to date");
    const std::string role = identifier(pg, run(pg, "SELECT product_role FROM talvo_rt.installation",
                                                "reading the product's login role"));
    const std::string step = "bringing the runtime schema up to date";
    run(pg, "BEGIN", step);
    try {
        run(pg, sql::postgresRuntimeSchema(), step);
        run(pg, withRole(kRuntimeGrants, role).c_str(), step);
        run(pg, "COMMIT", step);
    } catch (const std::exception&) {
        PQclear(PQexec(pg, "ROLLBACK"));
        throw;
    }
    keepBoundValuesOutOfLog(pg, role, say);
}

} // namespace

void setupServer(const ServerSetup& setup)
{
    const auto say = [&](const std::string& line) {
        if (setup.say)
            setup.say(line);
    };
    // refused before anything is made: a role whose password the desktops cannot send whole
    const std::string problem = !setup.rolePassword.empty()
        ? (rolePasswordKeepsTheRule(QString::fromStdString(setup.rolePassword))
               ? std::string()
               : std::string("the role password given cannot be used: ") + rolePasswordRule())
        : deployedRolePasswordProblem();
    if (!problem.empty())
        throw std::runtime_error(problem);
    std::string rolePassword = setup.rolePassword.empty() ? deployedRolePassword().toStdString() : setup.rolePassword;
    struct Wipe {
        std::string& s;
        ~Wipe() { std::fill(s.begin(), s.end(), '\0'); }
    } wipe{rolePassword};
    withLogin(setup.connection, [&](const std::string& login) {
        PgConnPtr pg(PQconnectdb(login.c_str()));
        if (!pg || PQstatus(pg.get()) != CONNECTION_OK)
            throw std::runtime_error("cannot reach the database: "
                                     + trimmed(pg ? PQerrorMessage(pg.get()) : "out of memory"));
        PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
        const std::string database = PQdb(pg.get());
        if (run(pg.get(), "SELECT to_regclass('talvo_rt.installation') IS NOT NULL", "checking the database") == "t") {
            updateRuntime(pg.get(), database, say);
            say("the database \"" + database + "\" is ready; point each desktop at it");
            return;
        }
        if (rolePassword.empty())
            throw std::runtime_error("the password of the role TALVO_USER is not set (setting "
                                     "database/talvo_user_role_password): the product's login role of the database takes it");
        if (run(pg.get(), kHoldsObjects, "checking the database") != "0")
            throw std::runtime_error("the database \"" + database
                                     + "\" is not empty; the product is installed only on a new database "
                                       "(createdb), so nothing already there is changed");

        std::string createdRole;
        try {
            say("installing the runtime schema");
            run(pg.get(), "CREATE SCHEMA IF NOT EXISTS talvo_rt; CREATE SCHEMA IF NOT EXISTS talvo_pkg",
                "installing the runtime schema");
            run(pg.get(), sql::postgresRuntimeSchema(), "installing the runtime schema");
            // The database link reads the linked database's tables through postgres_fdw, which
            // ships with the server but only a superuser may add; without it the rest still works.
            // In the runtime schema, so a failed set-up takes it back with it.
            try {
                run(pg.get(), "CREATE EXTENSION IF NOT EXISTS postgres_fdw SCHEMA talvo_rt",
                    "adding the extension postgres_fdw");
            } catch (const std::exception&) {
                say("the database link needs the extension postgres_fdw, which only a superuser can add: "
                    "CREATE EXTENSION postgres_fdw SCHEMA talvo_rt");
            }
            // the product's own connection, for what goes through the Oracle front end
            const auto withProductConnection = [&](const std::string& step,
                                                   const std::function<void(Connection&)>& work) {
                Options options;
                options.target = Target::Postgres;
                options.connection = login;
                try {
                    auto connection = Connection::open(options);
                    std::fill(options.connection.begin(), options.connection.end(), '\0');
                    work(*connection);
                } catch (const std::exception& e) {
                    std::fill(options.connection.begin(), options.connection.end(), '\0');
                    throw std::runtime_error(step + ": " + e.what());
                }
            };
            if (setup.applySchema) {
                say("applying the product's schema files");
                withProductConnection("applying the product's schema files", setup.applySchema);
            }
            // they read the product's tables: after the schema files
            if (!setup.serverForms.empty()) {
                say("installing the server-side forms of the package routines");
                run(pg.get(), setup.serverForms.c_str(), "installing the server-side forms of the package routines");
            }
            if (setup.applyData) {
                say("loading the demo data");
                withProductConnection("loading the demo data", setup.applyData);
            }
            say("granting the product's objects to its login role");
            const std::string identity = run(pg.get(), "SELECT replace(gen_random_uuid()::text, '-', '')",
                                             "making the database's identity");
            const std::string role = "talvo_" + identity.substr(0, 16);
            // the server keeps only the password's verifier; the password itself never travels
            char* verifier = PQencryptPasswordConn(pg.get(), rolePassword.c_str(), role.c_str(), nullptr);
            if (!verifier)
                throw std::runtime_error("creating the product's login role: " + trimmed(PQerrorMessage(pg.get())));
            const std::string create = "CREATE ROLE " + role + " LOGIN NOINHERIT PASSWORD " + literal(pg.get(), verifier);
            PQfreemem(verifier);
            run(pg.get(), create.c_str(), "creating the product's login role");
            createdRole = role;
            std::string grants = replaced(kGrants, ":db", identifier(pg.get(), database));
            grants = replaced(grants, ":identity", literal(pg.get(), identity));
            grants = replaced(grants, ":rolename", literal(pg.get(), role));
            run(pg.get(), withRole(grants.c_str(), role).c_str(), "granting the product's objects to its login role");
            run(pg.get(), withRole(kRuntimeGrants, role).c_str(), "granting the product's objects to its login role");
            keepBoundValuesOutOfLog(pg.get(), role, say);
        } catch (const std::exception& e) {
            say("the set-up failed; taking back what it installed");
            try {
                if (!createdRole.empty())
                    run(pg.get(), ("DROP OWNED BY " + createdRole + "; DROP ROLE " + createdRole).c_str(),
                        "dropping the product's login role");
                run(pg.get(), kTakeBack, "taking back the set-up");
            } catch (const std::exception& back) {
                throw std::runtime_error(std::string(e.what()) + "\n(" + back.what()
                                         + "; drop the database and create it anew before trying again)");
            }
            throw;
        }
        say("the database \"" + database + "\" is ready; point each desktop at it");
    });
}

void reidentifyServer(const std::string& connection, const std::function<void(const std::string&)>& say)
{
    withLogin(connection, [&](const std::string& login) {
        PgConnPtr pg(PQconnectdb(login.c_str()));
        if (!pg || PQstatus(pg.get()) != CONNECTION_OK)
            throw std::runtime_error("cannot reach the database: "
                                     + trimmed(pg ? PQerrorMessage(pg.get()) : "out of memory"));
        PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
        const std::string database = PQdb(pg.get());
        if (run(pg.get(), "SELECT to_regclass('talvo_rt.installation') IS NULL", "reading the database's identity") == "t")
            throw std::runtime_error("the database \"" + database
                                     + "\" was not set up by setup-server: it has no identity to renew");
        // a set-up that recorded neither the cluster nor the database gets both now
        run(pg.get(),
            "BEGIN;"
            "ALTER TABLE talvo_rt.installation ADD COLUMN IF NOT EXISTS system_identifier text,"
            " ADD COLUMN IF NOT EXISTS database_oid oid;"
            "UPDATE talvo_rt.installation SET identity = replace(gen_random_uuid()::text, '-', ''),"
            " system_identifier = (SELECT system_identifier::text FROM pg_control_system()),"
            " database_oid = (SELECT oid FROM pg_database WHERE datname = current_database());"
            "COMMIT",
            "giving the database an identity of its own");
        if (say)
            say("the database \"" + database + "\" has an identity of its own; its desktops may open the link");
    });
}

} // namespace talvo::oracle
