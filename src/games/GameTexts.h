#pragma once
// The German texts of both games: labels, menus, statuses, messages and
// tooltips (UTF-8).

namespace quirlbax::texts::games {

// Shared
inline constexpr const char* kNoWords = "Es stehen keine Ratebegriffe zur Verfügung.";
inline constexpr const char* kSoundOn = "&Sound einschalten";
inline constexpr const char* kCancel = "&Abbrechen";
inline constexpr const char* kGameRunning = "Spiel läuft...";

// Hangman
inline constexpr const char* kHangmanTitle = "Hangman";
inline constexpr const char* kHangmanMenu = "&Spieloptionen";
inline constexpr const char* kLevelEasy = "Schwierigkeitsgrad: &Leicht";
inline constexpr const char* kLevelMedium = "Schwierigkeitsgrad: &Mittel";
inline constexpr const char* kLevelHard = "Schwierigkeitsgrad: &Schwer";
inline constexpr const char* kHideLetters = "&Verwendete Buchstaben ausblenden";
inline constexpr const char* kNewGame = "Neues &Spiel";
inline constexpr const char* kNewRound = "Neue &Runde";
inline constexpr const char* kGiveUp = "Auf&geben";
inline constexpr const char* kRound = "Runde:";
inline constexpr const char* kPoints = "Punkte:";
inline constexpr const char* kOf = "von";
inline constexpr const char* kBonus = "Bonuspunkte:";
inline constexpr const char* kTotal = "Gesamtpunktzahl:";
inline constexpr const char* kOfMaximum = "von maximal";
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
inline constexpr const char* kTipGiveUp =
    "Bricht die laufende Runde ab.\nDies kostet Sie alle bisher\nin  dieser Runde erreichten\nPunkte plus 3 "
    "Strafpunkte!";
inline constexpr const char* kTipHangmanCancel =
    "Schließt das Hangman-Fenster. Ein\nlaufendes Spiel wird abgebrochen.";

}  // namespace quirlbax::texts::games
