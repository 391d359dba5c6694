#pragma once
// The one in-memory word list of the process. Standard-list entries stay
// scrambled in memory and are unscrambled on every read; readers on several
// threads may read at once (reading changes nothing). Only loading and
// clearing write.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "wordlist/StringArchive.h"

namespace quirlbax {

struct OptionValues;

enum CategoryFlag : std::uint8_t {
    CategoryBase = 0x01,
    CategoryMaleName = 0x02,
    CategoryFemaleName = 0x04,
    CategoryAnglicism = 0x08,
    CategoryAcronym = 0x10,
    CategoryPlace = 0x20,
};

// Which file the entries came from. The store keeps it so that a change of the
// list choice can never make it read one list's entries as the other kind
// (plain words unscrambled into garbage): a load for another choice reloads.
struct ListSource {
    bool standardList = true;
    std::string path;
    bool operator==(const ListSource&) const = default;
};

// The flag byte of a two-character code, read as atoi reads a number.
std::uint8_t DecodeCategoryCode(std::string_view code);

class WordStore {
public:
    // The list choice and the category switches are read from options on every call.
    explicit WordStore(const OptionValues& options) : m_options(options) {}

    int GetEntryCount() const { return static_cast<int>(m_entries.Count()); }
    int GetFirstWordPosition() const;
    int GetWordCount() const { return GetEntryCount() - GetFirstWordPosition(); }
    std::size_t GetLongestWordLength() const { return m_longestWordLength; }
    std::string GetEntry(int position) const;
    // GetEntry without an allocation when out already has room.
    void GetEntryInto(int position, std::string& out) const;
    // (word, two-character category code) of a standard-list word entry.
    static std::pair<std::string_view, std::string_view> SplitEntry(std::string_view entry);
    int FindFirstPositionOfLength(int length) const;
    bool IsCategoryCodeEnabled(std::string_view code) const;
    // Windows-1252: the version entry, "benutzerdefiniert" or "nicht verfügbar".
    std::string GetWordListVersion() const;

    void ClearWordStore();
    // An own-list line, prepared as the standard list's producer prepares its
    // words: upper case, umlauts and sharp s spelled out, nothing else changed.
    void AddUserWord(std::string line);
    // Keeps the first of each word an own list holds more than once (Mops,
    // MOPS), so that every anagram is listed once.
    void RemoveRepeatedWords();
    // Room for that many user words of that many bytes in all, so that a long
    // list is not copied as it grows.
    void Reserve(std::size_t entries, std::size_t bytes);
    void AdoptStandardEntries(PackedEntries entries);

    // The kind of the entries held: what they were loaded as, or the current
    // choice while the store is empty or still loading.
    bool UsesStandardList() const;
    // The list the options choose now.
    bool ChoosesStandardList() const;
    // Nothing until a load has finished; ClearWordStore forgets it.
    const std::optional<ListSource>& LoadedFrom() const { return m_loadedFrom; }
    void SetLoadedFrom(ListSource source) { m_loadedFrom = std::move(source); }
    // Empties the store when it holds another kind of list than the one
    // chosen now, or another own list.
    void ClearIfNotChosen();

private:
    const OptionValues& m_options;
    std::optional<ListSource> m_loadedFrom;
    PackedEntries m_entries;
    std::size_t m_longestWordLength = 0;
    // Word length -> position of the first standard-list word of that length.
    // Lengths are small, so a vector indexed by length serves as the map (-1: absent).
    std::vector<int> m_lengthIndex;
};

}  // namespace quirlbax
