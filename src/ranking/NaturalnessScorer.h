#pragma once
// How naturally a result line reads, as a score: higher is better, 0 the
// best possible. A line costs the information of its words (the rarer a
// word, the more it costs), an extra for every further word and for its
// weakest word, since one odd word spoils a line that is otherwise fine.
// Unknown words count as rare; an inflected form of a known word (ARROGANTEM
// from ARROGANT) costs a little more than the known word.

#include <memory>
#include <string_view>

#include "ranking/WordRanks.h"

namespace quirlbax {

// Costs in bits. The values were tuned on a set of development phrases
// (docs/ranking.md).
struct NaturalnessWeights {
    // A known word of rank r costs log2(r + rankOffset): the first few dozen
    // words (DER, UND, IST) are all about equally ordinary.
    double rankOffset = 50;
    // An unlisted word, and the extra for one of three letters or fewer
    // (mostly abbreviations and odd short forms).
    double unknownCost = 22;
    double shortUnknownCost = 2;
    // A form with an inflection ending whose stem is listed.
    double inflectionCost = 3;
    // Every word after the first, and the weakest word counted once more
    // at this share.
    double extraWordCost = 3;
    double weakestShare = 1;
    // A word that is repeated in the line.
    double repeatCost = 4;
};

class NaturalnessScorer {
public:
    // ranks may be empty (or null): every word is unknown then, and the
    // score still prefers fewer and not too short words.
    explicit NaturalnessScorer(std::shared_ptr<const WordRanks> ranks, NaturalnessWeights weights = {});

    // Higher reads better; 0 at most. Words are separated by blanks.
    double Score(std::string_view line) const;
    double WordCost(std::string_view word) const;

private:
    double KnownCost(std::uint32_t rank) const;

    std::shared_ptr<const WordRanks> m_ranks;
    NaturalnessWeights m_weights;
};

}  // namespace quirlbax
