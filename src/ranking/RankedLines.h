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

// How lines of equal score are ordered: by their place in list order, or,
// for a list that keeps itself alphabetical, by their text and then place.
enum class ListOrder { Arrival, Alphabetical };

// True when a goes before b: the higher score, on a tie the earlier line.
bool RanksBefore(const ScoredLine& a, const ScoredLine& b, ListOrder order);

// The row indices of lines, best first.
std::vector<std::uint32_t> RankOrder(const std::vector<std::string_view>& lines, const NaturalnessScorer& scorer);

// Sorts lines best first.
void SortRanked(std::vector<ScoredLine>& lines, ListOrder order);

// Keeps the best `capacity` lines of any number offered, in memory for
// `capacity` lines only (a heap whose top is the weakest kept line).
class BestLines {
public:
    BestLines(std::size_t capacity, ListOrder order) : m_capacity(capacity), m_order(order) {}

    // position: the line's place of arrival, rising with every offer.
    void Offer(std::string_view line, double score, std::uint64_t position);
    // The kept lines, best first; empties the keeper.
    std::vector<ScoredLine> TakeBest();

private:
    bool Before(const ScoredLine& a, const ScoredLine& b) const { return RanksBefore(a, b, m_order); }

    std::size_t m_capacity;
    ListOrder m_order;
    std::vector<ScoredLine> m_heap;
};

}  // namespace quirlbax
