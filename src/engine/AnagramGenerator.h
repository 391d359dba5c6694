#pragma once
#include <functional>
#include <string>

#include "engine/SearchRun.h"

namespace quirlbax {

// Combines the candidates depth-first into full anagrams of the start letters.
// Words of an anagram follow the candidate order, so each set of words is
// produced once. Returns false when it saw the stop signal: the run then ends
// without its end-of-run display.
class AnagramGenerator {
public:
    // stopFromWorker performs the stop routine when the time limit runs out.
    AnagramGenerator(const SearchSettings& settings, const CandidateList& candidates, RunContext& context,
                     SearchCounters& counters, std::function<void()> stopFromWorker);

    bool GenerateAnagrams(const std::string& startLetters, const std::string& prefix);

private:
    template <class Counts>
    class Search;

    const SearchSettings& m_settings;
    const CandidateList& m_candidates;
    RunContext& m_context;
    SearchCounters& m_counters;
    std::function<void()> m_stopFromWorker;
};

}  // namespace quirlbax
