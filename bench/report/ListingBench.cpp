// A 10,000-row conference listing: layout alone, and layout plus the PDF file.
#include "tests/platform/report/Fixtures.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace talvo::report;

namespace {

constexpr int kRows = 10000;

// Data and report are built before the loop, so only generate() and the destruction of each
// Document are timed.
void BM_ListingLayout(benchmark::State& state)
{
    MemoryDataSource products;
    test::fillProducts(products, kRows);
    Report report;
    test::buildListing(report, products);
    int pages = 0;
    for (auto _ : state) {
        const Document doc = report.generate();
        pages = doc.pageCount();
        // Makes the laid-out pages count as used, so the compiler cannot drop work of which only
        // the page count is read.
        benchmark::DoNotOptimize(doc.pages.data());
    }
    state.counters["pages"] = pages;
    // The rate divides the pages of all iterations by the measured seconds: 200 pages over 5
    // iterations in 2 s give 500.
    state.counters["pages/s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ListingToPdf(benchmark::State& state)
{
    MemoryDataSource products;
    test::fillProducts(products, kRows);
    Report report;
    test::buildListing(report, products);
    // Outlives the loop, so creating and removing the directory stays untimed; every iteration
    // writes to the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath("listing.pdf");
    int pages = 0;
    for (auto _ : state) {
        const Document doc = report.generate();
        doc.writePdf(path);
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ListingLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must precede QGuiApplication, which picks its platform plugin when constructed; a non-empty
    // choice from the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
