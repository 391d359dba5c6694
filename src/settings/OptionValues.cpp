/*
 * Maps each settings record to its stored values through constant tables of Field entries, one
 * table per section; each entry names a value, points at an int32 or string member and gives the
 * default for a missing value. Three generic walkers run over any table: LoadSection reads each
 * value into the record, SaveSection writes each member out and DeleteSection removes each name.
 * The public routines only pair a section name with its table, and the order of entries in a table
 * is the order of reads and writes. Once a section is read, the table default is what is passed
 * for a missing value, not the record initialiser; for example, StorePosition starts as 1 but its
 * table default is 0.
 */
#include "settings/OptionValues.h"

#include <span>
#include <variant>

// GCC 12 follows the text branch of the member variant into records that have
// no text field and warns about bounds it can never reach.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace quirlbax {

namespace {

// One stored value of a record: its name, the member it fills and its default.
template <class Record>
struct Field {
    // Stored value name inside the section; the same name may appear in different sections, as
    // MaxDepth does in Standards and Settings.
    const char* name;
    // The active alternative decides the path: a number member is read and written as a number, a
    // string member as text.
    std::variant<std::int32_t Record::*, std::string Record::*> member;
    std::int32_t defaultNumber = 0;  // texts all default to ""
    // Cap handed to ReadText when loading; saving writes the text as it is.
    std::size_t maxTextLength = kMaxSettingTextLength;
};

// A span lets a leading part of a table stand for a section, as kStoredInputs does.
template <class Record>
using Section = std::span<const Field<Record>>;

// Fields: an array or a span of Field<Record>.
template <class Fields, class Record>
void LoadSection(SettingsStore& store, const char* section, const Fields& fields, Record& record)
{
    for (const Field<Record>& field : fields) {
        // Number fields get their table default; text fields always default to an empty string and
        // are read with the field's length cap.
        if (auto number = std::get_if<std::int32_t Record::*>(&field.member))
            record.*(*number) = store.ReadNumber(section, field.name, field.defaultNumber);
        else
            record.*std::get<std::string Record::*>(field.member) =
                store.ReadText(section, field.name, "", field.maxTextLength);
    }
}

// Writes every field of the table, whether or not it differs from its default.
template <class Fields, class Record>
void SaveSection(SettingsStore& store, const char* section, const Fields& fields, const Record& record)
{
    for (const Field<Record>& field : fields) {
        if (auto number = std::get_if<std::int32_t Record::*>(&field.member))
            store.WriteNumber(section, field.name, record.*(*number));
        else
            store.WriteText(section, field.name, record.*std::get<std::string Record::*>(field.member));
    }
}

// Only names are needed, so the record type is never touched.
template <class Fields>
void DeleteSection(SettingsStore& store, const char* section, const Fields& fields)
{
    for (const auto& field : fields)
        store.DeleteValue(section, field.name);
}

using O = OptionValues;
const Field<O> kGeneral[] = {
    {"SaveSettings", &O::SaveSettings, 1}, {"ResetAll", &O::ResetAll, 1},
    {"SortResults", &O::SortResults, 0},   {"ExportNumbers", &O::ExportNumbers, 0},
    {"Maximize", &O::Maximize, 0},         {"StorePosition", &O::StorePosition, 0},
    {"ShowTips", &O::ShowTips, 1},         {"RankResults", &O::RankResults, 0}};
const Field<O> kGeneration[] = {
    {"AllowDuplicates", &O::AllowDuplicates, 0}, {"AllowNoVowels", &O::AllowNoVowels, 0},
    {"UseMaxDuration", &O::UseMaxDuration, 0},   {"MaxDuration", &O::MaxDuration, 5},
    {"UseMaxAmount", &O::UseMaxAmount, 0},       {"MaxAmount", &O::MaxAmount, 100},
    {"DynamicLimits", &O::DynamicLimits, 0}};
// A path may be longer than the other texts; cutting it off would lose the user's list.
const Field<O> kWordlists[] = {{"WordlistPath", &O::WordlistPath, 0, kNoTextLimit},
                               {"UseStandardList", &O::UseStandardList, 0}};
const Field<O> kStandards[] = {
    {"MaxDepth", &O::MaxDepth, 2}, {"MaxWordLength", &O::MaxWordLength, 12}, {"MinWordLength", &O::MinWordLength, 3}};
const Field<O> kCategories[] = {
    {"UseMaleNames", &O::UseMaleNames, 0}, {"UseFemaleNames", &O::UseFemaleNames, 0},
    {"UseAnglicisms", &O::UseAnglicisms, 0}, {"UseAcronyms", &O::UseAcronyms, 0},
    {"UsePlaces", &O::UsePlaces, 0}};

using M = MainWindowSettings;
// The order matters: kStoredInputs takes the leading entries, so the four hold and disable
// switches must stay last.
const Field<M> kMainWindow[] = {
    {"FullSpeed", &M::FullSpeed, 1},         {"Word", &M::Word},
    {"Obligates", &M::Obligates},            {"Exceptions", &M::Exceptions},
    {"MaxWordLen", &M::MaxWordLen, 12},      {"MinWordLen", &M::MinWordLen, 3},
    {"MaxDepth", &M::MaxDepth, 2},           {"ShowAnagrams", &M::ShowAnagrams, 0},
    {"HoldExceptions", &M::HoldExceptions, 0}, {"HoldObligates", &M::HoldObligates, 0},
    {"DisableExceptions", &M::DisableExceptions, 0}, {"DisableObligates", &M::DisableObligates, 0}};
// The inputs that ClearStoredInputs resets: all but the four hold and disable switches at the end.
const Section<M> kStoredInputs = Section<M>(kMainWindow).first(std::size(kMainWindow) - 4);

using P = WindowPosition;
// These defaults match the WindowPosition initialisers.
const Field<P> kPosition[] = {{"top", &P::top, 91}, {"bottom", &P::bottom, 646},
                              {"left", &P::left, 118}, {"right", &P::right, 906}};

using S = ResultSearchSettings;
const Field<S> kSearch[] = {
    {"SearchPattern", &S::SearchPattern}, {"WholeWords", &S::WholeWords, 0},
    {"Wildcard", &S::Wildcard, 0},        {"Hold", &S::Hold, 0}};

using H = HangmanSettings;
const Field<H> kHangman[] = {{"UseSound", &H::UseSound, 1}, {"Level", &H::Level, 2}, {"HideLetters", &H::HideLetters, 1}};

using J = SilbenjagdSettings;
const Field<J> kSilbenjagd[] = {
    {"UseSound", &J::UseSound, 1}, {"UseDuration", &J::UseDuration, 0}, {"Duration", &J::Duration, 5},
    {"WordLimit", &J::WordLimit, 10}, {"AnagramLimit", &J::AnagramLimit, 3}};

}  // namespace

void LoadGeneralSettings(SettingsStore& s, OptionValues& o) { LoadSection(s, "General", kGeneral, o); }
void SaveGeneralSettings(SettingsStore& s, const OptionValues& o) { SaveSection(s, "General", kGeneral, o); }
void LoadGenerationSettings(SettingsStore& s, OptionValues& o) { LoadSection(s, "Generation", kGeneration, o); }
void SaveGenerationSettings(SettingsStore& s, const OptionValues& o) { SaveSection(s, "Generation", kGeneration, o); }
void LoadWordListSettings(SettingsStore& s, OptionValues& o) { LoadSection(s, "Wordlists", kWordlists, o); }
void SaveWordListSettings(SettingsStore& s, const OptionValues& o) { SaveSection(s, "Wordlists", kWordlists, o); }
void LoadStandardSettings(SettingsStore& s, OptionValues& o) { LoadSection(s, "Standards", kStandards, o); }
void SaveStandardSettings(SettingsStore& s, const OptionValues& o) { SaveSection(s, "Standards", kStandards, o); }
void LoadCategorySettings(SettingsStore& s, OptionValues& o) { LoadSection(s, "Categories", kCategories, o); }
void SaveCategorySettings(SettingsStore& s, const OptionValues& o) { SaveSection(s, "Categories", kCategories, o); }

// Reads General, Generation, Wordlists and Standards; Categories is read with the main window
// instead.
void LoadStartupSettings(SettingsStore& store, OptionValues& options)
{
    LoadGeneralSettings(store, options);
    LoadGenerationSettings(store, options);
    LoadWordListSettings(store, options);
    LoadStandardSettings(store, options);
}

void LoadMainWindowSettings(SettingsStore& store, MainWindowSettings& inputs, OptionValues& options)
{
    LoadSection(store, "Settings", kMainWindow, inputs);
    LoadCategorySettings(store, options);
}

void SaveMainWindowSettings(SettingsStore& store, const MainWindowSettings& inputs, const OptionValues& options)
{
    // Only the exact value 1 saves the inputs; any other number skips them, while the categories
    // are saved regardless.
    if (options.SaveSettings == 1)
        SaveSection(store, "Settings", kMainWindow, inputs);
    SaveCategorySettings(store, options);
}

WindowPosition RestoreWindowPosition(SettingsStore& store)
{
    WindowPosition position;
    // Every field of kPosition is read, so the initialisers of position are replaced by stored
    // values or the table defaults.
    LoadSection(store, "Position", kPosition, position);
    return position;
}

void SaveWindowPosition(SettingsStore& store, const WindowPosition& position)
{
    SaveSection(store, "Position", kPosition, position);
}

void LoadResultSearchSettings(SettingsStore& s, ResultSearchSettings& r) { LoadSection(s, "Search", kSearch, r); }
void SaveResultSearchSettings(SettingsStore& s, const ResultSearchSettings& r) { SaveSection(s, "Search", kSearch, r); }
void LoadHangmanSettings(SettingsStore& s, HangmanSettings& r) { LoadSection(s, "Hangman", kHangman, r); }
void SaveHangmanSettings(SettingsStore& s, const HangmanSettings& r) { SaveSection(s, "Hangman", kHangman, r); }
void LoadSilbenjagdSettings(SettingsStore& s, SilbenjagdSettings& r) { LoadSection(s, "Silbenjagd", kSilbenjagd, r); }
void SaveSilbenjagdSettings(SettingsStore& s, const SilbenjagdSettings& r) { SaveSection(s, "Silbenjagd", kSilbenjagd, r); }

void ClearStoredInputs(SettingsStore& store)
{
    // A default-constructed record supplies the values written, e.g. FullSpeed 1, Word empty,
    // MaxWordLen 12; the span covers the first eight of twelve entries, so the last four stay as
    // stored.
    SaveSection(store, "Settings", kStoredInputs, MainWindowSettings{});
}

void ResetAllSettings(SettingsStore& store, OptionValues& options)
{
    // The Position section is not in this list, so the window rectangle survives the reset.
    DeleteSection(store, "General", kGeneral);
    DeleteSection(store, "Generation", kGeneration);
    DeleteSection(store, "Hangman", kHangman);
    DeleteSection(store, "Search", kSearch);
    DeleteSection(store, "Settings", kMainWindow);
    DeleteSection(store, "Categories", kCategories);
    DeleteSection(store, "Standards", kStandards);
    DeleteSection(store, "Wordlists", kWordlists);
    DeleteSection(store, "Silbenjagd", kSilbenjagd);
    // Rereads only the four startup groups, so options takes the table defaults for them; the
    // Categories, Search, Hangman and Silbenjagd values are read again only by their own loaders.
    LoadStartupSettings(store, options);
}

}  // namespace quirlbax
