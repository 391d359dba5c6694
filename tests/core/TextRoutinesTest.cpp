#include <gtest/gtest.h>

#include "engine/Codepage.h"
#include "engine/TextRoutines.h"

using namespace quirlbax;

namespace {

std::string Normalized(std::string utf8, std::string_view allowed)
{
    std::string text = Utf8ToCp1252(utf8);
    NormalizeTextDefault(text, allowed);
    return text;
}

}  // namespace

TEST(NormalizeText, FollowsTheRulesOfEachKindOfInput)
{
    struct Case {
        const char* input;
        std::string_view allowed;
        const char* expected;
    };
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
    ASSERT_TRUE(SubtractLetters("ROTOR", "TORRO", rest));
    EXPECT_EQ(rest, "");
    EXPECT_FALSE(SubtractLetters("ANNA", "NNN", rest));
    EXPECT_EQ(rest, "");  // left as it was
}

TEST(LetterTests, VowelsWordsAndDistinctLetters)
{
    EXPECT_TRUE(HasNoVowel("RHYTHM"));
    EXPECT_FALSE(HasNoVowel("MYTHOS"));
    EXPECT_TRUE(HasNoVowel("\xC4"));  // an umlaut counts only once spelled out
    EXPECT_EQ(CountWords(" HAUS BAUM "), 2);
    EXPECT_EQ(CountWords("HAUS"), 1);
    EXPECT_EQ(DistinctLetters("ANAGRAMM"), "ANGRM");
}

TEST(Wildcards, RewriteIntoRegularExpressions)
{
    std::string pattern = "#A?B+";
    WildcardToRegex(pattern);
    EXPECT_EQ(pattern, ".*A.?B.");
}

TEST(Permutations, AppendFactorialManyInFixedOrder)
{
    std::vector<std::string> out;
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
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(utf8)), utf8);
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    std::string text = Utf8ToCp1252("äpfel süß œ");
    ToUpperCp1252(text);
    EXPECT_EQ(Cp1252ToUtf8(text), "ÄPFEL SÜß Œ");
    EXPECT_TRUE(LooksLikeUtf8("Öl"));
    EXPECT_FALSE(LooksLikeUtf8("plain"));
    EXPECT_FALSE(LooksLikeUtf8("\xD6l"));
}
