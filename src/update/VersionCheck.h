#pragma once
// Which word list is newer: the server's version line against the version
// label of the list the program holds.

#include <string>
#include <string_view>

namespace quirlbax {
class MessageSink;
}

namespace quirlbax::update {

// The label of a list that could not be read (Windows-1252, as the word store
// gives it); it is older than every server version.
inline constexpr const char* kVersionNotAvailable = "nicht verf\xFCgbar";

enum class VersionVerdict { NotNewer, Newer, Malformed };

// A number as atoi reads it: leading blanks, an optional sign, digits up to
// the first non-digit; 0 when there are none.
int LeadingNumber(std::string_view text);

// The first line of text without its line end.
std::string FirstLine(std::string_view text);

// An empty line is not newer. A line needs a full stop with room for a
// number on either side ("2.13"), else it is malformed. Versions compare as
// major, then minor number, so 2.10 is newer than 2.9. A local label without
// a full stop (no readable list) is older than any server version.
VersionVerdict CompareVersions(std::string_view serverLine, std::string_view localLabel);

// CompareVersions, showing the format error for a malformed line.
bool IsNewerVersion(std::string_view serverLine, std::string_view localLabel, MessageSink& messages);

}  // namespace quirlbax::update
