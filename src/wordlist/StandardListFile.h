#pragma once
// The producer's side of wordlist.dat: building the scrambled archive from
// plain entries, reading it back in plain text, and checking a list for what
// the program relies on (falling length order, codes, letters).

#include <string>
#include <vector>

namespace quirlbax {

// A word of the standard list with its two-character category code.
struct PlainEntry {
    std::string word;  // Windows-1252, normalised A-Z
    std::string code;  // two decimal digits, the flag byte
};

// Version entry first, then every word followed by its code, each scrambled
// at its position. False (with why) when the list cannot be written.
bool BuildStandardArchive(const std::string& version, const std::vector<PlainEntry>& entries, std::string& archive,
                          std::string* why = nullptr);

// The plain entries of an archive: entry 0 is the version entry.
bool ReadStandardArchive(const std::string& archive, std::vector<std::string>& plainEntries, std::string* why = nullptr);

// Problems of a plain list (entry 0 the version), one English sentence each;
// empty when the list is sound.
std::vector<std::string> CheckStandardEntries(const std::vector<std::string>& plainEntries);

}  // namespace quirlbax
