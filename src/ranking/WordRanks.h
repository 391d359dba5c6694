#pragma once
// Word frequency ranks: 1 is the most frequent word. Words are looked up by
// their normalised text (A-Z, umlauts and sharp s spelled out), so the ranks
// serve the standard list and own lists alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quirlbax {

class WordRanks {
public:
    // The rank file beside wordlist.dat; the ranking works without it.
    static constexpr const char* kFileName = "wordranks.txt";

    // Reads a rank file: one word a line, the most frequent first; blank
    // lines and lines starting with '#' are skipped. False when it cannot be
    // read; the ranks are then empty.
    bool LoadFile(const std::string& path);
    // The same from text in memory. A word listed twice keeps its first rank.
    void LoadText(std::string_view text);

    // 0 for a word that is not listed.
    std::uint32_t RankOf(std::string_view word) const;
    std::size_t Size() const { return m_ranks.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> m_ranks;
};

}  // namespace quirlbax
