#pragma once
// The export commands of a result list: marked lines to a text file or to
// the clipboard, and one text to a file. The caller passes the marked lines
// in list order; each command takes at most lineLimit of them.

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace quirlbax::ui {

// 0 when nothing is marked or the dialog was cancelled, -1 when the file
// could not be created or written, otherwise the number of lines written.
int ExportMarkedLines(QWidget* parent, const std::vector<std::string>& markedLines, int lineLimit,
                      const QString& proposedName, bool exportNumbers);

// What every export shows when its file cannot be written: the message, then the status text.
inline constexpr const char* kFileWriteFailed = "Beim Schreiben in die Datei ist ein Fehler aufgetreten.";
inline constexpr const char* kErrorStatus = "Es ist ein Fehler aufgetreten.";

enum class TextExport { Written, Cancelled, Failed };
// Writes text (Windows-1252) exactly as given to a file the user chooses,
// proposing proposedName.
TextExport ExportText(QWidget* parent, const std::string& text, const QString& proposedName);

// The number of lines copied, or -1 when the clipboard cannot be used.
int CopyMarkedLines(const std::vector<std::string>& markedLines, int lineLimit);

// "%d Anagramm%s exportiert." and its kin: the count with the singular or
// plural ending of noun ("Anagramm" takes "e", "Zeile" takes "n").
QString CountText(int count, const QString& noun, const QString& pluralEnding, const QString& verb);

}  // namespace quirlbax::ui
