#pragma once
// The shared text routines of the anagram engine. Every string here holds
// Windows-1252 bytes: umlauts are single bytes, so lengths and letter counts
// come out as the user sees them. All functions are pure and thread-safe.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quirlbax {

// Extra characters that survive normalisation, per kind of input.
inline constexpr std::string_view kAllowNothing = "";
inline constexpr std::string_view kAllowBlank = " ";
inline constexpr std::string_view kAllowExceptionChars = " ?+#";

// Spells out umlauts and sharp s, folds blank runs and wildcard runs, then keeps
// only A-Z and the allowed characters. Rewrites text in place, returns its length.
std::size_t NormalizeText(std::string& text, bool spellOutUmlauts, std::string_view allowed);
std::size_t NormalizeTextDefault(std::string& text, std::string_view allowed);

// Ä, Ö, Ü and ß as AE, OE, UE and SS; everything else stays.
void SpellOutUmlauts(std::string& text);

// Multiset containment of word's bytes in pool's bytes.
bool ContainsLetters(std::string_view pool, std::string_view word);
// As ContainsLetters; on success remainder gets pool minus one occurrence of each
// character of word (first occurrences, pool order kept). Unchanged on failure.
bool SubtractLetters(std::string_view pool, std::string_view word, std::string& remainder);

bool HasNoVowel(std::string_view word);
std::string DistinctLetters(std::string_view text);
int CountWords(std::string_view text);
void WildcardToRegex(std::string& pattern);
void SwapChars(std::string& text, std::size_t i, std::size_t j);
void ReverseText(std::string& text);
// Appends (k+1)! orderings of text to out in a fixed order; k = length-1 gives all.
void EnumeratePermutations(std::string text, int k, std::vector<std::string>& out);

// The code page's own upper-case mapping (a-z, accented lower case letters, and
// the few Windows-1252 extras); ß has no upper-case form and stays.
void ToUpperCp1252(std::string& text);
// Blanks, tabs and line breaks removed at both ends.
std::string_view TrimWhitespace(std::string_view text);

}  // namespace quirlbax
