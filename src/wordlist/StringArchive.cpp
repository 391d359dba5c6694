/*
 * Reads and writes the little-endian serialised string array that holds the word list. A
 * bounds-checked Reader walks the bytes. ReadClassHeader checks the fixed header, ReadCount reads
 * the entry count, and ReadString packs each length-prefixed entry into PackedEntries through
 * ReadLength. SerializeStringArchive writes the same layout with the shortest prefix for each
 * count and length, and never uses the wide form that the reader accepts.
 */
#include "wordlist/StringArchive.h"

#include "engine/Codepage.h"

namespace quirlbax {

namespace {

constexpr std::string_view kClassName = "CStringArray";
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kWideStringMarker = 0xFFFE;
constexpr std::size_t kMaxClassNameLength = 64;

class Reader {
public:
    explicit Reader(std::string_view data) : m_data(data) {}

    bool Bytes(std::size_t count, std::string_view& out)
    {
        // m_pos never exceeds the size, so this subtraction cannot wrap, and a huge count fails
        // here instead of overflowing m_pos + count.
        if (count > m_data.size() - m_pos)
            return false;
        out = m_data.substr(m_pos, count);
        m_pos += count;
        return true;
    }
    template <class T>
    bool Number(T& out)
    {
        std::string_view raw;
        if (!Bytes(sizeof(T), raw))
            return false;
        out = 0;
        // Bytes are little-endian: 34 12 give 0x1234.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out |= static_cast<T>(static_cast<T>(static_cast<unsigned char>(raw[i])) << (8 * i));
        return true;
    }
    std::size_t Remaining() const { return m_data.size() - m_pos; }

private:
    std::string_view m_data;
    std::size_t m_pos = 0;
};

// Reads a length prefix; sets wide when the wide-string marker precedes it.
bool ReadLength(Reader& in, std::uint32_t& length, bool& wide)
{
    wide = false;
    std::uint8_t small = 0;
    if (!in.Number(small))
        return false;
    // 0xFF escapes to a longer prefix, so one byte holds lengths 0 to 254; a 300-byte entry is
    // written FF 2C 01.
    if (small < 0xFF) {
        length = small;
        return true;
    }
    std::uint16_t medium = 0;
    if (!in.Number(medium))
        return false;
    if (medium == kWideStringMarker) {
        bool nestedWide = false;
        // The marker is followed by an ordinary length that counts UTF-16 units; a second marker
        // inside it is refused.
        if (!ReadLength(in, length, nestedWide) || nestedWide)
            return false;
        wide = true;
        return true;
    }
    if (medium < 0xFFFF) {
        length = medium;
        return true;
    }
    return in.Number(length);
}

bool ReadString(Reader& in, PackedEntries& entries)
{
    std::uint32_t length = 0;
    bool wide = false;
    if (!ReadLength(in, length, wide))
        return false;
    std::string_view raw;
    // The wide length counts two-byte units; widening to size_t before doubling keeps a length
    // near 2^32 from wrapping.
    if (!in.Bytes(wide ? std::size_t{length} * 2 : length, raw))
        return false;
    if (wide)
        entries.Append(Utf16LeToCp1252(raw));
    else
        entries.Append(raw);
    return true;
}

// The two-byte count, or 0xFFFF followed by the four-byte count.
bool ReadCount(Reader& in, std::uint32_t& count)
{
    std::uint16_t shortCount = 0;
    if (!in.Number(shortCount))
        return false;
    if (shortCount < 0xFFFF) {
        count = shortCount;
        return true;
    }
    return in.Number(count);
}

void AppendNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The tag, the schema and the class name; error says what did not match.
bool ReadClassHeader(Reader& in, std::string& error)
{
    std::uint16_t tag = 0, schema = 0, nameLength = 0;
    std::string_view name;
    if (!in.Number(tag) || tag != kNewClassTag) {
        error = "not a string array archive (no new-class tag)";
        return false;
    }
    // A name length of 64 or more is refused before its bytes are read. The schema is only
    // compared after the name, so one message covers both.
    if (!in.Number(schema) || !in.Number(nameLength) || nameLength >= kMaxClassNameLength ||
        !in.Bytes(nameLength, name) || name != kClassName || schema != 0) {
        error = "wrong class name or schema";
        return false;
    }
    return true;
}

}  // namespace

// Tag, schema and name length take two bytes each, and the class name adds 12 characters: 6 + 12 =
// 18.
static_assert(kArchiveHeaderSize == 6 + kClassName.size());

bool HasArchiveHeader(std::string_view head)
{
    Reader in(head);
    std::string error;
    // Only a header-sized prefix is needed, so a loader can reject a file before reading the rest
    // of it.
    return ReadClassHeader(in, error);
}

ArchiveReadResult ParseStringArchive(std::string_view file)
{
    ArchiveReadResult result;
    Reader in(file);
    if (!ReadClassHeader(in, result.error))
        return result;
    std::uint32_t count = 0;
    if (!ReadCount(in, count)) {
        result.error = "truncated entry count";
        return result;
    }
    // Every string takes at least its one-byte prefix: a larger count is a lie.
    if (count > in.Remaining()) {
        result.error = "entry count larger than the file";
        return result;
    }
    // The count is already bounded by the file size, so a made-up count cannot make this reserve
    // larger than the file.
    result.entries.offsets.reserve(std::size_t{count} + 1);
    result.entries.bytes.reserve(in.Remaining());
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!ReadString(in, result.entries)) {
            result.error = "file ends inside entry " + std::to_string(i);
            // A failed parse hands back only the error, with no partial entries.
            result.entries = {};
            return result;
        }
    }
    result.ok = true;
    return result;
}

std::string SerializeStringArchive(const std::vector<std::string>& entries)
{
    std::string out;
    AppendNumber(out, kNewClassTag, 2);
    AppendNumber(out, 0, 2);
    AppendNumber(out, kClassName.size(), 2);
    out.append(kClassName);
    // 0xFFFF is the escape, so 65535 entries already take the long form.
    if (entries.size() < 0xFFFF) {
        AppendNumber(out, entries.size(), 2);
    } else {
        AppendNumber(out, 0xFFFF, 2);
        AppendNumber(out, entries.size(), 4);
    }
    for (const std::string& entry : entries) {
        if (entry.size() < 0xFF) {
            AppendNumber(out, entry.size(), 1);
        } else if (entry.size() < 0xFFFE) {
            AppendNumber(out, 0xFF, 1);
            AppendNumber(out, entry.size(), 2);
        } else {
            AppendNumber(out, 0xFF, 1);
            AppendNumber(out, 0xFFFF, 2);
            AppendNumber(out, entry.size(), 4);
        }
        out.append(entry);
    }
    return out;
}

}  // namespace quirlbax
