// A PL/SQL block calling a server package routine that does one INSERT, against the
// same INSERT through the query layer: 1,000 of each per run, each committing on its
// own, and all 1,000 in one transaction. The ratios come out as counters of the block
// benchmarks: their median over the plain INSERT's, run alternately with them (processor
// time of the thread).

#include "platform/db/Query.h"
#include "platform/oracle/Registry.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int kCalls = 1000;

const char* const kInsert = "insert into bench_call (id, nome, valor, dia) values (?1, ?2, ?3, ?4)";

// The routine the block calls: one INSERT on the caller's session.
void registerRoutine()
{
    static const bool done = [] {
        talvo::oracle::Registry::instance().addProcedure(
            "TALVO.PKG_BENCH.GRAVA", [](talvo::oracle::CallContext& c, QVariantList& args) {
                auto st = c.connection.prepare(kInsert);
                for (int i = 0; i < 4; ++i)
                    st->bind(i + 1, args.value(i));
                while (st->step()) {
                }
            });
        return true;
    }();
    (void)done;
}

// The thread's processor time: a shared machine's other work does not count.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Session {
    QTemporaryDir dir;
    talvo::db::Database db;
    talvo::db::Query insert, block, clear;

    Session()
    {
        registerRoutine();
        db.Params() << QStringLiteral("SERVER NAME=%1").arg(QDir(dir.path()).filePath("call.db"));
        for (talvo::db::Query* q : {&insert, &block, &clear})
            q->SetDatabase(&db);
        clear.SQL().Add("create table bench_call (id NUMBER(10), nome VARCHAR2(40), valor NUMBER(12,2), dia DATE)");
        clear.ExecSQL();
        clear.SQL().Clear();
        clear.SQL().Add("delete from bench_call");
        insert.SQL().Add("insert into bench_call (id, nome, valor, dia) values (:id, :nome, :valor, :dia)");
        block.SQL().Add("begin pkg_bench.grava(:id, :nome, :valor, :dia); end;");
    }

    // One call of `q` per row, each committing or all in one transaction; the seconds taken.
    double run(talvo::db::Query& q, bool oneTransaction)
    {
        clear.ExecSQL();
        const QDateTime day(QDate(2024, 3, 15), QTime(10, 30));
        const double start = cpuSeconds();
        if (oneTransaction)
            db.StartTransaction();
        for (int i = 0; i < kCalls; ++i) {
            q.ParamByName("id")->SetAsInteger(i);
            q.ParamByName("nome")->SetAsString(QStringLiteral("CLIENTE %1").arg(i));
            q.ParamByName("valor")->SetAsFloat(i * 0.25);
            q.ParamByName("dia")->SetValue(day);
            q.ExecSQL();
        }
        if (oneTransaction)
            db.Commit();
        return cpuSeconds() - start;
    }
};

Session& session()
{
    static Session s;
    return s;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void plain(benchmark::State& state, bool oneTransaction)
{
    Session& s = session();
    for (auto _ : state)
        state.SetIterationTime(s.run(s.insert, oneTransaction));
}

// The block's calls, each iteration right after the plain INSERT's, so that both see
// the machine alike; the ratio is of their medians.
void block(benchmark::State& state, bool oneTransaction)
{
    Session& s = session();
    std::vector<double> plainTimes, blockTimes;
    for (auto _ : state) {
        plainTimes.push_back(s.run(s.insert, oneTransaction));
        const double t = s.run(s.block, oneTransaction);
        state.SetIterationTime(t);
        blockTimes.push_back(t);
    }
    state.counters["insert_ms"] = median(plainTimes) * 1e3;
    state.counters["ratio"] = median(blockTimes) / median(plainTimes);
}

void BM_InsertEachCommitting(benchmark::State& state) { plain(state, false); }
void BM_BlockCallEachCommitting(benchmark::State& state) { block(state, false); }
void BM_InsertOneTransaction(benchmark::State& state) { plain(state, true); }
void BM_BlockCallOneTransaction(benchmark::State& state) { block(state, true); }

BENCHMARK(BM_InsertEachCommitting)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockCallEachCommitting)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertOneTransaction)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockCallOneTransaction)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
