/*
 * Holds the loaded word list as packed entries and answers reads, length lookups and category
 * checks against the options it was built with. Loading goes through AdoptStandardEntries for a
 * standard archive, which also builds the length index, or through Reserve, AddUserWord and
 * RemoveRepeatedWords for an own list. SetLoadedFrom then records the source. Until that record
 * exists, UsesStandardList follows the current option, so every read decides per call whether to
 * unscramble. ClearIfNotChosen and ClearWordStore reset entries, source, longest length and index
 * together.
 */
#include "wordlist/WordStore.h"

#include <algorithm>
#include <functional>

#include "engine/TextRoutines.h"
#include "settings/OptionValues.h"
#include "wordlist/Scrambler.h"

namespace quirlbax {

// Reads like atoi, but only the low byte is kept. For example, "20" gives 0x14, "-1" gives 255,
// and "300" gives 44 (300 mod 256). A code without digits gives 0.
std::uint8_t DecodeCategoryCode(std::string_view code)
{
    std::size_t pos = 0;
    // Skips the same leading whitespace that isspace accepts in the C locale: space and tab
    // through carriage return.
    while (pos < code.size() && (code[pos] == ' ' || (code[pos] >= '\t' && code[pos] <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < code.size() && (code[pos] == '+' || code[pos] == '-'))
        negative = code[pos++] == '-';
    std::uint32_t value = 0;
    for (; pos < code.size() && code[pos] >= '0' && code[pos] <= '9'; ++pos)
        value = value * 10 + static_cast<std::uint32_t>(code[pos] - '0');
    // Negation wraps in unsigned arithmetic, so the masked result is the two's-complement byte.
    if (negative)
        value = 0u - value;
    return static_cast<std::uint8_t>(value & 0xFF);
}

bool WordStore::UsesStandardList() const
{
    // Once a load has recorded its source, the kind of the held entries wins over a changed
    // option, so entries are never read as the other kind.
    return m_loadedFrom ? m_loadedFrom->standardList : ChoosesStandardList();
}

bool WordStore::ChoosesStandardList() const
{
    return !m_options.UsesOwnList();
}

int WordStore::GetFirstWordPosition() const
{
    // Position 0 of a standard list is the version entry (see GetWordListVersion), so its words
    // start at 1. An own list has no such entry.
    return UsesStandardList() ? 1 : 0;
}

void WordStore::GetEntryInto(int position, std::string& out) const
{
    const std::string_view stored = m_entries.At(static_cast<std::size_t>(position));
    // The entry's position is passed to the unscrambling together with its bytes.
    if (UsesStandardList())
        UnscrambleInto(stored, position, out);
    else
        out.assign(stored);
}

std::string WordStore::GetEntry(int position) const
{
    std::string entry;
    GetEntryInto(position, entry);
    return entry;
}

std::pair<std::string_view, std::string_view> WordStore::SplitEntry(std::string_view entry)
{
    // The last two characters are the code. An entry shorter than two gives an empty word and the
    // whole entry as code.
    const std::size_t split = entry.size() >= 2 ? entry.size() - 2 : 0;
    return {entry.substr(0, split), entry.substr(split)};
}

int WordStore::FindFirstPositionOfLength(int length) const
{
    if (length < 0)
        return 0;
    // Lengths above the longest word are clamped to it. A length with no word, or a store without
    // an index (own lists), gives 0.
    const std::size_t key = std::min(static_cast<std::size_t>(length), m_longestWordLength);
    if (key >= m_lengthIndex.size() || m_lengthIndex[key] < 0)
        return 0;
    return m_lengthIndex[key];
}

bool WordStore::IsCategoryCodeEnabled(std::string_view code) const
{
    const std::uint8_t flags = DecodeCategoryCode(code);
    // The base flag enables an entry whatever else is set.
    if (flags & CategoryBase)
        return true;
    constexpr std::uint8_t kSpecial =
        CategoryMaleName | CategoryFemaleName | CategoryAnglicism | CategoryAcronym | CategoryPlace;
    // A code with neither base nor special flags, such as 0, counts as enabled.
    if ((flags & kSpecial) == 0)
        return true;
    // One enabled switch is enough. For example, code 20 (female name and acronym) passes when
    // either UseFemaleNames or UseAcronyms is on.
    return (m_options.UseMaleNames && (flags & CategoryMaleName)) ||
           (m_options.UseFemaleNames && (flags & CategoryFemaleName)) ||
           (m_options.UseAnglicisms && (flags & CategoryAnglicism)) ||
           (m_options.UseAcronyms && (flags & CategoryAcronym)) || (m_options.UsePlaces && (flags & CategoryPlace));
}

std::string WordStore::GetWordListVersion() const
{
    if (!UsesStandardList())
        return "benutzerdefiniert";
    std::string version = GetEntry(0);
    // A version entry without a dot is reported as unavailable. The literal holds the Windows-1252
    // byte for ü.
    if (version.find('.') != std::string::npos)
        return version;
    return "nicht verf\xFCgbar";
}

void WordStore::ClearWordStore()
{
    m_entries = PackedEntries{};
    m_loadedFrom.reset();
    m_longestWordLength = 0;
    m_lengthIndex.clear();
}

void WordStore::ClearIfNotChosen()
{
    if (!m_loadedFrom)
        return;
    // A standard list stays while the standard list is chosen. An own list stays only while own
    // lists are chosen and its path still equals the configured one.
    const bool chosen = m_loadedFrom->standardList
                            ? ChoosesStandardList()
                            : !ChoosesStandardList() && m_loadedFrom->path == m_options.WordlistPath;
    if (!chosen)
        ClearWordStore();
}

void WordStore::AddUserWord(std::string line)
{
    ToUpperCp1252(line);
    SpellOutUmlauts(line);
    // The length is counted after spelling out, so Ä becomes two bytes.
    m_longestWordLength = std::max(m_longestWordLength, line.size());
    m_entries.Append(line);
}

void WordStore::RemoveRepeatedWords()
{
    // A hash table of positions finds the repeats in one pass (first
    // occurrences win); the entries after the first repeat are then moved up
    // in place, in order. Positions fit 32 bits: the store counts in int.
    const std::size_t count = m_entries.Count();
    // The smallest power of two that is at least twice the count, so at most half the slots fill
    // and probing always reaches a free one. For example, 3 entries give 8 slots.
    std::size_t slots = 1;
    while (slots < 2 * count)
        slots *= 2;
    constexpr std::uint32_t kFree = 0xFFFFFFFF;
    std::vector<std::uint32_t> table(slots, kFree);
    std::vector<bool> repeated(count, false);
    std::size_t firstRepeat = count;
    const std::hash<std::string_view> hash;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view word = m_entries.At(i);
        for (std::size_t slot = hash(word) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
            if (table[slot] == kFree) {
                table[slot] = static_cast<std::uint32_t>(i);
                break;
            }
            // Only the first occurrence of each word is stored in the table, so a later equal word
            // is marked as repeated.
            if (m_entries.At(table[slot]) == word) {
                repeated[i] = true;
                firstRepeat = std::min(firstRepeat, i);
                break;
            }
        }
    }
    table = {};
    // Entries before the first repeat keep their place. From there, the write position never
    // passes the read position, so copying forward overwrites only bytes already moved or dropped.
    std::size_t kept = firstRepeat;
    std::uint64_t end = m_entries.offsets[firstRepeat];
    for (std::size_t i = firstRepeat; i < count; ++i) {
        if (repeated[i])
            continue;
        const std::string_view word = m_entries.At(i);
        std::copy(word.begin(), word.end(), m_entries.bytes.begin() + static_cast<std::ptrdiff_t>(end));
        end += word.size();
        // offsets[k] is where kept entry k starts, so each kept entry's end becomes the start of
        // the next.
        m_entries.offsets[++kept] = end;
    }
    m_entries.offsets.resize(kept + 1);
    m_entries.bytes.resize(end);
}

void WordStore::Reserve(std::size_t entries, std::size_t bytes)
{
    // Both counts are added to what the store holds already.
    m_entries.offsets.reserve(m_entries.offsets.size() + entries);
    m_entries.bytes.reserve(m_entries.bytes.size() + bytes);
}

void WordStore::AdoptStandardEntries(PackedEntries entries)
{
    m_entries = std::move(entries);
    m_lengthIndex.clear();
    // The first word is the longest: the producer orders the list by falling length.
    m_longestWordLength = m_entries.At(1).size() - 2;
    // Slots are indexed by word length from 0 to the longest, and -1 marks lengths no word has.
    m_lengthIndex.assign(m_longestWordLength + 1, -1);
    // Starting above every real length makes the first word's length count.
    std::size_t previous = m_lengthIndex.size();
    for (std::size_t p = 1; p < m_entries.Count(); ++p) {
        // Unsigned on purpose: an entry shorter than its code wraps and never counts.
        const std::size_t length = m_entries.At(p).size() - 2;
        // With lengths falling, the first entry of each new, smaller length records its position.
        // For example, lengths 8, 8, 7, 5 at positions 1 to 4 give index[8]=1, index[7]=3 and
        // index[5]=4, and index[6] stays -1.
        if (length < previous) {
            m_lengthIndex[length] = static_cast<int>(p);
            previous = length;
        }
    }
}

}  // namespace quirlbax
