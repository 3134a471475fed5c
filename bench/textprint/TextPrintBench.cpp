// Composing full forms through the component and rendering them, as text and as ESC/P:
// 1,000 pages of 66 rows by 136 columns per run, every row filled by eight cells. The
// last benchmark gives the ratio of ESC/P's pages per second to text's, from the same run.

#include "platform/textprint/Escp.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <vector>

using namespace talvo::textprint;

namespace {

constexpr int kPages = 1000;
constexpr int kRows = 66;
constexpr int kColumns = 136;
constexpr int kCellWidth = 17;

class RenderSink : public PrintSink {
public:
    explicit RenderSink(bool escp) : escp_(escp) {}
    void deliver(const Job& job, const JobSettings& settings) override
    {
        if (escp_) {
            benchmark::DoNotOptimize(escpBytes(job, settings.accents));
        } else {
            for (const Page& page : job.pages)
                benchmark::DoNotOptimize(pageLines(page));
        }
    }

private:
    bool escp_;
};

std::vector<QString> cellTexts()
{
    std::vector<QString> texts;
    for (int i = 0; i < 64; ++i)
        texts.push_back(QStringLiteral("Ação %1 ABCDEFGHIJKLMNOPQ").arg(i).left(kCellWidth));
    return texts;
}

// One job of kPages pages, delivered to the sink in force when it closes.
void composeJob(TRDprint& printer, const std::vector<QString>& texts)
{
    printer.Abrir();
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            printer.Novapagina();
        for (int row = 1; row <= kRows; ++row)
            for (int cell = 0; cell < kColumns / kCellWidth; ++cell) {
                const QString& text = texts[size_t((row + cell) % 64)];
                if (cell % 4 == 3)
                    printer.ImpF(row, 1 + cell * kCellWidth, text, comp12);
                else
                    printer.Imp(row, 1 + cell * kCellWidth, text);
            }
    }
    printer.Fechar();
}

void setUpPrinter(TRDprint& printer)
{
    printer.TamanhoQteLinhas = kRows;
    printer.TamanhoQteColunas = kColumns;
    printer.FonteTamanhoPadrao = S17cpp;
}

void composeAndRender(benchmark::State& state, bool escp)
{
    const std::vector<QString> texts = cellTexts();
    RenderSink sink(escp);
    ScopedPrintSink scoped(sink);
    TRDprint printer;
    setUpPrinter(printer);
    for (auto _ : state)
        composeJob(printer, texts);
    state.counters["pages_per_s"] = benchmark::Counter(double(kPages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["us_per_page"] = benchmark::Counter(double(kPages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::OneK::kIs1000);
}

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Both renderings alternately in one benchmark (processor time of the thread, so that a
// shared machine weighs on both alike): ESC/P pages per second over text pages per second.
void BM_EscpOverText(benchmark::State& state)
{
    const std::vector<QString> texts = cellTexts();
    RenderSink textSink(false), escpSink(true);
    TRDprint printer;
    setUpPrinter(printer);
    std::vector<double> text, escp;
    for (auto _ : state) {
        {
            ScopedPrintSink scoped(textSink);
            const double start = cpuSeconds();
            composeJob(printer, texts);
            text.push_back(cpuSeconds() - start);
        }
        {
            ScopedPrintSink scoped(escpSink);
            const double start = cpuSeconds();
            composeJob(printer, texts);
            escp.push_back(cpuSeconds() - start);
        }
    }
    state.counters["text_pages_per_s"] = kPages / median(text);
    state.counters["escp_pages_per_s"] = kPages / median(escp);
    state.counters["ratio"] = median(text) / median(escp);
}

void BM_ComposeAndRenderText(benchmark::State& state) { composeAndRender(state, false); }
void BM_ComposeAndRenderEscp(benchmark::State& state) { composeAndRender(state, true); }

BENCHMARK(BM_ComposeAndRenderText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndRenderEscp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscpOverText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
