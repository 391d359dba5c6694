#pragma once
#include <cstddef>

#include "engine/SearchRun.h"

namespace quirlbax {

class WordStore;

// Fills candidates with every usable word of the store, longest first, and
// builds its length index. False when the stop signal was seen during the scan.
bool FindCandidates(const SearchSettings& settings, const WordStore& store, RunContext& context,
                    CandidateList& candidates);

void BuildLengthIndex(CandidateList& candidates, std::size_t longestWordLength);

}  // namespace quirlbax
