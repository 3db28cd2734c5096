// The cost of hostile inputs to the CSRML library: a subgraph match whose
// search grows exponentially (a chain of carbons ending in a hetero atom
// against a grid of 999 carbons) and files that pass the reader's limits.
// Goals: a match ends on its budget within a few seconds, a molecule with no
// atom of a class the query needs is skipped in microseconds, and each
// hostile file is refused in well under a second.

#include "CarbonGrid.h"
#include "ChainQuery.h"

#include <CSRML/CompiledFile.h>
#include <CSRML/Reader.h>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A chain of carbons ending in Q (any atom but carbon and hydrogen).
const CSRML::CompiledFile& chainQuery(int atoms)
{
    static std::map<int, std::unique_ptr<CSRML::CompiledFile>> files;
    auto& file = files[atoms];
    if (!file) {
        const std::string text = CSRMLTest::chainQueryText(atoms);
        file = std::make_unique<CSRML::CompiledFile>(
            CSRML::Reader::readMemory(text.data(), text.size(), "chain.xml"));
    }
    return *file;
}

// The fingerprint of the grid with a hetero atom: every class is present,
// so the search runs until its budget ends it.
void ChainAgainstGridOnBudget(benchmark::State& state)
{
    const CSRML::CompiledFile& file = chainQuery(int(state.range(0)));
    const auto grid = CSRMLTest::carbonGrid(true);
    for (auto _ : state) {
        bool ended = false;
        try {
            benchmark::DoNotOptimize(file.fingerprint(*grid));
        } catch (const CSRML::MatchBudgetExceeded&) {
            ended = true;
        }
        if (!ended)
            state.SkipWithError("the match did not end on its budget");
    }
}

// The all-carbon grid: the class profile skips the search.
void ChainAgainstGridSkipped(benchmark::State& state)
{
    const CSRML::CompiledFile& file = chainQuery(int(state.range(0)));
    const auto grid = CSRMLTest::carbonGrid(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.fingerprint(*grid));
}

void refused(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        const auto doc = CSRML::Reader::readMemory(text.data(), text.size(), "hostile.xml");
        if (doc->getError().empty())
            state.SkipWithError("the file was not refused");
    }
}

void ManyAttributesRefused(benchmark::State& state)
{
    std::string text = "<csrml><subgraph id=\"a\"";
    for (int i = 0; i < state.range(0); ++i)
        text += " a" + std::to_string(i) + "=\"1\"";
    text += "/></csrml>";
    refused(state, text);
}

void DeepNestingRefused(benchmark::State& state)
{
    std::string text = "<csrml>";
    for (int i = 0; i < 100000; ++i)
        text += "<x>";
    for (int i = 0; i < 100000; ++i)
        text += "</x>";
    text += "</csrml>";
    refused(state, text);
}

} // namespace

BENCHMARK(ChainAgainstGridOnBudget)
    ->Arg(14)
    ->Arg(16)
    ->Arg(24)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(ChainAgainstGridSkipped)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManyAttributesRefused)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepNestingRefused)->Unit(benchmark::kMillisecond);
