// Pointing a desktop at the shared server and installing the product there: the
// connection string's password never goes further, the database layer refuses
// parameters it cannot log in with, and setup-server installs only on an empty
// database, taking back what it did when a step fails.

#include "platform/db/Database.h"
#include "platform/oracle/ServerLogin.h"
#include "platform/oracle/Setup.h"

#include <QString>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace talvo;

namespace {

std::string message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(ServerLogin, TheConnectionStringLosesItsPasswordAndKeepsEverythingElse)
{
    struct Case {
        std::string given;
        std::string kept;
        bool hadPassword;
    };
    const std::vector<Case> cases = {
        {"host=db1 dbname=talvo user=ana", "user='ana' dbname='talvo' host='db1'", false},
        {"host=db1 password=segredo dbname=talvo", "dbname='talvo' host='db1'", true},
        {"password='com espaço e \\'aspas\\'' host=db1", "host='db1'", true},
        {"postgresql://ana:segredo@db1:5433/talvo?sslmode=require",
         "user='ana' dbname='talvo' host='db1' port='5433' sslmode='require'", true},
        {"postgresql://ana@db1/talvo", "user='ana' dbname='talvo' host='db1'", false},
        {"host=/tmp/pasta\\ com\\ espaço dbname='a\\'b\\\\c'", "dbname='a\\'b\\\\c' host='/tmp/pasta com espaço'",
         false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        bool had = !c.hadPassword;
        EXPECT_EQ(oracle::connectionWithoutPassword(c.given, &had), c.kept) << c.given;
        EXPECT_EQ(had, c.hadPassword) << c.given;
    }
}

TEST(ServerLogin, AStringLibpqCannotReadFailsWithoutQuotingIt)
{
    for (const std::string bad : {"host=db1 segredo", "hots=db1 password=segredo", "postgresql://ana:segredo@[db1"})
        EXPECT_EQ(message([&] { oracle::connectionWithoutPassword(bad); }),
                  "ORA-12154: TNS:could not resolve the connect identifier specified")
            << bad;
}

TEST(ServerLogin, TargetsByName)
{
    const std::vector<std::pair<std::string, std::optional<oracle::Target>>> cases = {
        {"", oracle::Target::Embedded},          {"embedded", oracle::Target::Embedded},
        {" EMBEDDED ", oracle::Target::Embedded}, {"postgres", oracle::Target::Postgres},
        {"Postgres", oracle::Target::Postgres},  {"postgresql", std::nullopt},
        {"oracle", std::nullopt},                {"sqlite", std::nullopt},
    };
    for (const auto& [name, target] : cases)
        EXPECT_EQ(oracle::targetNamed(name), target) << name;
    EXPECT_EQ(oracle::targetName(oracle::Target::Postgres), "POSTGRES");
    EXPECT_EQ(oracle::targetName(oracle::Target::Embedded), "EMBEDDED");
}

TEST(ServerLogin, TheDatabaseRefusesParametersItCannotLogInWith)
{
    const std::vector<std::pair<QStringList, std::string>> cases = {
        {{"TARGET=informix", "SERVER NAME=x.db"},
         "Base: unknown target \"informix\" in the parameter \"TARGET\" (EMBEDDED or POSTGRES)"},
        {{"TARGET=POSTGRES", "SERVER NAME=x.db"}, "Base: no connection string in the parameter \"CONNECTION\""},
        {{"TARGET=POSTGRES", "CONNECTION=  "}, "Base: no connection string in the parameter \"CONNECTION\""},
        {{"TARGET=EMBEDDED", "CONNECTION=host=db1"}, "Base: no database file in the parameter \"SERVER NAME\""},
        {{"TARGET=POSTGRES", "CONNECTION=host=db1 segredo"},
         "ORA-12154: TNS:could not resolve the connect identifier specified"},
    };
    for (const auto& [params, expected] : cases) {
        db::Database d;
        d.SetDatabaseName("Base");
        d.SetParams(params);
        EXPECT_EQ(message([&] { d.Open(); }), expected) << params.join(", ").toStdString();
        EXPECT_FALSE(d.Connected());
    }
}

namespace {

// A database of its own on the throw-away server of TALVO_PG_TEST, dropped afterwards.
class PgDatabase {
public:
    PgDatabase()
    {
        static std::atomic<int> n{0};
        name_ = "setup_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
        admin("DROP DATABASE IF EXISTS " + name_);
        admin("CREATE DATABASE " + name_);
    }
    ~PgDatabase() { admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)"); }

    static const char* server() { return std::getenv("TALVO_PG_TEST"); }
    std::string connection() const { return std::string(server()) + " dbname=" + name_; }
    const std::string& name() const { return name_; }

    // The first value of the first row of a query on this database.
    std::string value(const std::string& sql) const { return query(connection(), sql); }

private:
    static std::string query(const std::string& conninfo, const std::string& sql)
    {
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(conninfo.c_str()), &PQfinish);
        if (PQstatus(c.get()) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(c.get()));
        PQsetNoticeProcessor(c.get(), [](void*, const char*) {}, nullptr);
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c.get(), sql.c_str()), &PQclear);
        const auto status = PQresultStatus(r.get());
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            throw std::runtime_error(PQresultErrorMessage(r.get()));
        return status == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : "";
    }
    void admin(const std::string& sql) const { query(server(), sql); }

    std::string name_;
};

class ServerSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PgDatabase::server()) {
            const char* required = std::getenv("TALVO_PG_REQUIRED");
            if (required && std::string(required) == "1")
                FAIL() << "TALVO_PG_REQUIRED=1 but TALVO_PG_TEST names no server";
            GTEST_SKIP() << "no test server (TALVO_PG_TEST)";
        }
        db = std::make_unique<PgDatabase>();
    }

    oracle::ServerSetup setup(std::function<void(oracle::Connection&)> schema = {})
    {
        oracle::ServerSetup s;
        s.connection = db->connection();
        s.applySchema = std::move(schema);
        s.say = [this](const std::string& line) { said.push_back(line); };
        return s;
    }

    // What a set-up leaves: the two schemas, relations and functions outside the system's.
    std::string leftOver() const
    {
        return db->value("SELECT concat_ws(' ', "
                         "(SELECT string_agg(nspname, ',' ORDER BY nspname) FROM pg_namespace"
                         "  WHERE nspname IN ('talvo_rt', 'talvo_pkg')), "
                         "(SELECT string_agg(relname, ',' ORDER BY relname) FROM pg_class c"
                         "  JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public'), "
                         "(SELECT string_agg(proname, ',' ORDER BY proname) FROM pg_proc p"
                         "  JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = 'public'))");
    }

    std::unique_ptr<PgDatabase> db;
    std::vector<std::string> said;
};

} // namespace

TEST_F(ServerSetupTest, InstallsTheSchemasAndGrantsTheProductsObjectsToItsRole)
{
    oracle::ServerSetup s = setup();
    s.serverForms = "CREATE FUNCTION talvo_pkg.\"TALVO.DOBRO\"(n numeric) RETURNS numeric LANGUAGE sql "
                    "IMMUTABLE AS 'SELECT n * 2'";
    oracle::setupServer(s);
    EXPECT_EQ(said, (std::vector<std::string>{"installing the runtime schema",
                                              "installing the server-side forms of the package routines",
                                              "granting the product's objects to the role talvo_user",
                                              "the database \"" + db->name()
                                                  + "\" is ready; point each desktop at it"}));
    EXPECT_EQ(db->value("SELECT talvo_pkg.\"TALVO.DOBRO\"(21)"), "42");
    EXPECT_EQ(db->value("SELECT concat_ws(',', has_schema_privilege('talvo_user', 'talvo_rt', 'USAGE'),"
                        " has_schema_privilege('talvo_user', 'talvo_pkg', 'USAGE'),"
                        " has_function_privilege('talvo_user', 'talvo_pkg.\"TALVO.DOBRO\"(numeric)', 'EXECUTE'),"
                        " has_database_privilege('talvo_user', current_database(), 'TEMPORARY'),"
                        " (SELECT rolcanlogin FROM pg_roles WHERE rolname = 'talvo_user'))"),
              "t,t,t,t,f");

    // Tables the product makes later (its own DDL) are the role's too.
    db->value("CREATE TABLE \"TALVO.DEPOIS\" (n numeric); CREATE SEQUENCE \"TALVO.SQ_DEPOIS\"");
    EXPECT_EQ(db->value("SELECT concat_ws(',', "
                        "has_table_privilege('talvo_user', '\"TALVO.DEPOIS\"', 'SELECT,INSERT,UPDATE,DELETE'),"
                        "has_sequence_privilege('talvo_user', '\"TALVO.SQ_DEPOIS\"', 'USAGE'))"),
              "t,t");
}

TEST_F(ServerSetupTest, RefusesADatabaseThatIsNotEmptyAndLeavesItAlone)
{
    const std::vector<std::string> existing = {
        "CREATE TABLE \"TALVO.PRODUTO\" (codigo numeric)",
        "CREATE TABLE clientes_antigos (id int)",
        "CREATE SCHEMA talvo_rt",
        "CREATE FUNCTION public.f() RETURNS int LANGUAGE sql AS 'SELECT 1'",
    };
    for (const auto& statement : existing) {
        db = std::make_unique<PgDatabase>();
        db->value(statement);
        const std::string before = leftOver();
        EXPECT_EQ(message([&] { oracle::setupServer(setup()); }),
                  "the database \"" + db->name()
                      + "\" is not empty; the product is installed only on a new database (createdb), so "
                        "nothing already there is changed")
            << statement;
        EXPECT_EQ(leftOver(), before) << statement;
    }
}

TEST_F(ServerSetupTest, AFailingStepTakesBackEverythingTheRunInstalled)
{
    // A script that fails is undone by the server; the runtime schema before it is taken back.
    oracle::ServerSetup s = setup();
    s.serverForms = "CREATE TABLE \"TALVO.PARCIAL\" (n numeric); SELECT 1/0";
    EXPECT_EQ(message([&] { oracle::setupServer(s); }),
              "installing the server-side forms of the package routines: ERROR:  division by zero");
    EXPECT_EQ(said.back(), "the set-up failed; taking back what it installed");
    EXPECT_EQ(leftOver(), "");

    // A failure in the schema files: tables, sequences, views and functions of the steps
    // before are taken back too.
    db = std::make_unique<PgDatabase>();
    said.clear();
    s = setup([](oracle::Connection&) { throw std::runtime_error("falhou no meio"); });
    s.serverForms = "CREATE TABLE \"TALVO.PARCIAL\" (n numeric primary key); CREATE SEQUENCE \"TALVO.SQ\"; "
                    "CREATE VIEW \"TALVO.V\" AS SELECT * FROM \"TALVO.PARCIAL\"; "
                    "CREATE FUNCTION public.ajuda() RETURNS int LANGUAGE sql AS 'SELECT 1'; "
                    "CREATE FUNCTION talvo_pkg.\"TALVO.X\"() RETURNS int LANGUAGE sql AS 'SELECT 1'";
    const std::string got = message([&] { oracle::setupServer(s); });
    EXPECT_EQ(got.rfind("applying the product's schema files: ", 0), 0u) << got;
    EXPECT_EQ(said.back(), "the set-up failed; taking back what it installed");
    EXPECT_EQ(leftOver(), "");
}

TEST_F(ServerSetupTest, AnUnreachableServerIsNamedWithoutThePassword)
{
    oracle::ServerSetup s = setup();
    s.connection = "host=/tmp/nenhum-servidor-aqui port=5999 dbname=x password=segredo";
    const std::string got = message([&] { oracle::setupServer(s); });
    EXPECT_EQ(got.rfind("cannot reach the database: connection to server on socket "
                        "\"/tmp/nenhum-servidor-aqui/.s.PGSQL.5999\" failed: No such file or directory",
                        0),
              0u)
        << got;
    EXPECT_EQ(got.find("segredo"), std::string::npos);
    EXPECT_TRUE(said.empty());
}
