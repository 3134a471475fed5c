// Composing full forms through the component and rendering them, as text and as ESC/P:
// 1,000 pages of 66 rows by 136 columns per run, every row filled by eight cells.

#include "platform/textprint/Escp.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"

#include <benchmark/benchmark.h>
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

void composeAndRender(benchmark::State& state, bool escp)
{
    std::vector<QString> texts;
    for (int i = 0; i < 64; ++i)
        texts.push_back(QStringLiteral("Ação %1 ABCDEFGHIJKLMNOPQ").arg(i).left(kCellWidth));
    RenderSink sink(escp);
    ScopedPrintSink scoped(sink);
    TRDprint printer;
    printer.TamanhoQteLinhas = kRows;
    printer.TamanhoQteColunas = kColumns;
    printer.FonteTamanhoPadrao = S17cpp;
    for (auto _ : state) {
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
    state.counters["pages_per_s"] = benchmark::Counter(double(kPages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["us_per_page"] = benchmark::Counter(double(kPages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::OneK::kIs1000);
}

void BM_ComposeAndRenderText(benchmark::State& state) { composeAndRender(state, false); }
void BM_ComposeAndRenderEscp(benchmark::State& state) { composeAndRender(state, true); }

BENCHMARK(BM_ComposeAndRenderText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndRenderEscp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
