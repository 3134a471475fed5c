// The receivable and payable title lists as their windows open them, over a copy of
// the demo database grown to about 100,000 titles of each kind (copies of the demo's
// titles that the lists' default filters show, under new keys). Reports the time to
// the first screen of rows and to the last row, the process's peak memory and what the
// list's rows added to it; on the embedded file and, when TALVO_PG_TEST names the test
// server, on PostgreSQL.

#include "bench/lists/CopyRows.h"
#include "bench/lists/Memory.h"
#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "finance/payables/TituloPagarRegras.h"
#include "finance/payables/TituloPagarSql.h"
#include "finance/receivables/titles/ConsultaTitulos.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/oracle/Sqlite.h"
#include "platform/plsql/Block.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/support/PgTestServer.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

using talvo::bench::heapMb;
using talvo::bench::peakMb;
using talvo::bench::residentMb;

// TITLE_LISTS_TITLES=0 leaves the demo's own titles, to compare with the grown database.
const int kTitles = qEnvironmentVariableIsSet("TITLE_LISTS_TITLES") ? qEnvironmentVariableIntValue("TITLE_LISTS_TITLES")
                                                                    : 100000;
constexpr int kScreen = 40;   // rows a list shows at once

using Clock = std::chrono::steady_clock;

void prepareReceivable(talvo::db::Query& q)
{
    q.SQL().setLines(talvo::finance::TextoConsultaTitulos());
    talvo::finance::IniciaParametrosTitulos(q);
    talvo::finance::AberturaTitulos a;
    a.hoje = QDate::currentDate();
    a.usuario = QStringLiteral("TALVO");
    talvo::finance::PreparaAberturaTitulos(q, a);
}

void preparePayable(talvo::db::Query& q)
{
    namespace pay = talvo::finance::payables;
    q.SQL().setLines(pay::sqlTituloPagar());
    // The parameters' types, as the window declares them: those no search sets stay null.
    for (const char* nome : {"HOJE", "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_BAIXA"})
        q.ParamByName(QString::fromLatin1(nome))->SetDataType(talvo::db::ftDateTime);
    for (const char* nome : {"EMPRESA", "CHAVE", "VALOR"})
        q.ParamByName(QString::fromLatin1(nome))->SetDataType(talvo::db::ftFloat);
    q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetDataType(talvo::db::ftInteger);
    for (const char* nome : {"USUARIO", "ABERTO", "LIQUIDADO", "VENCIDO", "NUMERO_TITULO", "CODIGO_ESPECIE",
                             "NUMERO_TITULO_BANCO", "FAVORECIDO", "NOME_FANTASIA", "NUMERO_ORDEM_VENDA",
                             "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE", "CODIGO_FORNECEDOR"})
        q.ParamByName(QString::fromLatin1(nome))->SetDataType(talvo::db::ftString);
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(0);
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(0);
    q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("ABERTO"))->SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("LIQUIDADO"))->SetAsString(QStringLiteral("N"));
    q.ParamByName(QStringLiteral("VENCIDO"))->SetAsString(QStringLiteral("N"));
    talvo::frame::AlternaTrechosSQL(q, pay::blocosCriterio(), false);
    q.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.ParamByName(QStringLiteral("USUARIO"))->SetAsString(QStringLiteral("TALVO"));
    talvo::frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-U2")}, true);
    talvo::frame::AlternaTrechosSQL(q, pay::blocosStatus(QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N")),
                                    true);
}

// Copies the titles `list` shows until the list shows `target` rows.
void grow(talvo::db::Database& db, const QString& table, const QString& key,
          const std::function<void(talvo::db::Query&)>& list, int target)
{
    std::vector<qlonglong> shown;
    {
        talvo::db::Query q;
        q.SetDatabase(&db);
        list(q);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            shown.push_back(q.FieldByName(key)->AsLargeInt());
    }
    talvo::bench::copyRows(db.connection(), table, key, std::move(shown), target);
}

void analyze(const std::string& conninfo)
{
    PGconn* c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) == CONNECTION_OK)
        PQclear(PQexec(c, "ANALYZE"));
    PQfinish(c);
}

// The balances a list joins as sets over every title on the server against the same
// routines read title by title (their one-row forms), on every title of the grown
// database at today's date: the titles (or indexes) where the two differ.
long setsDiffering(const std::string& conninfo)
{
    PGconn* c = PQconnectdb(conninfo.c_str());
    const std::string day = "date_trunc('day', localtimestamp(0))::timestamp(0)";
    struct Check {
        const char* table;
        const char* key;
        std::string set, rows;
    };
    const Check checks[] = {
        {"TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#set3(" + day + ")",
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#rows(K, " + day + ", NULL)"},
        {"TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#set1()",
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#rows(K)"},
        {"TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#set2(" + day + ")",
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows(K, " + day + ")"},
        {"TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER",
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO#set2(" + day + ")",
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO#rows(K, " + day + ")"},
        {"TALVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO#set3(" + day + ")",
         "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO#rows(K, " + day + ", NULL)"},
        {"TALVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO#set2(" + day + ")",
         "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO#rows(K, " + day + ")"},
        {"TALVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO#set2(" + day + ")",
         "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO#rows(K, " + day + ")"},
    };
    // "name#form(args)" as the server names it
    auto call = [](const std::string& text, const std::string& key) {
        const auto open = text.find('(');
        std::string args = text.substr(open);
        if (const auto k = args.find('K'); k != std::string::npos && (args[k + 1] == ',' || args[k + 1] == ')'))
            args.replace(k, 1, key);
        return "talvo_pkg.\"" + text.substr(0, open) + "\"" + args;
    };
    long differing = 0;
    auto count = [&](const std::string& sql) {
        PGresult* r = PQexec(c, sql.c_str());
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
            differing += std::atol(PQgetvalue(r, 0, 0));
        else
            differing += 1000000;  // a check that cannot run counts as failed
        PQclear(r);
    };
    for (const Check& k : checks) {
        const std::string key = std::string("t.\"") + k.key + '"';
        // a set keyed by a table names the key column after it
        const std::string setKey = k.set.find("RECEBER.VALOR_LIQUIDADO") != std::string::npos
                || k.set.find("VALOR_CANCELADO") != std::string::npos
            ? std::string("\"TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER\"")
            : std::string("\"K$\"");
        count(std::string("SELECT count(*) FROM public.\"") + k.table + "\" t LEFT JOIN " + call(k.set, key) + " s ON s."
              + setKey + " = " + key + " WHERE s.\"V$\" IS DISTINCT FROM (SELECT v FROM " + call(k.rows, key) + " v)");
    }
    // the indexes the titles name, and every index
    count("SELECT count(*) FROM (SELECT \"CODIGO_INDICE\" k FROM public.\"TALVO_FIN.TITULO_RECEBER\" UNION "
          "SELECT \"CODIGO_INDICE\" FROM public.\"TALVO_FIN.TITULO_PAGAR\" UNION SELECT \"CODIGO_INDICE\" FROM "
          "public.\"TALVO_FIN.INDICE\") t LEFT JOIN talvo_pkg.\"TALVO_FIN.VALOR_INDICE#set2\"(" + day
          + ") s ON s.\"K$\" = t.k WHERE s.\"V$\" IS DISTINCT FROM (SELECT v FROM talvo_pkg.\"TALVO_FIN.VALOR_INDICE#rows\"(t.k, "
          + day + ") v)");
    PQfinish(c);
    return differing;
}

// The grown database on one target: the embedded file, or a fresh database of the
// PostgreSQL test server (TALVO_PG_TEST) set up as a plant's, with the same demo data.
struct Grown {
    QTemporaryDir dir;
    QStringList params;
    std::string error, receivableError, payableError;
    long setRowsDiffering = -1;  // the server's: see setsDiffering
    static std::string growing(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const talvo::db::DatabaseError& e) {
            return e.message().toStdString();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    const std::string& errorOf(bool receivable) const
    {
        return !error.empty() ? error : (receivable ? receivableError : payableError);
    }
    explicit Grown(talvo::oracle::Target target)
    {
        std::string pgConnection;
        try {
            if (target == talvo::oracle::Target::Postgres) {
                const auto& demo = talvo::test::demoOn(target, "title_lists.db");
                pgConnection = demo.options.connection;
                if (!demo.error.empty() || !talvo::test::pgTestAvailable()) {
                    error = demo.error.empty() ? talvo::test::pgTestUnavailableReason() : demo.error;
                    return;
                }
                params << QStringLiteral("TARGET=POSTGRES")
                       << QStringLiteral("CONNECTION=") + QString::fromStdString(demo.options.connection);
            } else {
                const QString path = QDir(dir.path()).filePath(QStringLiteral("grown.db"));
                talvo::database::createDemoDatabase(path.toStdString());
                params << QStringLiteral("SERVER NAME=") + path;
            }
            params << QStringLiteral("USER NAME=TALVO");
            talvo::db::Database db;
            db.SetDatabaseName(QStringLiteral("Grow"));
            db.Params() << params;
            db.Open();
            // Each list on its own: one that fails to run leaves the other measured.
            receivableError = growing([&] {
                grow(db, QStringLiteral("TALVO_FIN.TITULO_RECEBER"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                     prepareReceivable, kTitles);
            });
            if (db.InTransaction())
                db.Rollback();
            payableError = growing([&] {
                grow(db, QStringLiteral("TALVO_FIN.TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                     preparePayable, kTitles);
            });
            // the server's statistics as its routine analysis leaves them after a plant's
            // years of rows (the growth is a few seconds' bulk insert)
            if (target == talvo::oracle::Target::Postgres) {
                analyze(pgConnection);
                setRowsDiffering = setsDiffering(pgConnection);
            }
            // TITLE_LISTS_HOLD=1: the grown database stays reachable until a line is read,
            // to look at its plans from psql
            if (target == talvo::oracle::Target::Postgres && qEnvironmentVariableIsSet("TITLE_LISTS_HOLD")) {
                std::printf("grown: %s\n", params.join(QStringLiteral("; ")).toStdString().c_str());
                std::fflush(stdout);
                std::getchar();
            }
        } catch (const talvo::db::DatabaseError& e) {
            error = e.message().toStdString();
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
};

Grown& grown(talvo::oracle::Target target)
{
    static Grown embedded(talvo::oracle::Target::Embedded);
    if (target == talvo::oracle::Target::Embedded)
        return embedded;
    static Grown postgres(talvo::oracle::Target::Postgres);
    return postgres;
}

std::unique_ptr<talvo::db::Database> session(talvo::oracle::Target target = talvo::oracle::Target::Embedded)
{
    auto db = std::make_unique<talvo::db::Database>();
    db->SetDatabaseName(QStringLiteral("Data_Base"));
    db->Params() << grown(target).params;
    db->Open();
    return db;
}

// TITLE_LISTS_DUMP=DIR: after the measured walk, every column of every row of the list
// (its type, null or its value as the field gives it), one line a row ordered by the key,
// into DIR/<list>_<target>.txt. TITLE_LISTS_COMPARE=DIR: the same rows compared with those
// an earlier run wrote there; the counter rows_changed counts the rows that differ or
// are missing on either side (a change of a statement must leave it at 0).
void dumpRows(benchmark::State& state, const std::string& list, talvo::db::Query& q,
              const std::function<void()>& prepare)
{
    const QByteArray dir = qgetenv("TITLE_LISTS_DUMP");
    const QByteArray earlier = qgetenv("TITLE_LISTS_COMPARE");
    if (dir.isEmpty() && earlier.isEmpty())
        return;
    q.Close();
    prepare();
    q.Open();
    std::vector<std::pair<qlonglong, std::string>> rows;
    const int n = q.FieldCount();
    int key = 0;
    while (key + 1 < n && !q.Fields()[key]->FieldName().startsWith(QLatin1String("SEQUENCIAL_TITULO_")))
        ++key;
    for (q.First(); !q.Eof(); q.Next()) {
        std::string line;
        for (int c = 0; c < n; ++c) {
            const talvo::db::Field* f = q.Fields()[c];
            const QVariant v = f->Value();
            line += f->FieldName().toStdString() + '=';
            line += f->IsNull() ? std::string("<null>") : std::string(v.typeName()) + ':' + f->AsString().toStdString();
            line += '\t';
        }
        rows.emplace_back(q.Fields()[key]->AsLargeInt(), std::move(line));
    }
    std::sort(rows.begin(), rows.end());
    if (!dir.isEmpty()) {
        std::ofstream out(dir.toStdString() + '/' + list + ".txt");
        for (const auto& r : rows)
            out << r.second << '\n';
    }
    if (!earlier.isEmpty()) {
        std::ifstream in(earlier.toStdString() + '/' + list + ".txt");
        if (!in) {
            state.SkipWithError(("no earlier rows for " + list).c_str());
        } else {
            std::size_t changed = 0, i = 0;
            for (std::string line; std::getline(in, line); ++i)
                changed += i >= rows.size() || rows[i].second != line;
            changed += rows.size() > i ? rows.size() - i : 0;
            state.counters["rows_changed"] = double(changed);
        }
    }
    q.Close();
}

// Opens, reads the first screen, then walks to the last row, as the grid and a total do.
void openAndWalk(benchmark::State& state, talvo::db::Query& q, const std::function<void()>& prepare,
                 const std::string& list)
{
    double first = 0, all = 0;
    int rows = 0;
    long before = 0, after = 0;
    double heapBefore = 0, heapAfter = 0;
    for (auto _ : state) {
        q.Close();
        prepare();
        before = residentMb();
        heapBefore = heapMb();
        const auto start = Clock::now();
        q.Open();
        const int n = q.FieldCount();
        int seen = 0;
        for (q.First(); !q.Eof() && seen < kScreen; q.Next(), ++seen)
            for (int c = 0; c < n; ++c)
                benchmark::DoNotOptimize(q.Fields()[c]->Value());
        first = std::chrono::duration<double>(Clock::now() - start).count();
        for (; !q.Eof(); q.Next(), ++seen)
            for (int c = 0; c < n; ++c)
                benchmark::DoNotOptimize(q.Fields()[c]->Value());
        all = std::chrono::duration<double>(Clock::now() - start).count();
        after = residentMb();
        heapAfter = heapMb();
        rows = seen;
    }
    state.counters["rows"] = rows;
    state.counters["first_screen_s"] = first;
    state.counters["last_row_s"] = all;
    state.counters["peak_MB"] = double(peakMb());
    state.counters["list_MB"] = double(after - before);
    state.counters["list_heap_MB"] = heapAfter - heapBefore;
    if (list.find("postgres") != std::string::npos)
        state.counters["set_rows_differing"] = double(grown(talvo::oracle::Target::Postgres).setRowsDiffering);
    dumpRows(state, list, q, prepare);
}

template <talvo::oracle::Target target>
void BM_ReceivableTitles(benchmark::State& state)
{
    if (!grown(target).errorOf(true).empty()) {
        state.SkipWithError(grown(target).errorOf(true).c_str());
        return;
    }
    auto db = session(target);
    talvo::db::Query q;
    q.SetDatabase(db.get());
    q.SetFetchOnDemand(true);
    openAndWalk(state, q, [&] { prepareReceivable(q); },
                std::string("receivable_") + (target == talvo::oracle::Target::Postgres ? "postgres" : "embedded"));
}
BENCHMARK_TEMPLATE(BM_ReceivableTitles, talvo::oracle::Target::Embedded)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_ReceivableTitles, talvo::oracle::Target::Postgres)->Unit(benchmark::kMillisecond)->Iterations(1);

template <talvo::oracle::Target target>
void BM_PayableTitles(benchmark::State& state)
{
    if (!grown(target).errorOf(false).empty()) {
        state.SkipWithError(grown(target).errorOf(false).c_str());
        return;
    }
    auto db = session(target);
    talvo::db::Query q;
    q.SetDatabase(db.get());
    q.SetFetchOnDemand(true);
    openAndWalk(state, q, [&] { preparePayable(q); },
                std::string("payable_") + (target == talvo::oracle::Target::Postgres ? "postgres" : "embedded"));
}
BENCHMARK_TEMPLATE(BM_PayableTitles, talvo::oracle::Target::Embedded)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_PayableTitles, talvo::oracle::Target::Postgres)->Unit(benchmark::kMillisecond)->Iterations(1);

// "--plan": SQLite's plan of each list statement, to see which join or subquery
// scans a table per row; "--plan-all" adds the statements of the routines it calls.
bool planAll = false;

void printPlan(talvo::db::Database& db, talvo::db::Query& q)
{
    q.Prepare();
    if (planAll) {
        q.Open();
        for (int i = 0; i < 3 && !q.Eof(); ++i)
            q.Next();
    }
    sqlite3* h = talvo::oracle::sqliteHandle(db.connection());
    for (sqlite3_stmt* st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st)) {
        const std::string text = sqlite3_sql(st);
        if (text.find("TITULO_") == std::string::npos || (text.size() < 2000 && !planAll))
            continue;
        std::printf("%s\n\n", text.c_str());
        sqlite3_stmt* plan = nullptr;
        sqlite3_prepare_v2(h, ("EXPLAIN QUERY PLAN " + text).c_str(), -1, &plan, nullptr);
        while (sqlite3_step(plan) == SQLITE_ROW)
            std::printf("%d %d %s\n", sqlite3_column_int(plan, 0), sqlite3_column_int(plan, 1),
                        reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        sqlite3_finalize(plan);
        std::printf("\n");
    }
    q.Close();
    q.UnPrepare();
}

void printPlans()
{
    auto db = session();
    {
        talvo::db::Query q;
        q.SetDatabase(db.get());
        prepareReceivable(q);
        printPlan(*db, q);
    }
    talvo::db::Query q;
    q.SetDatabase(db.get());
    preparePayable(q);
    printPlan(*db, q);
}

} // namespace

int main(int argc, char** argv)
{
    talvo::database::registerPackages();
    talvo::plsql::install();
    if (argc > 1 && (std::string(argv[1]) == "--plan" || std::string(argv[1]) == "--plan-all")) {
        planAll = std::string(argv[1]) == "--plan-all";
        printPlans();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
