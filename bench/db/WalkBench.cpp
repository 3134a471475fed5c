// Opening a 100,000-row, 12-column query and walking it: through the dataset layer,
// through the engine's statement alone, and through the raw SQLite C API, in one run.
// The dataset's open and its walk are also timed apart, to see which one grows; the last
// benchmark gives the ratio of the dataset's open and walk to the raw walk, and the heap
// the loaded rows hold.

#include "platform/db/Query.h"
#include "platform/oracle/Sqlite.h"

#include <QDir>
#include <QDateTime>
#include <QTemporaryDir>

#include "bench/db/RawDates.h"
#include "bench/lists/Memory.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;
const char* const kSelect = "select id, a, b, c, v1, v2, v3, s1, s2, s3, d1, d2 from walk_t";

struct Fixture {
    std::string path;
    std::string rawSelect; // the same statement on the table as the engine stores it
};

const Fixture& fixture()
{
    static QTemporaryDir dir;
    static const Fixture f = [] {
        Fixture out;
        out.path = QDir(dir.path()).filePath("walk.db").toStdString();
        talvo::oracle::Options options;
        options.path = out.path;
        auto conn = talvo::oracle::Connection::open(options);
        conn->execute("create table walk_t (id NUMBER(10), a NUMBER(10), b NUMBER(10), c NUMBER(10), v1 NUMBER(12,2), "
                      "v2 NUMBER(12,2), v3 NUMBER(15,4), s1 VARCHAR2(40), s2 VARCHAR2(40), s3 VARCHAR2(20), d1 DATE, d2 DATE)");
        conn->startTransaction();
        auto ins = conn->prepare("insert into walk_t values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        const QDateTime d1(QDate(2024, 3, 15), QTime(0, 0)), d2(QDate(2024, 3, 15), QTime(13, 45, 10));
        for (int i = 0; i < kRows; ++i) {
            const QVariant values[] = {qlonglong(i), qlonglong(i % 97), qlonglong(i % 13), qlonglong(1000 + i),
                                       i * 0.25, 10.5 + i % 100, double(i % 1000) / 8,
                                       QStringLiteral("CLIENTE NUMERO %1").arg(i), QStringLiteral("CAMPO GRANDE"),
                                       QString(i % 2 ? "MS" : "SP"), d1, d2};
            ins->reset();
            for (int c = 0; c < 12; ++c)
                ins->bind(c + 1, values[c]);
            while (ins->step()) {
            }
        }
        conn->commit();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(talvo::oracle::sqliteHandle(*conn), "select name from sqlite_schema where type = 'table' and upper(name) like '%WALK_T'",
                           -1, &st, nullptr);
        std::string table = "walk_t";
        if (sqlite3_step(st) == SQLITE_ROW)
            table = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        out.rawSelect = "select id, a, b, c, v1, v2, v3, s1, s2, s3, d1, d2 from \"" + table + "\"";
        return out;
    }();
    return f;
}

// The walk straight on SQLite, giving the values the dataset gives: integers, the
// decimals as stored (they are at their scale), texts as QString, dates as QDateTime
// (a column's date built again only when its text changes, as anyone walking a
// result of repeated dates would). Returns the rows seen.
std::int64_t rawWalk(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, fixture().rawSelect.c_str(), -1, &st, nullptr);
    std::int64_t rows = 0;
    talvo::bench::DateColumn dates[2];
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < 4; ++c)
            benchmark::DoNotOptimize(qlonglong(sqlite3_column_int64(st, c)));
        for (int c = 4; c < 7; ++c)
            benchmark::DoNotOptimize(sqlite3_column_double(st, c));
        for (int c = 7; c < 10; ++c) {
            const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            QString text = QString::fromUtf8(s, sqlite3_column_bytes(st, c));
            benchmark::DoNotOptimize(text);
        }
        for (int c = 10; c < 12; ++c) {
            const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            QDateTime date = dates[c - 10].read(s);
            benchmark::DoNotOptimize(date);
        }
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

void BM_RawSqliteWalk(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(fixture().path.c_str(), &db);
    for (auto _ : state) {
        if (rawWalk(db) != kRows)
            state.SkipWithError("wrong row count");
    }
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteWalk)->Unit(benchmark::kMillisecond);

void BM_EngineStatementWalk(benchmark::State& state)
{
    talvo::oracle::Options options;
    options.path = fixture().path;
    auto conn = talvo::oracle::Connection::open(options);
    for (auto _ : state) {
        auto st = conn->prepare(kSelect);
        std::int64_t rows = 0;
        while (st->step()) {
            for (int c = 0; c < 12; ++c)
                benchmark::DoNotOptimize(st->value(c));
            ++rows;
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_EngineStatementWalk)->Unit(benchmark::kMillisecond);

// The walk statement on a dataset of its own session.
struct BenchQuery {
    talvo::db::Database db;
    talvo::db::Query q;
    BenchQuery()
    {
        db.Params() << QStringLiteral("SERVER NAME=%1").arg(QString::fromStdString(fixture().path));
        q.SetDatabase(&db);
        q.SQL().Add(kSelect);
    }
};

// Every field of every row, as a grid or a report reads them; returns the rows seen.
std::int64_t walk(talvo::db::Query& q)
{
    std::int64_t rows = 0;
    const int n = q.FieldCount();
    for (q.First(); !q.Eof(); q.Next()) {
        for (int c = 0; c < n; ++c)
            benchmark::DoNotOptimize(q.Fields()[c]->Value());
        ++rows;
    }
    return rows;
}

void BM_DataSetWalk(benchmark::State& state)
{
    BenchQuery bq;
    talvo::db::Query& q = bq.q;
    for (auto _ : state) {
        q.Open();
        const std::int64_t rows = walk(q);
        q.Close();
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_DataSetWalk)->Unit(benchmark::kMillisecond);

// The same open and close without the walk: what loading the rows costs.
void BM_DataSetOpenOnly(benchmark::State& state)
{
    BenchQuery bq;
    talvo::db::Query& q = bq.q;
    for (auto _ : state) {
        q.Open();
        const int rows = q.RecordCount();
        q.Close();
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_DataSetOpenOnly)->Unit(benchmark::kMillisecond);

// The walk alone over rows already loaded: what reading the fields costs.
void BM_DataSetWalkOnly(benchmark::State& state)
{
    BenchQuery bq;
    talvo::db::Query& q = bq.q;
    q.Open();
    for (auto _ : state) {
        if (walk(q) != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_DataSetWalkOnly)->Unit(benchmark::kMillisecond);

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The dataset's open and walk against the raw walk, alternately in one benchmark
// (processor time of the thread, so that a shared machine weighs on both alike).
void BM_DataSetOverRaw(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(fixture().path.c_str(), &db);
    BenchQuery bq;
    talvo::db::Query& q = bq.q;
    std::vector<double> raw, dataset;
    // What the loaded rows hold, the figure the column chunks keep small.
    double storeMb = 0;
    {
        const double before = talvo::bench::heapMb();
        q.Open();
        q.FetchAll();
        storeMb = talvo::bench::heapMb() - before;
        q.Close();
    }
    for (auto _ : state) {
        double start = cpuMs();
        if (rawWalk(db) != kRows)
            state.SkipWithError("wrong row count");
        raw.push_back(cpuMs() - start);
        start = cpuMs();
        q.Open();
        const std::int64_t rows = walk(q);
        q.Close();
        dataset.push_back(cpuMs() - start);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    sqlite3_close(db);
    state.counters["raw_ms"] = median(raw);
    state.counters["dataset_ms"] = median(dataset);
    state.counters["ratio"] = median(dataset) / median(raw);
    state.counters["store_MB"] = storeMb;
}
BENCHMARK(BM_DataSetOverRaw)->MinTime(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
