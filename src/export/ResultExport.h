#pragma once
// Writing marked result lines out: the proposed file name, the text of an
// export file and of the clipboard, and the file itself. Lines are
// Windows-1252 like all word data.

#include <string>
#include <string_view>
#include <vector>

namespace quirlbax {

// No line limit: the main window exports and copies every marked line.
inline constexpr int kNoLineLimit = 2147483647;

// The proposed file name: each blank-separated word with its first character
// upper-cased and the rest lower-cased, joined by single blanks, trailing
// blanks removed ("hello WORLD" gives "Hello World").
std::string TitleCase(std::string_view text);

// One line per entry, each ended by CR LF; numbered "%d.\t%s" only when
// numbered is set and there is more than one line.
std::string FormatExportText(const std::vector<std::string>& lines, bool numbered);

// Each line followed by a single line feed, never numbered.
std::string FormatClipboardText(const std::vector<std::string>& lines);

// Creates or replaces the file and writes text as it is. The bytes are
// Windows-1252 on Windows and UTF-8 elsewhere, so an editor of the platform
// shows umlauts right. False when the file cannot be created or written
// completely; whatever was written stays.
bool WriteTextFile(const std::string& path, const std::string& text);

// ExportMarkedLines after the dialog: writes the lines (already cut to the
// caller's limit) and returns their number, or -1 on a file error.
int WriteExportFile(const std::string& path, const std::vector<std::string>& lines, bool exportNumbers);

}  // namespace quirlbax
