#pragma once
#include <string>

namespace quirlbax {

// Where wordlist.dat and the help texts live: $QUIRLBAX_DATA_DIR when set;
// else the executable's own folder when wordlist.dat is there (build tree,
// portable copy); else the installed share folder.
std::string FindDataDirectory();

// The path of a file in the data folder.
std::string DataFilePath(const std::string& fileName);

// The user's own data folder, where a word list update goes (the installed
// folder is not writable by users): $QUIRLBAX_USER_DATA_DIR when set, else
// $XDG_DATA_HOME/quirlbax or ~/.local/share/quirlbax (%LOCALAPPDATA%\Quirlbax
// on Windows). Empty when none can be found.
std::string UserDataDirectory();

// The standard list the program reads: the user's updated copy when there is
// one, else wordlist.dat in dataDirectory. The help texts stay in dataDirectory.
std::string StandardListPath(const std::string& dataDirectory);

}  // namespace quirlbax
