#pragma once
// Putting result lines in order of their naturalness score. Equal scores keep
// the list order, so ranking the same lines twice gives the same order and
// the best N are always the first N of the full ranking.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ranking/NaturalnessScorer.h"

namespace quirlbax {

struct ScoredLine {
    double score = 0;
    std::uint64_t position = 0;  // place in list order
    std::string line;
};

// True when a goes before b: the higher score, on a tie the earlier line.
bool RanksBefore(const ScoredLine& a, const ScoredLine& b);

// The row indices of lines, best first.
std::vector<std::uint32_t> RankOrder(const std::vector<std::string_view>& lines, const NaturalnessScorer& scorer);

// Sorts lines best first.
void SortRanked(std::vector<ScoredLine>& lines);

// Keeps the best `capacity` lines of any number offered, in memory for
// `capacity` lines only (a heap whose top is the weakest kept line).
class BestLines {
public:
    explicit BestLines(std::size_t capacity) : m_capacity(capacity) {}

    // position: the line's place in list order, rising with every offer.
    void Offer(std::string_view line, double score, std::uint64_t position);
    // The kept lines, best first; empties the keeper.
    std::vector<ScoredLine> TakeBest();

private:
    std::size_t m_capacity;
    std::vector<ScoredLine> m_heap;
};

}  // namespace quirlbax
