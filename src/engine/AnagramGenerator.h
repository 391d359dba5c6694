#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/SearchRun.h"

namespace quirlbax {

// Combines the candidates depth-first into full anagrams of the start letters.
// Words of an anagram follow the candidate order, so each set of words is
// produced once. Returns false when it saw the stop signal: the run then ends
// without its end-of-run display.
//
// At full speed and without a result limit the top-level candidates may be
// shared out among several threads; the results, their order and every
// counter are the same as on one thread.
class AnagramGenerator {
public:
    // stopFromWorker performs the stop routine when the time limit runs out.
    AnagramGenerator(const SearchSettings& settings, const CandidateList& candidates, RunContext& context,
                     SearchCounters& counters, std::function<void()> stopFromWorker);

    // Threads a run may use; 1 (the default) keeps it on the calling thread.
    void SetThreadCount(int threads) { m_threadCount = threads; }
    // At most this many lines of a run on several threads wait in memory for
    // their turn to be shown.
    void SetBufferedLineBudget(std::size_t lines) { m_bufferedLineBudget = lines; }

    bool GenerateAnagrams(const std::string& startLetters, const std::string& prefix);

private:
    template <class Counts>
    struct Level;
    template <class Counts>
    struct Table;
    template <class Counts>
    class Search;
    template <class Counts>
    class SharedRun;

    template <class Counts>
    bool Generate(const typename Counts::Layout& layout, const std::string& startLetters, const std::string& prefix);
    // The one-second clock ticked: show the figures, apply the time limit.
    void OnTick();
    void ShowProgress(int position);

    const SearchSettings& m_settings;
    const CandidateList& m_candidates;
    RunContext& m_context;
    SearchCounters& m_counters;
    std::function<void()> m_stopFromWorker;
    int m_threadCount = 1;
    std::size_t m_bufferedLineBudget = std::size_t{1} << 18;
    bool m_timeLimitReached = false;
};

}  // namespace quirlbax
