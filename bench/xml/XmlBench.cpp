// Reading hostile replies: one element with many attributes, and many prefixes in scope
// used by many elements, at growing sizes. The reader must take time in proportion to
// the bytes: the bytes per second of the largest size stay near the smallest's.

#include "platform/xml/Xml.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using talvo::xml::Document;
using talvo::xml::ReadLimits;
namespace detail = talvo::xml::detail;

// An element with `n` attributes (the caps raised to let it through).
std::string attributeBomb(int n)
{
    std::string t = "<a";
    for (int i = 0; i < n; ++i)
        t += " x" + std::to_string(i) + "=\"1\"";
    return t + "/>";
}

// `n` prefixes declared on the root, and 4n elements using them.
std::string namespaceBomb(int n)
{
    std::string t = "<r";
    for (int i = 0; i < n; ++i)
        t += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    t += ">";
    for (int i = 0; i < 4 * n; ++i)
        t += "<p" + std::to_string(i % n) + ":c/>";
    return t + "</r>";
}

ReadLimits open()
{
    ReadLimits l;
    l.maxAttributes = 1000000;
    l.maxNamespacesInScope = 1000000;
    return l;
}

void parse(benchmark::State& state, const std::string& text, bool libxml2)
{
    const ReadLimits limits = open();
    for (auto _ : state) {
        if (libxml2)
            benchmark::DoNotOptimize(detail::parseLibxml2(text, limits, false));
        else
            benchmark::DoNotOptimize(Document::parse(text, limits));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_AttributeBomb(benchmark::State& state)
{
    parse(state, attributeBomb(int(state.range(0))), false);
}
BENCHMARK(BM_AttributeBomb)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_NamespaceBomb(benchmark::State& state)
{
    parse(state, namespaceBomb(int(state.range(0))), false);
}
BENCHMARK(BM_NamespaceBomb)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// libxml2 alone, where the quick reader leaves a document to it: its own prefix look-up
// is a scan, so past the caps the time grows faster than the bytes.
void BM_NamespaceBombLibxml2(benchmark::State& state)
{
    parse(state, namespaceBomb(int(state.range(0))), true);
}
BENCHMARK(BM_NamespaceBombLibxml2)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Under the reader's own caps (declarations in scope included) libxml2's scan has a
// bound: as many prefixes in scope as allowed, ever more elements using the outermost.
std::string namespacesAtTheCap(int elements)
{
    std::string t;
    for (int l = 0; l < 4; ++l) {
        t += "<e";
        for (int i = 0; i < 250; ++i)
            t += " xmlns:p" + std::to_string(l) + "_" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
        t += ">";
    }
    for (int i = 0; i < elements; ++i)
        t += "<p0_" + std::to_string(i % 250) + ":c/>";
    return t + "</e></e></e></e>";
}

void BM_NamespacesAtTheCapLibxml2(benchmark::State& state)
{
    const std::string text = namespacesAtTheCap(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(detail::parseLibxml2(text, ReadLimits{}, false));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_NamespacesAtTheCapLibxml2)->Arg(10000)->Arg(100000)->Arg(900000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
