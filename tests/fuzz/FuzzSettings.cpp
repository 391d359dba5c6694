// The settings file as a user may leave it after editing it by hand: any
// bytes as the INI file the program reads at start. Every group is read as
// the program reads it, the update's time-outs stay in their range, and what
// was read survives being saved and read again (nothing lost on the way).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"
#include "update/UpdateSettings.h"

using namespace quirlbax;

namespace {

// One record holding every group the target reads, so a read and a reread can be compared field by
// field.
struct AllSettings {
    OptionValues options;
    MainWindowSettings inputs;
    WindowPosition position;
    ResultSearchSettings search;
    HangmanSettings hangman;
    SilbenjagdSettings silbenjagd;
    update::UpdateSettings update;
};

// Reads every group from one store. The main window group is read after the startup options,
// because its loader takes the options just loaded.
AllSettings ReadAll(SettingsStore& store)
{
    AllSettings all;
    LoadStartupSettings(store, all.options);
    LoadMainWindowSettings(store, all.inputs, all.options);
    all.position = RestoreWindowPosition(store);
    LoadResultSearchSettings(store, all.search);
    LoadHangmanSettings(store, all.hangman);
    LoadSilbenjagdSettings(store, all.silbenjagd);
    all.update = update::LoadUpdateSettings(store);
    return all;
}

// Writes every group that ReadAll reads except the update group. That group is only range-checked
// after the first read, and SameRecords leaves it out.
void WriteAll(SettingsStore& store, const AllSettings& all)
{
    SaveGeneralSettings(store, all.options);
    SaveGenerationSettings(store, all.options);
    SaveWordListSettings(store, all.options);
    SaveStandardSettings(store, all.options);
    // The flag is raised only on a copy used for writing, so the record compared afterwards keeps
    // the value read from the file.
    OptionValues saving = all.options;
    saving.SaveSettings = 1;  // so that the main window's inputs are written too
    SaveMainWindowSettings(store, all.inputs, saving);
    SaveWindowPosition(store, all.position);
    SaveResultSearchSettings(store, all.search);
    SaveHangmanSettings(store, all.hangman);
    SaveSilbenjagdSettings(store, all.silbenjagd);
}

// Compares the fields that survive the save by name; a field added to a settings group is not
// checked until it is listed here.
bool SameRecords(const AllSettings& a, const AllSettings& b)
{
    const OptionValues& o = a.options;
    const OptionValues& p = b.options;
    return o.SaveSettings == p.SaveSettings && o.ResetAll == p.ResetAll && o.SortResults == p.SortResults &&
           o.ExportNumbers == p.ExportNumbers && o.Maximize == p.Maximize && o.StorePosition == p.StorePosition &&
           o.ShowTips == p.ShowTips && o.RankResults == p.RankResults && o.AllowDuplicates == p.AllowDuplicates &&
           o.AllowNoVowels == p.AllowNoVowels && o.UseMaxDuration == p.UseMaxDuration &&
           o.MaxDuration == p.MaxDuration && o.UseMaxAmount == p.UseMaxAmount && o.MaxAmount == p.MaxAmount &&
           o.DynamicLimits == p.DynamicLimits && o.WordlistPath == p.WordlistPath &&
           o.UseStandardList == p.UseStandardList && o.MaxDepth == p.MaxDepth && o.MaxWordLength == p.MaxWordLength &&
           o.MinWordLength == p.MinWordLength && o.UseMaleNames == p.UseMaleNames &&
           o.UseFemaleNames == p.UseFemaleNames && o.UseAnglicisms == p.UseAnglicisms &&
           o.UseAcronyms == p.UseAcronyms && o.UsePlaces == p.UsePlaces && a.inputs.Word == b.inputs.Word &&
           a.inputs.Obligates == b.inputs.Obligates && a.inputs.Exceptions == b.inputs.Exceptions &&
           a.inputs.MaxWordLen == b.inputs.MaxWordLen && a.inputs.MinWordLen == b.inputs.MinWordLen &&
           a.position.top == b.position.top && a.position.bottom == b.position.bottom &&
           a.position.left == b.position.left && a.position.right == b.position.right &&
           a.search.SearchPattern == b.search.SearchPattern && a.search.Wildcard == b.search.Wildcard &&
           a.hangman.Level == b.hangman.Level && a.silbenjagd.Duration == b.silbenjagd.Duration &&
           a.silbenjagd.WordLimit == b.silbenjagd.WordLimit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A new name each time: Qt keeps parsed files in a cache by name.
    static int round = 0;
    // Both names carry the process id from ScratchPath and this round's number, so every input
    // gets two files of its own.
    const std::string edited = fuzz::ScratchPath("edited-" + std::to_string(++round) + ".ini");
    const std::string saved = fuzz::ScratchPath("saved-" + std::to_string(round) + ".ini");
    fuzz::WriteFile(edited, std::string_view(reinterpret_cast<const char*>(data), size));

    AllSettings read;
    {
        // Each store lives only inside its braces. The saved file is written through one store and
        // read back through a new one, so the second read comes from the file on disk.
        QtSettingsStore store(QString::fromStdString(edited));
        read = ReadAll(store);
    }
    // The time-outs must fall within 1 to 600 inclusive, and passive mode must be 0 or 1, whatever
    // bytes the edited file held.
    fuzz::Expect(read.update.ConnectTimeout >= 1 && read.update.ConnectTimeout <= 600, "connect time-out in range");
    fuzz::Expect(read.update.StallTimeout >= 1 && read.update.StallTimeout <= 600, "stall time-out in range");
    fuzz::Expect(read.update.PassiveMode == 0 || read.update.PassiveMode == 1, "passive mode is a switch");
    {
        QtSettingsStore store(QString::fromStdString(saved));
        WriteAll(store, read);
    }
    AllSettings again;
    {
        QtSettingsStore store(QString::fromStdString(saved));
        again = ReadAll(store);
    }
    // The bytes the user left and the values the program wrote must read back alike, group by
    // group.
    fuzz::Expect(SameRecords(read, again), "saved settings read back as they were");
    // The names never repeat, so the files are removed each round to keep them from piling up in
    // the temporary folder.
    std::filesystem::remove(edited);
    std::filesystem::remove(saved);
    return 0;
}
