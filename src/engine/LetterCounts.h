#pragma once
// Letter counts of A-Z words for the inner loop of the generator. Start letters
// are always normalised to A-Z, so a word with any other byte can never be part
// of an anagram and has no letter counts.
//
// Each kind of counts comes with a Layout, made once per run from the start
// letters, that turns words into counts and takes one count from another. The
// generator uses the most compact kind the start letters allow.

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace quirlbax {

// The letters of at most as many start letters as Bits has bits: every letter
// owns as many bits as the start letters hold of it, and a word with k of that
// letter sets the lowest k of them. A word then fits some letters exactly when
// its bits are a subset of theirs: one operation, which the compiler can also
// apply to several words at once.
template <class Bits>
class LetterBits {
public:
    static constexpr int kBits = std::numeric_limits<Bits>::digits;

    class Layout {
    public:
        static std::optional<Layout> For(std::string_view startLetters)
        {
            std::array<int, 26> counts{};
            for (char c : startLetters) {
                if (c < 'A' || c > 'Z')
                    return std::nullopt;
                ++counts[c - 'A'];
            }
            Layout layout;
            int offset = 0;
            for (int letter = 0; letter < 26; ++letter) {
                if (counts[letter] == 0)
                    continue;
                if (offset + counts[letter] > kBits)
                    return std::nullopt;
                const Bits field = static_cast<Bits>(static_cast<Bits>(~Bits{0}) >> (kBits - counts[letter])) << offset;
                layout.m_letterField[letter] = field;
                for (int bit = offset; bit < offset + counts[letter]; ++bit)
                    layout.m_bitField[bit] = field;
                offset += counts[letter];
            }
            return layout;
        }

        // Nothing when the word holds more of a letter than the start letters.
        std::optional<LetterBits> Of(std::string_view word) const
        {
            LetterBits bits;
            for (char c : word) {
                if (c < 'A' || c > 'Z')
                    return std::nullopt;
                const Bits free = m_letterField[c - 'A'] & static_cast<Bits>(~bits.m_bits);
                if (free == 0)
                    return std::nullopt;
                bits.m_bits |= free & static_cast<Bits>(~free + 1);  // the lowest free bit
            }
            return bits;
        }

        // letters without word (which they must contain): in each letter's
        // field the bits move down by as many as the word uses.
        LetterBits Minus(LetterBits letters, LetterBits word) const
        {
            Bits rest = letters.m_bits;
            for (Bits used = word.m_bits; used != 0;) {
                const int low = std::countr_zero(used);
                const Bits field = m_bitField[low];
                const int taken = std::countr_one(static_cast<Bits>((used & field) >> low));
                rest = (rest & static_cast<Bits>(~field)) | (((rest & field) >> taken) & field);
                used &= static_cast<Bits>(~field);
            }
            return LetterBits{rest};
        }

    private:
        std::array<Bits, 26> m_letterField{};
        std::array<Bits, kBits> m_bitField{};
    };

    LetterBits() = default;

    bool Contains(LetterBits word) const { return (word.m_bits & static_cast<Bits>(~m_bits)) == 0; }

private:
    explicit LetterBits(Bits bits) : m_bits(bits) {}

    Bits m_bits = 0;
};

// The layout of counts that need nothing from the start letters beyond that
// they can be counted at all.
template <class Counts>
struct FixedLayout {
    static std::optional<FixedLayout> For(std::string_view startLetters)
    {
        return Counts::FromWord(startLetters) ? std::optional<FixedLayout>(FixedLayout{}) : std::nullopt;
    }
    std::optional<Counts> Of(std::string_view word) const { return Counts::FromWord(word); }
    Counts Minus(const Counts& letters, const Counts& word) const { return letters.Without(word); }
};

// 26 counts of at most 127 each, packed into four 64-bit lanes so that the
// containment test and the subtraction are a few word operations (no loop over
// letters, no allocation).
class PackedCounts {
public:
    static constexpr int kMaxCount = 127;
    using Layout = FixedLayout<PackedCounts>;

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

    // These without word, which they must contain.
    PackedCounts Without(const PackedCounts& word) const
    {
        PackedCounts rest;
        for (int lane = 0; lane < 4; ++lane)
            rest.m_lanes[lane] = m_lanes[lane] - word.m_lanes[lane];
        return rest;
    }

    // True when every count of word fits into these: a byte of the difference
    // (with its top bit set first) keeps that bit exactly when it does not
    // borrow. Counts stay below 128, so no byte borrows from its neighbour.
    bool Contains(const PackedCounts& word) const
    {
        std::uint64_t fits = kHigh;
        for (int lane = 0; lane < 4; ++lane)
            fits &= (m_lanes[lane] | kHigh) - word.m_lanes[lane];
        return fits == kHigh;
    }

private:
    static constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    std::array<std::uint64_t, 4> m_lanes{};
};

// The same for start strings with more than 127 of one letter.
class WideCounts {
public:
    using Layout = FixedLayout<WideCounts>;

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

    WideCounts Without(const WideCounts& word) const
    {
        WideCounts rest;
        for (int letter = 0; letter < 26; ++letter)
            rest.m_counts[letter] = m_counts[letter] - word.m_counts[letter];
        return rest;
    }

    bool Contains(const WideCounts& word) const
    {
        for (int letter = 0; letter < 26; ++letter)
            if (word.m_counts[letter] > m_counts[letter])
                return false;
        return true;
    }

private:
    std::array<std::uint32_t, 26> m_counts{};
};

}  // namespace quirlbax
