/*
 * Holds the window's visible strings as inline constexpr C-string constants, so every file that
 * includes this header shares one definition of each and no source file is needed for them. The
 * longer tips carry their own line breaks as \n and are built from adjacent literals, which the
 * compiler joins into one string. The shortcut named in parentheses at the end of many tips is
 * only text here and sets no key.
 */
#pragma once
// The German texts of the construction kit: title, labels, the question on
// closing and one tooltip per control.

namespace quirlbax::ui::kittexts {

inline constexpr const char* kTitle = "Anagramm-Baukasten";
// Worded as a yes/no question: whether to abort the editing and quit.
inline constexpr const char* kConfirmClose = "Bearbeitung abbrechen und beenden?";

// Labels of the three switches: automatic refresh, alphabetical sorting, and filtering by the
// current category configuration.
inline constexpr const char* kAutoRefresh = "Automatisch aktualisieren";
inline constexpr const char* kSortAlphabetically = "Alphabetisch sortieren";
inline constexpr const char* kFilterCategories = "Filtern gemäß aktueller Kategorien-Konfiguration";

inline constexpr const char* kTipStartString =
    "Geben Sie hier die Zeichenfolge ein, welche Sie auf mögliche\nAnagramme hin untersuchen möchten.\n"
    "Drücken Sie anschließend ENTER oder klicken Sie auf die\nSchaltfläche \"Übernehmen\".";
inline constexpr const char* kTipCandidate =
    "Geben Sie einen Kandidaten ein oder wählen Sie\neinen aus der Kandidatenliste aus.";
// Tells the user that taking over moves the candidate's letters out of the start string into the
// anagram, and refreshes the list only when automatic refresh is on; ENTER is named as a second
// way.
inline constexpr const char* kTipTakeOver =
    "Fügt den aktuell angegebenen Kandidaten zur\nAnagrammzeichenfolge hinzu und entfernt die\n"
    "Buchstaben des Kandidaten aus der Startzeichenfolge.\nDie Kandidatenliste wird anschließend aktualisiert,\n"
    "sofern die entsprechende Option aktiv ist.\n(Alt+Ü oder ENTER)";
inline constexpr const char* kTipAnagram =
    "Hier wird die bisher \"zusammengebaute\"\nAnagrammzeichenfolge eingetragen und\n"
    "kann bei Bedarf mittels der unten stehenden\nWerkzeuge nachbearbeitet werden.";
inline constexpr const char* kTipRefresh =
    "Bestimmt geeignete Kandidaten zur aktuellen\nStartzeichenfolge und füllt die Kandidatenliste.\n"
    "Sofern die Option 'Automatisch aktualisieren'\naktiv ist, wird dieser Vorgang nach jeder\n"
    "Änderung der Startzeichenfolge ausgeführt.\n(Alt+N)";
inline constexpr const char* kTipShuffle =
    "Ordnet die Buchstaben der Startzeichenfolge in zufälliger\nReihenfolge neu an. Dies erleichtert es u.U., "
    "weitere\nmögliche Teilanagramme zu finden.\n(Alt+S)";
inline constexpr const char* kTipStartLeft =
    "Verschiebt die aktuelle Markierung innerhalb der\nStartzeichenfolge um ein Zeichen nach links.";
inline constexpr const char* kTipStartRight =
    "Verschiebt die aktuelle Markierung innerhalb der\nStartzeichenfolge um ein Zeichen nach rechts.";
inline constexpr const char* kTipStartFarLeft =
    "Verschiebt die aktuell markierten Buchstaben der\nStartzeichenfolge an die äußere linke Position.";
inline constexpr const char* kTipStartFarRight =
    "Verschiebt die aktuell markierten Buchstaben der\nStartzeichenfolge an die äußere rechte Position.";
// The example "ABC" to "CBA" shows that reversing acts on the marking only, not on the whole
// field.
inline constexpr const char* kTipReverse =
    "Kehrt die Reihenfolge der Buchstaben innerhalb\nder aktuellen Markierung um.\n"
    "Aus \"ABC\" würde also \"CBA\".\n(Alt+I)";
inline constexpr const char* kTipCopy =
    "Kopiert die aktuell markierte Teilzeichenfolge\nin das Kandidatenfeld.\n(Alt+C)";
inline constexpr const char* kTipAnagramLeft =
    "Verschiebt die aktuelle Markierung innerhalb der\nAnagrammzeichenfolge um ein Zeichen nach links.";
inline constexpr const char* kTipAnagramRight =
    "Verschiebt die aktuelle Markierung innerhalb der\nAnagrammzeichenfolge um ein Zeichen nach rechts.";
inline constexpr const char* kTipAnagramFarLeft =
    "Verschiebt die aktuell markierten Buchstaben der\nAnagrammzeichenfolge an die äußere linke Position.";
inline constexpr const char* kTipAnagramFarRight =
    "Verschiebt die aktuell markierten Buchstaben der\nAnagrammzeichenfolge an die äußere rechte Position.";
inline constexpr const char* kTipGiveBack =
    "Entfernt die aktuell markierten Zeichen aus der\nAnagrammzeichenfolge und schreibt sie zurück\n"
    "in die Startzeichenfolge.\n(Alt+U)";
// States that multiple blanks are not allowed; the text only informs, the rule itself is
// ConstructionKit's.
inline constexpr const char* kTipInsertBlank =
    "Fügt ein Leerzeichen an der aktuellen Cursor-\nposition innerhalb der Anagrammzeichenfolge\n"
    "ein. Mehrfache Leerzeichen sind nicht erlaubt.\n(Alt+B)";
inline constexpr const char* kTipRemoveBlank =
    "Entfernt ein Leerzeichen an der aktuellen\nCursorposition der Anagrammzeichenfolge.\n(Alt+D)";
inline constexpr const char* kTipTrim =
    "Trimmen - Entfernt führende und endende Leer-\nzeichen aus der Anagrammzeichenfolge.\n(Alt+T)";
inline constexpr const char* kTipRemoveBlanks =
    "Entfernt alle Leerzeichen aus\nder Anagrammzeichenfolge.\n(Alt+L)";
// Describes a two-step reset: the first press restores the original start string and empties the
// candidate list, a second press empties the start string too.
inline constexpr const char* kTipReset =
    "Nach einmaligem Drücken wird die Startzeichenfolge\nauf den ursprünglichen Inhalt zurückgesetzt und die\n"
    "Kandidatenliste wird geleert. Nochmaliges Drücken\nleert auch die Startzeichenfolge.\n(Alt+Z)";
// Tells the user that export is offered only when the anagram is a full anagram of the start
// string.
inline constexpr const char* kTipExport =
    "Öffnet einen Dateiauswahl-Dialog und schreibt die\nAnagrammzeichenfolge in die angegebene Datei.\n"
    "Diese Funktion steht nur zur Verfügung, wenn es\nsich bei der Anagrammzeichenfolge um ein\n"
    "Vollanangramm der Startzeichenfolge handelt.\n(Alt+E)";
// Warns that quitting discards all current changes.
inline constexpr const char* kTipQuit =
    "Beendet den Anagramm-Baukasten.\nAlle aktuellen Änderungen werden verworfen.\n(Alt+Q)";

}  // namespace quirlbax::ui::kittexts
