#pragma once
// The settings records and their group routines. Field names are the stored
// value names. Every record starts with the values the program holds before
// the first read; the defaults for missing stored values live in the tables of
// OptionValues.cpp.

#include <cstdint>
#include <string>

#include "settings/SettingsStore.h"

namespace quirlbax {

// Process-wide option values: sections General, Generation, Wordlists,
// Standards and Categories.
struct OptionValues {
    // General
    std::int32_t SaveSettings = 1;
    std::int32_t ResetAll = 0;
    std::int32_t SortResults = 0;
    std::int32_t ExportNumbers = 0;
    std::int32_t Maximize = 0;
    std::int32_t StorePosition = 1;
    std::int32_t ShowTips = 1;
    // The result list shows the most natural lines first ("Natürlichste zuerst").
    std::int32_t RankResults = 0;
    // Generation
    std::int32_t AllowDuplicates = 0;
    std::int32_t AllowNoVowels = 0;
    std::int32_t UseMaxDuration = 0;
    std::int32_t MaxDuration = 5;
    std::int32_t UseMaxAmount = 0;
    std::int32_t MaxAmount = 100;
    std::int32_t DynamicLimits = 0;
    // Wordlists
    std::string WordlistPath;
    std::int32_t UseStandardList = 0;  // radio index: 0 the standard list, 1 an own list
    // Standards
    std::int32_t MaxDepth = 2;
    std::int32_t MaxWordLength = 12;
    std::int32_t MinWordLength = 3;
    // Categories
    std::int32_t UseMaleNames = 0;
    std::int32_t UseFemaleNames = 0;
    std::int32_t UseAnglicisms = 0;
    std::int32_t UseAcronyms = 0;
    std::int32_t UsePlaces = 0;

    bool UsesOwnList() const { return UseStandardList == 1; }
};

// Section Settings: the main window's inputs.
struct MainWindowSettings {
    std::int32_t FullSpeed = 1;
    std::string Word;
    std::string Obligates;
    std::string Exceptions;
    std::int32_t MaxWordLen = 12;
    std::int32_t MinWordLen = 3;
    std::int32_t MaxDepth = 2;
    std::int32_t ShowAnagrams = 0;
    std::int32_t HoldExceptions = 0;
    std::int32_t HoldObligates = 0;
    std::int32_t DisableExceptions = 0;
    std::int32_t DisableObligates = 0;
};

// Section Position: the main window rectangle in screen coordinates.
struct WindowPosition {
    std::int32_t top = 91;
    std::int32_t bottom = 646;
    std::int32_t left = 118;
    std::int32_t right = 906;
};

// Section Search: the result list search.
struct ResultSearchSettings {
    std::string SearchPattern;
    std::int32_t WholeWords = 0;
    std::int32_t Wildcard = 0;
    std::int32_t Hold = 0;
};

struct HangmanSettings {
    std::int32_t UseSound = 1;
    std::int32_t Level = 2;
    std::int32_t HideLetters = 1;
};

struct SilbenjagdSettings {
    std::int32_t UseSound = 1;
    std::int32_t UseDuration = 0;
    std::int32_t Duration = 5;
    std::int32_t WordLimit = 10;
    std::int32_t AnagramLimit = 3;
};

void LoadGeneralSettings(SettingsStore& store, OptionValues& options);
void SaveGeneralSettings(SettingsStore& store, const OptionValues& options);
void LoadGenerationSettings(SettingsStore& store, OptionValues& options);
void SaveGenerationSettings(SettingsStore& store, const OptionValues& options);
void LoadWordListSettings(SettingsStore& store, OptionValues& options);
void SaveWordListSettings(SettingsStore& store, const OptionValues& options);
void LoadStandardSettings(SettingsStore& store, OptionValues& options);
void SaveStandardSettings(SettingsStore& store, const OptionValues& options);
void LoadCategorySettings(SettingsStore& store, OptionValues& options);
void SaveCategorySettings(SettingsStore& store, const OptionValues& options);

// General, Generation, Wordlists and Standards, in that order, as at program start.
void LoadStartupSettings(SettingsStore& store, OptionValues& options);

// Section Settings, then the categories.
void LoadMainWindowSettings(SettingsStore& store, MainWindowSettings& inputs, OptionValues& options);
// Section Settings only when SaveSettings is on; the categories always.
void SaveMainWindowSettings(SettingsStore& store, const MainWindowSettings& inputs, const OptionValues& options);

WindowPosition RestoreWindowPosition(SettingsStore& store);
void SaveWindowPosition(SettingsStore& store, const WindowPosition& position);

void LoadResultSearchSettings(SettingsStore& store, ResultSearchSettings& settings);
void SaveResultSearchSettings(SettingsStore& store, const ResultSearchSettings& settings);
void LoadHangmanSettings(SettingsStore& store, HangmanSettings& settings);
void SaveHangmanSettings(SettingsStore& store, const HangmanSettings& settings);
void LoadSilbenjagdSettings(SettingsStore& store, SilbenjagdSettings& settings);
void SaveSilbenjagdSettings(SettingsStore& store, const SilbenjagdSettings& settings);

// Writes the defaults of the stored main window inputs (not the hold and
// disable switches), as the options dialog does on every confirmation.
void ClearStoredInputs(SettingsStore& store);

// Deletes every stored value except the window position and reads the four
// option groups again, so the option values fall back to their defaults.
void ResetAllSettings(SettingsStore& store, OptionValues& options);

}  // namespace quirlbax
