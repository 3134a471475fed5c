// The stand-alone invoice list as its window opens it, over a copy of the demo database
// whose stand-alone notes of the window's default company and period were copied under
// new keys until the list shows about 50,000 notes. Reports the time the window takes to
// open on its list, the process's peak memory and what the open window added to it.

#include "bench/lists/CopyRows.h"
#include "bench/lists/Memory.h"
#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using talvo::bench::heapMb;
using talvo::bench::peakMb;
using talvo::bench::residentMb;

// STANDALONE_LIST_NOTES=0 leaves the demo's own notes, to compare with the grown database.
const int kNotes = qEnvironmentVariableIsSet("STANDALONE_LIST_NOTES") ? qEnvironmentVariableIntValue("STANDALONE_LIST_NOTES")
                                                                      : 50000;

using Clock = std::chrono::steady_clock;

// The notes the window lists when it opens.
std::vector<qlonglong> listedNotes()
{
    talvo::standalone_invoice::TF_Nota_Avulsa lista;
    lista.show();
    QApplication::processEvents();
    std::vector<qlonglong> keys;
    talvo::db::Query& q = *lista.Q_Nota_Saida;
    for (q.First(); !q.Eof(); q.Next())
        keys.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsLargeInt());
    return keys;
}

// Copies the listed notes until the list shows `target`.
void grow(talvo::db::Database& db, int target)
{
    talvo::bench::copyRows(db.connection(), QStringLiteral("TALVO_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
                           listedNotes(), target);
}

struct Grown {
    QTemporaryDir dir;
    QStringList params;
    std::string error;
    Grown()
    {
        try {
            const QString path = QDir(dir.path()).filePath(QStringLiteral("grown.db"));
            talvo::database::createDemoDatabase(path.toStdString());
            params << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
            talvo::db::Database db;
            db.SetDatabaseName(QStringLiteral("Data_Base"));
            db.Params() << params;
            db.Open();
            grow(db, kNotes);
        } catch (const talvo::db::DatabaseError& e) {
            error = e.message().toStdString();
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
};

void BM_StandaloneNotes(benchmark::State& state)
{
    static Grown grown;
    if (!grown.error.empty()) {
        state.SkipWithError(grown.error.c_str());
        return;
    }
    talvo::db::Database db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    db.Params() << grown.params;
    db.Open();
    double opening = 0;
    int rows = 0;
    long before = 0, after = 0;
    double heapBefore = 0, heapAfter = 0;
    for (auto _ : state) {
        before = residentMb();
        heapBefore = heapMb();
        const auto start = Clock::now();
        auto lista = std::make_unique<talvo::standalone_invoice::TF_Nota_Avulsa>();
        lista->show();
        QApplication::processEvents();
        opening = std::chrono::duration<double>(Clock::now() - start).count();
        after = residentMb();
        heapAfter = heapMb();
        rows = lista->Q_Nota_Saida->RecordCount();
    }
    state.counters["rows"] = rows;
    state.counters["opening_s"] = opening;
    state.counters["peak_MB"] = double(peakMb());
    state.counters["window_MB"] = double(after - before);
    state.counters["window_heap_MB"] = heapAfter - heapBefore;
}
BENCHMARK(BM_StandaloneNotes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    talvo::database::registerPackages();
    talvo::plsql::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
