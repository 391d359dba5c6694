/*
 * Splits a line at blanks, prices each word through WordCost and adds penalties for word count,
 * the costliest word and repeats, then negates the sum so that higher reads better. WordCost tries
 * the ranks, then one stripped inflection ending, then a flat unknown cost.
 */
#include "ranking/NaturalnessScorer.h"

#include <algorithm>
#include <cmath>

namespace quirlbax {

namespace {

// Endings of German inflection, longest first: a word that is not listed
// but whose stem is counts as that stem inflected.
constexpr std::string_view kInflectionEndings[] = {"EM", "EN", "ER", "ES", "E", "N", "S"};
constexpr std::size_t kMinStemLength = 3;

}  // namespace

NaturalnessScorer::NaturalnessScorer(std::shared_ptr<const WordRanks> ranks, NaturalnessWeights weights)
    : m_ranks(std::move(ranks)), m_weights(weights)
{
}

double NaturalnessScorer::KnownCost(std::uint32_t rank) const
{
    // With the default offset of 50, rank 1 costs log2(51), about 5.7 bits, and rank 1000 about 10
    // bits.
    return std::log2(rank + m_weights.rankOffset);
}

double NaturalnessScorer::WordCost(std::string_view word) const
{
    if (m_ranks) {
        if (const std::uint32_t rank = m_ranks->RankOf(word))
            return KnownCost(rank);
        for (std::string_view ending : kInflectionEndings) {
            // The stem must keep three letters: LIEBEN may drop EN to LIEB, a four-letter word
            // cannot drop a two-letter ending.
            if (word.size() < ending.size() + kMinStemLength || !word.ends_with(ending))
                continue;
            if (const std::uint32_t rank = m_ranks->RankOf(word.substr(0, word.size() - ending.size())))
                return KnownCost(rank) + m_weights.inflectionCost;
        }
    }
    return m_weights.unknownCost + (word.size() <= 3 ? m_weights.shortUnknownCost : 0);
}

double NaturalnessScorer::Score(std::string_view line) const
{
    double total = 0;
    double weakest = 0;
    int words = 0;
    int repeats = 0;
    // Later words are checked against these eight but not stored, so a repeat between two words
    // past the eighth goes uncounted.
    std::string_view seen[8];  // enough to notice repeats in any line people read
    while (!line.empty()) {
        const std::size_t end = line.find(' ');
        const std::string_view word = line.substr(0, end);
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
        if (word.empty())
            continue;
        const double cost = WordCost(word);
        total += cost;
        weakest = std::max(weakest, cost);
        const auto known = std::begin(seen) + std::min(words, 8);
        if (std::find(std::begin(seen), known, word) != known)
            ++repeats;
        else if (words < 8)
            seen[words] = word;
        ++words;
    }
    if (words == 0)
        return 0;
    return -(total + m_weights.extraWordCost * (words - 1) + m_weights.weakestShare * weakest +
             m_weights.repeatCost * repeats);
}

}  // namespace quirlbax
