/*
 * Implements the engine's byte-wise text helpers: input normalisation, letter multiset tests,
 * wildcard translation, permutation listing and Windows-1252 upper-casing. NormalizeText chains
 * umlaut spelling, blank folding, wildcard folding and a final character filter, and each of these
 * steps is built on the local ReplaceAll. The functions share no state.
 */
#include "engine/TextRoutines.h"

#include <algorithm>

namespace quirlbax {

namespace {

// Builds the result from the gaps between hits plus the replacements, searching on after each hit,
// so inserted text is never searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::string result;
    std::size_t start = 0;
    for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, start)) {
        result.append(text, start, hit - start);
        result.append(to);
        start = hit + from.size();
    }
    // Start stays 0 only when nothing was found, and then text is left as it was.
    if (start == 0)
        return;
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

bool ContainsAny(const std::string& text, std::initializer_list<std::string_view> needles)
{
    return std::any_of(needles.begin(), needles.end(),
                       [&](std::string_view n) { return text.find(n) != std::string::npos; });
}

bool IsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

void SpellOutUmlauts(std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return;  // plain ASCII, as most words are
    ReplaceAll(text, "\xC4", "AE");
    ReplaceAll(text, "\xD6", "OE");
    ReplaceAll(text, "\xDC", "UE");
    ReplaceAll(text, "\xDF", "SS");
}

std::size_t NormalizeText(std::string& text, bool spellOutUmlauts, std::string_view allowed)
{
    if (spellOutUmlauts)
        SpellOutUmlauts(text);
    // One pass only halves a run: four blanks become two, then one.
    while (text.find("  ") != std::string::npos)
        ReplaceAll(text, "  ", " ");
    // The rules feed each other, so they repeat until none applies; "#?+" becomes "#+" in the
    // first pass and "#" in the second.
    while (ContainsAny(text, {"#+", "+#", "##", "#?", "?#"})) {
        ReplaceAll(text, "#+", "#");
        ReplaceAll(text, "+#", "+");
        ReplaceAll(text, "##", "#");
        ReplaceAll(text, "#?", "#");
        ReplaceAll(text, "?#", "?");
    }
    // This filter runs last, so blanks and wildcards survive only when listed in allowed;
    // lower-case letters are dropped, not upper-cased.
    std::erase_if(text, [&](char c) { return !IsUpperAscii(c) && allowed.find(c) == std::string_view::npos; });
    return text.size();
}

std::size_t NormalizeTextDefault(std::string& text, std::string_view allowed)
{
    return NormalizeText(text, true, allowed);
}

// Counts pool's bytes, then takes off word's bytes; pool "ANNA" holds "NAN", but "NNN" drives the
// N count to -1.
bool ContainsLetters(std::string_view pool, std::string_view word)
{
    if (word.size() > pool.size())
        return false;
    int counts[256] = {};
    for (unsigned char c : pool)
        ++counts[c];
    for (unsigned char c : word)
        if (--counts[c] < 0)
            return false;
    return true;
}

// Works on a copy so remainder is touched only on success; pool "REGAL" minus "EL" leaves "RGA".
bool SubtractLetters(std::string_view pool, std::string_view word, std::string& remainder)
{
    std::string copy(pool);
    for (char c : word) {
        const std::size_t at = copy.find(c);
        if (at == std::string::npos)
            return false;
        copy.erase(at, 1);
    }
    remainder = std::move(copy);
    return true;
}

bool HasNoVowel(std::string_view word)
{
    return word.find_first_of("AEIOU") == std::string_view::npos;
}

std::string DistinctLetters(std::string_view text)
{
    std::string result;
    for (char c : text)
        if (result.find(c) == std::string::npos)
            result.push_back(c);
    return result;
}

// Blanks are counted as they stand: empty text gives 1, and "A  B" gives 3.
int CountWords(std::string_view text)
{
    const std::string_view trimmed = TrimWhitespace(text);
    return static_cast<int>(std::count(trimmed.begin(), trimmed.end(), ' ')) + 1;
}

// ReplaceAll does not rescan its output, so the "?" inside ".?" stays; "H#?" gives "H.*.?".
void WildcardToRegex(std::string& pattern)
{
    ReplaceAll(pattern, "#", ".*");
    ReplaceAll(pattern, "?", ".?");
    ReplaceAll(pattern, "+", ".");
}

void SwapChars(std::string& text, std::size_t i, std::size_t j)
{
    std::swap(text[i], text[j]);
}

void ReverseText(std::string& text)
{
    const std::size_t length = text.size();
    for (std::size_t i = 0; i < length / 2; ++i)
        SwapChars(text, i, length - 1 - i);
}

// Text is taken by value so each level swaps its own copy. Position k is filled by itself and by
// each earlier character in turn: "AB" with k=1 gives "AB", then "BA". Repeated letters give
// repeated strings.
void EnumeratePermutations(std::string text, int k, std::vector<std::string>& out)
{
    if (k == 0) {
        out.push_back(text);
        return;
    }
    EnumeratePermutations(text, k - 1, out);
    for (int i = 0; i < k; ++i) {
        SwapChars(text, i, k);
        EnumeratePermutations(text, k - 1, out);
        SwapChars(text, i, k);
    }
}

void ToUpperCp1252(std::string& text)
{
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            c = static_cast<char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)  // š œ ž
            c = static_cast<char>(b - 0x10);
        else if (b == 0xFF)  // ÿ
            c = static_cast<char>(0x9F);
    }
}

// The result views text's storage; empty or all-white input gives an empty view.
std::string_view TrimWhitespace(std::string_view text)
{
    constexpr std::string_view kWhite = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

}  // namespace quirlbax
