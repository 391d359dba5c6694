#include "ranking/RankedLines.h"

#include <algorithm>
#include <numeric>

namespace quirlbax {

bool RanksBefore(const ScoredLine& a, const ScoredLine& b, ListOrder order)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (order == ListOrder::Alphabetical && a.line != b.line)
        return a.line < b.line;
    return a.position < b.position;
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

void SortRanked(std::vector<ScoredLine>& lines, ListOrder order)
{
    std::sort(lines.begin(), lines.end(),
              [order](const ScoredLine& a, const ScoredLine& b) { return RanksBefore(a, b, order); });
}

void BestLines::Offer(std::string_view line, double score, std::uint64_t position)
{
    if (m_capacity == 0)
        return;
    const auto before = [this](const ScoredLine& a, const ScoredLine& b) { return Before(a, b); };
    if (m_heap.size() == m_capacity) {
        // Only a line that beats the weakest kept one gets in.
        if (score < m_heap.front().score)
            return;  // most lines: no copy needed to see that
        ScoredLine offered{score, position, std::string(line)};
        if (!Before(offered, m_heap.front()))
            return;
        std::pop_heap(m_heap.begin(), m_heap.end(), before);
        m_heap.back() = std::move(offered);
    } else {
        m_heap.push_back(ScoredLine{score, position, std::string(line)});
    }
    std::push_heap(m_heap.begin(), m_heap.end(), before);
}

std::vector<ScoredLine> BestLines::TakeBest()
{
    std::vector<ScoredLine> best = std::move(m_heap);
    m_heap.clear();
    SortRanked(best, m_order);
    return best;
}

}  // namespace quirlbax
