// The built wordlist.dat as the program reads it: well formed, its words in
// the categories a German speaker expects, every category list of data/ in it,
// and the category switches hiding what they should.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/CandidateFinder.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "wordlist/StandardListBuilder.h"
#include "wordlist/StandardListFile.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

namespace {

// Loaded once: about 380,000 words.
class BuiltList : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string why;
        ASSERT_TRUE(LoadStandardList(store, QUIRLBAX_BUILT_WORDLIST, &why)) << why;
        for (int p = store.GetFirstWordPosition(); p < store.GetEntryCount(); ++p) {
            const std::string entry = store.GetEntry(p);
            const auto [word, code] = WordStore::SplitEntry(entry);
            flags.emplace(std::string(word), DecodeCategoryCode(code));
        }
    }

    // The words of the category lists whose names start with prefix.
    static std::vector<std::string> ListWords(const std::string& prefix)
    {
        std::vector<std::string> words;
        for (const auto& file : std::filesystem::directory_iterator(QUIRLBAX_WORDLIST_DATA_DIR)) {
            const std::string name = file.path().filename().string();
            if (!name.starts_with(prefix) || !RoleOfListFile(name))
                continue;
            std::ifstream in(file.path());
            for (std::string line; std::getline(in, line);)
                if (!line.empty() && line[0] != '#')
                    words.push_back(line);
        }
        return words;
    }

    static int Flags(const std::string& word)
    {
        const auto found = flags.find(word);
        return found == flags.end() ? -1 : found->second;
    }

    static bool Has(const std::string& word, int bit)
    {
        const int bits = Flags(word);
        return bits >= 0 && (bits & bit);
    }

    static std::size_t WordsWithBit(int bit)
    {
        return static_cast<std::size_t>(
            std::count_if(flags.begin(), flags.end(), [bit](const auto& entry) { return entry.second & bit; }));
    }

    static inline OptionValues options;
    static inline WordStore store{options};
    static inline std::map<std::string, int> flags;
};

TEST_F(BuiltList, IsWellFormed)
{
    std::vector<std::string> plain;
    for (int p = 0; p < store.GetEntryCount(); ++p)
        plain.push_back(store.GetEntry(p));
    EXPECT_EQ(CheckStandardEntries(plain), std::vector<std::string>{});
    EXPECT_EQ(store.GetWordListVersion(), "1.0");
}

TEST_F(BuiltList, PutsWordsInTheirCategories)
{
    const std::vector<std::pair<std::string, int>> expected = {
        // ordinary words, inflected forms included
        {"HAUS", 0x01}, {"GEHEN", 0x01}, {"STRASSE", 0x01}, {"SCHOEN", 0x01}, {"GINGEN", 0x01},
        {"HAEUSERN", 0x01}, {"KATZE", 0x01},
        // first names, and their genitives
        {"ANNA", 0x04}, {"KATRIN", 0x04}, {"MARIA", 0x04}, {"ANNAS", 0x04},
        {"PETER", 0x02}, {"UWE", 0x02}, {"KLAUS", 0x02}, {"THOMAS", 0x02}, {"PETERS", 0x02},
        {"KAI", 0x07},  // a male and female name, and the quay
        // names that are ordinary words too
        {"ROSE", 0x05}, {"IRIS", 0x05}, {"WOLF", 0x03}, {"AUGUST", 0x03}, {"ERNST", 0x03}, {"WOLFS", 0x03},
        // places, and their genitives
        {"BERLIN", 0x20}, {"MUENCHEN", 0x20}, {"FRANKREICH", 0x20}, {"DEUTSCHLAND", 0x20}, {"SCHWEIZ", 0x20},
        {"LIECHTENSTEIN", 0x20}, {"ZUERICH", 0x20}, {"MAILAND", 0x20}, {"EUROPA", 0x20}, {"RHEIN", 0x20},
        {"BERLINS", 0x20}, {"FRANKFURT", 0x20}, {"SRILANKA", 0x20},
        // places that are ordinary words too
        {"ESSEN", 0x21}, {"HALLE", 0x21}, {"KIEL", 0x21}, {"POLEN", 0x21},
        // abbreviations and acronyms
        {"ADAC", 0x10}, {"GMBH", 0x10}, {"BZW", 0x10}, {"SPD", 0x10}, {"KFZ", 0x10}, {"USW", 0x10},
        {"USA", 0x30},
        // anglicisms, ordinary German vocabulary too, with their forms
        {"COMPUTER", 0x09}, {"SOFTWARE", 0x09}, {"MEETING", 0x09}, {"TEAM", 0x09}, {"HANDY", 0x09},
        {"COMPUTERN", 0x09}, {"GEJOGGT", 0x09}, {"COOLE", 0x09},
    };
    for (const auto& [word, bits] : expected)
        EXPECT_EQ(Flags(word), bits) << word;
    // Not anglicisms though they look or inflect like one: German words of other origin.
    for (const std::string word : {"BOOT", "TAG", "DATEN", "RAPS", "JACKEN", "HAMBURGERIN"})
        EXPECT_FALSE(Has(word, CategoryAnglicism)) << word;
    // Roman numerals of the base vocabulary are no words.
    for (const std::string word : {"II", "XIV"})
        EXPECT_EQ(Flags(word), -1) << word;
}

TEST_F(BuiltList, HoldsLargeCategories)
{
    EXPECT_GE(WordsWithBit(CategoryAnglicism), 1000u);
    EXPECT_GE(WordsWithBit(CategoryAcronym), 1000u);
    // Names without the genitives made from them.
    for (const auto& [prefix, bit] : {std::pair{"names-male", CategoryMaleName}, {"names-female", CategoryFemaleName}}) {
        std::set<std::string> names;
        for (const std::string& line : ListWords(prefix)) {
            const std::string name = SpellSourceWord(line.substr(0, line.find('\t')));
            if (Has(name, bit))
                names.insert(name);
        }
        EXPECT_GE(names.size(), 1400u) << prefix;
    }
}

TEST_F(BuiltList, HoldsEveryPlaceOfItsLists)
{
    // Every country, and every town of Germany with at least 10,000
    // inhabitants (the note of places-towns-dach.txt gives country and population).
    std::size_t countries = 0, bigTowns = 0;
    for (const std::string& line : ListWords("places-countries")) {
        const std::string word = SpellSourceWord(line.substr(0, line.find('\t')));
        EXPECT_TRUE(Has(word, CategoryPlace)) << line;
        ++countries;
    }
    for (const std::string& line : ListWords("places-towns-dach")) {
        const std::size_t tab = line.find('\t');
        bool big = false;
        for (std::size_t at = line.find("DE ", tab); at != std::string::npos; at = line.find("DE ", at + 3))
            big = big || std::stol(line.substr(at + 3)) >= 10000;
        if (!big)
            continue;
        EXPECT_TRUE(Has(SpellSourceWord(line.substr(0, tab)), CategoryPlace)) << line;
        ++bigTowns;
    }
    EXPECT_GT(countries, 0u);
    EXPECT_GT(bigTowns, 0u);
}

// A name or place that is no ordinary word is hidden while its switch is off;
// one that is also an ordinary word always shows.
TEST_F(BuiltList, CategorySwitchesHideSpecialWords)
{
    struct Case {
        std::string word;
        std::int32_t OptionValues::*category;
        bool alwaysShown;
    };
    const std::vector<Case> cases = {
        {"ANNA", &OptionValues::UseFemaleNames, false},   {"PETER", &OptionValues::UseMaleNames, false},
        {"BERLIN", &OptionValues::UsePlaces, false},      {"ADAC", &OptionValues::UseAcronyms, false},
        {"ROSE", &OptionValues::UseFemaleNames, true},    {"ESSEN", &OptionValues::UsePlaces, true},
        {"COMPUTER", &OptionValues::UseAnglicisms, true},
    };
    OptionValues switches;
    WordStore view(switches);
    for (const Case& c : cases) {
        const int bits = Flags(c.word);
        ASSERT_GE(bits, 0) << c.word;
        const std::string code{static_cast<char>('0' + bits / 10), static_cast<char>('0' + bits % 10)};
        switches.*c.category = 0;
        EXPECT_EQ(view.IsCategoryCodeEnabled(code), c.alwaysShown) << c.word;
        switches.*c.category = 1;
        EXPECT_TRUE(view.IsCategoryCodeEnabled(code)) << c.word;
        switches.*c.category = 0;
    }
}

// The same through a search: the candidates of ANNAS NEBEL hold ANNA only
// while female names are switched on; NABEL and LEBEN always.
TEST_F(BuiltList, SearchFindsNamesOnlyWhenSwitchedOn)
{
    auto candidates = [](bool femaleNames) {
        options.UseFemaleNames = femaleNames ? 1 : 0;
        test::RecordingView view;
        AutoResetEvent stop;
        PauseGate pause;
        test::ManualClock clock;
        RunContext context(view, stop, pause, clock);
        SearchSettings settings;
        settings.startLetters = "ANNASNEBEL";
        settings.candidateMode = true;
        CandidateList found;
        EXPECT_TRUE(FindCandidates(settings, store, context, found));
        options.UseFemaleNames = 0;
        return std::set<std::string>(found.words.begin(), found.words.end());
    };
    const std::set<std::string> without = candidates(false), with = candidates(true);
    for (const std::string word : {"NABEL", "LEBEN", "BANANE"}) {
        EXPECT_TRUE(without.contains(word)) << word;
        EXPECT_TRUE(with.contains(word)) << word;
    }
    EXPECT_FALSE(without.contains("ANNA"));
    EXPECT_TRUE(with.contains("ANNA"));
}

}  // namespace
