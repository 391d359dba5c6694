#pragma once
// Fills the word store from the chosen list: the standard archive or a user's
// plain text file.

#include <iosfwd>
#include <string>

namespace quirlbax {

class AutoResetEvent;
class MessageSink;
class WordStore;

inline constexpr const char* kWordListOpenFailed = "Wortlistendatei konnte nicht geöffnet werden.";
inline constexpr const char* kStandardListFileName = "wordlist.dat";

// Loads unless the store already holds entries of the chosen list (kind and
// path); entries of another list are dropped first. On failure shows
// kWordListOpenFailed as an error and leaves the store empty; why (when given)
// tells in German what was wrong with the file. A user list load tests
// stopSignal once per line; when it is set the store is cleared and false
// returned without a message.
bool LoadWordList(WordStore& store, const std::string& standardListPath, const std::string& userListPath,
                  AutoResetEvent& stopSignal, MessageSink& messages, std::string* why = nullptr);

// The parts, for the tools and tests. A file that cannot be read or parsed
// leaves store empty and returns false; why tells what was wrong (German).
bool LoadStandardList(WordStore& store, const std::string& path, std::string* why = nullptr);
enum class UserListResult { Loaded, CannotOpen, Stopped };
// A user list is read as a stream, line by line, so a pipe serves as well as a file.
UserListResult LoadUserList(WordStore& store, const std::string& path, AutoResetEvent& stopSignal,
                            std::string* why = nullptr);
UserListResult LoadUserList(WordStore& store, std::istream& input, AutoResetEvent& stopSignal,
                            std::string* why = nullptr);

// The whole of a regular file, or false (with why, German) when it is none or cannot be read.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string* why = nullptr);

}  // namespace quirlbax
