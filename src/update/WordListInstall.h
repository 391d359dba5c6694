#pragma once
// The local side of the update: which version the program holds, and putting
// a downloaded list in place without ever losing the good one.

#include <string>
#include <string_view>

namespace quirlbax {
class WordStore;
}

namespace quirlbax::update {

// The download's name in the folder the list is installed into.
inline constexpr const char* kDownloadFileName = "~wordlist.tmp";

// Empties store and loads the standard list at listPath into it, silently:
// the version label of that list, or kVersionNotAvailable when it cannot be
// read (the update is how a missing or damaged list is repaired).
std::string LoadLocalVersion(WordStore& store, const std::string& listPath);

enum class InstallResult {
    Installed,
    Damaged,       // not a complete, readable list: the download is removed
    WrongVersion,  // a list, but not the version the server announced: removed
    NotReplaced,   // the move failed: the old list stays, and so does the download
};

struct InstallOutcome {
    InstallResult result = InstallResult::Damaged;
    std::string detail;  // English, for the command line and tests
};

// Checks that downloadPath holds a whole standard list (read as the program
// reads it) whose version entry is serverVersion, then moves it over
// targetPath in one step. A missing old list is no error.
InstallOutcome InstallDownloadedList(const std::string& downloadPath, const std::string& targetPath,
                                     std::string_view serverVersion);

}  // namespace quirlbax::update
