#pragma once
// The archive format of wordlist.dat: one serialised string array (class tag,
// schema 0, class name "CStringArray", entry count, length-prefixed strings).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quirlbax {

// Entries packed back to back: entry i is bytes[offsets[i], offsets[i+1]).
// One allocation for a whole list instead of one per word. Offsets are 64 bits
// wide: an own list may be larger than 4 GiB.
struct PackedEntries {
    std::string bytes;
    std::vector<std::uint64_t> offsets{0};

    std::size_t Count() const { return offsets.size() - 1; }
    std::string_view At(std::size_t i) const { return std::string_view(bytes).substr(offsets[i], offsets[i + 1] - offsets[i]); }
    void Append(std::string_view entry)
    {
        bytes.append(entry);
        offsets.push_back(bytes.size());
    }
};

struct ArchiveReadResult {
    bool ok = false;
    std::string error;  // English, for the tools and tests; the program shows its own message
    PackedEntries entries;
};

// The class header every archive starts with (tag, schema, class name).
inline constexpr std::size_t kArchiveHeaderSize = 18;
// True when head (the file's first kArchiveHeaderSize bytes) is that header.
bool HasArchiveHeader(std::string_view head);

// Parses a whole archive held in memory. Never reads past the end; rejects a
// wrong tag, schema or class, a truncated string and a count the file cannot hold.
ArchiveReadResult ParseStringArchive(std::string_view file);

// Serialises entries (taken as they are, already scrambled or not).
std::string SerializeStringArchive(const std::vector<std::string>& entries);

}  // namespace quirlbax
