/*
 * German UTF-8 texts of the tool windows: status lines, help lines, messages and tooltips, plus
 * the line limit two tooltips name. Each is turned into a QString with FromUtf8 where it is used.
 */
#pragma once
// The German texts of the search and lookup tools (UTF-8).

namespace quirlbax::ui::texts {

// These three status texts are used by ResultSearchDialog: before a search, while it runs, and
// when it is cut off.
inline constexpr const char* kToolReady = "Bereit.";
inline constexpr const char* kToolSearching = "Suche läuft...";
inline constexpr const char* kToolStopped = "Suche abgebrochen.";

// Result list search.
inline constexpr const char* kResultSearchTitle = "Ergebnisliste durchsuchen";
inline constexpr const char* kNothingToSearch =
    "Die Ergebnisliste enthält keine Daten, die durchsucht werden könnten.";
inline constexpr const char* kTipResultSearchStart = "Startet die Suche";

// Wildcard search.
inline constexpr const char* kWildcardTitle = "Wildcard-Suche";
// Each help text goes into its own label in the wildcard dialog. The "\n" breaks lines inside a
// label, and "ausge-" / "lassene" is one hyphenated word across the break.
inline constexpr const char* kWildcardHelp1 =
    "Verwenden Sie Wildcards (?, + oder #) als Platzhalter für ausge-\n"
    "lassene Buchstaben, um nach bestimmten Wortmustern zu suchen.";
// Describes the same three wildcards as kAllowWildcards.
inline constexpr const char* kWildcardHelp2 =
    "Dabei bedeuten:\n\"?\" : ein- oder keinmaliges Auftreten eines beliebigen Buchstabens,\n"
    "\"+\" : genau einen Buchstaben und\n\"#\" : beliebig viele Buchstaben (auch 0).";
// The letter requirement matches the HasLetter check that enables the wildcard search button.
inline constexpr const char* kWildcardHelp3 =
    "Es können beliebig viele Wildcards verwendet werden, aber es muss\n"
    "mindestens ein Buchstabe im Suchmuster enthalten sein.";
inline constexpr const char* kNothingToCopyLines = "Markieren Sie zunächst die Zeilen, die Sie kopieren möchten.";
inline constexpr const char* kNothingToExportLines =
    "Markieren Sie zunächst die Zeilen, die Sie exportieren möchten.";
// The 500 in both tooltips must stay equal to kToolLineLimit.
inline constexpr const char* kTipCopyLimit = "Die Zahl zu kopierender Zeilen ist auf maximal 500 begrenzt.";
inline constexpr const char* kTipExportLimit = "Die Zahl zu exportierender\nZeilen ist auf maximal 500 begrenzt.";
// Passed to CopyMarkedLines and ExportMarkedLines as the most lines they handle.
inline constexpr int kToolLineLimit = 500;

// Word and category lookup.
inline constexpr const char* kWordLookupTitle = "Begriff nachschlagen";
inline constexpr const char* kWordFound = "Begriff gefunden.";
inline constexpr const char* kWordNotFound = "Begriff wurde nicht gefunden.";
inline constexpr const char* kCategoryLookupTitle = "Kategorie nachschlagen";
inline constexpr const char* kCategoryInstruction =
    "Zeige diejenigen Begriffe  an,  die ALLEN hier aktivierten Kategorien ZUGLEICH zugeordnet sind:";
// The Alt+F named here is the "&F" shortcut of the search buttons.
inline constexpr const char* kTipLookupStart = "Startet die Suche.\n(Alt+F)";

// Opening a modal tool.
inline constexpr const char* kNoWordList = "Es wurde keine Wortliste angegeben";

}  // namespace quirlbax::ui::texts
