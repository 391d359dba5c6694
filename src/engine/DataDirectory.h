#pragma once
#include <string>

namespace quirlbax {

// Where wordlist.dat and the help texts live: $QUIRLBAX_DATA_DIR when set;
// else the executable's own folder when wordlist.dat is there (build tree,
// portable copy); else the installed share folder.
std::string FindDataDirectory();

// The path of a file in the data folder.
std::string DataFilePath(const std::string& fileName);

}  // namespace quirlbax
