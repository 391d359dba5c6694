#pragma once
// The search and lookup tools' work on the word store and the result list,
// free of any window: the dialogs run these on their worker, the command
// line runs them directly. Each scan tests stopRequested once per entry and
// returns false when it said stop.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tools/WildcardPattern.h"

namespace quirlbax {

class WordStore;

using StopTest = std::function<bool()>;
using WordFound = std::function<void(std::string_view word)>;

// A category flag with its German labels: as the word lookup names it, as
// the category lookup names it (none for the base vocabulary), and its key
// on the command line.
struct CategoryLabel {
    std::uint8_t flag;
    const char* wordLookupLabel;
    const char* listLabel;
    const char* key;
};
// Base vocabulary first, then the five that can be switched.
extern const std::array<CategoryLabel, 6> kCategoryLabels;

// Result list search: the expression for a prepared search text. Wildcard
// mode: the pattern must match the whole line; whole words: the text as a
// word or word group anywhere; otherwise anywhere, also inside a word.
TextPattern ResultSearchPattern(const std::string& prepared, bool wildcard, bool wholeWords);
// What the search text field keeps: blanks, and in wildcard mode the wildcards.
std::string_view ResultSearchAllowed(bool wildcard);

struct WordLookupResult {
    bool found = false;
    std::uint8_t flags = 0;  // categories of a standard-list word
};
// Looks a prepared word up. The standard list is scanned from the first word
// of its length to the first shorter one; a user list whole.
bool LookupWord(const WordStore& store, const std::string& word, const StopTest& stopRequested,
                WordLookupResult& result);

struct WildcardQuery {
    std::string pattern;  // prepared, blanks removed
    bool limitLength = false;
    unsigned minLength = 1;
    unsigned maxLength = 40;
    bool categoryFilter = true;  // the main window's switches; standard list only
};
// Every word matching the query, in list order.
bool FindWildcardWords(const WordStore& store, const WildcardQuery& query, const StopTest& stopRequested,
                       const WordFound& found);

// Every standard-list word that carries all the chosen flags, in list order;
// a user list has no categories and yields nothing.
bool FindCategoryWords(const WordStore& store, std::uint8_t chosen, const StopTest& stopRequested,
                       const WordFound& found);

}  // namespace quirlbax
