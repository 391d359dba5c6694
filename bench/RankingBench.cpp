// Scoring and sorting a million result lines by naturalness, with the rank
// file of the source tree. The lines are three words each of the German base
// vocabulary (/usr/share/dict/ngerman) drawn at random, so that, as in real
// results, most words are rare or unlisted.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Codepage.h"
#include "engine/TextRoutines.h"
#include "ranking/NaturalnessScorer.h"
#include "ranking/RankedLines.h"
#include "ranking/WordRanks.h"

using namespace quirlbax;

namespace {

constexpr std::size_t kLines = 1'000'000;

std::vector<std::string> BaseWords()
{
    std::vector<std::string> words;
    std::ifstream file("/usr/share/dict/ngerman");
    for (std::string line; std::getline(file, line);) {
        std::string word = Utf8ToCp1252(line);
        if (NormalizeTextDefault(word, kAllowNothing) >= 2)
            words.push_back(std::move(word));
    }
    return words;
}

const std::vector<std::string>& ResultLines()
{
    static const std::vector<std::string> lines = [] {
        const std::vector<std::string> words = BaseWords();
        std::mt19937 random(14);
        std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
        std::vector<std::string> made(kLines);
        for (std::string& line : made)
            line = words[pick(random)] + ' ' + words[pick(random)] + ' ' + words[pick(random)];
        return made;
    }();
    return lines;
}

void BM_RankMillionLines(benchmark::State& state)
{
    auto ranks = std::make_shared<WordRanks>();
    if (!ranks->LoadFile(QUIRLBAX_RANK_FILE)) {
        state.SkipWithError("rank file missing");
        return;
    }
    const NaturalnessScorer scorer(ranks);
    const std::vector<std::string>& lines = ResultLines();
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(RankOrder(views, scorer));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines));
}
BENCHMARK(BM_RankMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadRankFile(benchmark::State& state)
{
    for (auto _ : state) {
        WordRanks ranks;
        benchmark::DoNotOptimize(ranks.LoadFile(QUIRLBAX_RANK_FILE));
    }
}
BENCHMARK(BM_LoadRankFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
