/*
 * Holds the German user-facing strings as named compile-time constants of type const char*,
 * grouped into the window title, the word list display, messages and tooltips. Because they are
 * inline constexpr, each constant has a single definition even when several translation units
 * include the header. Tooltips carry their line breaks as embedded "\n" characters. Adjacent
 * literals are joined into one string, so splitting a text over source lines adds no spaces. Most
 * tooltips end with the control's keyboard shortcut in parentheses.
 */
#pragma once
// The German texts of the main window: labels, menus, tooltips, messages.

namespace quirlbax::ui::texts {

// The window caption, which names the program as an anagram generator for the German language.
inline constexpr const char* kTitle = "Quirlbax - Anagrammgenerator für die deutsche Sprache";

// Active word list display.
inline constexpr const char* kStandardListName = "QUIRLBAX-STANDARD";
// Shown in place of an own-list path when none is given; its text asks the user to correct it.
inline constexpr const char* kNoListPath = "KEINE ANGABE - BITTE KORRIGIEREN!";

// Messages.
inline constexpr const char* kConfirmClose = "Bearbeitung abbrechen und Programm beenden?";
// Asks the user to mark the anagrams to export first; the copy text below differs only in its
// verb.
inline constexpr const char* kNothingToExport = "Markieren Sie zunächst die Anagramme, die Sie exportieren möchten.";
inline constexpr const char* kNothingToCopy = "Markieren Sie zunächst die Anagramme, die Sie kopieren möchten.";
// The two refusals for reworking: no line marked, or several marked, since only one anagram can be
// reworked at a time.
inline constexpr const char* kNothingToRework = "Markieren Sie das Anagramm, das Sie nachbearbeiten möchten.";
inline constexpr const char* kSeveralToRework = "Es können nicht mehrere Anagramme gleichzeitig nachbearbeitet werden.";
// Reports that writing to the clipboard failed.
inline constexpr const char* kClipboardFailed = "Fehler beim Schreiben in die Zwischenablage.";

// Tooltips, one per control.
inline constexpr const char* kTipStartString =
    "Geben Sie hier die Zeichenfolge (eines oder mehrere Worte)\nein, zu der Anagramme gesucht werden sollen.\n"
    "Je länger die Startzeichenfolge ist, desto länger dauert es in\nder Regel, bis der Suchlauf abgeschlossen ist.";
// Every generated anagram starts with the preset words if the start string contains them. A preset
// that is itself a full anagram of the start string leaves no further candidates.
inline constexpr const char* kTipPresets =
    "Geben Sie hier eine Wortvorgabe ein, wenn Sie möchten.\nVorgabe bedeutet, dass alle generierten Anagramme mit den\n"
    "angegebenen Wörtern beginnen (sofern diese in der zu\nuntersuchenden Zeichenfolge enthalten sind).\n"
    "Beachten Sie, dass keine weiteren Kandidaten gefunden\nwerden, falls es sich bei der Vorgabe um ein Vollanagramm\n"
    "der Startzeichenfolge handeln sollte.";
// Exceptions take plain words or patterns with the wildcards "?", "+" and "#", and they apply from
// the next search run on.
inline constexpr const char* kTipExceptions =
    "Hier können Sie Begriffe und/oder Wortmuster angeben,\nso dass die entsprechenden Kandidaten beim nächsten\n"
    "Suchlauf nicht berücksichtigt werden.\nZur Angabe von Wortmustern verwenden Sie die\n"
    "Wildcards \"?\", \"+\" und \"#\".";
inline constexpr const char* kTipFullAnagrams =
    "Mit dieser Einstellung veranlassen Sie die Generierung\nvon Vollanagrammen unter Verwendung dazu geeigneter\n"
    "Teilanagramme (Kandidaten).\n(Alt+V)";
// Candidate mode can report more candidates than full-anagram mode because that mode drops
// candidates whose leftover length is below the minimum word length. For example, with a 10-letter
// start string and a minimum of 3, an 8-letter candidate leaves 2 letters and is dropped.
inline constexpr const char* kTipCandidates =
    "In dieser Einstellung werden keine Vollanagramme\ngeneriert, sondern es wird eine Liste aller in Frage\n"
    "kommender Kandidaten ausgegeben. Die Zahl geeigneter\nKandidaten kann bei dieser Einstellung u.U. größer sein, als\n"
    "bei der Generierung von Vollanagrammen. Das liegt daran,\ndass der Generator verschiedene Optimierungsschritte\n"
    "durchführt, um die Zahl zu verarbeitender Kandidaten\nmöglichst gering zu halten. So werden z.B. Kandidaten\n"
    "aussortiert, bei denen die Differenz zwischen der Länge der\nStartzeichenfolge und der Kandidatenlänge kleiner ist als die\n"
    "aktuell eingestellte minimale Wortlänge.\n(Alt+T)";
inline constexpr const char* kTipMinWordLen =
    "Anagramme werden aus Teilanagrammen (Kandidaten)\ngebildet. Geben Sie hier an, wieviele Buchstaben jedes\n"
    "Teilanagramm mindestens enthalten muss.";
inline constexpr const char* kTipMaxWordLen =
    "Anagramme werden aus Teilanagrammen (Kandidaten)\ngebildet. Geben Sie hier an, wieviele Buchstaben jedes\n"
    "Teilanagramm höchstens enthalten darf.";
// The maximum number of partial anagrams in one result; a higher value usually means a longer run
// and a larger result set.
inline constexpr const char* kTipMaxDepth =
    "Hier können Sie bestimmen, aus wievielen Teilanagrammen\ndie generierten Anagramme höchstens bestehen dürfen.\n"
    "Je höher die maximale Wortzahl pro Anagramm ist, desto\nlänger dauert in der Regel der Suchlauf und desto größer\n"
    "wird - zumindest potentiell - die Ergebnismenge.";
inline constexpr const char* kTipStart = "Startet den Suchlauf.\n(Alt+S)";
inline constexpr const char* kTipStop = "Unterbricht den aktiven Suchlauf.\n(Alt-A)";
// Reset restores the minimum and maximum word length, the maximum word count and the search depth
// to the defaults set in the options; Escape does the same.
inline constexpr const char* kTipReset =
    "Setzt die Werte für die minimale und maximale\nWortlänge sowie maximale Wortanzahl und\n"
    "Suchtiefe auf die in den Optionen angegebenen\nStandardwerte zurück.\n(Alt+Z oder ESC)";
inline constexpr const char* kTipQuit =
    "Beendet das Programm. Ein eventueller aktiver\nSuchlauf wird unterbrochen.\n(Alt+Q)";
inline constexpr const char* kTipResultList =
    "Hier werden entweder erzeugte Anagramme oder\nTeilanagramme (Kandidaten) ausgegeben.\n"
    "Drücken Sie die rechte Maustaste, um sich\nWerkzeuge zum Markieren, Exportieren, Suchen\n"
    "und Nachbearbeiten anzeigen zu lassen.";
inline constexpr const char* kTipCandidateCount =
    "Die Zahl geeigneter Teilanagramme. Diese ist von den\naktuellen Einstellungen hinsichtlich aktiver\n"
    "Wortkategorien, Längenbegrenzungen usw. abhängig.";
inline constexpr const char* kTipAnagramCount =
    "Die Zahl gefundener Teil- oder Vollanagramme, je\nnach dem, welche Einstellung momentan aktiv ist.";
inline constexpr const char* kTipLongestCandidate =
    "Die größte auftretende Wortlänge innerhalb\nder aktuellen Kandidatenliste.";
// Reaching a depth only means the generator tried combinations that deep, not that anagrams with
// that many words were found.
inline constexpr const char* kTipDeepestDepth =
    "Die größte bisher im aktuellen Suchlauf erreichte\nSuchtiefe. Dass eine bestimmte Suchtiefe (z.B. 3)\n"
    "erreicht wurde, heisst nicht unbedingt, daß auch\nAnagramme mit der entsprechenden Wortanzahl\n"
    "gefunden wurden. Es bedeutet nur, dass der\nGenerator bis zu dieser Tiefe versucht hat,\n"
    "Anagramme zu erzeugen.";
inline constexpr const char* kTipCombinations =
    "Der Anagrammgenerator versucht Vollanagramme zu erzeugen,\nindem er - in Abhängigkeit von der eingestellten "
    "Suchtiefe -\nverschiedene Kombinationen der verfügbaren Kandidaten überprüft.\n"
    "Die Zahl aller überprüften Kombinationen wird hier angezeigt.";
// The hit rate is found anagrams as a percentage of the word combinations checked; for example, 5
// hits in 200 combinations gives 2.5 percent.
inline constexpr const char* kTipHitRate =
    "Als Trefferquote wird der prozentuale Anteil gefundener\nAnagramme an der Zahl untersuchter Wortkombinationen\n"
    "angegeben.";
// Counts all available words regardless of which word categories are chosen in the options.
inline constexpr const char* kTipWordCount =
    "Die Anzahl aller verfügbarer Worte, unabhängig von den\naktuell in den Optionen gewählten Wortkategorien.";
inline constexpr const char* kTipLongestWord = "Die insgesamt größte auftretende Wortlänge.";
inline constexpr const char* kTipFind = "Öffnet den Dialog zum Durchsuchen\nder Ergebnisliste.\n(Alt+F)";
inline constexpr const char* kTipExport =
    "Öffnet den Dateiauswahldialog, um markierte\nAnagramme in einer Datei zu speichern.\n(Alt+E)";
inline constexpr const char* kTipCopy =
    "Kopiert die markierten Anagramme aus der\nErgebnisliste in die Zwischenablage.\n(Alt+C)";
// The last tooltip, for the options button, with the shortcut Alt+O.
inline constexpr const char* kTipOptions = "Öffnet den Optionendialog.\n(Alt+O)";

}  // namespace quirlbax::ui::texts
