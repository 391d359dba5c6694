#pragma once
// Letter counts of A-Z words for the inner loop of the generator. Start letters
// are always normalised to A-Z, so a word with any other byte can never be part
// of an anagram and has no letter counts.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quirlbax {

// 26 counts of at most 127 each, packed into four 64-bit lanes so that the
// containment test and the subtraction are a few word operations (no loop over
// letters, no allocation).
class PackedCounts {
public:
    static constexpr int kMaxCount = 127;

    static std::optional<PackedCounts> FromWord(std::string_view word)
    {
        std::array<std::uint8_t, 32> bytes{};
        for (char c : word) {
            const int letter = c - 'A';
            if (letter < 0 || letter >= 26 || bytes[letter] == kMaxCount)
                return std::nullopt;
            ++bytes[letter];
        }
        PackedCounts counts;
        for (int lane = 0; lane < 4; ++lane)
            for (int b = 0; b < 8; ++b)
                counts.m_lanes[lane] |= std::uint64_t{bytes[lane * 8 + b]} << (8 * b);
        return counts;
    }

    // rest = *this - word when every count of word fits; bytes stay below 128,
    // so the per-byte difference never borrows from its neighbour.
    bool Subtract(const PackedCounts& word, PackedCounts& rest) const
    {
        constexpr std::uint64_t kHigh = 0x8080808080808080ull;
        std::uint64_t fits = kHigh;
        for (int lane = 0; lane < 4; ++lane) {
            const std::uint64_t difference = (m_lanes[lane] | kHigh) - word.m_lanes[lane];
            fits &= difference;
            rest.m_lanes[lane] = difference & ~kHigh;
        }
        return fits == kHigh;
    }

private:
    std::array<std::uint64_t, 4> m_lanes{};
};

// The same for start strings with more than 127 of one letter.
class WideCounts {
public:
    static std::optional<WideCounts> FromWord(std::string_view word)
    {
        WideCounts counts;
        for (char c : word) {
            const int letter = c - 'A';
            if (letter < 0 || letter >= 26)
                return std::nullopt;
            ++counts.m_counts[letter];
        }
        return counts;
    }

    bool Subtract(const WideCounts& word, WideCounts& rest) const
    {
        for (int letter = 0; letter < 26; ++letter) {
            if (word.m_counts[letter] > m_counts[letter])
                return false;
            rest.m_counts[letter] = m_counts[letter] - word.m_counts[letter];
        }
        return true;
    }

private:
    std::array<std::uint32_t, 26> m_counts{};
};

}  // namespace quirlbax
