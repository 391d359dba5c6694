/*
 * Tests reading and writing options, main-window inputs and the window position through an
 * in-memory settings store. The tests cover the defaults on a first start, stored values
 * overriding them, texts that are rejected, and what is kept once SaveSettings is off. They also
 * cover which keys ResetAllSettings removes and which it keeps, and word-list paths longer than
 * the other texts.
 */
#include <gtest/gtest.h>

#include "settings/OptionValues.h"

using namespace quirlbax;

TEST(Settings, AFirstStartReadsTheDefaults)
{
    MemorySettingsStore store;
    OptionValues options;
    // These values are set before loading only to show that the load replaces them with the
    // defaults.
    options.ResetAll = 0;  // the in-memory start value, overwritten by the read
    options.StorePosition = 1;
    options.RankResults = 1;  // a fresh install shows the list order
    LoadStartupSettings(store, options);
    MainWindowSettings inputs;
    // "ALT" is set so the test shows that an empty store resets the word input to empty text.
    inputs.Word = "ALT";
    LoadMainWindowSettings(store, inputs, options);
    const WindowPosition position = RestoreWindowPosition(store);

    // Each pair holds the loaded value and its expected default; the row index in the failure
    // message identifies which pair differs.
    const std::pair<std::int32_t, std::int32_t> numbers[] = {
        {options.SaveSettings, 1}, {options.ResetAll, 1},       {options.SortResults, 0},
        {options.ExportNumbers, 0}, {options.Maximize, 0},      {options.StorePosition, 0},
        {options.ShowTips, 1},     {options.AllowDuplicates, 0}, {options.AllowNoVowels, 0},
        {options.UseMaxDuration, 0}, {options.MaxDuration, 5},  {options.UseMaxAmount, 0},
        {options.MaxAmount, 100},  {options.DynamicLimits, 0},  {options.UseStandardList, 0},
        {options.MaxDepth, 2},     {options.MaxWordLength, 12}, {options.MinWordLength, 3},
        {options.UseMaleNames, 0}, {options.UsePlaces, 0},      {inputs.FullSpeed, 1},
        {inputs.MaxWordLen, 12},   {inputs.MinWordLen, 3},      {inputs.MaxDepth, 2},
        {inputs.ShowAnagrams, 0},  {inputs.HoldObligates, 0},   {inputs.DisableExceptions, 0},
        {position.left, 118},      {position.top, 91},          {position.right, 906},
        {position.bottom, 646},    {options.RankResults, 0},
    };
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        EXPECT_EQ(numbers[i].first, numbers[i].second) << "row " << i;
    EXPECT_EQ(inputs.Word, "");
    EXPECT_EQ(options.WordlistPath, "");
}

TEST(Settings, StoredValuesWinAndOverlongTextsReadAsDefault)
{
    MemorySettingsStore store;
    // A stored 1 for UseStandardList makes UsesOwnList report true after loading.
    store.WriteNumber("Wordlists", "UseStandardList", 1);
    // A 255-byte path is kept, while the 256-byte word below reads back as the empty default.
    store.WriteText("Wordlists", "WordlistPath", std::string(255, 'x'));
    store.WriteText("Settings", "Word", std::string(256, 'y'));
    store.WriteText("Settings", "Obligates", "ÄÖÜ");  // three characters, six bytes
    // A non-numeric text stored under a number key reads as that key's default, 1 for
    // SaveSettings.
    store.WriteText("General", "SaveSettings", "not a number");
    OptionValues options;
    LoadStartupSettings(store, options);
    MainWindowSettings inputs;
    LoadMainWindowSettings(store, inputs, options);
    EXPECT_TRUE(options.UsesOwnList());
    EXPECT_EQ(options.WordlistPath.size(), 255u);
    EXPECT_EQ(inputs.Word, "");
    EXPECT_EQ(inputs.Obligates, "ÄÖÜ");
    EXPECT_EQ(options.SaveSettings, 1);
}

TEST(Settings, WithoutSaveSettingsOnlyTheCategoriesSurviveAConfirmedOptionsDialog)
{
    MemorySettingsStore store;
    OptionValues options;
    LoadStartupSettings(store, options);
    MainWindowSettings inputs;
    inputs.Word = "TIERHAUS";
    inputs.MaxDepth = 4;
    inputs.HoldObligates = 1;
    options.UsePlaces = 1;
    SaveMainWindowSettings(store, inputs, options);  // SaveSettings is 1: everything stored

    // Once SaveSettings is 0, the confirmed dialog clears the stored inputs and the exit save no
    // longer writes them. The restart therefore shows the defaults "" and 2, yet the category
    // switches, including UseFemaleNames set afterwards, are still saved.
    options.SaveSettings = 0;
    SaveGeneralSettings(store, options);
    ClearStoredInputs(store);  // every confirmation of the options dialog
    inputs.Word = "NEU";
    options.UseFemaleNames = 1;
    SaveMainWindowSettings(store, inputs, options);  // at exit

    OptionValues restarted;
    LoadStartupSettings(store, restarted);
    MainWindowSettings shown;
    LoadMainWindowSettings(store, shown, restarted);
    EXPECT_EQ(shown.Word, "");
    EXPECT_EQ(shown.MaxDepth, 2);
    EXPECT_EQ(shown.HoldObligates, 1);  // the hold switches are not touched
    EXPECT_EQ(restarted.UsePlaces, 1);
    EXPECT_EQ(restarted.UseFemaleNames, 1);
}

TEST(Settings, ResetAllKeepsTheWindowPosition)
{
    MemorySettingsStore store;
    // The position saved before the reset must read back unchanged afterwards.
    SaveWindowPosition(store, {10, 20, 30, 40});
    OptionValues options;
    options.SortResults = 1;
    options.MaxAmount = 7;
    options.WordlistPath = "/tmp/x.txt";
    SaveGeneralSettings(store, options);
    SaveGenerationSettings(store, options);
    SaveWordListSettings(store, options);
    SaveCategorySettings(store, options);
    SilbenjagdSettings game;
    game.WordLimit = 6;
    SaveSilbenjagdSettings(store, game);

    // ResetAllSettings puts the options back to their defaults (0, 100, ""). It also removes the
    // Silbenjagd and Categories keys from the store but leaves the window position.
    ResetAllSettings(store, options);
    EXPECT_EQ(options.SortResults, 0);
    EXPECT_EQ(options.MaxAmount, 100);
    EXPECT_EQ(options.WordlistPath, "");
    EXPECT_FALSE(store.Contains("Silbenjagd", "WordLimit"));
    EXPECT_FALSE(store.Contains("Categories", "UsePlaces"));
    const WindowPosition kept = RestoreWindowPosition(store);
    EXPECT_EQ(kept.top, 10);
    EXPECT_EQ(kept.right, 40);
}

TEST(Settings, AWordListPathOfAnyLengthSurvives)
{
    MemorySettingsStore store;
    OptionValues options;
    options.UseStandardList = 1;
    // The path is over 400 bytes and contains a non-ASCII name, yet it must read back byte for
    // byte, unlike the 255-byte limit seen for other texts.
    options.WordlistPath = "/home/anna/" + std::string(400, 'w') + "/Wörter.txt";
    SaveWordListSettings(store, options);
    OptionValues restarted;
    LoadStartupSettings(store, restarted);
    EXPECT_EQ(restarted.WordlistPath, options.WordlistPath);
}
