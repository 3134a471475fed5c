// The walk of a 100,000-row, 12-column query on the shared-server target (PostgreSQL,
// the test server TALVO_PG_TEST names): through the engine's statement, as a dataset
// loads it (readRow into a sink), against a raw libpq walk of the same statement
// giving the same values, in one run. Without TALVO_PG_TEST every benchmark is skipped.

#include "platform/oracle/Engine.h"
#include "tests/support/PgTestServer.h"

#include <QDateTime>

#include "bench/db/RawDates.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using talvo::oracle::Connection;
using talvo::oracle::Options;
using talvo::oracle::Target;

constexpr int kRows = 100000;
const char* const kSelect = "select id, a, b, c, v1, v2, v3, s1, s2, s3, d1, d2 from walk_t";

struct Fixture {
    bool ready = false;
    std::string why;
    std::string connection;
    std::string rawSelect;  // the same statement as the engine sends it
};

const Fixture& fixture()
{
    static const Fixture f = [] {
        Fixture out;
        if (!talvo::test::pgTestAvailable()) {
            out.why = talvo::test::pgTestUnavailableReason();
            return out;
        }
        out.connection = talvo::test::pgTestDatabase();
        Options options;
        options.target = Target::Postgres;
        options.connection = out.connection;
        auto conn = Connection::open(options);
        conn->execute("create table walk_t (id NUMBER(10), a NUMBER(10), b NUMBER(10), c NUMBER(10), v1 NUMBER(12,2), "
                      "v2 NUMBER(12,2), v3 NUMBER(15,4), s1 VARCHAR2(40), s2 VARCHAR2(40), s3 VARCHAR2(20), d1 DATE, "
                      "d2 DATE)");
        // the engine stores Oracle's names quoted in upper case
        out.rawSelect = "select \"ID\", \"A\", \"B\", \"C\", \"V1\", \"V2\", \"V3\", \"S1\", \"S2\", \"S3\", "
                        "\"D1\", \"D2\" from \"TALVO.WALK_T\"";
        PGconn* raw = PQconnectdb(out.connection.c_str());
        // the rows in one statement on the server (100,000 bound inserts only slow the set-up)
        PQclear(PQexec(raw, "INSERT INTO \"TALVO.WALK_T\" SELECT g, g % 97, g % 13, 1000 + g, g * 0.25, 10.5 + g % 100, "
                            "(g % 1000) / 8.0, 'CLIENTE NUMERO ' || g, 'CAMPO GRANDE', CASE WHEN g % 2 = 1 THEN 'MS' "
                            "ELSE 'SP' END, '2024-03-15', '2024-03-15 13:45:10' FROM generate_series(0, 99999) g"));
        PGresult* r = PQexec(raw, "select count(*) from \"TALVO.WALK_T\"");
        const bool filled = PQresultStatus(r) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(r, 0, 0)) == kRows;
        PQclear(r);
        PQfinish(raw);
        if (!filled) {
            out.why = "the walk table was not filled";
            return out;
        }
        out.ready = true;
        return out;
    }();
    return f;
}

bool skipWithoutServer(benchmark::State& state)
{
    try {
        if (fixture().ready)
            return false;
        state.SkipWithError(("PostgreSQL test server: " + fixture().why).c_str());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    return true;
}

// The walk straight on libpq, giving the values the engine gives: integers, the
// decimals as doubles, texts as QString, dates as QDateTime (a column's date built again
// only when its text changes). Returns the rows seen.
std::int64_t rawWalk(PGconn* c)
{
    PGresult* r = PQexec(c, fixture().rawSelect.c_str());
    const int rows = PQntuples(r);
    talvo::bench::DateColumn dates[2];
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < 4; ++col) {
            long long v = 0;
            const char* s = PQgetvalue(r, row, col);
            std::from_chars(s, s + PQgetlength(r, row, col), v);
            benchmark::DoNotOptimize(v);
        }
        for (int col = 4; col < 7; ++col) {
            double v = 0;
            const char* s = PQgetvalue(r, row, col);
            std::from_chars(s, s + PQgetlength(r, row, col), v);
            benchmark::DoNotOptimize(v);
        }
        for (int col = 7; col < 10; ++col) {
            QString text = QString::fromUtf8(PQgetvalue(r, row, col), PQgetlength(r, row, col));
            benchmark::DoNotOptimize(text);
        }
        for (int col = 10; col < 12; ++col) {
            const char* s = PQgetvalue(r, row, col);
            QDateTime date = dates[col - 10].read(s);
            benchmark::DoNotOptimize(date);
        }
    }
    PQclear(r);
    return rows;
}

// What a dataset's loading does with each value: keeps it.
struct KeepingSink final : talvo::oracle::ValueSink {
    std::int64_t values = 0;
    void null() override { ++values; }
    void integer(qlonglong v) override { benchmark::DoNotOptimize(v); ++values; }
    void real(double v) override { benchmark::DoNotOptimize(v); ++values; }
    void text(QString&& v) override { QString kept = std::move(v); benchmark::DoNotOptimize(kept); ++values; }
    void date(const QDateTime& v) override { QDateTime kept = v; benchmark::DoNotOptimize(kept); ++values; }
    void bytes(QByteArray&& v) override { QByteArray kept = std::move(v); benchmark::DoNotOptimize(kept); ++values; }
};

std::int64_t engineWalk(Connection& conn)
{
    auto st = conn.prepare(kSelect);
    KeepingSink sink;
    std::int64_t rows = 0;
    while (st->step()) {
        st->readRow(sink);
        ++rows;
    }
    return rows;
}

std::unique_ptr<Connection> engine()
{
    Options options;
    options.target = Target::Postgres;
    options.connection = fixture().connection;
    return Connection::open(options);
}

void BM_RawPgWalk(benchmark::State& state)
{
    if (skipWithoutServer(state))
        return;
    PGconn* c = PQconnectdb(fixture().connection.c_str());
    for (auto _ : state)
        if (rawWalk(c) != kRows)
            state.SkipWithError("wrong row count");
    PQfinish(c);
}
BENCHMARK(BM_RawPgWalk)->Unit(benchmark::kMillisecond);

void BM_PgEngineWalk(benchmark::State& state)
{
    if (skipWithoutServer(state))
        return;
    auto conn = engine();
    for (auto _ : state)
        if (engineWalk(*conn) != kRows)
            state.SkipWithError("wrong row count");
}
BENCHMARK(BM_PgEngineWalk)->Unit(benchmark::kMillisecond);

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double wallMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The engine's walk against the raw walk, alternately in one benchmark: the elapsed
// time (the server's work is in both) and this thread's processor time.
void BM_PgEngineOverRaw(benchmark::State& state)
{
    if (skipWithoutServer(state))
        return;
    PGconn* c = PQconnectdb(fixture().connection.c_str());
    auto conn = engine();
    std::vector<double> raw, eng, rawCpu, engCpu;
    for (auto _ : state) {
        double wall = wallMs(), cpu = cpuMs();
        if (rawWalk(c) != kRows)
            state.SkipWithError("wrong row count");
        raw.push_back(wallMs() - wall);
        rawCpu.push_back(cpuMs() - cpu);
        wall = wallMs();
        cpu = cpuMs();
        if (engineWalk(*conn) != kRows)
            state.SkipWithError("wrong row count");
        eng.push_back(wallMs() - wall);
        engCpu.push_back(cpuMs() - cpu);
    }
    PQfinish(c);
    state.counters["raw_ms"] = median(raw);
    state.counters["engine_ms"] = median(eng);
    state.counters["ratio"] = median(eng) / median(raw);
    state.counters["cpu_ratio"] = median(engCpu) / median(rawCpu);
}
BENCHMARK(BM_PgEngineOverRaw)->MinTime(3)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
