// Pointing a desktop at the shared server and installing the product there: the
// connection string's password never goes further, the database layer refuses
// parameters it cannot log in with, and setup-server installs only on an empty
// database, taking back what it did when a step fails, or brings one it set up up to date.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "database/packages/server/ServerForms.h"
#include "tests/database/DemoOnTargets.h"
#include "host/Host.h"
#include "platform/db/Database.h"
#include "platform/oracle/ServerLogin.h"
#include "platform/oracle/Setup.h"
#include "frame_windows/U_Biblioteca.h"
#include "integrations/checkout/Cielo_API_Checkout.h"
#include "platform/plsql/Block.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakewebhook/FakeCheckout.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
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

// The login the host names its user by: as libpq logs in.
TEST(ServerLogin, TheLoginIsTheStringsUserElseLibpqsDefault)
{
    const QByteArray before = qgetenv("PGUSER");
    qputenv("PGUSER", "caio");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"host=db1 dbname=talvo user=ana", "ana"},
        {"postgresql://bia:segredo@db1/talvo", "bia"},
        {"host=db1 dbname=talvo", "caio"},
    };
    for (const auto& [connection, login] : cases)
        EXPECT_EQ(oracle::loginName(connection), login) << connection;
    EXPECT_EQ(message([] { oracle::loginName("hots=db1 password=segredo"); }),
              "ORA-12154: TNS:could not resolve the connect identifier specified");
    if (before.isNull())
        qunsetenv("PGUSER");
    else
        qputenv("PGUSER", before);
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

// A server that asks every login for a password (in clear, the simplest exchange) and
// takes only `accepted`; it keeps what each login sent. On a Unix socket of its own.
class PasswordServer {
public:
    explicit PasswordServer(std::string accepted) : accepted_(std::move(accepted))
    {
        static std::atomic<int> n{0};
        dir_ = test::tempDir() + "/pwserver" + std::to_string(++n);
        ::mkdir(dir_.c_str(), 0700);
        const std::string path = dir_ + "/.s.PGSQL.5999";
        ::unlink(path.c_str());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(listener_, 8) != 0)
            throw std::runtime_error("the password server cannot listen on " + path);
        thread_ = std::thread([this] { serve(); });
    }
    ~PasswordServer()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string connection() const { return "host=" + dir_ + " port=5999 user=ana dbname=talvo sslmode=disable gssencmode=disable"; }
    std::vector<std::string> received() const
    {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    static bool readAll(int fd, char* at, std::size_t size)
    {
        while (size > 0) {
            const ssize_t got = ::read(fd, at, size);
            if (got <= 0)
                return false;
            at += got;
            size -= std::size_t(got);
        }
        return true;
    }
    static std::uint32_t be(const char* p)
    {
        return (std::uint32_t(std::uint8_t(p[0])) << 24) | (std::uint32_t(std::uint8_t(p[1])) << 16)
            | (std::uint32_t(std::uint8_t(p[2])) << 8) | std::uint32_t(std::uint8_t(p[3]));
    }
    static std::string message(char type, const std::string& body)
    {
        const std::uint32_t length = std::uint32_t(body.size() + 4);
        std::string m(1, type);
        for (int shift = 24; shift >= 0; shift -= 8)
            m += char((length >> shift) & 0xff);
        return m + body;
    }
    static std::string int32(std::uint32_t v)
    {
        std::string s;
        for (int shift = 24; shift >= 0; shift -= 8)
            s += char((v >> shift) & 0xff);
        return s;
    }

    void login(int fd)
    {
        char head[4];
        if (!readAll(fd, head, 4))
            return;
        std::string startup(be(head) - 4, '\0');
        if (!readAll(fd, startup.data(), startup.size()))
            return;
        const std::string ask = message('R', int32(3));
        if (::write(fd, ask.data(), ask.size()) != ssize_t(ask.size()))
            return;
        char type = 0;
        if (!readAll(fd, &type, 1) || type != 'p' || !readAll(fd, head, 4))
            return; // the client gave up: it had no password
        std::string password(be(head) - 4, '\0');
        if (!readAll(fd, password.data(), password.size()))
            return;
        password = password.c_str();
        {
            std::lock_guard lock(mutex_);
            received_.push_back(password);
        }
        std::string answer;
        if (password == accepted_)
            answer = message('R', int32(0)) + message('K', int32(1) + int32(2)) + message('Z', "I");
        else
            answer = message('E', std::string("SFATAL") + '\0' + "VFATAL" + '\0' + "C28P01" + '\0'
                                      + "Mpassword authentication failed for user \"ana\"" + '\0' + '\0');
        (void)!::write(fd, answer.data(), answer.size());
        // until the client hangs up
        while (::read(fd, &type, 1) > 0) {
        }
    }

    void serve()
    {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            timeval limit{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
            login(fd);
            ::close(fd);
        }
    }

    std::string accepted_;
    std::string dir_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
};

// The prompt of a test: answers in turn, keeping what it was asked.
struct ScriptedPrompt {
    std::vector<std::optional<std::string>> answers;
    std::vector<std::pair<std::string, bool>> asked;
    ScriptedPrompt(std::vector<std::optional<std::string>> a) : answers(std::move(a))
    {
        oracle::setPasswordPrompt([this](const std::string& connection, bool again) -> std::optional<std::string> {
            asked.emplace_back(connection, again);
            return asked.size() <= answers.size() ? answers[asked.size() - 1] : std::nullopt;
        });
    }
    ~ScriptedPrompt() { oracle::setPasswordPrompt({}); }
};

// Whether a login with the connection string `withLogin` hands over gets in.
bool logsIn(const std::string& connection)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(connection.c_str()), &PQfinish);
    return PQstatus(c.get()) == CONNECTION_OK;
}

} // namespace

TEST(ServerLogin, ThePersonIsAskedOnlyWhenTheServerWantsAPasswordAndAgainWhenItRefusesOne)
{
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> answers;
        std::vector<bool> askedAgain;       // one per question
        std::vector<std::string> received;  // the passwords the server saw
        std::string error;                  // empty: `use` ran
        bool loggedIn;
    };
    const std::vector<Case> cases = {
        {"right at once", {"certa"}, {false}, {"certa", "certa"}, "", true},
        {"wrong, then right", {"errada", "certa"}, {false, true}, {"errada", "certa", "certa"}, "", true},
        {"wrong three times: the last try goes to the login, which is refused",
         {"a", "b", "c"},
         {false, true, true},
         {"a", "b", "c", "c"},
         "",
         false},
        {"cancelled", {std::nullopt}, {false}, {}, "ORA-01005: null password given; logon denied", false},
        {"nothing typed", {""}, {false}, {}, "ORA-01005: null password given; logon denied", false},
        {"wrong, then cancelled", {"errada", std::nullopt}, {false, true}, {"errada"},
         "ORA-01005: null password given; logon denied", false},
    };
    for (const auto& c : cases) {
        PasswordServer server("certa");
        ScriptedPrompt prompt(c.answers);
        bool used = false;
        bool in = false;
        // a password written in the connection string is never the one used
        const std::string got = message([&] {
            oracle::withLogin(server.connection() + " password=certa", [&](const std::string& login) {
                used = true;
                in = logsIn(login);
            });
        });
        EXPECT_EQ(got, c.error.empty() ? "(no error)" : c.error) << c.what;
        EXPECT_EQ(used, c.error.empty()) << c.what;
        EXPECT_EQ(in, c.loggedIn) << c.what;
        ASSERT_EQ(prompt.asked.size(), c.askedAgain.size()) << c.what;
        for (std::size_t i = 0; i < prompt.asked.size(); ++i) {
            EXPECT_EQ(prompt.asked[i].first, oracle::connectionWithoutPassword(server.connection())) << c.what;
            EXPECT_EQ(prompt.asked[i].second, c.askedAgain[i]) << c.what;
        }
        EXPECT_EQ(server.received(), c.received) << c.what;
    }
}

TEST(ServerLogin, WithoutAnyoneToAskTheLoginFailsAsOracleSays)
{
    PasswordServer server("certa");
    oracle::setPasswordPrompt({});
    bool used = false;
    EXPECT_EQ(message([&] { oracle::withLogin(server.connection(), [&](const std::string&) { used = true; }); }),
              "ORA-01005: null password given; logon denied");
    EXPECT_FALSE(used);
    EXPECT_TRUE(server.received().empty());
}

TEST(ServerLogin, AServerThatAsksNothingIsNotAskedFor)
{
    TALVO_REQUIRE_PG_TEST();
    ScriptedPrompt prompt({"nunca"});
    const std::string connection = test::pgTestDatabase();
    std::string handed;
    oracle::withLogin(connection, [&](const std::string& login) { handed = login; });
    EXPECT_EQ(handed, oracle::connectionWithoutPassword(connection));
    EXPECT_TRUE(prompt.asked.empty());

    // and the database layer logs in there from its parameters
    db::Database d;
    d.SetParams({"TARGET=postgres", "CONNECTION=" + QString::fromStdString(connection), "USER NAME=ana"});
    d.Open();
    ASSERT_TRUE(d.Connected());
    EXPECT_EQ(d.connection().session().user, "ANA");
    EXPECT_TRUE(prompt.asked.empty());
}

namespace {

// The owner's session options of the README for the statement that carries the master's
// password: the server logs none of its statements, failed or slow.
const std::string kUnlogged = "-c log_statement=none -c log_min_error_statement=panic -c log_min_duration_statement=-1";

// A database of its own on the throw-away server of TALVO_PG_TEST (or the one `address`
// names), dropped afterwards.
class PgDatabase {
public:
    explicit PgDatabase(const char* address = server()) : address_(address)
    {
        static std::atomic<int> n{0};
        name_ = "setup_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
        admin("DROP DATABASE IF EXISTS " + name_);
        admin("CREATE DATABASE " + name_);
    }
    ~PgDatabase()
    {
        const std::string role = productRole();
        admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        if (!role.empty())
            admin("DROP ROLE IF EXISTS " + role);
    }

    // The login role setup-server made for this database; empty when none.
    std::string productRole() const
    {
        if (value("SELECT to_regclass('talvo_rt.installation') IS NULL") == "t")
            return {};
        return value("SELECT product_role FROM talvo_rt.installation");
    }
    // The first value of the first row of a query on this database as `user` (password
    // `password`), or the server's error.
    std::string as(const std::string& user, const std::string& password, const std::string& sql) const
    {
        try {
            return query(connection() + " user=" + user + " password=" + password, sql);
        } catch (const std::exception& e) {
            const std::string m = e.what();
            return m.substr(0, m.find('\n'));  // the message, without the server's pointer
        }
    }

    static const char* server() { return std::getenv("TALVO_PG_TEST"); }
    std::string connection() const { return address_ + " dbname=" + name_; }
    const std::string& name() const { return name_; }

    // The first value of the first row of a query on this database.
    std::string value(const std::string& sql) const { return query(connection(), sql); }

    // value() in a session of the owner whose statements the server does not log.
    std::string unlogged(const std::string& sql) const
    {
        return query(connection() + " options='" + kUnlogged + "'", sql);
    }

    // A login `name` (made anew) whose password is `password`, as the owner makes one in psql
    // with \password: the server gets the verifier only, so no statement carries the password.
    void login(const std::string& name, const std::string& password) const
    {
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(connection().c_str()), &PQfinish);
        if (PQstatus(c.get()) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(c.get()));
        char* verifier = PQencryptPasswordConn(c.get(), password.c_str(), name.c_str(), "scram-sha-256");
        if (!verifier)
            throw std::runtime_error(PQerrorMessage(c.get()));
        const std::string v = verifier;
        PQfreemem(verifier);
        value("DROP ROLE IF EXISTS " + name + "; CREATE ROLE " + name + " LOGIN PASSWORD '" + v + "'");
    }

    // The first value of the first row of a query on the database `conninfo` names.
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

    // A statement on the server, outside this database.
    void admin(const std::string& sql) const { query(address_, sql); }

private:
    std::string address_;
    std::string name_;
};

const std::string kRolePassword = "Papel2026";

class ServerSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVO_REQUIRE_PG_TEST();
        db = std::make_unique<PgDatabase>();
    }

    oracle::ServerSetup setup(std::function<void(oracle::Connection&)> schema = {})
    {
        oracle::ServerSetup s;
        s.connection = db->connection();
        s.rolePassword = kRolePassword;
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

TEST_F(ServerSetupTest, InstallsTheSchemasAndGrantsTheProductsObjectsToItsLoginRoleOnly)
{
    oracle::ServerSetup s = setup([](oracle::Connection& c) {
        c.execute("CREATE TABLE talvo.api_config (servico VARCHAR2(20), senha VARCHAR2(40))");
        c.execute("CREATE TABLE talvo.usuario_permissao (usuario VARCHAR2(30), permissao VARCHAR2(30), "
                  "usuario_criacao VARCHAR2(30) DEFAULT USER)");
        c.execute("CREATE SEQUENCE talvo.sq_nota");
        c.execute("CREATE GLOBAL TEMPORARY TABLE talvo.passagem (n NUMBER) ON COMMIT PRESERVE ROWS");
        c.execute("INSERT INTO talvo.api_config VALUES ('sefaz', 'token-secreto')");
        c.execute("INSERT INTO talvo.usuario_permissao VALUES ('ANA', 'CONSULTA')");
    });
    s.serverForms = "CREATE FUNCTION talvo_pkg.\"TALVO.DOBRO\"(n numeric) RETURNS numeric LANGUAGE sql "
                    "IMMUTABLE AS 'SELECT n * 2'";
    oracle::setupServer(s);
    EXPECT_EQ(said, (std::vector<std::string>{"installing the runtime schema", "applying the product's schema files",
                                              "installing the server-side forms of the package routines",
                                              "granting the product's objects to its login role",
                                              "the database \"" + db->name()
                                                  + "\" is ready; point each desktop at it"}));
    const std::string role = db->productRole();
    ASSERT_EQ(role.size(), 22u) << role;
    EXPECT_EQ(db->value("SELECT talvo_pkg.\"TALVO.DOBRO\"(21)"), "42");
    // a role of its own per database, logging in with the role password and nothing else
    EXPECT_EQ(db->value("SELECT concat_ws(',', rolcanlogin, rolinherit, rolsuper, rolcreaterole, rolcreatedb, "
                        "(SELECT count(*) FROM pg_auth_members WHERE member = r.oid OR roleid = r.oid), "
                        "rolpassword LIKE 'SCRAM-SHA-256$%', "
                        "(SELECT length(identity) FROM talvo_rt.installation)) FROM pg_authid r WHERE rolname = '"
                        + role + "'"),
              "t,f,f,f,f,0,t,32");
    const std::string rights =
        "SELECT concat_ws(',', has_schema_privilege(:r, 'talvo_rt', 'USAGE'),"
        " has_schema_privilege(:r, 'talvo_pkg', 'USAGE'),"
        " has_function_privilege(:r, 'talvo_pkg.\"TALVO.DOBRO\"(numeric)', 'EXECUTE'),"
        " has_database_privilege(:r, current_database(), 'TEMPORARY'),"
        " has_table_privilege(:r, '\"TALVO.API_CONFIG\"', 'SELECT'),"
        " has_table_privilege(:r, '\"TALVO.USUARIO_PERMISSAO\"', 'UPDATE'),"
        " has_sequence_privilege(:r, '\"TALVO.SQ_NOTA\"', 'UPDATE'),"
        " has_schema_privilege(:r, 'public', 'CREATE'),"
        " has_foreign_data_wrapper_privilege(:r, 'postgres_fdw', 'USAGE'),"
        " has_table_privilege(:r, 'talvo_rt.link_lock', 'UPDATE'))";
    const auto rightsOf = [&](const std::string& who) {
        std::string q = rights;
        for (auto at = q.find(":r"); at != std::string::npos; at = q.find(":r", at))
            q.replace(at, 2, "'" + who + "'");
        return db->value(q);
    };
    EXPECT_EQ(rightsOf(role), "t,t,t,t,t,t,t,f,f,t");
    EXPECT_EQ(rightsOf("public"), "t,f,f,t,f,f,f,f,f,f");
    // nor may the server log its bound values
    EXPECT_EQ(db->value("SELECT array_to_string(setconfig, ',') FROM pg_db_role_setting WHERE setrole = '" + role
                        + "'::regrole"),
              "log_parameter_max_length_on_error=0,log_parameter_max_length=0");

    // Tables the product makes later (its own DDL) are the role's too, not a clerk's.
    db->value("CREATE TABLE \"TALVO.DEPOIS\" (n numeric); CREATE SEQUENCE \"TALVO.SQ_DEPOIS\"; "
              "CREATE FUNCTION talvo_pkg.depois() RETURNS int LANGUAGE sql AS 'SELECT 1'");
    EXPECT_EQ(db->value("SELECT concat_ws(',', "
                        "has_table_privilege('" + role + "', '\"TALVO.DEPOIS\"', 'SELECT,INSERT,UPDATE,DELETE'),"
                        "has_sequence_privilege('" + role + "', '\"TALVO.SQ_DEPOIS\"', 'USAGE'),"
                        "has_function_privilege('" + role + "', 'talvo_pkg.depois()', 'EXECUTE'),"
                        "has_table_privilege('public', '\"TALVO.DEPOIS\"', 'SELECT'),"
                        "has_function_privilege('public', 'talvo_pkg.depois()', 'EXECUTE'))"),
              "t,t,t,f,f");

    // A clerk's own login, from psql or any other tool: reads and changes nothing of the
    // product, cannot take the product's role, nor make the server connect elsewhere.
    const std::string clerk = "ana_" + std::to_string(::getpid());
    db->login(clerk, "ana123");
    struct Attempt {
        std::string sql;
        std::string error;
    };
    const std::vector<Attempt> attempts = {
        {"SELECT \"SENHA\" FROM \"TALVO.API_CONFIG\"", "permission denied for table TALVO.API_CONFIG"},
        {"UPDATE \"TALVO.USUARIO_PERMISSAO\" SET \"PERMISSAO\" = 'TUDO'",
         "permission denied for table TALVO.USUARIO_PERMISSAO"},
        {"TRUNCATE \"TALVO.USUARIO_PERMISSAO\"", "permission denied for table TALVO.USUARIO_PERMISSAO"},
        {"SELECT setval('\"TALVO.SQ_NOTA\"', 1)", "permission denied for sequence TALVO.SQ_NOTA"},
        {"SELECT talvo_pkg.\"TALVO.DOBRO\"(1)", "permission denied for schema talvo_pkg"},
        {"SET ROLE " + role, "permission denied to set role \"" + role + "\""},
        {"CREATE TABLE public.minha (n int)", "permission denied for schema public"},
        {"CREATE FUNCTION talvo_rt.minha() RETURNS int LANGUAGE sql AS 'SELECT 1'",
         "permission denied for schema talvo_rt"},
        {"CREATE SCHEMA minha", "permission denied for database " + db->name()},
        {"CREATE SERVER outro FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host '127.0.0.1', port '22')",
         "permission denied for foreign-data wrapper postgres_fdw"},
    };
    for (const Attempt& a : attempts)
        EXPECT_EQ(db->as(clerk, "ana123", a.sql), "ERROR:  " + a.error) << a.sql;
    // The role password opens the product's role, as on Oracle; the role itself may not
    // make a foreign server either.
    EXPECT_EQ(db->as(role, kRolePassword, "SELECT \"SENHA\" FROM \"TALVO.API_CONFIG\""), "token-secreto");
    EXPECT_EQ(db->as(role, kRolePassword, attempts.back().sql),
              "ERROR:  permission denied for foreign-data wrapper postgres_fdw");
    const std::string wrong = db->as(role, "errada", "SELECT 1");
    EXPECT_NE(wrong.find("password authentication failed for user \"" + role + "\""), std::string::npos) << wrong;

    // Through the product: her login, then SET ROLE with the role password; USER and the
    // audit keep her name.
    const auto clerkSession = [&](const std::string& rolePassword) {
        oracle::Options o;
        o.target = oracle::Target::Postgres;
        o.connection = db->connection() + " user=" + clerk + " password=ana123";
        o.user = "ANA";
        auto c = oracle::Connection::open(o);
        c->execute("SET ROLE TALVO_USER IDENTIFIED BY \"" + rolePassword + "\"");
        return c;
    };
    EXPECT_EQ(message([&] { clerkSession("errada"); }),
              "ORA-01979: missing or invalid password for role 'TALVO_USER'");
    EXPECT_EQ(message([&] {
                  oracle::Options o;
                  o.target = oracle::Target::Postgres;
                  o.connection = db->connection() + " user=" + clerk + " password=errada";
                  oracle::Connection::open(o);
              }),
              "ORA-01017: invalid username/password; logon denied");
    std::string seen;
    {
        auto c = clerkSession(kRolePassword);
        // once more on the same session (a plug-in's data module adopting the host's):
        // checked again, and the session's temporary rows stay
        c->execute("insert into talvo.passagem values (7)");
        EXPECT_EQ(message([&] { c->execute("SET ROLE TALVO_USER IDENTIFIED BY errada"); }),
                  "ORA-01979: missing or invalid password for role 'TALVO_USER'");
        c->execute("SET ROLE TALVO_USER IDENTIFIED BY \"" + kRolePassword + "\"");
        auto kept = c->prepare("select count(*) from talvo.passagem");
        ASSERT_TRUE(kept->step());
        EXPECT_EQ(kept->value(0).toInt(), 1);
        c->execute("insert into talvo.usuario_permissao (usuario, permissao) values (user, 'GRAVOU')");
        auto st = c->prepare("select user, (select usuario || '/' || usuario_criacao from talvo.usuario_permissao "
                             "where permissao = 'GRAVOU'), "
                             "(select senha from talvo.api_config), talvo.sq_nota.nextval from dual");
        while (st->step())
            for (int i = 0; i < st->columnCount(); ++i)
                seen += (i ? "|" : "") + st->value(i).toString().toStdString();
        EXPECT_EQ(c->session().role, "TALVO_USER");
    }
    EXPECT_EQ(seen, "ANA|ANA/ANA|token-secreto|1");
    db->value("DROP ROLE " + clerk);
}

namespace {

// The owner's user mapping of the README for the local product role, with the master
// role's password: her own psql session, left out of the server's log (the only statement
// of a test that carries a password).
void ownerMaps(const PgDatabase& local, const PgDatabase& master, const std::string& masterPassword)
{
    local.unlogged("CREATE USER MAPPING FOR " + local.productRole()
                + " SERVER talvo_link_master OPTIONS (user '" + master.productRole() + "', password '"
                + masterPassword + "')");
}

// The owner's statements of the README, in psql on `local`, for its link to `master`, whose
// product role logs in with `masterPassword`: the foreign server, its schema, the grants to
// the local product role and, with `mapping`, that role's user mapping.
void ownerSetsUpLink(const PgDatabase& local, const PgDatabase& master, const std::string& masterPassword,
                     bool mapping)
{
    std::string host, port;
    {
        PQconninfoOption* parsed = PQconninfoParse(PgDatabase::server(), nullptr);
        for (PQconninfoOption* o = parsed; o && o->keyword; ++o) {
            if (o->val && std::string(o->keyword) == "host")
                host = o->val;
            if (o->val && std::string(o->keyword) == "port")
                port = o->val;
        }
        PQconninfoFree(parsed);
    }
    const std::string role = local.productRole();
    local.value("CREATE SERVER talvo_link_master FOREIGN DATA WRAPPER postgres_fdw OPTIONS (port '" + port + "', host '"
                + host + "', dbname '" + master.name() + "');"
                "CREATE SCHEMA talvo_link_master;"
                "GRANT USAGE ON FOREIGN SERVER talvo_link_master TO " + role + ";"
                "GRANT USAGE, CREATE ON SCHEMA talvo_link_master TO " + role);
    if (mapping)
        ownerMaps(local, master, masterPassword);
}

// A plant's database `local` (the schema of `s`, else a table of items) and its master
// (a box), each set up by `s`, and the owner's link between them, with her user mapping
// when `mapping`.
void plantAndMaster(const PgDatabase& local, const PgDatabase& master, oracle::ServerSetup s, bool mapping)
{
    s.connection = local.connection();
    if (!s.applySchema)
        s.applySchema = [](oracle::Connection& c) { c.execute("CREATE TABLE talvo.item (n NUMBER(5))"); };
    oracle::setupServer(s);
    s.connection = master.connection();
    s.applySchema = [](oracle::Connection& c) {
        c.execute("CREATE TABLE talvo.caixa (n NUMBER(5), dono VARCHAR2(30))");
        c.execute("INSERT INTO talvo.caixa VALUES (1, 'TALVO')");
    };
    oracle::setupServer(s);
    ownerSetsUpLink(local, master, s.rolePassword, mapping);
}

// What a test of the link leaves: the clerk's login, the master and the link.
void dropLinkAndClerk(const PgDatabase& local, std::unique_ptr<PgDatabase>& master, const std::string& clerk)
{
    local.value("DROP OWNED BY " + clerk);
    master->value("DROP OWNED BY " + clerk);
    master.reset();
    local.value("DROP SERVER talvo_link_master CASCADE");
    local.value("DROP ROLE " + clerk);
}

// A clerk's session on `local` with the master link, once it took the product's role.
std::unique_ptr<oracle::Connection> clerkSession(const PgDatabase& local, const PgDatabase& master,
                                                 const std::string& clerk, const std::string& password,
                                                 const std::string& rolePassword)
{
    oracle::Options o;
    o.target = oracle::Target::Postgres;
    o.connection = local.connection() + " user=" + clerk + " password=" + password;
    o.masterPath = master.connection() + " user=" + clerk + " password=" + password;
    o.user = "ANA";
    auto c = oracle::Connection::open(o);
    c->execute("SET ROLE TALVO_USER IDENTIFIED BY \"" + rolePassword + "\"");
    return c;
}

std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const oracle::OracleError& e) {
        return e.what();
    }
    return "(no error)";
}

// The link's refusal when the owner made no user mapping for the local product role.
std::string noMapping(const std::string& role)
{
    return "ORA-02019: connection description for remote database not found (the role " + role
        + " has no user mapping for the server talvo_link_master: the owner creates it in psql, as the README's "
          "section \"A plant's shared server\" says: CREATE USER MAPPING FOR " + role
        + " SERVER talvo_link_master OPTIONS (user 'MASTER_ROLE', password '...'))";
}

// The first value of a query through the product.
std::string firstValue(oracle::Connection& c, const std::string& sql)
{
    auto st = c.prepare(sql);
    return st->step() ? st->value(0).toString().toStdString() : std::string();
}

const char* const kCopied =
    "ORA-02019: connection description for remote database not found (this database's identity was made for "
    "another database, of which it is a copy: the owner gives it one of its own with talvo-host "
    "reidentify-server, as the README's section \"A plant's shared server\" says)";

} // namespace

// The master link as the owner sets it up (the README's statements): a clerk's session,
// once it took the product's role on both sides, reads and writes the master through it,
// and its commit over both sides leaves nothing prepared. The user mapping, which holds the
// master's password, is the owner's: without it the link fails naming that step, and no
// statement the product's sessions send, on either side, carries a password (every one of
// them is in the server's log).
TEST_F(ServerSetupTest, AClerksSessionWorksThroughTheLinkTheOwnerSetUp)
{
    const std::string pid = std::to_string(::getpid());
    const std::string rolePassword = "PapelElo" + pid, clerkPassword = "Caixa#Elo" + pid, token = "Ficha#Elo" + pid;
    auto master = std::make_unique<PgDatabase>();
    // every statement of every session on both databases in the log, again with its duration
    // and bound values, from the set-up on
    const long long logFrom = talvo::test::pgTestServerLogSize();
    for (const PgDatabase* d : {db.get(), master.get()})
        d->admin("ALTER DATABASE " + d->name() + " SET log_statement = 'all'; ALTER DATABASE " + d->name()
                 + " SET log_min_duration_statement = 0");
    const auto noPasswordLogged = [&](const char* when) {
        const std::string log = talvo::test::pgTestServerLog(logFrom);
        for (const std::string& secret : {rolePassword, clerkPassword, token})
            EXPECT_EQ(log.find(secret), std::string::npos) << when << ": " << secret << " in the server's log:\n" << log;
        return log;
    };
    oracle::ServerSetup s = setup([](oracle::Connection& c) {
        c.execute("CREATE TABLE talvo.item (n NUMBER(5))");
        c.execute("CREATE TABLE talvo.integracao_api (id_integracao_api NUMBER(5), token VARCHAR2(200))");
        c.execute("INSERT INTO talvo.integracao_api VALUES (1, NULL)");
    });
    s.rolePassword = rolePassword;
    plantAndMaster(*db, *master, s, false);
    const std::string role = db->productRole();
    const std::string clerk = "caixa_" + pid;
    db->login(clerk, clerkPassword);

    {
        auto c = clerkSession(*db, *master, clerk, clerkPassword, rolePassword);
        EXPECT_EQ(errorOf([&] { c->execute("insert into talvo.item (n) select n from talvo.caixa@master"); }),
                  noMapping(role));
    }
    EXPECT_EQ(db->value("SELECT count(*) FROM pg_user_mappings WHERE srvname = 'talvo_link_master'"), "0");
    noPasswordLogged("refused");
    ownerMaps(*db, *master, rolePassword);
    std::string seen;
    try {
        auto c = clerkSession(*db, *master, clerk, clerkPassword, rolePassword);
        c->startTransaction();
        c->execute("insert into talvo.caixa@master (n, dono) values (2, user)");
        c->execute("insert into talvo.item (n) select n from talvo.caixa@master where n = 1");
        // a service's token, as the checkout's refresh writes it: a bound value
        auto refresh = c->prepare("update talvo.integracao_api set token = ?1 where id_integracao_api = 1");
        refresh->bind(1, QString::fromStdString(token));
        refresh->step();
        c->commit();
        auto st = c->prepare("select (select count(*) from talvo.caixa@master), "
                             "(select count(*) from talvo.item i, talvo.caixa@master m where m.n = i.n) from dual");
        while (st->step())
            seen += st->value(0).toString().toStdString() + "|" + st->value(1).toString().toStdString();
    } catch (const std::exception& e) {
        seen = e.what();
    }
    EXPECT_EQ(seen, "2|1");
    EXPECT_EQ(master->value("SELECT string_agg(\"N\" || ':' || \"DONO\", ',' ORDER BY \"N\") FROM \"TALVO.CAIXA\""),
              "1:TALVO,2:ANA");
    EXPECT_EQ(master->value("SELECT count(*) FROM pg_prepared_xacts WHERE database = current_database()"), "0");
    // the session made no foreign server of its own
    EXPECT_EQ(db->value("SELECT string_agg(srvname, ',') FROM pg_foreign_server"), "talvo_link_master");

    const std::string log = noPasswordLogged("linked");
    EXPECT_NE(log.find("IMPORT FOREIGN SCHEMA public"), std::string::npos) << "the sessions' statements are logged";
    EXPECT_NE(log.find("PREPARE TRANSACTION"), std::string::npos) << "the far side's statements are logged";
    EXPECT_NE(log.find("duration: "), std::string::npos) << "each statement is logged again with its duration";
    EXPECT_EQ(db->value("SELECT \"TOKEN\" FROM \"TALVO.INTEGRACAO_API\""), token);

    dropLinkAndClerk(*db, master, clerk);
}

// A clerk's own login, from psql, takes every lock it may on the link's set-up: the advisory
// lock any login may take, and what her refused statements and the routines that need no
// right would take on the runtime schema's link table. Another desktop's link opens all the
// same, before she lets go. Only the product's role may hold the set-up's lock: a session
// of it keeping the lock makes the link wait its time, then fail naming the wait.
TEST_F(ServerSetupTest, AClerksLoginHoldingEveryLockItMayTakeLeavesTheLinkOpening)
{
    const std::string pid = std::to_string(::getpid());
    const std::string clerkPassword = "Trava#Caixa" + pid;
    auto master = std::make_unique<PgDatabase>();
    plantAndMaster(*db, *master, setup(), true);
    const std::string role = db->productRole();
    const std::string clerk = "trava_" + pid;
    db->login(clerk, clerkPassword);

    using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
    const auto connect = [&](const std::string& user, const std::string& password) {
        Conn c(PQconnectdb((db->connection() + " user=" + user + " password=" + password).c_str()), &PQfinish);
        EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
        PQsetNoticeProcessor(c.get(), [](void*, const char*) {}, nullptr);
        return c;
    };
    const auto run = [](PGconn* c, const std::string& sql) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c, sql.c_str()), &PQclear);
        const auto status = PQresultStatus(r.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return std::string();
        const std::string m = PQresultErrorMessage(r.get());
        return m.substr(0, m.find('\n'));
    };
    Conn her = connect(clerk, clerkPassword);
    const std::string refused = "ERROR:  permission denied for table link_lock";
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"SELECT pg_advisory_lock(hashtext('talvo.database_link'))", ""},
        {"BEGIN", ""},
        {"SELECT pg_relation_size('talvo_rt.link_lock')", ""},
        {"SAVEPOINT s", ""},
        {"LOCK TABLE talvo_rt.link_lock IN EXCLUSIVE MODE", refused},
        {"ROLLBACK TO s", ""},
        {"LOCK TABLE talvo_rt.link_lock IN ROW SHARE MODE", refused},
        {"ROLLBACK TO s", ""},
        {"INSERT INTO talvo_rt.link_lock DEFAULT VALUES", refused},
        {"ROLLBACK TO s", ""},
        {"SELECT * FROM talvo_rt.link_lock FOR UPDATE", refused},
        {"ROLLBACK TO s", ""},
    };
    for (const auto& [sql, error] : steps)
        EXPECT_EQ(run(her.get(), sql), error) << sql;
    const std::string herPid = std::to_string(PQbackendPID(her.get()));
    EXPECT_EQ(db->value("SELECT string_agg(locktype || ':' || mode, ',' ORDER BY locktype) FROM pg_locks WHERE pid = "
                        + herPid + " AND (locktype = 'advisory' OR relation = 'talvo_rt.link_lock'::regclass)"),
              "advisory:ExclusiveLock");

    // she lets go only when the other desktop has waited far too long
    std::atomic<bool> released{false}, done{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            released = true;
            db->value("SELECT pg_terminate_backend(" + herPid + ")");
        }
    });
    std::string seen;
    try {
        auto c = clerkSession(*db, *master, clerk, clerkPassword, kRolePassword);
        seen = firstValue(*c, "select count(*) from talvo.caixa@master");
    } catch (const std::exception& e) {
        seen = e.what();
    }
    const bool beforeSheLetGo = !released;
    done = true;
    watchdog.join();
    EXPECT_EQ(seen, "1");
    EXPECT_TRUE(beforeSheLetGo) << "the link waited for the clerk's login";
    her.reset();

    // a desktop of the product's role stuck in the set-up: the next one waits five busy
    // times, then is told what it waited for; once the lock is free the link opens
    Conn stuck = connect(role, kRolePassword);
    EXPECT_EQ(run(stuck.get(), "BEGIN; LOCK TABLE talvo_rt.link_lock IN EXCLUSIVE MODE"), "");
    oracle::Options o;
    o.target = oracle::Target::Postgres;
    o.connection = db->connection() + " user=" + clerk + " password=" + clerkPassword;
    o.masterPath = master->connection() + " user=" + clerk + " password=" + clerkPassword;
    o.user = "ANA";
    o.busyTimeoutMs = 200;
    auto c = oracle::Connection::open(o);
    c->execute("SET ROLE TALVO_USER IDENTIFIED BY \"" + kRolePassword + "\"");
    EXPECT_EQ(errorOf([&] { firstValue(*c, "select count(*) from talvo.caixa@master"); }),
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired (the database link "
              "MASTER waited 1.0 s for the lock talvo_rt.link_lock, which another session holds)");
    EXPECT_EQ(run(stuck.get(), "ROLLBACK"), "");
    EXPECT_EQ(firstValue(*c, "select count(*) from talvo.caixa@master"), "1");
    c.reset();
    stuck.reset();

    dropLinkAndClerk(*db, master, clerk);
}

// A database an earlier setup-server made has no lock for the link's set-up, and its role
// no settings keeping bound values out of the log: its link says what the owner does, and
// setup-server run on it once more adds what it lacks, touching nothing else, as often as
// it is run.
TEST_F(ServerSetupTest, SetupServerRunAgainBringsAnEarlierSetUpUpToDateAndTheLinkSaysSo)
{
    const std::string pid = std::to_string(::getpid());
    const std::string clerkPassword = "Antiga#Caixa" + pid;
    auto master = std::make_unique<PgDatabase>();
    plantAndMaster(*db, *master, setup(), true);
    const std::string role = db->productRole();
    const std::string clerk = "antiga_" + pid;
    db->login(clerk, clerkPassword);
    db->value("INSERT INTO \"TALVO.ITEM\" VALUES (5)");
    // as the earlier set-up left it
    db->value("DROP TABLE talvo_rt.link_lock; ALTER ROLE " + role + " RESET ALL");

    const auto state = [&] {
        return db->value("SELECT concat_ws(',', to_regclass('talvo_rt.link_lock') IS NOT NULL,"
                         " coalesce(has_table_privilege('" + role + "', to_regclass('talvo_rt.link_lock'), 'UPDATE')::char, '-'),"
                         " coalesce(has_table_privilege('public', to_regclass('talvo_rt.link_lock'), 'SELECT,UPDATE')::char, '-'),"
                         " coalesce((SELECT array_to_string(setconfig, ';') FROM pg_db_role_setting WHERE setrole = '" + role
                         + "'::regrole), '-'), (SELECT string_agg(\"N\"::text, ',') FROM \"TALVO.ITEM\"),"
                         " (SELECT identity FROM talvo_rt.installation))");
    };
    const std::string identity = db->value("SELECT identity FROM talvo_rt.installation");
    {
        auto c = clerkSession(*db, *master, clerk, clerkPassword, kRolePassword);
        EXPECT_EQ(errorOf([&] { firstValue(*c, "select count(*) from talvo.caixa@master"); }),
                  "ORA-02019: connection description for remote database not found (this database has no "
                  "talvo_rt.link_lock, the lock of the link's set-up: an earlier talvo-host setup-server set it up, "
                  "and the owner runs setup-server on it once more, as the README's section \"A plant's shared "
                  "server\" says)");
    }

    ASSERT_EQ(state(), "f,-,-,-,5," + identity);
    for (int run = 1; run <= 2; ++run) {
        said.clear();
        EXPECT_EQ(message([&] { oracle::setupServer(setup()); }), "(no error)") << run;
        EXPECT_EQ(said, (std::vector<std::string>{"the database \"" + db->name()
                                                      + "\" was set up before: bringing its runtime schema up to date",
                                                  "the database \"" + db->name()
                                                      + "\" is ready; point each desktop at it"}))
            << run;
        EXPECT_EQ(state(), "t,t,f,log_parameter_max_length_on_error=0;log_parameter_max_length=0,5," + identity)
            << run;
        EXPECT_EQ(db->productRole(), role) << run;
    }
    {
        auto c = clerkSession(*db, *master, clerk, clerkPassword, kRolePassword);
        EXPECT_EQ(errorOf([&] { firstValue(*c, "select count(*) from talvo.caixa@master"); }), "(no error)");
        EXPECT_EQ(firstValue(*c, "select count(*) from talvo.caixa@master"), "1");
    }
    dropLinkAndClerk(*db, master, clerk);
}

// A plant's database restored from another plant's dump holds the other's identity: its
// sessions refuse the link until the owner re-identifies it, and then settle none of the
// other's halves prepared on the master, which the other plant's next session settles.
// The copy is on the same server, or on the second throw-away server TALVO_PG_TEST_OTHER
// names, whose own transaction of the half's number committed.
TEST_F(ServerSetupTest, ADatabaseRestoredFromAnothersDumpRefusesTheLinkUntilReidentified)
{
    const std::string pid = std::to_string(::getpid());
    const std::string clerkPassword = "Copia#Caixa" + pid;
    auto master = std::make_unique<PgDatabase>();
    plantAndMaster(*db, *master, setup(), true);
    const std::string clerk = "copia_" + pid;
    db->login(clerk, clerkPassword);

    // plant A's session ended between the phases of a commit its local side rolled back
    const std::string identity = db->value("SELECT talvo_rt.link_identity()");
    ASSERT_EQ(identity.size(), 32u);
    std::string xid;
    {
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(db->connection().c_str()), &PQfinish);
        ASSERT_EQ(PQstatus(c.get()), CONNECTION_OK);
        PQclear(PQexec(c.get(), "BEGIN"));
        PGresult* r = PQexec(c.get(), "SELECT txid_current()");
        xid = PQgetvalue(r, 0, 0);
        PQclear(r);
        PQclear(PQexec(c.get(), "ROLLBACK"));
    }
    const std::string half = "talvo_link:" + identity + ":" + xid + ":MASTER";
    // prepared by the master's product role, as a session's far side prepares it
    ASSERT_EQ(master->as(master->productRole(), kRolePassword,
                         "BEGIN; INSERT INTO \"TALVO.CAIXA\" VALUES (7, 'A'); PREPARE TRANSACTION '" + half + "'"),
              "");
    const std::string prepared = "SELECT coalesce(string_agg(gid, ','), '') FROM pg_prepared_xacts WHERE database = current_database()";

    // plant B: a new database restored from plant A's dump
    const std::string dump = talvo::test::tempDir() + "/plant_a.sql";
    const char* other = std::getenv("TALVO_PG_TEST_OTHER");
    other = other && *other ? other : nullptr;
    auto copy = std::make_unique<PgDatabase>(other ? other : PgDatabase::server());
    if (other) {
        // the roles the dump grants to, as the owner makes them there; and, on a server whose
        // transactions have not reached the half's number yet, that number taken there by a
        // transaction that committed (the copy would commit plant A's half it rolled back)
        copy->login(db->productRole(), kRolePassword);
        copy->login(clerk, clerkPassword);
        copy->value("DO $$ BEGIN WHILE txid_current() < " + xid + " LOOP COMMIT; END LOOP; END $$");
    }
    ASSERT_EQ(std::system(("pg_dump -d '" + db->connection() + "' -f '" + dump + "'").c_str()), 0);
    // the owner's restore, unlogged: the dump holds the user mapping with its password
    const std::string restore = "PGOPTIONS='" + kUnlogged + "' "
                                "psql -q -X -v ON_ERROR_STOP=1 -d '" + copy->connection() + "' -f '" + dump
        + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(restore.c_str()), 0);
    ASSERT_EQ(copy->value("SELECT identity FROM talvo_rt.installation"), identity);
    {
        auto c = clerkSession(*copy, *master, clerk, clerkPassword, kRolePassword);
        EXPECT_EQ(errorOf([&] { firstValue(*c, "select count(*) from talvo.caixa@master"); }), kCopied);
    }
    EXPECT_EQ(master->value(prepared), half);

    // re-identified, plant B links and leaves plant A's half alone
    std::vector<std::string> told;
    oracle::reidentifyServer(copy->connection(), [&](const std::string& line) { told.push_back(line); });
    EXPECT_EQ(told, std::vector<std::string>{"the database \"" + copy->name()
                                             + "\" has an identity of its own; its desktops may open the link"});
    const std::string renewed = copy->value("SELECT talvo_rt.link_identity()");
    EXPECT_EQ(renewed.size(), 32u);
    EXPECT_NE(renewed, identity);
    EXPECT_EQ(db->value("SELECT talvo_rt.link_identity()"), identity);
    {
        auto c = clerkSession(*copy, *master, clerk, clerkPassword, kRolePassword);
        c->startTransaction();
        c->execute("insert into talvo.caixa@master (n, dono) values (8, 'B')");
        c->execute("insert into talvo.item (n) values (8)");
        c->commit();
        EXPECT_EQ(firstValue(*c, "select count(*) from talvo.caixa@master"), "2");
    }
    EXPECT_EQ(master->value(prepared), half);

    // plant A's next session settles its own half as its local transaction ended
    {
        auto c = clerkSession(*db, *master, clerk, clerkPassword, kRolePassword);
        EXPECT_EQ(firstValue(*c, "select count(*) from talvo.caixa@master"), "2");
    }
    EXPECT_EQ(master->value(prepared), "");
    EXPECT_EQ(master->value("SELECT string_agg(\"N\" || ':' || \"DONO\", ',' ORDER BY \"N\") FROM \"TALVO.CAIXA\""),
              "1:TALVO,8:B");

    // the copy shares plant A's product role (roles belong to the cluster): its database goes
    // first, leaving the role to plant A's
    copy->value("DROP TABLE talvo_rt.installation");
    for (PgDatabase* d : {copy.get(), master.get(), db.get()})
        d->value("DROP OWNED BY " + clerk);
    copy.reset();
    if (other)
        PgDatabase::query(other, "DROP ROLE " + db->productRole() + "; DROP ROLE " + clerk);
    master.reset();
    db->value("DROP ROLE " + clerk);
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
    // The forms' script fails (and is undone by the server): the runtime schema and what the
    // schema files made before it are taken back.
    const auto schema = [](oracle::Connection& c) {
        c.execute("CREATE TABLE talvo.parcial (n NUMBER(5) PRIMARY KEY, nome VARCHAR2(20))");
        c.execute("CREATE SEQUENCE talvo.sq_parcial");
        c.execute("CREATE VIEW talvo.v_parcial AS SELECT n FROM talvo.parcial");
    };
    oracle::ServerSetup s = setup(schema);
    s.serverForms = "CREATE FUNCTION public.ajuda() RETURNS int LANGUAGE sql AS 'SELECT 1'; SELECT 1/0";
    EXPECT_EQ(message([&] { oracle::setupServer(s); }),
              "installing the server-side forms of the package routines: ERROR:  division by zero");
    EXPECT_EQ(db->value("SELECT count(*) FROM pg_extension WHERE extname = 'postgres_fdw'"), "0");
    EXPECT_EQ(said, (std::vector<std::string>{"installing the runtime schema", "applying the product's schema files",
                                              "installing the server-side forms of the package routines",
                                              "the set-up failed; taking back what it installed"}));
    EXPECT_EQ(leftOver(), "");

    // A failure in the schema files, after some of them ran.
    db = std::make_unique<PgDatabase>();
    said.clear();
    s = setup([&](oracle::Connection& c) {
        schema(c);
        throw std::runtime_error("falhou no meio");
    });
    EXPECT_EQ(message([&] { oracle::setupServer(s); }), "applying the product's schema files: falhou no meio");
    EXPECT_EQ(said.back(), "the set-up failed; taking back what it installed");
    EXPECT_EQ(leftOver(), "");
}

TEST_F(ServerSetupTest, TheProductAndItsDemoInstallWholeOnAnEmptyDatabaseOnce)
{
    if (test::demoPendingOnPostgres("ServerSetupTest.TheProductAndItsDemoInstallWholeOnAnEmptyDatabaseOnce"))
        GTEST_SKIP() << "waits for the PostgreSQL dialect";
    database::registerPackages();
    oracle::ServerSetup s = setup([](oracle::Connection& c) { database::applySchema(c); });
    s.serverForms = database::serverRoutineForms();

    // Failing after every schema file, the forms and the demo's rows went in: all of it is
    // taken back.
    s.applyData = [](oracle::Connection& c) {
        database::applyDemoData(c);
        throw std::runtime_error("falhou no fim");
    };
    EXPECT_EQ(message([&] { oracle::setupServer(s); }), "loading the demo data: falhou no fim");
    EXPECT_EQ(said.back(), "the set-up failed; taking back what it installed");
    EXPECT_EQ(leftOver(), "");

    said.clear();
    s.applyData = [](oracle::Connection& c) { database::applyDemoData(c); };
    ASSERT_EQ(message([&] { oracle::setupServer(s); }), "(no error)");
    EXPECT_EQ(said, (std::vector<std::string>{"installing the runtime schema", "applying the product's schema files",
                                              "installing the server-side forms of the package routines",
                                              "loading the demo data",
                                              "granting the product's objects to its login role",
                                              "the database \"" + db->name()
                                                  + "\" is ready; point each desktop at it"}));
    // tables, sequences, views of every area and the routines' forms, all the role's
    const std::string r = "'" + db->productRole() + "'";
    EXPECT_EQ(db->value("SELECT concat_ws(',', "
                        "has_table_privilege(" + r + ", '\"TALVO_MAT.NOTA_SAIDA\"', 'SELECT,INSERT,UPDATE,DELETE'),"
                        "has_table_privilege(" + r + ", '\"TALVO.EMPRESAS_PERMITIDAS\"', 'SELECT'),"
                        "has_table_privilege(" + r + ", '\"TALVO_NFE.VW_ITEM_NFE2\"', 'SELECT'),"
                        "has_sequence_privilege(" + r + ", '\"TALVO_MAT.SQ_NOTA_SAIDA\"', 'USAGE'),"
                        "has_function_privilege(" + r + ", 'talvo_pkg.\"TALVO.SO_NUMERO\"(text)', 'EXECUTE'),"
                        "talvo_pkg.\"TALVO.SO_NUMERO\"('12.345.678/0001-95'))"),
              "t,t,t,t,t,12345678000195");

    // The product's own connection reads the demo through the views.
    {
        oracle::Options o;
        o.target = oracle::Target::Postgres;
        o.connection = db->connection();
        auto c = oracle::Connection::open(o);
        auto st = c->prepare("select count(*), sum(nvl(vnf, 0)) from talvo_nfe.vw_nfe2 where id_nota in (2901, 2902)");
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->value(0).toString() + "|" + st->value(1).toString(), "2|6115");
    }

    // A clerk's login, member of nothing, works with the product there once the product
    // took its role with the role password, numbering past the demo's ids.
    const std::string clerk = "balconista_" + std::to_string(::getpid());
    db->login(clerk, "b1");
    std::string clerkSaw;
    try {
        oracle::Options o;
        o.target = oracle::Target::Postgres;
        o.connection = db->connection() + " user=" + clerk + " password=b1";
        o.user = QString::fromStdString(clerk);
        auto c = oracle::Connection::open(o);
        c->execute("SET ROLE TALVO_USER IDENTIFIED BY \"" + kRolePassword + "\"");
        c->execute("insert into talvo.log_talvo (usuario, data, form, action, observacao) "
                   "values (user, sysdate, 'TF_TESTE', 'I', 'ok')");
        c->execute("insert into talvo.clausula_in (chave, numero) values (0, 15)");
        c->execute("update talvo_fin.cliente set razao_social = razao_social where codigo_cliente = 1");
        auto st = c->prepare("select (select count(*) from talvo.log_talvo where form = 'TF_TESTE' and usuario = user), "
                             "(select numero from talvo.clausula_in), "
                             "(select count(*) from talvo_fis.empresa e where talvo.permissao_empresa(e.codigo_empresa) = 1), "
                             "(select count(*) from talvo_nfe.vw_item_nfe2 where id_nota_fiscal = 2901), "
                             "sign(talvo_mat.sq_nota_saida.nextval - (select max(sequencial_nota_saida) from talvo_mat.nota_saida)) "
                             "from dual");
        while (st->step())
            for (int i = 0; i < st->columnCount(); ++i)
                clerkSaw += (i ? "|" : "") + st->value(i).toString().toStdString();
    } catch (const std::exception& e) {
        clerkSaw = e.what();
    }
    // and from any other tool, no table, view, sequence or routine of the product is hers
    // to read, change or run (the database's identity aside)
    const std::string c = "'" + clerk + "'";
    EXPECT_EQ(db->value("SELECT concat_ws(',', "
                        "(SELECT count(*) > 500 FROM pg_class k JOIN pg_namespace n ON n.oid = k.relnamespace"
                        "  WHERE n.nspname = 'public'),"
                        "(SELECT count(*) FROM pg_class k JOIN pg_namespace n ON n.oid = k.relnamespace"
                        "  WHERE n.nspname IN ('public', 'talvo_rt', 'talvo_pkg') AND k.oid <> 'talvo_rt.installation'::regclass"
                        "  AND CASE WHEN k.relkind IN ('r', 'p', 'v', 'm', 'f') THEN has_table_privilege(" + c
                        + ", k.oid, 'SELECT,INSERT,UPDATE,DELETE,TRUNCATE,REFERENCES,TRIGGER') END),"
                        "(SELECT count(*) FROM pg_class k JOIN pg_namespace n ON n.oid = k.relnamespace"
                        "  WHERE n.nspname IN ('public', 'talvo_rt', 'talvo_pkg')"
                        "  AND CASE WHEN k.relkind = 'S' THEN has_sequence_privilege(" + c + ", k.oid, 'USAGE,SELECT,UPDATE') END),"
                        "(SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                        "  WHERE n.nspname IN ('public', 'talvo_rt', 'talvo_pkg')"
                        "  AND has_function_privilege(" + c + ", p.oid, 'EXECUTE')))"),
              "t,0,0,0");
    db->value("DROP ROLE " + clerk);
    EXPECT_EQ(clerkSaw, "1|15|5|2|1");

    // A second run finds the product there: it installs nothing of it again and leaves its
    // tables and rows as they were.
    const std::string before = leftOver();
    said.clear();
    EXPECT_EQ(message([&] { oracle::setupServer(s); }), "(no error)");
    EXPECT_EQ(said, (std::vector<std::string>{"the database \"" + db->name()
                                                  + "\" was set up before: bringing its runtime schema up to date",
                                              "the database \"" + db->name()
                                                  + "\" is ready; point each desktop at it"}));
    EXPECT_EQ(leftOver(), before);
    EXPECT_EQ(db->value("SELECT count(*) FROM \"TALVO_FIS.EMPRESA\""), "5");
}

TEST(ServerSchema, AViewOfALaterFilesTableIsMadeOnceTheFilesAreThroughAndErrorsNameTheirFile)
{
    TALVO_REQUIRE_PG_TEST();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::string error; // empty: applied
    };
    const std::vector<Case> cases = {
        {"a view before its table's file, a table made twice",
         {{"a.sql", "CREATE VIEW talvo.v_b AS SELECT n FROM talvo.b;\nCREATE TABLE talvo.a (n NUMBER);\n"},
          {"b.sql", "CREATE TABLE talvo.b (n NUMBER);\nCREATE TABLE talvo.a (n NUMBER);\n"
                    "CREATE VIEW talvo.v_v AS SELECT n FROM talvo.v_c;\n"},
          {"c.sql", "CREATE TABLE talvo.c (n NUMBER);\nCREATE VIEW talvo.v_c AS SELECT n FROM talvo.c;\n"}},
         ""},
        {"a view of a table no file makes",
         {{"a.sql", "CREATE TABLE talvo.a (n NUMBER);\n"},
          {"b.sql", "CREATE VIEW talvo.v_x AS SELECT n FROM talvo.nenhuma;\n"}},
         "ORA-00942: table or view does not exist [b.sql]"},
        {"another error stops at once",
         {{"a.sql", "CREATE TABLE talvo.a (n NUMBER);\nCREATE VIEW talvo.v_a AS SELECT nenhuma FROM talvo.a;\n"},
          {"b.sql", "CREATE TABLE talvo.b (n NUMBER);\n"}},
         "ORA-00904: \"NENHUMA\": invalid identifier [a.sql]"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string folder = test::tempDir() + "/server_schema_" + std::to_string(++n);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        for (const auto& [name, text] : c.files) {
            FILE* f = std::fopen((folder + "/" + name).c_str(), "w");
            std::fputs(text.c_str(), f);
            std::fclose(f);
        }
        oracle::Options o;
        o.target = oracle::Target::Postgres;
        o.connection = test::pgTestDatabase();
        auto connection = oracle::Connection::open(o);
        EXPECT_EQ(message([&] { oracle::applyServerSchema(*connection, folder); }),
                  c.error.empty() ? "(no error)" : c.error)
            << c.what;
        if (c.error.empty()) {
            connection->execute("INSERT INTO talvo.b (n) VALUES (5)");
            connection->execute("INSERT INTO talvo.c (n) VALUES (6)");
            auto st = connection->prepare("SELECT (SELECT n FROM talvo.v_b) + (SELECT n FROM talvo.v_v) FROM dual");
            ASSERT_TRUE(st->step()) << c.what;
            EXPECT_EQ(st->value(0).toInt(), 11) << c.what;
        }
    }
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

namespace {

// The hand-over table as the product's schema makes it.
std::string handOverTable()
{
    FILE* f = std::fopen((test::sourceDir() + "/database/schema/talvo.sql").c_str(), "r");
    std::string text;
    for (int ch; f && (ch = std::fgetc(f)) != EOF;)
        text += char(ch);
    if (f)
        std::fclose(f);
    const std::size_t at = text.find("CREATE GLOBAL TEMPORARY TABLE talvo.talvo_session");
    return at == std::string::npos ? std::string("(no hand-over table)") : text.substr(at, text.find(';', at) - at);
}

} // namespace

TEST(HostOnTheServer, HandsOverTheTargetAndTheConnectionButNeverThePassword)
{
    TALVO_REQUIRE_PG_TEST();
    const std::string database = test::pgTestDatabase();
    {
        oracle::Options o;
        o.target = oracle::Target::Postgres;
        o.connection = database;
        oracle::Connection::open(o)->execute(handOverTable());
    }
    const std::string kept = oracle::connectionWithoutPassword(database);
    host::HostOptions o;
    o.target = oracle::Target::Postgres;
    o.connection = QString::fromStdString(database) + " password=segredo";
    o.company = 7;
    o.language = 2;
    QStringList log;
    host::Host h(o, [&](const QString& line) { log << line; });
    EXPECT_EQ(log, (QStringList{"the connection string carries a password: it is not used (keep passwords in ~/.pgpass)",
                                "database server " + QString::fromStdString(kept) + " open, company 7"}));
    EXPECT_EQ(h.databaseFile(), "");
    h.writeHandOver();
    h.writeHandOver();
    auto st = h.connection()->prepare(
        "select name, n_value, c_value from talvo.talvo_session where name like '*BDE*%' order by n_value");
    QStringList rows;
    QStringList params;
    while (st->step()) {
        rows << st->value(0).toString() + "|" + st->value(1).toString() + "|" + st->value(2).toString();
        params << st->value(0).toString().mid(5) + "=" + st->value(2).toString();
    }
    EXPECT_EQ(rows, (QStringList{"*BDE*SERVER NAME|1|", "*BDE*USER NAME|2|POSTGRES", "*BDE*PASSWORD|3|",
                                 "*BDE*DEFAULT COMPANY|4|7", "*BDE*LANGUAGE|5|2", "*BDE*TARGET|6|POSTGRES",
                                 "*BDE*CONNECTION|7|" + QString::fromStdString(kept)}));

    // A plug-in's database that logs in by itself from those rows reaches the same server,
    // in a session of its own: the rows stay with the host's.
    db::Database own;
    own.SetParams(params);
    own.Open();
    auto back = own.connection().prepare("select count(*) from talvo.talvo_session where name like '*BDE*%'");
    ASSERT_TRUE(back->step());
    EXPECT_EQ(back->value(0).toInt(), 0);
}

// A clerk's desktop on a database setup-server made: her login holds no right, the host
// takes the product's role with the deployment's role password and hands over as usual.
// USER, the hand-over and the audit name her login, whatever name was typed at start.
TEST(HostOnTheServer, AClerksHostTakesTheProductsRoleBeforeItHandsOver)
{
    TALVO_REQUIRE_PG_TEST();
    PgDatabase db;
    oracle::ServerSetup s;
    s.connection = db.connection();
    s.rolePassword = kRolePassword;
    s.applySchema = [](oracle::Connection& c) {
        c.execute(handOverTable());
        c.execute("CREATE TABLE talvo.log_talvo (usuario VARCHAR2(30), form VARCHAR2(30))");
    };
    oracle::setupServer(s);
    const std::string clerk = "desk_" + std::to_string(::getpid());
    const QString her = QString::fromStdString(clerk).toUpper();
    db.login(clerk, "d1");
    // as ~/.pgpass and talvo.ini would give them
    qputenv("PGPASSWORD", "d1");
    qputenv("TALVO_ROLE_PASSWORD", QByteArray::fromStdString(kRolePassword));
    QStringList rows, log;
    QString chosen;
    std::string error;
    try {
        host::HostOptions o;
        o.target = oracle::Target::Postgres;
        o.connection = QString::fromStdString(db.connection() + " user=" + clerk);
        o.user = "gerente";
        host::Host h(o, [&](const QString& line) { log << line; });
        h.choose(1, "GERENTE", 1);
        chosen = h.options().user;
        h.writeHandOver();
        auto st = h.connection()->prepare(
            "select c_value from talvo.talvo_session where name like '*BDE*%' order by n_value");
        while (st->step())
            rows << st->value(0).toString();
        h.connection()->execute("insert into talvo.log_talvo (usuario, form) values (user, 'TF_TESTE')");
    } catch (const std::exception& e) {
        error = e.what();
    }
    qunsetenv("PGPASSWORD");
    qunsetenv("TALVO_ROLE_PASSWORD");
    const std::string audit = db.value("SELECT string_agg(\"USUARIO\", ',') FROM \"TALVO.LOG_TALVO\"");
    db.value("DROP ROLE " + clerk);
    EXPECT_EQ(error, "");
    EXPECT_EQ(log.value(0), "on the database server the user is the login " + her + ", not GERENTE");
    EXPECT_EQ(chosen, her);
    EXPECT_EQ(rows.mid(1, 3), (QStringList{her, "", "1"}));
    EXPECT_EQ(audit, her.toStdString());
}

// Desktops sharing the server start together: each host's plug-ins read the rows that
// host wrote, and deleting them takes nobody else's.
TEST(HostOnTheServer, EachDesktopReadsOnlyItsOwnHandOverRows)
{
    TALVO_REQUIRE_PG_TEST();
    const std::string database = test::pgTestDatabase();
    {
        oracle::Options o;
        o.target = oracle::Target::Postgres;
        o.connection = database;
        oracle::Connection::open(o)->execute(handOverTable());
    }
    const auto start = [&](int company) {
        host::HostOptions o;
        o.target = oracle::Target::Postgres;
        o.connection = QString::fromStdString(database);
        o.company = company;
        auto h = std::make_unique<host::Host>(o, [](const QString&) {});
        h->writeHandOver();
        return h;
    };
    const auto readAndDelete = [](host::Host& h) {
        QStringList rows;
        auto st = h.connection()->prepare(
            "select c_value from talvo.talvo_session where name like '*BDE*%' order by n_value");
        while (st->step())
            rows << st->value(0).toString();
        h.connection()->execute("delete talvo.talvo_session where name like '*BDE*%'");
        return rows.mid(1, 3).join(',');
    };
    for (int round = 0; round < 20; ++round) {
        std::unique_ptr<host::Host> a, b;
        std::thread other([&] { b = start(2); });
        a = start(1);
        other.join();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(readAndDelete(*a), "POSTGRES,,1") << round;
        EXPECT_EQ(readAndDelete(*b), "POSTGRES,,2") << round;
    }
}

TEST(HostOnTheServer, TheTargetAndTheConnectionComeFromTheSettings)
{
    struct Case {
        QString target;
        QString connection;
        oracle::Target expected;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"", "", oracle::Target::Embedded, ""},
        {"postgres", "host=db1 dbname=talvo user=ana", oracle::Target::Postgres, ""},
        {"EMBEDDED", "host=db1", oracle::Target::Embedded, ""},
        {"oracle", "host=db1", oracle::Target::Embedded,
         "unknown database target \"oracle\" in the settings (embedded or postgres)"},
    };
    for (const auto& c : cases) {
        {
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo");
            settings.remove("database/target");
            settings.remove("database/connection");
            if (!c.target.isEmpty())
                settings.setValue("database/target", c.target);
            if (!c.connection.isEmpty())
                settings.setValue("database/connection", c.connection);
        }
        host::HostOptions o;
        EXPECT_EQ(message([&] { host::readDatabaseSettings(o); }), c.error.empty() ? "(no error)" : c.error)
            << c.target.toStdString();
        EXPECT_EQ(o.target, c.expected) << c.target.toStdString();
        if (c.error.empty()) {
            EXPECT_EQ(o.connection, c.connection) << c.target.toStdString();
        }
    }
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo").remove("database");
}

// The desktop's settings name the master and the other links, on both targets: the host
// reads through them; a link they do not name fails saying which setting would. The
// embedded demo without a master in the settings has one of its own.
TEST(HostOnTheServer, TheMasterAndTheOtherLinksComeFromTheSettings)
{
    const auto settingsOf = [](const QString& master, const QString& planta2) {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo");
        settings.remove("database");
        settings.remove("links");
        if (!master.isEmpty())
            settings.setValue("database/master", master);
        if (!planta2.isEmpty())
            settings.setValue("links/Planta2", planta2);
    };
    const auto readThrough = [](host::Host& h, const std::string& sql) {
        try {
            auto st = h.connection()->prepare(sql);
            return st->step() ? st->value(0).toString().toStdString() : std::string("(no row)");
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    };
    const std::string missing = "ORA-02019: connection description for remote database not found (this desktop's "
                                "settings name no database link MASTER: the setting database/master of talvo.ini, "
                                "or --master)";
    const auto mark = [](oracle::Connection& c, const char* where) {
        c.execute("CREATE TABLE talvo.marca (texto VARCHAR2(20))");
        c.execute(std::string("INSERT INTO talvo.marca VALUES ('") + where + "')");
    };

    // the embedded demo, with a master file of the settings, then with its own
    {
        const auto& demo = test::demoOn(oracle::Target::Embedded, "links_demo.db");
        ASSERT_EQ(demo.error, "");
        const QString data = QString::fromStdString(test::tempDir() + "/links_host");
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(demo.options.path), data + "/talvo.db"));
        oracle::Options m;
        m.path = (data + "/matriz.db").toStdString();
        mark(*oracle::Connection::open(m), "matriz");
        settingsOf(QString::fromStdString(m.path), QString::fromStdString(m.path));
        host::HostOptions o;
        host::readDatabaseSettings(o);
        o.dataDir = data;
        {
            host::Host h(o);
            EXPECT_EQ(readThrough(h, "select texto from talvo.marca@master"), "matriz");
            EXPECT_EQ(readThrough(h, "select texto from talvo.marca@planta2"), "matriz");
        }
        settingsOf({}, {});
        host::HostOptions own;
        host::readDatabaseSettings(own);
        own.dataDir = data;
        host::Host h(own);
        EXPECT_EQ(readThrough(h, "select count(*) from talvo_fis.empresa@master where codigo_empresa = 1"), "1");
        EXPECT_TRUE(QFileInfo::exists(data + "/talvo_master.db"));
    }

    // the shared server: links the owner set up, named by the settings
    if (test::pgTestAvailable()) {
        const std::string local = test::pgTestDatabase(), master = test::pgTestDatabase();
        {
            oracle::Options o;
            o.target = oracle::Target::Postgres;
            o.connection = master;
            mark(*oracle::Connection::open(o), "matriz no servidor");
        }
        test::pgTestLinkAsOwner(local, "MASTER", master);
        test::pgTestLinkAsOwner(local, "PLANTA2", master);
        for (const bool named : {true, false}) {
            settingsOf(named ? QString::fromStdString(master) : QString(), QString::fromStdString(master));
            host::HostOptions o;
            host::readDatabaseSettings(o);
            o.target = oracle::Target::Postgres;
            o.connection = QString::fromStdString(local);
            host::Host h(o);
            EXPECT_EQ(readThrough(h, "select texto from talvo.marca@master"), named ? "matriz no servidor" : missing);
            EXPECT_EQ(readThrough(h, "select texto from talvo.marca@planta2"), "matriz no servidor");
        }
    } else if (test::pgTestRequired()) {
        ADD_FAILURE() << "PostgreSQL test server: " << test::pgTestUnavailableReason();
    }
    settingsOf({}, {});
}

namespace {

// Every regular file under `roots` with the time it was last written and its size.
std::map<QString, std::pair<qint64, qint64>> filesUnder(const QStringList& roots)
{
    std::map<QString, std::pair<qint64, qint64>> files;
    for (const QString& root : roots) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            if (!info.isSymLink())
                files[info.absoluteFilePath()] = {info.lastModified().toMSecsSinceEpoch(), info.size()};
        }
    }
    return files;
}

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name)), was_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (was_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray before_;
    bool was_;
};

} // namespace

// The whole road of a plant's shared server with every statement logged: the owner runs
// setup-server (the program, on her desktop) for the plant and its master and sets up the
// link as the README says; a clerk's desktop writes through the link and refreshes the
// card checkout's token. Neither the server's log nor any file written meanwhile under
// the folders of both desktops (home, settings, data, cache, temporary and working
// folders) holds the role password, the clerk's password, the checkout's password or its
// token. The database's own rows keep the token: that is the registry's data.
TEST(HostOnTheServer, TheRoadFromSetupToACheckoutRefreshLeavesNoSecretInTheLogOrAnyFileWritten)
{
    TALVO_REQUIRE_PG_TEST();
    const std::string pid = std::to_string(::getpid());
    // letters and digits: the integration sessions take the role password only so
    const std::string rolePassword = "Papel" + pid + "Estrada", clerkPassword = "Caixa" + pid + "Estrada";
    const std::string apiPassword = "Loja" + pid + "Estrada", tokenPrefix = "Ficha" + pid + "Estrada";
    const std::string basic = QByteArray::fromStdString("loja:" + apiPassword).toBase64().toStdString();
    talvo::test::FakeCheckout cielo{"loja", apiPassword, "/token", tokenPrefix};
    cielo.on("GET", "/orders/ord9", talvo::test::FakeReply::json(
                                        200, R"({"cart":{"items":[{"unitPrice":"50000"}]},)"
                                             R"("payment":{"createdDate":"2024-05-02T10:00:00.000Z",)"
                                             R"("finishedDate":"2024-05-02T10:05:00.000Z","status":"Paid",)"
                                             R"("authorizationCode":"A1B2","brand":"Visa"}})"));

    // the owner's desktop: its settings hold the role password, as the README's step 3 says
    const QString road = QString::fromStdString(test::tempDir());
    const QString home = road + "/home", work = road + "/work";
    for (const QString& dir : {home + "/.config/Talvo", home + "/.local/share", home + "/.cache", road + "/tmp", work})
        ASSERT_TRUE(QDir().mkpath(dir));
    {
        QSettings owner(home + "/.config/Talvo/talvo.ini", QSettings::IniFormat);
        owner.setValue("database/talvo_user_role_password", QString::fromStdString(rolePassword));
    }
    QFile(home + "/.config/Talvo/talvo.ini").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // the clerk's: her password in ~/.pgpass, the server, the master and the role password in talvo.ini
    PgDatabase local, master;
    const std::string clerk = "estrada_" + pid;
    {
        QFile pgpass(home + "/.pgpass");
        ASSERT_TRUE(pgpass.open(QIODevice::WriteOnly));
        pgpass.write(QByteArray::fromStdString("*:*:*:" + clerk + ":" + clerkPassword + "\n"));
        pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo");
        settings.remove("database");
        settings.remove("links");
        settings.setValue("database/target", "postgres");
        settings.setValue("database/connection", QString::fromStdString(local.connection() + " user=" + clerk));
        settings.setValue("database/master", QString::fromStdString(master.connection() + " user=" + clerk));
        settings.setValue("database/talvo_user_role_password", QString::fromStdString(rolePassword));
    }
    const QStringList roots = {road, QDir::tempPath(), qEnvironmentVariable("XDG_CONFIG_HOME"),
                               qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("XDG_CACHE_HOME")};
    const auto before = filesUnder(roots);

    // every statement of every session on both databases, again with its duration
    const long long logFrom = talvo::test::pgTestServerLogSize();
    for (const PgDatabase* d : {&local, &master})
        d->admin("ALTER DATABASE " + d->name() + " SET log_statement = 'all'; ALTER DATABASE " + d->name()
                 + " SET log_min_duration_statement = 0");

    // setup-server, run by the owner on her desktop for each database
    for (const PgDatabase* d : {&local, &master}) {
        QProcess setup;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("TALVO_ROLE_PASSWORD");
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        env.insert("TMPDIR", road + "/tmp");
        setup.setProcessEnvironment(env);
        setup.setWorkingDirectory(work);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.setStandardOutputFile(work + "/setup-" + QString::fromStdString(d->name()) + ".log");
        setup.start(QString::fromStdString(test::buildDir() + "/bin/talvo-host"),
                    {"setup-server", QString::fromStdString(d->connection())});
        ASSERT_TRUE(setup.waitForFinished(120000));
        EXPECT_EQ(setup.exitCode(), 0) << d->name();
    }
    ASSERT_FALSE(local.productRole().empty());
    ownerSetsUpLink(local, master, rolePassword, true);
    local.login(clerk, clerkPassword);

    // what the clerk's host says (its log lines and the messages a desktop keeps on its
    // error output), kept to be read like the files
    static QString hostSaid;
    hostSaid.clear();
    const QtMessageHandler earlierHandler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { hostSaid += message + '\n'; });
    std::string linked, refreshed;
    {
        ScopedEnv homeOfTheClerk("HOME", home.toUtf8());
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(work);
        try {
            database::registerPackages();
            plsql::install();
            host::HostOptions o;
            host::readDatabaseSettings(o);
            host::Host h(o, [](const QString& line) { hostSaid += line + '\n'; });
            oracle::Connection& c = *h.connection();
            c.startTransaction();
            c.execute("insert into talvo.log_talvo@master (usuario, data, form, action, observacao) "
                      "values (user, sysdate, 'TF_ELO', 'I', 'pelo elo')");
            c.execute("insert into talvo.log_talvo (usuario, data, form, action, observacao) "
                      "values (user, sysdate, 'TF_ELO', 'I', 'aqui')");
            c.commit();
            linked = firstValue(c, "select count(*) from talvo.log_talvo@master where form = 'TF_ELO'");

            // the card checkout's registry, as a clerk types it in, and an order paid by card
            auto api = c.prepare("insert into talvo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, "
                                 "token, validade_token) values (2, 'CieloCheckout', ?1, 'loja', ?2, 'vencido', sysdate - 1)");
            api->bind(1, QString::fromStdString(cielo.baseUrl() + "/"));
            api->bind(2, QString::fromStdString(apiPassword));
            api->step();
            for (const char* sql : {
                     "insert into talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                     "stored_procedure) values (21, 2, 'ConsultarPagamentoCheckoutOrderNumber', 'orders')",
                     "insert into talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                     "stored_procedure) values (40, 2, 'Token', 'token')",
                     "insert into talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api, "
                     "id_integracao_api, prec_acresc_pre_autorizado) values (7, 'CARTAO', 1, 2, 10)",
                     "insert into talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                     "id_especie_cobranca, id_link, order_number_link, situacao, cartao_situacao, data_entrega) "
                     "values (300, 1234, 1, 1, 7, 'lnk1', 'ord9', 'A', 'A', trunc(sysdate) - 10)",
                     "insert into talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
                     "operacao, valor, vigencia_autorizacao) values (0, 300, 'A', 500, trunc(sysdate) - 1)",
                 })
                c.execute(sql);
            h.writeHandOver();
            frame::IniciaBiblioteca();
            struct Unload {
                ~Unload() { frame::LibExit(); }
            } unload;
            frame::DBSync(h.connection());
            QString reply;
            refreshed = integrations::TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("300", reply).toStdString();
        } catch (const std::exception& e) {
            linked = e.what();
        }
        QDir::setCurrent(cwd);
    }
    qInstallMessageHandler(earlierHandler);
    EXPECT_EQ(linked, "1");
    EXPECT_EQ(refreshed, "OK");
    EXPECT_EQ(cielo.tokenRequests(), 1);
    const std::string token = cielo.currentToken();
    EXPECT_EQ(local.value("SELECT \"TOKEN\" FROM \"TALVO_MAT.INTEGRACAO_API\""), token);

    const std::vector<std::pair<std::string, std::string>> secrets = {
        {"the role password", rolePassword}, {"the clerk's password", clerkPassword},
        {"the checkout's password", apiPassword}, {"the checkout's Basic credentials", basic},
        {"the checkout's token", token}};
    std::vector<std::string> found;
    const std::string log = talvo::test::pgTestServerLog(logFrom);
    for (const auto& [what, secret] : secrets) {
        if (log.find(secret) != std::string::npos)
            found.push_back("the server's log: " + what);
        if (hostSaid.contains(QString::fromStdString(secret)))
            found.push_back("the clerk's host's output: " + what);
    }
    EXPECT_TRUE(hostSaid.contains("database server ")) << hostSaid.toStdString();
    EXPECT_NE(log.find("IMPORT FOREIGN SCHEMA public"), std::string::npos) << "the link's statements are logged";
    EXPECT_NE(log.find("PREPARE TRANSACTION"), std::string::npos) << "the master's side is logged";
    EXPECT_NE(log.find("\"TALVO_MAT.INTEGRACAO_API\" AS \"INTEGRACAO_API\" SET \"TOKEN\" = $1"), std::string::npos)
        << "the refresh is logged";

    std::vector<QString> written;
    const auto after = filesUnder(roots);
    for (const auto& [path, stamp] : after) {
        const auto was = before.find(path);
        if (was != before.end() && was->second == stamp)
            continue;
        written.push_back(path);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = f.readAll();
        for (const auto& [what, secret] : secrets)
            if (text.contains(QByteArray::fromStdString(secret)))
                found.push_back(path.toStdString() + ": " + what);
    }
    std::string list;
    for (const QString& path : written)
        list += "\n  " + path.toStdString();
    EXPECT_EQ(found, std::vector<std::string>{}) << "files written:" << list;
    const auto outputOf = [&](const PgDatabase& d) {
        QFile f(work + "/setup-" + QString::fromStdString(d.name()) + ".log");
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(no output)");
    };
    EXPECT_NE(outputOf(local).find("is ready; point each desktop at it"), std::string::npos) << outputOf(local);

    QSettings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo").remove("database");
    local.value("DROP OWNED BY " + clerk);
    master.value("DROP OWNED BY " + clerk);
    local.value("DROP SERVER talvo_link_master CASCADE");
    local.value("DROP ROLE " + clerk);
}

// The role password sits in clear in the owner's settings file: setup-server tells her when
// other users may read that file, before it goes on.
namespace {

// The first line talvo-host setup-server says over an unreachable server, with these
// settings in the home `home` (its settings file `ini`).
std::string setupServerSaysFirst(const QString& home, const QString& ini, const QString& contents,
                                 QFileDevice::Permissions permissions)
{
    QFile f(ini);
    f.remove();
    if (!f.open(QIODevice::WriteOnly))
        return "(cannot write the settings)";
    f.write(contents.toUtf8());
    f.close();
    f.setPermissions(permissions);
    QProcess setup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("TALVO_ROLE_PASSWORD");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    setup.setProcessEnvironment(env);
    setup.start(QString::fromStdString(test::buildDir() + "/bin/talvo-host"),
                {"setup-server", "host=/tmp/nenhum-servidor-aqui port=5999 dbname=x"});
    if (!setup.waitForFinished(60000))
        return "(still running)";
    const QString output = QString::fromUtf8(setup.readAllStandardOutput());
    return output.left(output.indexOf('\n')).toStdString();
}

} // namespace

TEST(HostOnTheServer, SetupServerTellsTheOwnerWhenOthersMayReadTheSettingsHoldingTheRolePassword)
{
    const QString home = QString::fromStdString(test::tempDir());
    const QString ini = home + "/.config/Talvo/talvo.ini";
    ASSERT_TRUE(QDir().mkpath(home + "/.config/Talvo"));
    const auto firstLine = [&](const QString& contents, QFileDevice::Permissions permissions) {
        return setupServerSaysFirst(home, ini, contents, permissions);
    };
    const auto own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const std::string told = "note: " + ini.toStdString() + " holds the role password and other users may read it: "
                             "chmod 600 " + ini.toStdString();
    const std::string unreachable = "setup-server failed: cannot reach the database: connection to server on socket "
                                    "\"/tmp/nenhum-servidor-aqui/.s.PGSQL.5999\" failed: No such file or directory";
    struct Case {
        const char* what;
        QString contents;
        QFileDevice::Permissions permissions;
        std::string first;
    };
    const std::vector<Case> cases = {
        {"readable by all", "[database]\ntalvo_user_role_password=Papel2026\n", own | QFileDevice::ReadOther | QFileDevice::ReadGroup, told},
        {"readable by the group", "[database]\ntalvo_user_role_password=Papel2026\n", own | QFileDevice::ReadGroup, told},
        {"the owner's alone", "[database]\ntalvo_user_role_password=Papel2026\n", own, unreachable},
        {"readable by all, without a role password", "[database]\ntarget=postgres\n",
         own | QFileDevice::ReadOther | QFileDevice::ReadGroup,
         "note: the password of the role TALVO_USER is not set in this deployment (setting "
         "database/talvo_user_role_password); set it on every desktop before the product logs in"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstLine(c.contents, c.permissions), c.first) << c.what;
}

// One rule for the role password, which the desktops read from their settings file and
// splice into SET ROLE: setup-server refuses, naming the setting and never the password, one
// that the file does not read back as written (a ';' starts a comment, a ',' makes a list,
// a '\\' is an escape, blanks around it go) or that breaks the rule, before it reaches
// the database, so no role is made with it. A sound one goes on to the database (the whole
// road with one, host, plug-ins and integrations: TheRoadFromSetupToACheckoutRefresh...).
TEST(HostOnTheServer, SetupServerRefusesARolePasswordTheDesktopsCannotReadWholeOrSendSafely)
{
    const QString home = QString::fromStdString(test::tempDir());
    const QString ini = home + "/.config/Talvo/talvo.ini";
    ASSERT_TRUE(QDir().mkpath(home + "/.config/Talvo"));
    const auto said = [&](const QString& line) {
        return setupServerSaysFirst(home, ini, "[database]\n" + line + "\n",
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    const std::string rule = "the role password is ASCII letters and digits only, beginning with a letter";
    const std::string setting = "setup-server failed: the setting database/talvo_user_role_password of " + ini.toStdString();
    const std::string notWhole = setting + " does not read back as it is written: " + rule;
    const std::string broken = setting + " cannot be used: " + rule;
    const std::string unreachable = "setup-server failed: cannot reach the database: connection to server on socket "
                                    "\"/tmp/nenhum-servidor-aqui/.s.PGSQL.5999\" failed: No such file or directory";
    struct Case {
        const char* line;
        std::string output;
    };
    const Case cases[] = {
        {"talvo_user_role_password=Strong;Rest-Of-Pw-2026", notWhole},
        {"talvo_user_role_password=Strong,Rest2026", notWhole},
        {"talvo_user_role_password=Strong\\Rest2026", notWhole},
        {"talvo_user_role_password=Strong#Rest2026", broken},
        {"talvo_user_role_password= Strong2026", notWhole},
        {"talvo_user_role_password=\"Strong-2026\"", notWhole},
        {"talvo_user_role_password=2026Strong", broken},
        {"talvo_user_role_password=Strong2026", unreachable},
    };
    for (const Case& c : cases) {
        const std::string output = said(QString::fromUtf8(c.line));
        EXPECT_EQ(output, c.output) << c.line;
        EXPECT_EQ(output.find("Strong"), std::string::npos) << "the password is never shown: " << c.line;
    }
}
