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
    out.resize(entry.size());
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const std::int32_t key = (random.Next() * 255) / seed;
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
