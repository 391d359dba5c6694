/*
 * Checks the option rules behind the settings page: how the duration and amount fields step, how
 * word-list paths compare, and what confirming or cancelling the word-list choice does to the
 * settings, the options and a loaded word store. LoadedOwnList builds the shared starting point:
 * an own list saved to the settings and loaded into a WordStore. In these tests a UseStandardList
 * of 1 selects the own list and 0 the standard archive.
 */
#include <gtest/gtest.h>

#include "engine/StopSignal.h"
#include "engine/TextRoutines.h"
#include "settings/OptionValues.h"
#include "settings/OptionsRules.h"
#include "TestSupport.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;
using namespace std::chrono_literals;

// Durations move in steps of five within 5 to 60. Three steps down from 60 give 60 - 15 = 45,
// twenty steps up from 5 stop at 60, and zero steps still pull 0 up to 5 and 99 down to 60.
TEST(OptionsRules, DurationStepsOnTheGridOfFive)
{
    struct Case {
        int value, steps, expected;
    } cases[] = {
        {5, 1, 10}, {10, -1, 5}, {5, -1, 5}, {55, 1, 60}, {60, 1, 60}, {60, -3, 45},
        {5, 20, 60},  // held far past the end
        {7, 1, 10},   // a value off the grid (edited by hand) moves back onto it
        {0, 0, 5}, {99, 0, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepDuration(c.value, c.steps), c.expected) << c.value << " " << c.steps;
}

// The step grows with the holding time: 1 below 1000 ms, 10 from 1000 ms and 100 from 3000 ms. The
// result stays within 1 to 10000, so 9950 + 100 gives 10000 and 100 - 100 gives 1.
TEST(OptionsRules, AmountSpeedsUpWhileHeldAndStaysInRange)
{
    struct Case {
        int value, steps;
        std::chrono::milliseconds held;
        int expected;
    } cases[] = {
        {100, 1, 0ms, 101},     {100, 1, 999ms, 101},  {100, 1, 1000ms, 110}, {100, 1, 2999ms, 110},
        {100, 1, 3000ms, 200},  {100, -1, 5000ms, 1},  {1, -1, 0ms, 1},        {10000, 1, 0ms, 10000},
        {9950, 1, 4000ms, 10000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepAmount(c.value, c.steps, c.held), c.expected) << c.value << " " << c.held.count();
}

// Paths match regardless of letter case, including the umlaut in the file name, and two empty
// paths count as equal.
TEST(OptionsRules, ListPathsCompareWithoutLetterCase)
{
    EXPECT_TRUE(SameListPath("/home/anna/Wörter.txt", "/HOME/ANNA/WÖRTER.TXT"));
    EXPECT_TRUE(SameListPath("", ""));
    EXPECT_FALSE(SameListPath("/home/anna/a.txt", "/home/anna/b.txt"));
    // Characters outside the classic code page are never folded into each other.
    EXPECT_FALSE(SameListPath("/tmp/\xD0\x96.txt", "/tmp/\xD0\x97.txt"));
    // Bytes that are not folded still match when they are identical.
    EXPECT_TRUE(SameListPath("/tmp/\xD0\x96.txt", "/tmp/\xD0\x96.txt"));
}

namespace {

// A store holding the own list at path, as after a search with it.
struct LoadedOwnList {
    MemorySettingsStore settings;
    // Declared before words, because the WordStore is built from these options.
    OptionValues options;
    WordStore words{options};
    TempFile list{"Eigene.txt"};

    LoadedOwnList()
    {
        list.Write("haus\nmaus\n");
        options.UseStandardList = 1;
        options.WordlistPath = list.Path();
        // Saved before loading, so the settings hold the same choice and path as the loaded store,
        // and cancel restores from them.
        SaveWordListSettings(settings, options);
        AutoResetEvent stop;
        RecordingView view;
        EXPECT_TRUE(LoadWordList(words, "", list.Path(), stop, view));
        EXPECT_EQ(words.GetEntryCount(), 2);
    }
};

}  // namespace

// The store is emptied only when the confirmed choice names another list: letter case and blanks
// around the path do not count, but choosing the standard list does. In every case the choice and
// the trimmed path are written to the settings.
TEST(OptionsRules, ConfirmEmptiesTheStoreOnlyForAnotherList)
{
    struct Case {
        const char* what;
        int choice;
        std::string path;  // "=" for the loaded path, "^" for it in upper case
        bool emptied;
    } cases[] = {
        {"nothing changed", 1, "=", false},
        {"path in other letter case", 1, "^", false},
        {"path with blanks around", 1, "  =  ", false},
        {"another own list", 1, "/tmp/other.txt", true},
        {"standard list chosen", 0, "=", true},
    };
    for (const Case& c : cases) {
        LoadedOwnList f;
        std::string path = c.path;
        std::string upper = f.list.Path();
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // Replacing only the marker keeps the surrounding blanks for the blanks case.
        if (auto at = path.find('='); at != std::string::npos)
            path.replace(at, 1, f.list.Path());
        if (path == "^")
            path = upper;
        f.options.UseStandardList = c.choice;
        f.options.WordlistPath = path;
        ConfirmWordListSettings(f.settings, f.options, f.words);
        EXPECT_EQ(f.words.GetEntryCount() == 0, c.emptied) << c.what;
        OptionValues stored;
        LoadWordListSettings(f.settings, stored);
        EXPECT_EQ(stored.UseStandardList, c.choice) << c.what;
        EXPECT_EQ(stored.WordlistPath, std::string(TrimWhitespace(path))) << c.what;
    }
}

TEST(OptionsRules, SwitchingFromTheStandardToAnOwnListEmptiesTheStore)
{
    TempFile standard("wordlist.dat");
    standard.Write(StandardArchive({{"HAUS", 1}}));
    MemorySettingsStore settings;
    OptionValues options;
    WordStore words(options);
    AutoResetEvent stop;
    RecordingView view;
    ASSERT_TRUE(LoadWordList(words, standard.Path(), "", stop, view));
    options.UseStandardList = 1;
    options.WordlistPath = "/tmp/eigene.txt";
    ConfirmWordListSettings(settings, options, words);
    EXPECT_EQ(words.GetEntryCount(), 0);
}

TEST(OptionsRules, CancelRestoresTheStoredChoiceAndDropsAListOfAnotherChoice)
{
    LoadedOwnList f;
    // The page took the standard list over, and a check for a newer list loaded it.
    TempFile standard("wordlist.dat");
    standard.Write(StandardArchive({{"HAUS", 1}}));
    f.options.UseStandardList = 0;
    AutoResetEvent stop;
    RecordingView view;
    // With both paths given and UseStandardList at 0, the standard archive is the one loaded.
    ASSERT_TRUE(LoadWordList(f.words, standard.Path(), f.list.Path(), stop, view));
    ASSERT_TRUE(f.words.UsesStandardList());

    // Cancel puts the saved own-list choice back into the options. Since the store holds the list
    // of the other choice, it is emptied and no longer reports where it was loaded from.
    CancelWordListSettings(f.settings, f.options, f.words);
    EXPECT_TRUE(f.options.UsesOwnList());
    EXPECT_EQ(f.options.WordlistPath, f.list.Path());
    EXPECT_EQ(f.words.GetEntryCount(), 0);
    EXPECT_FALSE(f.words.LoadedFrom().has_value());
}
