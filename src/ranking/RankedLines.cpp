#include "ranking/RankedLines.h"

#include <algorithm>
#include <numeric>

namespace quirlbax {

bool RanksBefore(const ScoredLine& a, const ScoredLine& b)
{
    return a.score != b.score ? a.score > b.score : a.position < b.position;
}

std::vector<std::uint32_t> RankOrder(const std::vector<std::string_view>& lines, const NaturalnessScorer& scorer)
{
    // Scores as floats keep the sort's memory small; a tie then falls to the
    // list order as it should.
    std::vector<float> scores(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        scores[i] = static_cast<float>(scorer.Score(lines[i]));
    std::vector<std::uint32_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&scores](std::uint32_t a, std::uint32_t b) {
        return scores[a] != scores[b] ? scores[a] > scores[b] : a < b;
    });
    return order;
}

void SortRanked(std::vector<ScoredLine>& lines)
{
    std::sort(lines.begin(), lines.end(), RanksBefore);
}

void BestLines::Offer(std::string_view line, double score, std::uint64_t position)
{
    if (m_capacity == 0)
        return;
    if (m_heap.size() == m_capacity) {
        // Only a line that beats the weakest kept one gets in.
        if (!RanksBefore(ScoredLine{score, position, {}}, m_heap.front()))
            return;
        std::pop_heap(m_heap.begin(), m_heap.end(), RanksBefore);
        m_heap.back() = ScoredLine{score, position, std::string(line)};
    } else {
        m_heap.push_back(ScoredLine{score, position, std::string(line)});
    }
    std::push_heap(m_heap.begin(), m_heap.end(), RanksBefore);
}

std::vector<ScoredLine> BestLines::TakeBest()
{
    std::vector<ScoredLine> best = std::move(m_heap);
    m_heap.clear();
    SortRanked(best);
    return best;
}

}  // namespace quirlbax
