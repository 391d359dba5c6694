#include <gtest/gtest.h>

#include <type_traits>

#include "engine/Codepage.h"
#include "engine/StopSignal.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "wordlist/Scrambler.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

PackedEntries Plain(const std::vector<std::string>& entries)
{
    PackedEntries packed;
    for (std::size_t i = 0; i < entries.size(); ++i)
        packed.Append(ScrambleEntry(entries[i], static_cast<int>(i)));
    return packed;
}

}  // namespace

TEST(WordStore, IndexesTheStandardListByFallingLength)
{
    OptionValues options;
    WordStore store(options);
    store.AdoptStandardEntries(Plain({"1.3", "ABCDE00", "FGHIJ05", "KLM01"}));
    EXPECT_EQ(store.GetLongestWordLength(), 5);
    EXPECT_EQ(store.GetWordCount(), 3);
    EXPECT_EQ(store.GetEntry(2), "FGHIJ05");
    const std::pair<int, int> lookups[] = {{9, 1}, {5, 1}, {4, 0}, {3, 3}, {1, 0}};
    for (const auto& [length, position] : lookups)
        EXPECT_EQ(store.FindFirstPositionOfLength(length), position) << length;
    EXPECT_EQ(store.GetWordListVersion(), "1.3");

    store.ClearWordStore();
    EXPECT_EQ(store.GetEntryCount(), 0);
    EXPECT_EQ(store.GetLongestWordLength(), 0);
}

TEST(WordStore, IgnoresAnEntryLongerThanItsPredecessorInTheIndex)
{
    OptionValues options;
    WordStore store(options);
    store.AdoptStandardEntries(Plain({"1.0", "ABCD01", "AB01", "ABCDEF01", "ABC01"}));
    EXPECT_EQ(store.GetLongestWordLength(), 4);
    EXPECT_EQ(store.FindFirstPositionOfLength(4), 1);
    EXPECT_EQ(store.FindFirstPositionOfLength(3), 0);  // ABC comes after the shorter AB
    EXPECT_EQ(store.FindFirstPositionOfLength(2), 2);
}

TEST(WordStore, VersionLabels)
{
    OptionValues options;
    WordStore store(options);
    store.AdoptStandardEntries(Plain({"2005", "HAUS01"}));
    EXPECT_EQ(Cp1252ToUtf8(store.GetWordListVersion()), "nicht verfügbar");
    options.UseStandardList = 1;
    EXPECT_EQ(store.GetWordListVersion(), "benutzerdefiniert");
}

TEST(WordStore, CategoryCodesFollowTheSwitches)
{
    struct Case {
        const char* code;
        std::int32_t OptionValues::*switchedOn;  // nullptr: all switches off
        bool enabled;
    };
    using O = OptionValues;
    const Case cases[] = {
        {"00", nullptr, true},           {"01", nullptr, true},
        {"02", nullptr, false},          {"02", &O::UseMaleNames, true},
        {"02", &O::UseFemaleNames, false}, {"21", nullptr, true},
        {"36", nullptr, false},          {"36", &O::UseFemaleNames, true},
        {"36", &O::UsePlaces, true},     {"36", &O::UseAnglicisms, false},
        {"09", nullptr, true},           {"08", &O::UseAnglicisms, true},
        {"16", &O::UseAcronyms, true},   {"16", &O::UsePlaces, false},
        {"32", &O::UsePlaces, true},     {" 4", &O::UseFemaleNames, true},  // leading blank as atoi skips it
        {"X4", &O::UseFemaleNames, true},  // not a number: no flags, always shown
    };
    for (const Case& c : cases) {
        OptionValues options;
        if (c.switchedOn)
            options.*c.switchedOn = 1;
        WordStore store(options);
        EXPECT_EQ(store.IsCategoryCodeEnabled(c.code), c.enabled) << c.code;
    }
    EXPECT_EQ(DecodeCategoryCode("-1"), 0xFF);
}

TEST(WordStore, UserListLinesArePreparedAsTheStandardListsWords)
{
    OptionValues options;
    options.UseStandardList = 1;
    WordStore store(options);
    for (const char* line : {"haus", "\xF6l", "", "stra\xDF" "e", "o'neil-2"})
        store.AddUserWord(line);
    EXPECT_EQ(store.GetWordCount(), 5);
    EXPECT_EQ(store.GetFirstWordPosition(), 0);
    EXPECT_EQ(store.GetEntry(0), "HAUS");
    EXPECT_EQ(store.GetEntry(1), "OEL");
    EXPECT_EQ(store.GetEntry(2), "");
    EXPECT_EQ(store.GetEntry(3), "STRASSE");
    EXPECT_EQ(store.GetEntry(4), "O'NEIL-2");  // nothing but case and umlauts changes
    EXPECT_EQ(store.GetLongestWordLength(), 8u);
    // Wide enough for a word of 2^31 bytes and more.
    static_assert(std::is_same_v<decltype(store.GetLongestWordLength()), std::size_t>);
    store.ClearWordStore();
    EXPECT_EQ(store.GetWordCount(), 0);
}

namespace {

// Loads what options choose, as a search does; a failure's message fails the test.
bool LoadChosen(WordStore& store, const std::string& standardPath, const std::string& ownPath)
{
    AutoResetEvent stop;
    RecordingView view;
    const bool ok = LoadWordList(store, standardPath, ownPath, stop, view);
    EXPECT_TRUE(view.messages.empty());
    return ok;
}

}  // namespace

// The word list choice can change while the store holds a list (the options
// are reset, or their cancel restores another choice). The entries must still
// be read as the kind they are, and the next load must bring the chosen list.
TEST(WordStore, AChangedChoiceNeverReadsOneListAsTheOther)
{
    TempFile standard("wordlist.dat");
    standard.Write(StandardArchive({{"TIERHAUS", 1}, {"HAUS", 1}}, "2.0"));
    TempFile own("eigene.txt");
    own.Write("maus\nrot\n");
    OptionValues options;
    options.UseStandardList = 1;
    options.WordlistPath = own.Path();
    WordStore store(options);
    ASSERT_TRUE(LoadChosen(store, standard.Path(), own.Path()));
    ASSERT_EQ(store.LoadedFrom(), (ListSource{false, own.Path()}));

    options.UseStandardList = 0;  // what a reset of all settings does
    EXPECT_FALSE(store.UsesStandardList());
    EXPECT_EQ(store.GetEntry(0), "MAUS");  // plain words stay plain
    EXPECT_EQ(store.GetWordCount(), 2);

    ASSERT_TRUE(LoadChosen(store, standard.Path(), own.Path()));
    EXPECT_TRUE(store.UsesStandardList());
    EXPECT_EQ(store.GetWordCount(), 2);
    EXPECT_EQ(store.GetEntry(1), "TIERHAUS01");
    EXPECT_EQ(store.GetWordListVersion(), "2.0");

    // Another own list under a new path is read, not the one held before.
    TempFile other("andere.txt");
    other.Write("igel\n");
    options.UseStandardList = 1;
    options.WordlistPath = other.Path();
    ASSERT_TRUE(LoadChosen(store, standard.Path(), other.Path()));
    EXPECT_EQ(store.GetEntryCount(), 1);
    EXPECT_EQ(store.GetEntry(0), "IGEL");

    store.ClearIfNotChosen();  // the chosen list stays
    EXPECT_EQ(store.GetEntryCount(), 1);
    options.WordlistPath = own.Path();
    store.ClearIfNotChosen();
    EXPECT_EQ(store.GetEntryCount(), 0);
    EXPECT_FALSE(store.LoadedFrom().has_value());
}
