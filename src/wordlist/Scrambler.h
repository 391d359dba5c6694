#pragma once
// The position-dependent scrambling of standard word list entries: an
// exclusive or with a keystream drawn from the classic C run-time generator, so
// the same call scrambles and unscrambles.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quirlbax {

// The linear congruential generator of the classic C run time (rand/srand).
class MsvcRandom {
public:
    explicit MsvcRandom(std::uint32_t seed) : m_state(seed) {}
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }
    // An index into count items from the next number r: r * (count - 1) / 32767
    // in floating point, truncated, so the last item comes only with r = 32767.
    int NextIndex(int count)
    {
        return static_cast<int>(Next() * static_cast<double>(count - 1) / 32767.0);
    }

private:
    std::uint32_t m_state;
};

// Part of the file format: a wordlist.dat is readable only with the constant it
// was written with, so this is not a setting.
inline constexpr std::uint32_t kScrambleSeedConstant = 0x2B5E1A07u;
// Positions the seed table covers; a list with more entries is rejected.
inline constexpr std::size_t kSeedTableSize = std::size_t{1} << 20;

// Writes the transformed bytes of entry at position into out (same length).
void UnscrambleInto(std::string_view entry, int position, std::string& out);
std::string UnscrambleEntry(std::string_view entry, int position);
// The producer's side: the same transformation.
inline std::string ScrambleEntry(std::string_view plain, int position) { return UnscrambleEntry(plain, position); }

}  // namespace quirlbax
