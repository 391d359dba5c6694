#pragma once
// Conversion between the core's Windows-1252 byte strings and the UTF-8 of the
// program's edges (terminal, UTF-8 files). Qt conversions build on these.

#include <string>
#include <string_view>

namespace quirlbax {

// Characters without a Windows-1252 form become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);
// The same for text where '?' means something (patterns, typed fields): a
// malformed byte or a character without a Windows-1252 form is left out.
std::string Utf8ToCp1252Dropping(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
// UTF-16LE bytes (as a wide string in a word list archive) to Windows-1252.
std::string Utf16LeToCp1252(std::string_view bytes);

// Unicode code point of a Windows-1252 byte (undefined bytes map to themselves).
char32_t Cp1252ToCodePoint(unsigned char byte);
// Windows-1252 byte of a code point, or '?' when there is none.
char CodePointToCp1252(char32_t codePoint);

// True when text is valid UTF-8 and holds at least one non-ASCII character:
// such a file is read as UTF-8, anything else as Windows-1252.
bool LooksLikeUtf8(std::string_view text);

}  // namespace quirlbax
