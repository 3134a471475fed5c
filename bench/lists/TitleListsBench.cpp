// The receivable and payable title lists as their windows open them, over a copy of
// the demo database grown to about 100,000 titles of each kind (copies of the demo's
// titles that the lists' default filters show, under new keys). Reports the time to
// the first screen of rows and to the last row, and the process's peak memory.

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

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>

#include <chrono>
#include <memory>
#include <string>

namespace {

// TITLE_LISTS_TITLES=0 leaves the demo's own titles, to compare with the grown database.
const int kTitles = qEnvironmentVariableIsSet("TITLE_LISTS_TITLES") ? qEnvironmentVariableIntValue("TITLE_LISTS_TITLES")
                                                                    : 100000;
constexpr int kScreen = 40;   // rows a list shows at once

using Clock = std::chrono::steady_clock;

// Copies the rows `filter` keeps, under keys past the largest, until the table holds `target` rows.
void grow(talvo::oracle::Connection& c, const QString& table, const QString& key, const QString& filter, int target)
{
    const auto [owner, name] = std::pair(table.section(u'.', 0, 0), table.section(u'.', 1, 1));
    QStringList cols;
    {
        auto st = c.prepare(QStringLiteral("SELECT COLUMN_NAME FROM SYS.ALL_TAB_COLUMNS WHERE OWNER = '%1' AND "
                                           "TABLE_NAME = '%2' ORDER BY COLUMN_ID").arg(owner, name).toStdString());
        while (st->step())
            cols << st->value(0).toString();
    }
    QStringList select = cols;
    for (;;) {
        auto count = c.prepare(QStringLiteral("SELECT COUNT(*), MAX(%1) FROM %2").arg(key, table).toStdString());
        count->step();
        const qlonglong rows = count->value(0).toLongLong(), top = count->value(1).toLongLong();
        if (rows >= target)
            return;
        select[cols.indexOf(key)] = QStringLiteral("%1 + %2").arg(key).arg(top);
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 AND ROWNUM <= %5")
                      .arg(table, cols.join(u','), select.join(u','), filter)
                      .arg(target - rows)
                      .toStdString());
    }
}

struct Grown {
    QTemporaryDir dir;
    QString path;
    Grown()
    {
        path = QDir(dir.path()).filePath(QStringLiteral("grown.db"));
        talvo::database::createDemoDatabase(path.toStdString());
        talvo::oracle::Options o;
        o.path = path.toStdString();
        auto c = talvo::oracle::Connection::open(o);
        c->startTransaction();
        grow(*c, QStringLiteral("TALVO_FIN.TITULO_RECEBER"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
             QStringLiteral("DATA_BAIXA IS NULL AND DATA_VENCIMENTO >= TRUNC(SYSDATE)"), kTitles);
        grow(*c, QStringLiteral("TALVO_FIN.TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
             QStringLiteral("DATA_BAIXA IS NULL AND DATA_VENCIMENTO >= TRUNC(SYSDATE)"), kTitles);
        c->commit();
    }
};

Grown& grown()
{
    static Grown g;
    return g;
}

std::unique_ptr<talvo::db::Database> session()
{
    auto db = std::make_unique<talvo::db::Database>();
    db->SetDatabaseName(QStringLiteral("Data_Base"));
    db->Params() << QStringLiteral("SERVER NAME=") + grown().path << QStringLiteral("USER NAME=TALVO");
    db->Open();
    return db;
}

long peakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// Opens, reads the first screen, then walks to the last row, as the grid and a total do.
void openAndWalk(benchmark::State& state, talvo::db::Query& q, const std::function<void()>& prepare)
{
    double first = 0, all = 0;
    int rows = 0;
    for (auto _ : state) {
        q.Close();
        prepare();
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
        rows = seen;
    }
    state.counters["rows"] = rows;
    state.counters["first_screen_s"] = first;
    state.counters["last_row_s"] = all;
    state.counters["peak_MB"] = double(peakMb());
}

void BM_ReceivableTitles(benchmark::State& state)
{
    grown();
    auto db = session();
    talvo::db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines(talvo::finance::TextoConsultaTitulos());
    talvo::finance::IniciaParametrosTitulos(q);
    openAndWalk(state, q, [&] {
        q.SQL().setLines(talvo::finance::TextoConsultaTitulos());
        talvo::finance::AberturaTitulos a;
        a.hoje = QDate::currentDate();
        a.usuario = QStringLiteral("TALVO");
        talvo::finance::PreparaAberturaTitulos(q, a);
    });
}
BENCHMARK(BM_ReceivableTitles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PayableTitles(benchmark::State& state)
{
    namespace pay = talvo::finance::payables;
    grown();
    auto db = session();
    talvo::db::Query q;
    q.SetDatabase(db.get());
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
    openAndWalk(state, q, [&] {
        q.SQL().setLines(pay::sqlTituloPagar());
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
    });
}
BENCHMARK(BM_PayableTitles)->Unit(benchmark::kMillisecond)->Iterations(1);

// "--plan": SQLite's plan of each list statement, to see which join or subquery
// scans a table per row.
void printPlan(talvo::db::Database& db, talvo::db::Query& q)
{
    q.Prepare();
    sqlite3* h = talvo::oracle::sqliteHandle(db.connection());
    for (sqlite3_stmt* st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st)) {
        const std::string text = sqlite3_sql(st);
        if (text.find("TITULO_") == std::string::npos || text.size() < 2000)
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
    q.UnPrepare();
}

void printPlans()
{
    namespace pay = talvo::finance::payables;
    auto db = session();
    {
        talvo::db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines(talvo::finance::TextoConsultaTitulos());
        talvo::finance::IniciaParametrosTitulos(q);
        talvo::finance::AberturaTitulos a;
        a.hoje = QDate::currentDate();
        a.usuario = QStringLiteral("TALVO");
        talvo::finance::PreparaAberturaTitulos(q, a);
        printPlan(*db, q);
    }
    talvo::db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines(pay::sqlTituloPagar());
    talvo::frame::AlternaTrechosSQL(q, pay::blocosCriterio(), false);
    for (int i = 0; i < q.ParamCount(); ++i)
        q.Params()[i]->SetAsString(QString());
    q.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    printPlan(*db, q);
}

} // namespace

int main(int argc, char** argv)
{
    talvo::database::registerPackages();
    talvo::plsql::install();
    if (argc > 1 && std::string(argv[1]) == "--plan") {
        printPlans();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
