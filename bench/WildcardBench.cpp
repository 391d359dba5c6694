// A wildcard search over the whole standard list the build produced, as the
// "Wildcard-Suche" window runs it on its worker (category filter on, no
// length limit). Target: under 150 ms per pattern.

#include <benchmark/benchmark.h>

#include <string>

#include "settings/OptionValues.h"
#include "tools/WordTools.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace {

using namespace quirlbax;

const WordStore& StandardList()
{
    static OptionValues options;
    static WordStore store(options);
    if (store.GetEntryCount() == 0 && !LoadStandardList(store, QUIRLBAX_BUILT_WORDLIST))
        std::abort();
    return store;
}

void WildcardSearch(benchmark::State& state, const char* typed)
{
    const WordStore& store = StandardList();
    WildcardQuery query;
    query.pattern = PreparePattern(typed, kAllowWildcards);
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        FindWildcardWords(store, query, [] { return false; }, [&](std::string_view) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

BENCHMARK_CAPTURE(WildcardSearch, H_hash_S, "H#S")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WildcardSearch, hash_UNG, "#UNG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WildcardSearch, q_A_q_S_hash, "?A?S#")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
