/*
 * Holds every German string the Hangman and Silbenjagd windows show, and the game windows pass
 * each one through FromUtf8. An "&" marks the following letter as the Alt shortcut of a menu item
 * or button, and several tooltips name that shortcut in brackets, so the two must be changed
 * together. Texts with "%1" are filled by QString::arg, and the "\n" in tooltips sets their line
 * breaks by hand.
 */
#pragma once
// The German texts of both games: labels, menus, statuses, messages and
// tooltips (UTF-8).

namespace quirlbax::texts::games {

// Shared
inline constexpr const char* kNoWords = "Es stehen keine Ratebegriffe zur Verfügung.";
// Checkable menu item in both games; its state is the UseSound setting, and unchecking it also
// stops any sound that is playing.
inline constexpr const char* kSoundOn = "&Sound einschalten";
// Used by the close button of both windows; the Silbenjagd tooltips cite it as Alt+A, matching the
// "&A".
inline constexpr const char* kCancel = "&Abbrechen";
// Status line of either game once a round or game is in play.
inline constexpr const char* kGameRunning = "Spiel läuft...";

// Hangman
inline constexpr const char* kHangmanTitle = "Hangman";
// The two game menus put the "&" on different letters: S here, o in Silbenjagd.
inline constexpr const char* kHangmanMenu = "&Spieloptionen";
// The three level items are exclusive and map, in this order, onto consecutive level values
// starting at game_limits::kEasy; they are locked while a round runs.
inline constexpr const char* kLevelEasy = "Schwierigkeitsgrad: &Leicht";
inline constexpr const char* kLevelMedium = "Schwierigkeitsgrad: &Mittel";
inline constexpr const char* kLevelHard = "Schwierigkeitsgrad: &Schwer";
// When checked, each letter button is disabled after it is pressed, until the next round starts.
inline constexpr const char* kHideLetters = "&Verwendete Buchstaben ausblenden";
inline constexpr const char* kNewGame = "Neues &Spiel";
inline constexpr const char* kNewRound = "Neue &Runde";
inline constexpr const char* kGiveUp = "Auf&geben";
inline constexpr const char* kRound = "Runde:";
inline constexpr const char* kPoints = "Punkte:";
// kOf also labels the Silbenjagd found counter, as in "Gefunden: n von m".
inline constexpr const char* kOf = "von";
// The bonus equals the misses left when a round is won.
inline constexpr const char* kBonus = "Bonuspunkte:";
inline constexpr const char* kTotal = "Gesamtpunktzahl:";
// Precedes the sum, over all rounds, of distinct letters plus allowed misses.
inline constexpr const char* kOfMaximum = "von maximal";
// Names the button by its caption, so it must follow kNewGame.
inline constexpr const char* kHangmanWelcome = "Drücken Sie NEUES SPIEL um zu beginnen.";
inline constexpr const char* kWon = "Gewonnen!!!";
inline constexpr const char* kLost = "Leider verloren!";
inline constexpr const char* kGivenUp = "Aufgegeben.";
inline constexpr const char* kAskNewGame = "Laufendes Spiel beenden und neues beginnen?";
inline constexpr const char* kAskGiveUp = "Wirklich aufgeben? (Punktabzug!)";
inline constexpr const char* kTipNewGame =
    "Wählt einen Ratebegriff aus und\nstartet ein neues Spiel.\nEin bereits laufendes Spiel wird\nbeendet und die "
    "Punktezähler\nwerden auf Null zurückgesetzt.";
inline constexpr const char* kTipNewRound =
    "Wählt einen neuen Ratebegriff aus und\nstartet eine neue Runde im laufenden Spiel.";
// The 3 penalty points named here match HangmanGame::kGiveUpPenalty; the total never drops below
// zero.
inline constexpr const char* kTipGiveUp =
    "Bricht die laufende Runde ab.\nDies kostet Sie alle bisher\nin  dieser Runde erreichten\nPunkte plus 3 "
    "Strafpunkte!";
// Hangman closes without asking first, unlike Silbenjagd with a running game.
inline constexpr const char* kTipHangmanCancel =
    "Schließt das Hangman-Fenster. Ein\nlaufendes Spiel wird abgebrochen.";

// Silbenjagd
inline constexpr const char* kSilbenjagdTitle = "Silbenjagd";
inline constexpr const char* kSilbenjagdMenu = "Spiel&optionen";
inline constexpr const char* kStartWordItem = "&Ausgangswort angeben...";
inline constexpr const char* kMoreItem = "&Weitere...";
inline constexpr const char* kBeginGame = "Spiel&beginn";
inline constexpr const char* kShuffle = "&Schütteln";
inline constexpr const char* kBack = "&Zurück";
inline constexpr const char* kSubmit = "Ein&tragen";
inline constexpr const char* kEndGame = "Spi&elende";
inline constexpr const char* kFound = "Gefunden:";
inline constexpr const char* kTimeLimit = "Zeitlimit:";
// %1 is the Duration setting in minutes, e.g. 15 gives "15 Min.".
inline constexpr const char* kMinutes = "%1 Min.";
inline constexpr const char* kUnlimited = "unbegrenzt";
// Shown before the first game: kWelcomeEntry fills the entry line and kWelcomeTiles appears as
// non-clickable letter tiles, one tile per character.
inline constexpr const char* kWelcomeEntry = "WILLKOMMEN BEI";
inline constexpr const char* kWelcomeTiles = "SILBENJAGD";
inline constexpr const char* kSilbenjagdWelcome = "Drücken Sie SPIELBEGINN, um ein neues Spiel zu starten.";
inline constexpr const char* kSearching = "Kandidaten werden gesucht...";
inline constexpr const char* kNoSubAnagrams = "Keine Teilanagramme gefunden.";
inline constexpr const char* kWordTaken = "Wort wurde in Liste übernommen.";
inline constexpr const char* kLettersBack = "Buchstaben zurückgelegt.";
inline constexpr const char* kGameEnded = "Spiel beendet.";
// %1 is the last submitted word, converted from CP1252.
inline constexpr const char* kAlreadyEntered = "Das Wort %1 wurde bereits eingetragen.";
inline constexpr const char* kUnknownWord = "Das Wort %1 ist nicht bekannt.";
inline constexpr const char* kAllFound = "Herzlichen Glückwunsch, Sie haben alles gefunden!!!";
inline constexpr const char* kTimeUp = "Die eingestellte Spieldauer ist abgelaufen.";
inline constexpr const char* kAskEndGame = "Laufendes Spiel wirklich beenden?";
// Each "(Alt+X)" in these tooltips repeats the "&" letter of the button it describes, e.g.
// "Spiel&beginn" gives Alt+B.
inline constexpr const char* kTipBeginGame =
    "Wählt einen zufälligen Ausgangsbegriff und startet das\nSpiel. Sie können alternativ auch über den "
    "Menüpunkt\n\"Spieloptionen->Ausgangswort angeben\" selber einen\nBegriff bestimmen.\n(Alt+B)";
inline constexpr const char* kTipShuffle =
    "\"Schüttelt\" die Buchstaben des Ausgangswortes in\nzufälliger Reihenfolge durcheinander. Dies macht\nes oft "
    "leichter, weitere Teilanagramme zu finden.\n(Alt+S)";
inline constexpr const char* kTipBack =
    "Legt ausgewählte Buchstaben wieder zurück, bzw.\nbringt die Buchstaben des Ausgangswortes wieder\nin ihre "
    "ursprüngliche Reihenfolge.\n(Alt+Z)";
inline constexpr const char* kTipSubmit =
    "Trägt das eingegebene Teilanagramm in die Ergebnisliste\nein, sofern es bekannt (d.h. Teil der aktiven "
    "Wortliste) ist.\nHierbei wird die aktuelle Kategorien-Konfiguration mit\nberücksichtigt!\n(Alt+T)";
inline constexpr const char* kTipEndGame =
    "Beendet ein laufendes Spiel. Nicht erratene Teilanagramme\nwerden in roter Schrift in der Ergebnisliste "
    "angezeigt.\n(Alt+E)";
inline constexpr const char* kTipSilbenjagdCancel = "Schließt das Silbenjagd-Fenster.\n(Alt+A)";
// The green and red named here are kRunningColour and kMissedColour in the Silbenjagd window,
// applied to the whole list at once.
inline constexpr const char* kTipFoundList =
    "Hier werden in grüner Schrift alle erratenen Worte\naufgelistet. Nach Spielende werden Ihnen alle "
    "nicht\ngefundenen Worte in roter Schrift angezeigt.";

// Silbenjagd settings and start word
inline constexpr const char* kSettingsTitle = "Silbenjagd Spieleinstellungen";
// The trailing "*" points to the kAutomaticOnly note: this length range bounds only randomly
// picked start words.
inline constexpr const char* kStartWordLengthGroup = "Länge des Ausgangswortes *";
inline constexpr const char* kBetweenSixAnd = "zwischen 6 und";
inline constexpr const char* kLetters = "Buchstaben";
inline constexpr const char* kSubAnagramLengthGroup = "Länge der Teilanagramme";
inline constexpr const char* kAtLeast = "mindestens";
inline constexpr const char* kDurationGroup = "Spieldauer";
inline constexpr const char* kLimitTo = "begrenzen auf";
inline constexpr const char* kMinutesLabel = "Minuten";
inline constexpr const char* kAutomaticOnly = "* (nur bei automatischer Auswahl)";
inline constexpr const char* kOk = "&OK";
inline constexpr const char* kStartWordTitle = "Ausgangswort angeben";
inline constexpr const char* kStartWordPrompt =
    "Geben Sie das gewünschte Ausgangswort ein.\nEs muss zwischen 6 und 10 Buchstaben enthalten.";
inline constexpr const char* kStartGame = "&Spielbeginn";
inline constexpr const char* kTipWordLimit =
    "Stellen Sie ein, in welchem Bereich sich die Längen\nder Ausgangswörter bei automatischer Auswahl\nbewegen "
    "dürfen. Dies beeinflusst i.d.R. die Menge\nmöglicher Teilanagramme.";
inline constexpr const char* kTipAnagramLimit =
    "Hier können Sie festlegen, wieviele Buchstaben\ndie zu erratenden Teilanagramme mindestens\nenthalten müssen. "
    "Diese Einstellung wirkt sich\ndirekt auf die Menge möglicher Teilanagramme\naus. Achten Sie darauf, dass die "
    "Teilanangramm-\nlänge und die Länge der Ausgangswörter in einem\nvernünftigen Verhältnis zueinander "
    "stehen.\nAndernfalls könnte oft das Problem auftauchen,\ndass zu einem bestimmten Ausgangswort gar\nkeine "
    "Teilanagramme gefunden werden können.";
inline constexpr const char* kTipUseDuration = "Schaltet das Zeitlimit ein oder aus.";
inline constexpr const char* kTipDuration =
    "Wählen Sie ein Zeitlimit zwischen 5 und 60 Minuten\num das Spiel spannender zu gestalten.";
// The "&O" of kOk is the Alt+O named here.
inline constexpr const char* kTipSettingsOk = "Speichert die aktuellen Einstellungen\nund schließt das Fenster.\n(Alt+O)";
inline constexpr const char* kTipSettingsCancel =
    "Schließt das Dialogfenster. Alle\nÄnderungen werden verworfen.\n(Alt+A)";
inline constexpr const char* kTipStartWordField =
    "Geben Sie hier das gewünschte\nAusgangswort ein und drücken\nSie ENTER oder klicken Sie auf\nden Button "
    "SPIELBEGINN.";
inline constexpr const char* kTipStartGame = "Übernimmt das angegebene Ausgangswort\nund startet Silbenjagd.\n(Alt+S)";
inline constexpr const char* kTipStartWordCancel = "Schließt das Fenster ohne das Spiel zu starten.\n(Alt+A)";

}  // namespace quirlbax::texts::games
