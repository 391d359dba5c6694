// The rules of the standard list producer on small sources: spelling, the
// category bits, genitives, anglicism forms, order, and what it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "wordlist/Scrambler.h"
#include "wordlist/StandardListBuilder.h"
#include "wordlist/StandardListFile.h"

using namespace quirlbax;

namespace {

// Maps each spelled word to its two-digit code. A duplicated entry collapses to one key, which the
// size check at the end of the rules test relies on.
std::map<std::string, std::string> CodesOf(const StandardList& list)
{
    std::map<std::string, std::string> codes;
    for (const PlainEntry& entry : list.entries)
        codes[entry.word] = entry.code;
    return codes;
}

// The cases show the spelling rules: ß becomes SS, umlauts and Œ/Æ become two letters, and accents
// are dropped. Hyphens, spaces, dots and apostrophes vanish. A letter with no A-Z spelling, a
// digit or a slash makes the whole result empty, as does empty input.
TEST(SpellSourceWord, SpellsWordsInAToZ)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Straße", "STRASSE"},          {"Österreich", "OESTERREICH"},  {"Café", "CAFE"},
        {"Castrop-Rauxel", "CASTROPRAUXEL"}, {"Sri Lanka", "SRILANKA"}, {"z.B.", "ZB"},
        {"São Tomé", "SAOTOME"},        {"Œuvre", "OEUVRE"},            {"Ærø", "AERO"},
        {"Señor", "SENOR"},             {"Hans'", "HANS"},              {"Łódź", ""},
        {"3D", ""},                     {"Bad/Ort", ""},                {"", ""},
    };
    for (const auto& [source, spelled] : cases)
        EXPECT_EQ(SpellSourceWord(source), spelled) << source;
}

// The role comes from the file name's prefix, and only .txt files qualify. "-added" and other
// suffixed names map to the same role as the plain list, and other files give nullopt.
TEST(RoleOfListFile, TellsTheListByItsName)
{
    using R = CategoryListRole;
    const std::vector<std::pair<std::string, std::optional<R>>> cases = {
        {"names-male.txt", R::MaleNames},
        {"names-female-added.txt", R::FemaleNames},
        {"places-towns-dach.txt", R::Towns},
        {"places-countries.txt", R::Places},
        {"abbreviations-added.txt", R::Abbreviations},
        {"anglicisms-english-spelling.txt", R::Anglicisms},
        {"ordinary-words.txt", R::OrdinaryWords},
        {"CMakeLists.txt", std::nullopt},
        {"README.md", std::nullopt},
        {"names-male.csv", std::nullopt},
    };
    for (const auto& [name, role] : cases)
        EXPECT_EQ(RoleOfListFile(name), role) << name;
}

class StandardListRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        sources.baseName = "base";
        sources.baseText = "haus\nHaus\ngehen\nRose\nWolf\nWolfs\nAnna\nAnnas\nBerlin\nBerlins\nessen\nEssen\n"
                           "ADAC\nGmbH\nACLs\nbzw\nusw\nComputer\nComputers\nComputern\njoggen\njoggte\ngejoggt\n"
                           "Jobs\nII\nXIV\nPeugeot\nFrankreichs\nRaps\nFader\nfaderer\nfaderes\nKeks\nKekse\na\n";
        // A tab starts a note that is ignored, as in "Uwe\tnote", and '#' lines and blank lines
        // are skipped. Index 1, the female names, is the list the refusal test replaces.
        sources.lists = {
            {CategoryListRole::MaleNames, "names-male.txt", "# male\nWolf\nPeter\nHans\nUwe\tnote\n"},
            {CategoryListRole::FemaleNames, "names-female.txt", "Anna\nRose\nKatrin\n\n"},
            {CategoryListRole::Towns, "places-towns.txt", "Berlin\tDE 3644826\nEssen\nGraz\n"},
            {CategoryListRole::Places, "places-countries.txt", "Frankreich\nSri Lanka\n"},
            {CategoryListRole::Abbreviations, "abbreviations.txt", "bzw\nusw\nz.B.\n"},
            {CategoryListRole::Anglicisms, "anglicisms.txt", "Computer\njoggen\nRap\nFader\nKeks\n"},
            {CategoryListRole::OrdinaryWords, "ordinary-words.txt", "Rose\nWolf\n"},
        };
    }
    StandardListSources sources;
};

TEST_F(StandardListRules, GivesEveryWordTheBitsOfItsSources)
{
    StandardList list;
    std::string why;
    ASSERT_TRUE(BuildStandardList(sources, list, why)) << why;
    const std::map<std::string, std::string> codes = CodesOf(list);
    // Codes are decimal sums of category bits, as the &1 test in WritesAListTheProgramAccepts
    // reads them: for example ESSEN is ordinary 1 plus town 32 = 33, and ROSE is ordinary 1 plus
    // female name 4 = 05. HAUS comes from both "haus" and "Haus" yet appears once.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"HAUS", "01"},        {"GEHEN", "01"},     {"PEUGEOT", "01"},    // ordinary words
        {"ROSE", "05"},        {"WOLF", "03"},      {"WOLFS", "03"},      // names that are words too
        {"ESSEN", "33"},                                                  // a town that is a word
        {"ANNA", "04"},        {"ANNAS", "04"},     {"BERLIN", "32"},     // names, places and
        {"BERLINS", "32"},     {"FRANKREICHS", "32"},                     //   their genitives
        {"PETER", "02"},       {"PETERS", "02"},    {"KATRIN", "04"},     // genitives the base lacks
        {"KATRINS", "04"},     {"UWES", "02"},      {"GRAZ", "32"},
        {"HANS", "02"},        {"FRANKREICH", "32"}, {"SRILANKA", "32"},
        {"ADAC", "16"},        {"GMBH", "16"},      {"ACLS", "16"},       // written like acronyms
        {"BZW", "16"},         {"USW", "16"},       {"ZB", "16"},         // listed abbreviations
        {"COMPUTER", "09"},    {"COMPUTERS", "09"}, {"COMPUTERN", "09"},  // anglicisms and their forms
        {"JOGGEN", "09"},      {"JOGGTE", "09"},    {"GEJOGGT", "09"},
        {"KEKSE", "09"},       {"RAP", "08"},       {"RAPS", "01"},       // short lemmas do not inflect
        {"FADER", "09"},       {"FADERER", "01"},   {"FADERES", "01"},    // a noun has no comparative
    };
    for (const auto& [word, code] : expected) {
        const auto found = codes.find(word);
        ASSERT_NE(found, codes.end()) << word;
        EXPECT_EQ(found->second, code) << word;
    }
    // Genitives of hissing sounds, of countries, numerals and single letters are no words.
    for (const std::string absent : {"HANSS", "GRAZS", "SRILANKAS", "II", "XIV", "A"})
        EXPECT_EQ(codes.count(absent), 0u) << absent;
    EXPECT_EQ(codes.size(), list.entries.size()) << "every word once";
}

TEST_F(StandardListRules, WritesAListTheProgramAccepts)
{
    StandardList list;
    std::string why, archive;
    ASSERT_TRUE(BuildStandardList(sources, list, why)) << why;
    // The built entries go through the archive and back, and the first plain entry must be the
    // version string passed in.
    ASSERT_TRUE(BuildStandardArchive("1.0", list.entries, archive, &why)) << why;
    std::vector<std::string> plain;
    ASSERT_TRUE(ReadStandardArchive(archive, plain, &why)) << why;
    EXPECT_EQ(plain.front(), "1.0");
    // An empty result means CheckStandardEntries raised no complaint about any entry.
    EXPECT_EQ(CheckStandardEntries(plain), std::vector<std::string>{});
    EXPECT_EQ(list.figures.words, list.entries.size());
    // Counts the entries whose code has bit 1; perBit[0] must match that count.
    const auto ordinary = std::count_if(list.entries.begin(), list.entries.end(),
                                        [](const PlainEntry& e) { return std::stoi(e.code) & 1; });
    EXPECT_EQ(list.figures.perBit[0], static_cast<std::size_t>(ordinary));
}

TEST_F(StandardListRules, RefusesWordsItCannotSpell)
{
    // The expected message below shows that kMaxStandardWordLength is 252.
    const std::string tooLong(kMaxStandardWordLength + 1, 'a');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Anna\nŁódź\n", "names-female.txt:2: 'Łódź' cannot be spelled in A-Z"},
        {"Anna\nB\n", "names-female.txt:2: 'B' is a single letter"},
        {"# note\n" + tooLong + "\n", "names-female.txt:2: '" + tooLong + "' has more than 252 letters"},
    };
    for (const auto& [text, message] : cases) {
        // Each case copies the good sources and replaces only the female-names list.
        StandardListSources broken = sources;
        broken.lists[1].text = text;
        StandardList list;
        std::string why;
        EXPECT_FALSE(BuildStandardList(broken, list, why)) << text;
        EXPECT_EQ(why, message);
    }
    StandardListSources brokenBase = sources;
    brokenBase.baseText += "Zoë\nFoo2\n";
    StandardList list;
    std::string why;
    EXPECT_FALSE(BuildStandardList(brokenBase, list, why));
    EXPECT_NE(why.find("base:37: 'Foo2'"), std::string::npos) << why;
}

// Each index i becomes five letters in base 26, lowest digit first: i = 27 gives "bbaaa". The
// words stay distinct while kSeedTableSize is below 26^5.
TEST(StandardListLimits, RefusesMoreWordsThanTheScramblingCovers)
{
    // Distinct five-letter words, one more than the seed table has word positions.
    StandardListSources sources;
    sources.baseName = "base";
    for (std::size_t i = 0; i < kSeedTableSize; ++i) {
        std::string word(5, 'a');
        for (std::size_t n = i, p = 0; p < 5; ++p, n /= 26)
            word[p] = static_cast<char>('a' + n % 26);
        sources.baseText += word + '\n';
    }
    StandardList list;
    std::string why;
    EXPECT_FALSE(BuildStandardList(sources, list, why));
    // The message states the word count and the largest count the seed table covers, one less than
    // its size.
    EXPECT_EQ(why, std::to_string(kSeedTableSize) + " words: the scrambling of wordlist.dat covers at most " +
                       std::to_string(kSeedTableSize - 1));
}

}  // namespace
