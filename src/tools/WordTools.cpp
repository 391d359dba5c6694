/*
 * Implements the window-free scans over the word store: a single-word lookup, a wildcard search
 * and a category search, plus the expression used by the result list search. Each scan walks the
 * entry positions, asks stopRequested before every entry and reads each entry into one reused
 * string. Standard-list entries are split into word and category code. User-list entries are used
 * whole. A scan returns false only when told to stop, and true otherwise, including when nothing
 * was found.
 */
#include "tools/WordTools.h"

#include <algorithm>

#include "engine/TextRoutines.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

// The order here is the order of the lookup dialog's indicators and of its kPlaces table; only the
// base entry has an empty list label.
const std::array<CategoryLabel, 6> kCategoryLabels = {{
    {CategoryBase, "Basiskategorie", "", "b"},
    {CategoryMaleName, "Vorname (m)", "Vornamen (männlich)", "m"},
    {CategoryFemaleName, "Vorname (w)", "Vornamen (weiblich)", "w"},
    {CategoryAnglicism, "Anglizismus", "Anglizismen", "a"},
    {CategoryAcronym, "Abk./Akronym", "Abkürzungen / Akronyme", "k"},
    {CategoryPlace, "Landes-/Ortsname", "Länder- und Ortsnamen", "o"},
}};

TextPattern ResultSearchPattern(const std::string& prepared, bool wildcard, bool wholeWords)
{
    if (wildcard)
        return TextPattern::FromWildcards(prepared);
    if (wholeWords)
        return TextPattern::FromExpression(".*\\<" + prepared + "\\>.*");
    return TextPattern::FromExpression(".*" + prepared + ".*");
}

std::string_view ResultSearchAllowed(bool wildcard)
{
    return wildcard ? kAllowExceptionChars : kAllowBlank;
}

bool LookupWord(const WordStore& store, const std::string& word, const StopTest& stopRequested,
                WordLookupResult& result)
{
    // Reset first, so a stopped lookup or a miss leaves found false and flags 0.
    result = {};
    const int count = store.GetEntryCount();
    std::string entry;
    // A user list has no length order or category codes, so every entry is compared whole and
    // flags stays 0.
    if (!store.UsesStandardList()) {
        for (int p = 0; p < count; ++p) {
            if (stopRequested())
                return false;
            store.GetEntryInto(p, entry);
            if (entry == word) {
                result.found = true;
                return true;
            }
        }
        return true;
    }
    // A length no word has gives position 0, the version entry: never a word.
    const int first = std::max(store.FindFirstPositionOfLength(static_cast<int>(word.size())),
                               store.GetFirstWordPosition());
    for (int p = first; p < count; ++p) {
        if (stopRequested())
            return false;
        store.GetEntryInto(p, entry);
        const auto [candidate, code] = WordStore::SplitEntry(entry);
        if (candidate.size() < word.size())
            return true;  // longest first: no later word can be it
        if (candidate == word) {
            result.found = true;
            result.flags = DecodeCategoryCode(code);
            return true;
        }
    }
    return true;
}

bool FindWildcardWords(const WordStore& store, const WildcardQuery& query, const StopTest& stopRequested,
                       const WordFound& found)
{
    // The pattern is built once, before the loop.
    const TextPattern pattern = TextPattern::FromWildcards(query.pattern);
    const bool standardList = store.UsesStandardList();
    const int count = store.GetEntryCount();
    std::string entry;
    for (int p = store.GetFirstWordPosition(); p < count; ++p) {
        if (stopRequested())
            return false;
        store.GetEntryInto(p, entry);
        std::string_view word = entry;
        if (standardList) {
            const auto [plain, code] = WordStore::SplitEntry(entry);
            // Only a standard list has codes to filter by; an entry is skipped when its code is
            // not enabled in the store.
            if (query.categoryFilter && !store.IsCategoryCodeEnabled(code))
                continue;
            word = plain;
        }
        // The cheap filters first, the expression last.
        const std::size_t length = word.size();
        // Both bounds are inclusive: with min 3 and max 5, only words whose size() is 3, 4 or 5
        // are kept.
        if (query.limitLength && (length < query.minLength || length > query.maxLength))
            continue;
        if (pattern.Matches(word))
            found(word);
    }
    return true;
}

bool FindCategoryWords(const WordStore& store, std::uint8_t chosen, const StopTest& stopRequested,
                       const WordFound& found)
{
    // A user list has no categories, so it yields nothing and counts as finished.
    if (!store.UsesStandardList())
        return true;
    const int count = store.GetEntryCount();
    std::string entry;
    for (int p = store.GetFirstWordPosition(); p < count; ++p) {
        if (stopRequested())
            return false;
        store.GetEntryInto(p, entry);
        const auto [word, code] = WordStore::SplitEntry(entry);
        // Every chosen bit must be set: chosen = male | female keeps only words carrying both, and
        // chosen = 0 keeps every word.
        if ((DecodeCategoryCode(code) & chosen) == chosen)
            found(word);
    }
    return true;
}

}  // namespace quirlbax
