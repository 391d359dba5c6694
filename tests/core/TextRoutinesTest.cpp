/*
 * Tests the engine's text routines on Windows-1252 strings: normalizing typed input under each
 * allowed-character set, letter containment and subtraction, the vowel, word and distinct-letter
 * helpers, rewriting wildcards into regular expressions, permutations and code-page conversion.
 * The central check is a property test. Random start strings, with lengths near each letter-count
 * kind's limits, are paired with shuffled parts and random words. Every kind of letter counts must
 * then agree with SubtractLetters on containment and on what is left. Inputs are written as UTF-8
 * literals and converted with Utf8ToCp1252 before they reach routines that work on code-page
 * bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/Codepage.h"
#include "engine/LetterCounts.h"
#include "engine/TextRoutines.h"

using namespace quirlbax;

namespace {

// The source literals are UTF-8, where an umlaut takes two bytes, so they are converted to the
// code page the normalizer works on before it runs.
std::string Normalized(std::string utf8, std::string_view allowed)
{
    std::string text = Utf8ToCp1252(utf8);
    NormalizeTextDefault(text, allowed);
    return text;
}

// Each kind of letter counts must decide containment and leave a rest exactly
// as the string routines do. The rest is judged by what it contains.
template <class Counts>
void ExpectCountsAgreeWithStrings(const std::string& start, const std::vector<std::string>& words)
{
    // A kind may refuse a start it cannot hold, by length or by how often one letter occurs;
    // callers only pass starts the kind accepts, so an empty layout fails the test here.
    const std::optional<typename Counts::Layout> layout = Counts::Layout::For(start);
    ASSERT_TRUE(layout.has_value()) << start;
    auto contains = [&](const Counts& letters, const std::string& word) {
        const std::optional<Counts> counts = layout->Of(word);
        return counts.has_value() && letters.Contains(*counts);
    };
    // Of(start) is taken without a check because the layout was built from this same start.
    const Counts letters = *layout->Of(start);
    for (const std::string& word : words) {
        std::string rest;
        // SubtractLetters is the reference. A word whose Of fails, such as "Q" with a letter
        // outside the layout, counts as not contained, so both sides must say no.
        const bool fits = SubtractLetters(start, word, rest);
        ASSERT_EQ(contains(letters, word), fits) << start << " / " << word;
        if (!fits)
            continue;
        // fits means every letter of the word is in the start, so Of(word) succeeds here.
        const Counts left = layout->Minus(letters, *layout->Of(word));
        EXPECT_TRUE(contains(left, rest)) << start << " - " << word;
        // The rest string and the subtracted counts may hold their letters in different orders, so
        // they are compared by content: each probe must fit both or neither.
        for (const std::string& probe : words) {
            std::string unused;
            EXPECT_EQ(contains(left, probe), SubtractLetters(rest, probe, unused))
                << start << " - " << word << " / " << probe;
        }
    }
}

}  // namespace

TEST(NormalizeText, FollowsTheRulesOfEachKindOfInput)
{
    struct Case {
        const char* input;
        std::string_view allowed;
        const char* expected;
    };
    // With spelling out, Ä, Ö and Ü become AE, OE and UE and ß becomes SS, while lower case,
    // digits and punctuation go. A '#' next to '+' or '?' leaves one of them: '#+' keeps '#',
    // while '+#' and '?#' keep '+' and '?'. Runs of '#' and of blanks fold to one.
    const Case cases[] = {
        {"ÄPFEL UND ÖL SÜß", kAllowNothing, "AEPFELUNDOELSUESS"},
        {"Öl, süß", kAllowNothing, "OESS"},  // lower case removed, ß still spelled out
        {"HAUS   BAUM", kAllowBlank, "HAUS BAUM"},
        {"A#+B", kAllowExceptionChars, "A#B"},
        {"A+#B", kAllowExceptionChars, "A+B"},
        {"A?#B", kAllowExceptionChars, "A?B"},
        {"A###B", kAllowExceptionChars, "A#B"},
        {"A#?#B", kAllowExceptionChars, "A#B"},
        {"HAUS  BAUM", kAllowExceptionChars, "HAUS BAUM"},
        {"12,3!", kAllowNothing, ""},
        {"ÄÖÜ", kAllowBlank, "AEOEUE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Normalized(c.input, c.allowed), c.expected) << c.input;
}

TEST(NormalizeText, KeepsUmlautsWhenNotSpellingOut)
{
    std::string text = Utf8ToCp1252("ÄB ä");
    EXPECT_EQ(NormalizeText(text, false, kAllowNothing), 1u);  // Ä is no A-Z letter and is not allowed
    EXPECT_EQ(text, "B");
    text = Utf8ToCp1252("ÄB");
    // Naming the Ä byte as the allowed set keeps it as it is.
    NormalizeText(text, false, "\xC4");
    EXPECT_EQ(text, "\xC4" "B");
}

TEST(LetterTests, ContainmentAndSubtraction)
{
    EXPECT_TRUE(ContainsLetters("ANNA", "NAN"));
    EXPECT_FALSE(ContainsLetters("ANNA", "NNN"));
    EXPECT_TRUE(ContainsLetters("ANNA", ""));
    EXPECT_FALSE(ContainsLetters("ANNA", "AN-"));

    std::string rest = "unchanged";
    // First occurrences go, the rest keeps the pool's order: ANAGRAMM - GRAM = NAAM.
    ASSERT_TRUE(SubtractLetters("ANAGRAMM", "GRAM", rest));
    EXPECT_EQ(rest, "NAAM");
    // The word's order does not matter: TORRO uses every letter of ROTOR, so nothing is left.
    ASSERT_TRUE(SubtractLetters("ROTOR", "TORRO", rest));
    EXPECT_EQ(rest, "");
    EXPECT_FALSE(SubtractLetters("ANNA", "NNN", rest));
    EXPECT_EQ(rest, "");  // left as it was
}

TEST(LetterTests, EveryKindOfLetterCountsAgreesWithTheStringRoutines)
{
    // A fixed seed gives the same starts and words on every run, so a failure can be repeated.
    std::mt19937 random(4711);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string letters = "EEENNRRSTAAIULHODMZ";
    // Lengths around the limits of each kind; the last start has more than 127 of one letter.
    std::vector<std::string> starts;
    // 31 to 33 and 63 to 65 lie on both sides of the 32- and 64-letter limits asserted for the two
    // LetterBits kinds below; 140 is past both.
    for (const int length : {1, 7, 31, 32, 33, 63, 64, 65, 140}) {
        std::string start;
        for (int i = 0; i < length; ++i)
            start += letters[static_cast<std::size_t>(between(0, static_cast<int>(letters.size()) - 1))];
        starts.push_back(start);
    }
    starts.push_back(std::string(130, 'E') + "RNTX");
    for (const std::string& start : starts) {
        // Parts of the start letters in shuffled order, and words made of any letters.
        std::vector<std::string> words = {"", start, start + "E", "Q"};
        for (int n = 0; n < 40; ++n) {
            std::string part = start;
            std::shuffle(part.begin(), part.end(), random);
            // Each part is a shuffled prefix of the start's own letters, between 1 and all of
            // them, so it always fits.
            part.resize(static_cast<std::size_t>(between(1, static_cast<int>(start.size()))));
            words.push_back(part);
            std::string any;
            for (int i = between(1, 6); i > 0; --i)
                any += letters[static_cast<std::size_t>(between(0, static_cast<int>(letters.size()) - 1))];
            words.push_back(any);
        }
        EXPECT_EQ(LetterBits<std::uint32_t>::Layout::For(start).has_value(), start.size() <= 32);
        EXPECT_EQ(LetterBits<std::uint64_t>::Layout::For(start).has_value(), start.size() <= 64);
        if (start.size() <= 32)
            ExpectCountsAgreeWithStrings<LetterBits<std::uint32_t>>(start, words);
        if (start.size() <= 64)
            ExpectCountsAgreeWithStrings<LetterBits<std::uint64_t>>(start, words);
        // PackedCounts must refuse a start with more of one letter than kMaxCount; E is the letter
        // piled up in the last start.
        if (std::count(start.begin(), start.end(), 'E') <= PackedCounts::kMaxCount)
            ExpectCountsAgreeWithStrings<PackedCounts>(start, words);
        else
            EXPECT_FALSE(PackedCounts::Layout::For(start).has_value());
        // WideCounts is checked on every start, including the 140-letter start and the 130 Es.
        ExpectCountsAgreeWithStrings<WideCounts>(start, words);
    }
}

TEST(LetterTests, VowelsWordsAndDistinctLetters)
{
    EXPECT_TRUE(HasNoVowel("RHYTHM"));
    EXPECT_FALSE(HasNoVowel("MYTHOS"));
    EXPECT_TRUE(HasNoVowel("\xC4"));  // an umlaut counts only once spelled out
    // Blanks at both ends and between words do not add empty words.
    EXPECT_EQ(CountWords(" HAUS BAUM "), 2);
    EXPECT_EQ(CountWords("HAUS"), 1);
    // Each letter is kept where it first occurs: A N A G R A M M gives A N G R M.
    EXPECT_EQ(DistinctLetters("ANAGRAMM"), "ANGRM");
}

TEST(Wildcards, RewriteIntoRegularExpressions)
{
    std::string pattern = "#A?B+";
    WildcardToRegex(pattern);
    // '#' becomes ".*", '?' becomes ".?" and '+' becomes "."; letters stay.
    EXPECT_EQ(pattern, ".*A.?B.");
}

TEST(Permutations, AppendFactorialManyInFixedOrder)
{
    std::vector<std::string> out;
    // Only the first result, the input itself, is checked in place; the others are compared as a
    // sorted set.
    EnumeratePermutations("ABC", 2, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], "ABC");
    std::vector<std::string> sorted = out;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"}));

    std::string text = "HAUS";
    ReverseText(text);
    EXPECT_EQ(text, "SUAH");
}

TEST(Codepage, RoundTripsAndUpperCase)
{
    const std::string utf8 = "Öl süß € Œ";
    // € and Œ have single bytes in Windows-1252 and survive the round trip; a character outside
    // the code page becomes '?'.
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(utf8)), utf8);
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    std::string text = Utf8ToCp1252("äpfel süß œ");
    // ä and œ are raised to Ä and Œ, while ß stays, having no single upper-case form in the code
    // page.
    ToUpperCp1252(text);
    EXPECT_EQ(Cp1252ToUtf8(text), "ÄPFEL SÜß Œ");
    EXPECT_TRUE(LooksLikeUtf8("Öl"));
    // Plain ASCII is not taken as UTF-8, and neither is a lone Windows-1252 Ö byte followed by
    // 'l', which forms no valid sequence.
    EXPECT_FALSE(LooksLikeUtf8("plain"));
    EXPECT_FALSE(LooksLikeUtf8("\xD6l"));
}
