#pragma once
// The walk over the word store that every reader of candidate words shares
// (the search's candidate finder, the construction kit): where the scan
// starts for words of at most a given length, how a standard-list entry is
// split from its category code and filtered, and the letter containment test.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/TextRoutines.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

// Letter counts of the start letters over all byte values, for the containment
// test. The test counts a word's bytes down from the start letters' counts and
// puts back only what it took, rather than clearing a table per word.
class LetterPool {
public:
    explicit LetterPool(std::string_view letters)
    {
        for (unsigned char c : letters)
            ++m_left[c];
    }
    // ContainsLetters(letters, word), without copying the letters per word.
    bool Contains(std::string_view word)
    {
        std::size_t taken = 0;
        bool fits = true;
        for (; taken < word.size(); ++taken) {
            const unsigned char c = static_cast<unsigned char>(word[taken]);
            if (m_left[c] == 0) {
                fits = false;
                break;
            }
            --m_left[c];
        }
        for (std::size_t i = 0; i < taken; ++i)
            ++m_left[static_cast<unsigned char>(word[i])];
        return fits;
    }

private:
    std::array<std::size_t, 256> m_left{};
};

// Visits the trimmed words of the store from the first one that may be at
// most maxLength long (the standard list is ordered longest first; an own
// list is read whole). With honourCategories, standard-list words whose
// category is switched off are passed over. stopRequested() is asked once per
// entry, before it is read; visit(word) gets a view valid for that call only.
// False when the scan was stopped.
template <class StopRequested, class Visit>
bool ScanWords(const WordStore& store, std::size_t maxLength, bool honourCategories, StopRequested&& stopRequested,
               Visit&& visit)
{
    const bool standardList = store.UsesStandardList();
    const int first = standardList ? store.FindFirstPositionOfLength(
                                         static_cast<int>(std::min(maxLength, store.GetLongestWordLength())))
                                   : 0;
    const int end = store.GetEntryCount();
    std::string entry;
    for (int position = first; position < end; ++position) {
        if (stopRequested())
            return false;
        store.GetEntryInto(position, entry);
        std::string_view word = entry;
        if (standardList) {
            const auto [plain, code] = WordStore::SplitEntry(entry);
            if (honourCategories && !store.IsCategoryCodeEnabled(code))
                continue;
            word = plain;
        }
        visit(TrimWhitespace(word));
    }
    return true;
}

}  // namespace quirlbax
