/*
 * Holds the word list update's fixed user-facing German texts as inline constexpr pointers, so
 * every translation unit that includes this header shares one definition and a wording changes in
 * one place.
 */
#pragma once
// The word list update's own texts (UTF-8), shared by the dialog and the
// command line.

namespace quirlbax::update {

inline constexpr const char* kDialogTitle = "Wordlisten-Update";
// Texts with an embedded \n carry their own line break, so they appear as two lines wherever they
// are shown.
inline constexpr const char* kSearching = "Es wird nach verfügbaren Updates gesucht.\nDies kann einige Sekunden dauern...";
inline constexpr const char* kOffer =
    "Es wurde eine aktualisierte Wortlistendatei gefunden.\nMöchten Sie diese jetzt herunterladen?";
inline constexpr const char* kNoUpdate =
    "Es liegen zur Zeit keine Aktualisierungen vor.\nVersuchen Sie es in einigen Tagen noch einmal.";
inline constexpr const char* kDownloading = "Wortliste wird heruntergeladen...";
inline constexpr const char* kConfirmCancel = "Möchten Sie den Download wirklich abbrechen?";

// The texts from here on are messages, not labels: a missing connection, failures to read the
// version, to download or to replace the old list, and the two ways an installation can end.
inline constexpr const char* kNoConnection = "Es besteht keine Internetverbindung.";
inline constexpr const char* kVersionReadFailed = "Beim Auslesen der Versionsinformationen ist ein Fehler aufgetreten.";
inline constexpr const char* kVersionMalformed =
    "Die empfangenen Versionsinformationen entsprechen nicht dem erwarteten Format.";
inline constexpr const char* kDownloadFailed = "Beim Herunterladen der Datei ist ein Fehler aufgetreten.";
inline constexpr const char* kOldListNotReplaced = "Veraltete Wortlistendatei konnte nicht gelöscht werden.";
inline constexpr const char* kInstalled = "Installation erfolgreich abgeschlossen.";
inline constexpr const char* kInstalledWithError = "Installation mit Fehler beendet.";

}  // namespace quirlbax::update
