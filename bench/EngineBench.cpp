// Engine benchmarks on the German base vocabulary (/usr/share/dict/ngerman,
// normalised, sorted by falling length, about 356,000 words), or on the word
// file named by QUIRLBAX_BENCH_WORDS.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/AnagramGenerator.h"
#include "engine/CandidateFinder.h"
#include "engine/Codepage.h"
#include "engine/DataDirectory.h"
#include "engine/TextRoutines.h"
#include "settings/OptionValues.h"
#include "wordlist/Scrambler.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

namespace {

class NullView final : public SilentSearchView {
public:
    void AddResultLine(const std::string&, bool) override { ++results; }
    std::uint64_t results = 0;
};

// The words as a standard list, as bench/run-comparison.py gives them to
// every program: upper case, umlauts and sharp s spelled out, words of letters
// only, distinct, longest first; code 01.
PackedEntries LoadBenchList()
{
    const char* path = std::getenv("QUIRLBAX_BENCH_WORDS");
    std::ifstream file(path ? path : "/usr/share/dict/ngerman");
    std::set<std::string> distinct;
    for (std::string line; std::getline(file, line);) {
        std::string word = Utf8ToCp1252(line);
        ToUpperCp1252(word);
        const bool lettersOnly = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b >= 'A' && b <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC || b == 0xDF;
        });
        if (lettersOnly) {
            NormalizeTextDefault(word, kAllowNothing);
            distinct.insert(word);
        }
    }
    std::vector<std::string> words(distinct.begin(), distinct.end());
    std::stable_sort(words.begin(), words.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
    PackedEntries entries;
    entries.Append(ScrambleEntry("1.0", 0));
    for (std::size_t i = 0; i < words.size(); ++i)
        entries.Append(ScrambleEntry(words[i] + "01", static_cast<int>(i + 1)));
    return entries;
}

struct Fixture {
    OptionValues options;
    WordStore store{options};
    Fixture() { store.AdoptStandardEntries(LoadBenchList()); }
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void RunFullSearch(benchmark::State& state, const char* phrase, unsigned depth, bool allowNoVowels)
{
    Fixture& fixture = Shared();
    SystemClock clock;
    AutoResetEvent stop;
    PauseGate pause;
    NullView view;
    for (auto _ : state) {
        RunContext context(view, stop, pause, clock);
        SearchSettings settings;
        settings.startLetters = phrase;
        settings.maxDepth = depth;
        settings.allowNoVowels = allowNoVowels;
        CandidateList candidates;
        FindCandidates(settings, fixture.store, context, candidates);
        SearchCounters counters;
        AnagramGenerator generator(settings, candidates, context, counters, [] {});
        generator.SetThreadCount(static_cast<int>(state.range(0)));
        generator.GenerateAnagrams(settings.startLetters, "");
        state.counters["words"] = fixture.store.GetWordCount();
        state.counters["candidates"] = candidates.Count();
        state.counters["anagrams"] = static_cast<double>(counters.resultCount);
        state.counters["combinations"] = static_cast<double>(counters.combinations);
        state.counters["ns_per_combination"] =
            benchmark::Counter(static_cast<double>(counters.combinations), benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
    }
}

// The search of the first comparison case (wordplay -v -n3 -m12 -d3), on one
// thread and on two; its time is the candidate scan and the generator.
void BM_AnagrammgeneratorDeutschDepth3(benchmark::State& state)
{
    RunFullSearch(state, "ANAGRAMMGENERATORDEUTSCH", 3, true);
}
BENCHMARK(BM_AnagrammgeneratorDeutschDepth3)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CandidateScan(benchmark::State& state)
{
    Fixture& fixture = Shared();
    SystemClock clock;
    AutoResetEvent stop;
    PauseGate pause;
    NullView view;
    for (auto _ : state) {
        RunContext context(view, stop, pause, clock);
        SearchSettings settings;
        settings.startLetters = "EINTRACHTFRANKFURTFUSSBALL";
        settings.maxWordLen = 26;
        CandidateList candidates;
        FindCandidates(settings, fixture.store, context, candidates);
        benchmark::DoNotOptimize(candidates);
    }
}
BENCHMARK(BM_CandidateScan)->Unit(benchmark::kMillisecond);

// The standard list the build produced (or QUIRLBAX_BENCH_WORDLIST), loaded once.
WordStore& StandardList()
{
    static OptionValues options;
    static WordStore store = [] {
        WordStore loaded(options);
        const char* path = std::getenv("QUIRLBAX_BENCH_WORDLIST");
        if (!LoadStandardList(loaded, path ? path : DataFilePath(kStandardListFileName)))
            loaded.ClearWordStore();
        return loaded;
    }();
    return store;
}

// Every entry of the standard list through every rule of the candidate finder:
// start letters that hold each letter more often than any word does.
void BM_CandidateScanStandardList(benchmark::State& state)
{
    WordStore& store = StandardList();
    if (store.GetEntryCount() == 0) {
        state.SkipWithError("no standard list: build it or set QUIRLBAX_BENCH_WORDLIST");
        return;
    }
    SystemClock clock;
    AutoResetEvent stop;
    PauseGate pause;
    NullView view;
    SearchSettings settings;
    for (char c = 'A'; c <= 'Z'; ++c)
        settings.startLetters += std::string(8, c);
    settings.maxWordLen = 255;
    settings.candidateMode = true;
    for (auto _ : state) {
        RunContext context(view, stop, pause, clock);
        CandidateList candidates;
        FindCandidates(settings, store, context, candidates);
        state.counters["entries"] = store.GetEntryCount();
        state.counters["candidates"] = candidates.Count();
    }
}
BENCHMARK(BM_CandidateScanStandardList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
