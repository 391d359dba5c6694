#pragma once
// Picks words of a length range from the word list at random, without
// repetition: a picked word leaves the pool, which is refilled only once it
// is used up. Shared by both games.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wordlist/Scrambler.h"

namespace quirlbax {

class WordStore;

// The classic run-time generator as the games use it: one per game window,
// seeded again on every pick and not re-seeded for shuffling.
using GameRandom = MsvcRandom;

// An index into count items drawn from r in 0..32767: the last item comes
// only with r = 32767. count must be at least 1.
std::size_t RandomIndex(int r, std::size_t count);

class WordPicker {
public:
    WordPicker(int minimumLength, int maximumLength) : m_minimum(minimumLength), m_maximum(maximumLength) {}

    void SetMaximumLength(int maximumLength) { m_maximum = maximumLength; }
    int MinimumLength() const { return m_minimum; }
    int MaximumLength() const { return m_maximum; }

    // Refills the pool from store and gives its size. The last entry of a
    // user list is never taken in.
    std::size_t Rebuild(const WordStore& store);
    // A word from the pool, which it leaves; nothing when none is available
    // even after a rebuild. nowSeconds seeds random together with its next value.
    std::optional<std::string> Pick(const WordStore& store, GameRandom& random, std::int64_t nowSeconds);

    const std::vector<std::string>& Pool() const { return m_pool; }

private:
    int m_minimum;
    int m_maximum;
    std::vector<std::string> m_pool;
};

}  // namespace quirlbax
