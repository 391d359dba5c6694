// The tools' scans over the word store: word lookup, wildcard search and
// category listing, on lists made with the program's own writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/StopSignal.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "tools/WordTools.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// Words longest first, as the producer orders them; flags as decimal codes.
const std::vector<std::pair<std::string, int>> kWords = {
    {"ACHTUNG", 0x01}, {"ZEITUNG", 0x01}, {"PARIS", 0x21}, {"ZUNGE", 0x01}, {"WOHNUNG", 0x01},
    {"LUNG", 0x08},    {"ANNA", 0x04},    {"JUNG", 0x01},  {"ROMA", 0x24},  {"NINA", 0x25},
    {"ELSA", 0x14},    {"UNG", 0x01},     {"ZDF", 0x10},
};

// Fixture for the scans: each test fills store through one of the two loaders below, and both
// clear the store first, so a test that loads twice sees only the second list.
class WordTools : public ::testing::Test {
protected:
    // Sorts a copy of the words longest first, writes them with the version label as a standard
    // archive and loads that file. For example ROMA, ELSA, ANNA, NINA, OMA keeps its order and
    // only OMA moves, to the end.
    void LoadStandard(const std::vector<std::pair<std::string, int>>& words, const std::string& version = "1.0")
    {
        std::vector<std::pair<std::string, int>> sorted = words;
        // The sort is stable so words of equal length keep the order given; the expected results
        // below (ROMA before NINA, for example) depend on that order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        m_file.Write(StandardArchive(sorted, version));
        // 0 picks the standard list in the options the store was built on, matching the archive
        // just written; LoadUser sets 1 for an own list.
        options.UseStandardList = 0;
        store.ClearWordStore();
        std::string why;
        // An ASSERT inside a helper ends only the helper, not the test; the loader's reason is
        // printed with the failure.
        ASSERT_TRUE(LoadStandardList(store, m_file.Path(), &why)) << why;
    }
    // Writes the text verbatim as an own list and loads it with a new stop event that nothing
    // sets.
    void LoadUser(const std::string& lines)
    {
        m_file.Write(lines);
        options.UseStandardList = 1;
        store.ClearWordStore();
        AutoResetEvent stop;
        ASSERT_EQ(LoadUserList(store, m_file.Path(), stop), UserListResult::Loaded);
    }
    // Collects every word the search reports, in the order reported. EXPECT is used instead of
    // ASSERT because gtest's ASSERT macros need a void function, and this one returns the words.
    std::vector<std::string> Wildcard(const WildcardQuery& query)
    {
        std::vector<std::string> found;
        EXPECT_TRUE(FindWildcardWords(store, query, kNeverStop, [&](std::string_view w) { found.emplace_back(w); }));
        return found;
    }
    std::vector<std::string> Category(std::uint8_t chosen)
    {
        std::vector<std::string> found;
        EXPECT_TRUE(FindCategoryWords(store, chosen, kNeverStop, [&](std::string_view w) { found.emplace_back(w); }));
        return found;
    }

    // Never asks to stop, so every scan runs to its end and its call returns true.
    const StopTest kNeverStop = [] { return false; };
    OptionValues options;
    // Declared after options, so options is constructed first. Tests change options after loading
    // and expect the searches to follow.
    WordStore store{options};

private:
    TempFile m_file{"list"};
};

using Words = std::vector<std::string>;

}  // namespace

// The missing words cover a prefix of a stored word (ZUNG), an extension of one (ACHTUNGEN), a
// single letter, and a length beyond the longest word (ACHTUNGSVOLL, twelve letters).
TEST_F(WordTools, LookupFindsAWordAndItsCategories)
{
    LoadStandard(kWords);
    const std::pair<const char*, int> found[] = {{"ZUNGE", 0x01}, {"ROMA", 0x24}, {"PARIS", 0x21}, {"ZDF", 0x10},
                                                 {"ACHTUNG", 0x01}, {"UNG", 0x01}};
    for (const auto& [word, flags] : found) {
        WordLookupResult result;
        ASSERT_TRUE(LookupWord(store, word, kNeverStop, result));
        EXPECT_TRUE(result.found) << word;
        EXPECT_EQ(result.flags, flags) << word;
    }
    for (const char* absent : {"HAUS", "ZUNG", "ACHTUNGEN", "A", "ACHTUNGSVOLL"}) {
        WordLookupResult result;
        ASSERT_TRUE(LookupWord(store, absent, kNeverStop, result));
        EXPECT_FALSE(result.found) << absent;
    }
}

TEST_F(WordTools, LookupNeverReportsTheVersionEntry)
{
    // No word has six letters, so the scan starts at the version entry,
    // whose text would read as the word ABCDEF with the code "GH".
    LoadStandard(kWords, "ABCDEFGH");
    WordLookupResult result;
    ASSERT_TRUE(LookupWord(store, "ABCDEF", kNeverStop, result));
    EXPECT_FALSE(result.found);
}

// The lower-case line haus is found as HAUS, so own-list lines are upper-cased on load. The flags
// are 0, and the prefix HAU does not match the whole entry.
TEST_F(WordTools, LookupInAUserListComparesWholeEntries)
{
    LoadUser("haus\nHAUSTIER\n\xC4RGER\n");
    WordLookupResult result;
    ASSERT_TRUE(LookupWord(store, "HAUS", kNeverStop, result));
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.flags, 0);
    ASSERT_TRUE(LookupWord(store, "HAU", kNeverStop, result));
    EXPECT_FALSE(result.found);
}

// # also matches an empty run, so UNG itself matches. ZUNGE does not, because the pattern must
// reach the end of the word. The length bounds are inclusive: 4 to 6 keeps the two four-letter
// words, and 7 to 7 keeps the three seven-letter ones.
TEST_F(WordTools, WildcardSearchHonoursLengthAndCategorySwitches)
{
    LoadStandard(kWords);
    options.UseAnglicisms = 1;
    WildcardQuery query;
    query.pattern = "#UNG";
    EXPECT_EQ(Wildcard(query), (Words{"ACHTUNG", "ZEITUNG", "WOHNUNG", "LUNG", "JUNG", "UNG"}));
    query.limitLength = true;
    query.minLength = 4;
    query.maxLength = 6;
    EXPECT_EQ(Wildcard(query), (Words{"LUNG", "JUNG"}));
    query.minLength = 7;
    query.maxLength = 7;
    EXPECT_EQ(Wildcard(query), (Words{"ACHTUNG", "ZEITUNG", "WOHNUNG"}));
}

TEST_F(WordTools, WildcardCategoryFilterDecodesCodesAsDecimal)
{
    // "20" is 0x14, a female name and an acronym: no place. "36" is 0x24.
    LoadStandard({{"ROMA", 32}, {"ELSA", 20}, {"ANNA", 4}, {"NINA", 36}, {"OMA", 1}});
    options.UsePlaces = 1;
    WildcardQuery query;
    query.pattern = "#A";
    // With the filter on, ELSA and ANNA drop out and ROMA, NINA and OMA stay. With it off, all
    // five come back in list order.
    EXPECT_EQ(Wildcard(query), (Words{"ROMA", "NINA", "OMA"}));
    query.categoryFilter = false;
    EXPECT_EQ(Wildcard(query), (Words{"ROMA", "ELSA", "ANNA", "NINA", "OMA"}));
}

// # with the filter off matches any text, yet only OMA comes back: the version entry is not
// treated as a word.
TEST_F(WordTools, WildcardSearchNeverMatchesTheVersionEntry)
{
    LoadStandard({{"OMA", 1}}, "1.0");
    WildcardQuery query;
    query.pattern = "#";
    query.categoryFilter = false;
    EXPECT_EQ(Wildcard(query), (Words{"OMA"}));
}

// The mixed-case Haus is reported upper-cased, and an entry with a blank is matched whole, because
// # covers the blank in HAUS BAUM.
TEST_F(WordTools, WildcardSearchInAUserListMatchesWholeEntries)
{
    LoadUser("Haus\nHAUSTIER\nhaus baum\n");
    WildcardQuery query;
    query.pattern = "HAUS#";
    EXPECT_EQ(Wildcard(query), (Words{"HAUS", "HAUSTIER", "HAUS BAUM"}));
}

// Every chosen bit must be set. Female name plus place leaves only ROMA (0x24) and NINA (0x25),
// while PARIS (0x21) drops out. Choosing all five bits leaves nothing.
TEST_F(WordTools, CategoryListingNeedsEveryChosenCategory)
{
    LoadStandard(kWords);
    EXPECT_EQ(Category(CategoryFemaleName | CategoryPlace), (Words{"ROMA", "NINA"}));
    EXPECT_EQ(Category(CategoryAcronym), (Words{"ELSA", "ZDF"}));
    EXPECT_EQ(Category(CategoryPlace), (Words{"PARIS", "ROMA", "NINA"}));
    EXPECT_EQ(Category(CategoryMaleName | CategoryFemaleName | CategoryAnglicism | CategoryAcronym | CategoryPlace),
              Words{});
    // The main window's switches play no part.
    options.UsePlaces = 0;
    EXPECT_EQ(Category(CategoryFemaleName), (Words{"ANNA", "ROMA", "NINA", "ELSA"}));
}

// Entries of an own list carry no category codes, so no word can hold the chosen one.
TEST_F(WordTools, CategoryListingOfAUserListIsEmpty)
{
    LoadUser("ROMA\nANNA\n");
    EXPECT_EQ(Category(CategoryFemaleName), Words{});
}

// stopAtThird answers true on its third call. Starting from 0, the wildcard scan has reported two
// words by then. Starting from 2, the first test stops the lookup before it reaches ZDF, the
// shortest and so the last entry.
TEST_F(WordTools, ScansEndWhenTheStopIsSeen)
{
    LoadStandard(kWords);
    int tests = 0;
    const StopTest stopAtThird = [&] { return ++tests >= 3; };
    std::vector<std::string> found;
    WildcardQuery query;
    query.pattern = "#";
    query.categoryFilter = false;
    EXPECT_FALSE(FindWildcardWords(store, query, stopAtThird, [&](std::string_view w) { found.emplace_back(w); }));
    EXPECT_EQ(found.size(), 2u);
    tests = 0;
    EXPECT_FALSE(FindCategoryWords(store, CategoryBase, stopAtThird, [](std::string_view) {}));
    tests = 2;
    WordLookupResult result;
    EXPECT_FALSE(LookupWord(store, "ZDF", stopAtThird, result));
    EXPECT_FALSE(result.found);
}

// Without wildcards, the text is found anywhere in the line, and whole words rule out HAUSBAU.
// With wildcards, the pattern must cover the whole line, so plain HAUS matches none of the lines.
TEST(ResultSearchPattern, PlainWholeWordsAndWildcards)
{
    struct Case {
        const char* text;
        bool wildcard;
        bool wholeWords;
        std::vector<bool> marks;  // for the lines below
    };
    const char* lines[] = {"HAUS BAUM", "HAUSBAU", "BAUM", "DAS HAUS"};
    const Case cases[] = {
        {"HAUS", false, false, {true, true, false, true}},
        {"HAUS", false, true, {true, false, false, true}},
        {"HAUS BAUM", false, true, {true, false, false, false}},
        {"HAUS", true, false, {false, false, false, false}},
        {"HAUS#", true, false, {true, true, false, false}},
        {"#HAUS#", true, true, {true, true, false, true}},  // whole words play no part in wildcard mode
    };
    for (const auto& c : cases) {
        const TextPattern pattern = ResultSearchPattern(c.text, c.wildcard, c.wholeWords);
        for (std::size_t i = 0; i < std::size(lines); ++i)
            EXPECT_EQ(pattern.Matches(lines[i]), c.marks[i]) << c.text << " on " << lines[i];
    }
}
