// The wildcard pattern language: preparation as typed, the rewriting of
// wildcard runs, translation and whole-text matching, and the patterns the
// matcher refuses or gives up on, which count as no match.

#include <gtest/gtest.h>

#include <string>

#include "engine/TextRoutines.h"
#include "tools/WildcardPattern.h"

using namespace quirlbax;

namespace {

struct PreparationCase {
    const char* typed;  // Windows-1252, as the user types it
    std::string_view allowed;
    const char* prepared;
};

struct MatchCase {
    const char* pattern;  // as typed into a pattern field
    const char* text;
    bool matches;
};

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

}  // namespace

TEST(WildcardPattern, IsPreparedAsTyped)
{
    const PreparationCase cases[] = {
        {"a*b-1", kAllowExceptionChars, "AB"},         // lower case, "*", "-" and digits go
        {"\xE4#", kAllowExceptionChars, "AE#"},
        {"STRA\xDF" "E?", kAllowExceptionChars, "STRASSE?"},
        {"A#+B", kAllowExceptionChars, "A#B"},
        {"A+#B", kAllowExceptionChars, "A+B"},
        {"A?#B", kAllowExceptionChars, "A?B"},
        {"A###B", kAllowExceptionChars, "A#B"},
        {"A#?#B", kAllowExceptionChars, "A#B"},
        {"A#?+?#B", kAllowExceptionChars, "A#B"},      // runs fold until no rule applies
        {"A++B", kAllowExceptionChars, "A++B"},        // "+" and "?" runs stay
        {"A??B", kAllowExceptionChars, "A??B"},
        {"A  B", kAllowExceptionChars, "A B"},         // blanks kept while typing, runs folded
        {"A B#", kAllowWildcards, "AB#"},              // ... and removed when a search starts
        {"A#B", kAllowBlank, "AB"},                    // wildcard mode off: wildcards go
        {"H\xD6H+E", kAllowBlank, "HOEHE"},
    };
    for (const auto& c : cases) {
        // The field forces upper case as the user types.
        std::string typed = c.typed;
        ToUpperCp1252(typed);
        const std::string prepared = PreparePattern(typed, c.allowed);
        EXPECT_EQ(prepared, c.prepared) << c.typed;
        // Preparing a prepared pattern changes nothing.
        EXPECT_EQ(PreparePattern(prepared, c.allowed), prepared) << c.typed;
    }
}

TEST(WildcardPattern, MatchesWholeTexts)
{
    const MatchCase cases[] = {
        {"A#", "A", true},
        {"A#", "AB", true},
        {"A#", "ABC", true},
        {"A#", "BA", false},                 // a match inside the text does not count
        {"#IG?", "KOENIG", true},
        {"#IG?", "KOENIGE", true},
        {"#IG?", "KOENIGES", false},
        {"A+EN#IG", "ABENTEUERLIG", true},
        {"A+EN#IG", "AXENIG", true},
        {"A+EN#IG", "AENIG", false},
        {"A?B", "AB", true},
        {"A?B", "AXB", true},
        {"A?B", "AXYB", false},
        {"A+B", "AXB", true},
        {"A+B", "AB", false},
        {"A+B", "AXYB", false},
        {"A#B", "AB", true},
        {"A#B", "AXB", true},
        {"A#B", "AXYZB", true},
        {"A+#B", "AXB", true},               // means A+B
        {"A+#B", "AXYB", false},
        {"A#+B", "AB", true},                // means A#B
        {"A?#B", "AXYB", false},             // means A?B
        {"A++B", "AXYB", true},
        {"A++B", "AXB", false},
        {"A??B", "AB", true},
        {"A??B", "AXYZB", false},
        {"HAUS", "HAUS", true},
        {"HAUS", "haus", false},             // case-sensitive
        {"#HAUS#", "DAS HAUS AM SEE", true}, // "." also matches a blank
        {"HAUS+BAUM", "HAUS BAUM", true},
        {"HAUS", "HAUS BAUM", false},
        {"#", "", true},
        {"+", "", false},
    };
    for (const auto& c : cases) {
        const TextPattern pattern = TextPattern::FromWildcards(PreparePattern(c.pattern, kAllowExceptionChars));
        EXPECT_TRUE(pattern.IsValid()) << c.pattern;
        EXPECT_EQ(pattern.Matches(c.text), c.matches) << c.pattern << " on " << c.text;
    }
}

TEST(WildcardPattern, CostlyOrRefusedPatternsCountAsNoMatch)
{
    // Many "#" between letters against a long text that almost fits: the
    // matcher gives up on the effort instead of answering.
    const TextPattern costly = TextPattern::FromWildcards(Repeat("#A", 14) + "#B");
    EXPECT_TRUE(costly.IsValid());
    EXPECT_FALSE(costly.Matches(std::string(300, 'A')));
    EXPECT_TRUE(costly.Matches(std::string(20, 'A') + "B"));

    // An expression the library refuses to compile matches nothing.
    for (const char* refused : {"(", "[A", "A)", "*A"}) {
        const TextPattern pattern = TextPattern::FromExpression(refused);
        EXPECT_FALSE(pattern.IsValid()) << refused;
        EXPECT_FALSE(pattern.Matches(refused)) << refused;
        EXPECT_FALSE(pattern.Matches("A")) << refused;
    }
}

TEST(WildcardPattern, LettersAndWildcardsAreToldApart)
{
    EXPECT_TRUE(HasLetter("##A"));
    EXPECT_FALSE(HasLetter("##"));
    EXPECT_FALSE(HasLetter("?+"));
    EXPECT_FALSE(HasLetter(""));
    EXPECT_TRUE(HasWildcard("A?"));
    EXPECT_FALSE(HasWildcard("A B"));
}
