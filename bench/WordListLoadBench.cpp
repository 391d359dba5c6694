// How long the program takes to load the standard list it ships: reading
// wordlist.dat and adopting its scrambled entries into the word store, as the
// first search or tool does. The file is the one the build produced, or the
// one named by QUIRLBAX_BENCH_WORDLIST.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "settings/OptionValues.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

namespace {

std::string ListPath()
{
    const char* path = std::getenv("QUIRLBAX_BENCH_WORDLIST");
    return path ? path : QUIRLBAX_BUILT_WORDLIST;
}

void BM_LoadStandardList(benchmark::State& state)
{
    const std::string path = ListPath();
    OptionValues options;
    for (auto _ : state) {
        WordStore store(options);
        std::string why;
        if (!LoadStandardList(store, path, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        benchmark::DoNotOptimize(store.GetLongestWordLength());
        state.counters["words"] = store.GetWordCount();
    }
}
BENCHMARK(BM_LoadStandardList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
