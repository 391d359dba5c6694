/*
 * Converts between Windows-1252 byte strings and Unicode text. Bytes 0x80-0x9F go through a
 * 32-entry table, and every other byte equals its code point. The reverse direction passes the
 * matching code point ranges straight through, searches the table for the rest, and gives '?' when
 * nothing matches. UTF-8 is decoded strictly: overlong forms, surrogates and values above 0x10FFFF
 * count as malformed. That strictness lets LooksLikeUtf8 tell UTF-8 files from Windows-1252 ones,
 * and AppendUtf8 does the encoding in the other direction.
 */
#include "engine/Codepage.h"

#include <array>
#include <cstdint>

namespace quirlbax {

namespace {

// Code points of bytes 0x80-0x9F; the five undefined bytes keep their value.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp)
{
    // The branch is chosen by how many bits the code point needs; for example 0xE9 needs two
    // bytes: 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[pos]; returns its length or 0 when malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // Leads 0xC0 and 0xC1 can only start overlong two-byte forms and 0xF5 and above would exceed
    // 0x10FFFF, so they fall to the malformed branch with 0x80-0xBF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed rather than read past the end.
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation adds six bits; C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Two-byte overlong forms are already excluded by the lead range, so only three- and four-byte
    // ones need this check.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte)
{
    // The index is byte - 0x80, so 0x85 reads entry 5.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlBlock[byte - 0x80];
    return byte;
}

char CodePointToCp1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // A linear search over the 32 entries; an undefined byte stored as its own value maps back to
    // that byte.
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i)
        if (kHighControlBlock[i] == codePoint)
            return static_cast<char>(0x80 + i);
    // Surrogates, controls 0x80-0x9F not in the table and anything above 0xFF not in the table all
    // end here.
    return '?';
}

namespace {

// The code page form of each character; what has none becomes '?' or is left out.
std::string ConvertUtf8(std::string_view utf8, bool dropUnmappable)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, cp);
        // A malformed byte advances by one, so decoding picks up again at the next byte and each
        // bad byte yields its own '?'.
        pos += length == 0 ? 1 : length;
        const char converted = length == 0 ? '?' : CodePointToCp1252(cp);
        // A '?' in the input also converts to '?', but is not unmappable, so it survives the
        // dropping mode.
        const bool unmappable = length == 0 || (converted == '?' && cp != U'?');
        if (!(unmappable && dropUnmappable))
            out.push_back(converted);
    }
    return out;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8)
{
    return ConvertUtf8(utf8, false);
}

std::string Utf8ToCp1252Dropping(std::string_view utf8)
{
    return ConvertUtf8(utf8, true);
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    // Only a size hint: each byte from 0x80 up takes two or three UTF-8 bytes.
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf16LeToCp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    // An odd trailing byte has no partner and is ignored.
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        char32_t unit = static_cast<unsigned char>(bytes[pos]) | (static_cast<unsigned char>(bytes[pos + 1]) << 8);
        const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
        // A high surrogate followed by at least one more unit takes that unit as its pair; 0x10000
        // has no code page byte, so the pair becomes one '?', as does an unpaired surrogate.
        if (highSurrogate && pos + 3 < bytes.size()) {
            pos += 2;  // a pair stands for one character outside the code page
            unit = 0x10000;
        }
        out.push_back(CodePointToCp1252(unit));
    }
    return out;
}

bool LooksLikeUtf8(std::string_view text)
{
    bool nonAscii = false;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, pos, cp);
        // One malformed sequence anywhere means the text is not taken as UTF-8.
        if (length == 0)
            return false;
        nonAscii = nonAscii || length > 1;
        pos += length;
    }
    // Empty or all-ASCII text gives false, since it reads the same either way.
    return nonAscii;
}

}  // namespace quirlbax
