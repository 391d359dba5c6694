#include "wordlist/Scrambler.h"

#include <vector>

namespace quirlbax {

namespace {

// Built once, on first use; thread-safe through the static initialisation.
const std::vector<std::int32_t>& SeedTable()
{
    static const std::vector<std::int32_t> table = [] {
        std::vector<std::int32_t> seeds(kSeedTableSize);
        MsvcRandom random(kScrambleSeedConstant);
        for (std::int32_t& seed : seeds)
            seed = random.Next() + 1;
        return seeds;
    }();
    return table;
}

}  // namespace

void UnscrambleInto(std::string_view entry, int position, std::string& out)
{
    const std::int32_t seed = SeedTable().at(static_cast<std::size_t>(position));
    MsvcRandom random(static_cast<std::uint32_t>(seed));
    // The key of a byte is (value * 255) / seed. Every entry of a list is read
    // on each candidate search, so the division becomes a multiplication by
    // ceil(2^40 / seed) and a shift. That is exact here: value * 255 stays
    // below 2^23, so the multiplier's excess adds less than 2^-17 to a
    // quotient whose fraction is at most 1 - 1/seed <= 1 - 2^-15.
    constexpr int kShift = 40;
    const std::uint64_t multiplier = ((std::uint64_t{1} << kShift) + static_cast<std::uint64_t>(seed) - 1) /
                                     static_cast<std::uint64_t>(seed);
    out.resize(entry.size());
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const std::uint64_t key = (static_cast<std::uint64_t>(random.Next()) * 255 * multiplier) >> kShift;
        out[i] = static_cast<char>(static_cast<unsigned char>(entry[i]) ^ (key & 0xFF));
    }
}

std::string UnscrambleEntry(std::string_view entry, int position)
{
    std::string out;
    UnscrambleInto(entry, position, out);
    return out;
}

}  // namespace quirlbax
