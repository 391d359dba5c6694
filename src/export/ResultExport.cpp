/*
 * Builds the text of export files and of the clipboard from result lines, writes it to disk, and
 * derives title-cased file names. TitleCase splits at single blanks, upper-cases each word's first
 * byte with ToUpperCp1252 and lower-cases the rest with the local inverse mapping. WriteExportFile
 * joins formatting and writing into one count-or-error result.
 */
#include "export/ResultExport.h"

#include <cstdio>
#include <fstream>

#include "engine/Codepage.h"
#include "engine/TextRoutines.h"

namespace quirlbax {

namespace {

// Lower case of a Windows-1252 byte: A-Z and the accented capitals (umlauts
// included), whose lower-case forms lie 0x20 higher in the code page.
char ToLowerCp1252(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A: return static_cast<char>(0x9A);  // Š
    case 0x8C: return static_cast<char>(0x9C);  // Œ
    case 0x8E: return static_cast<char>(0x9E);  // Ž
    case 0x9F: return static_cast<char>(0xFF);  // Ÿ
    default: return c;
    }
}

}  // namespace

std::string TitleCase(std::string_view text)
{
    std::string result;
    std::size_t start = 0;
    // The <= lets the last word, which has no blank after it, be handled; empty words keep their
    // blanks, so "A  B" keeps two.
    while (start <= text.size()) {
        std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos)
            blank = text.size();
        std::string word(text.substr(start, blank - start));
        if (!word.empty()) {
            // The first byte goes through a one-character string because ToUpperCp1252 works on
            // whole strings.
            std::string first = word.substr(0, 1);
            ToUpperCp1252(first);
            word[0] = first[0];
            for (std::size_t i = 1; i < word.size(); ++i)
                word[i] = ToLowerCp1252(word[i]);
        }
        if (start > 0)
            result += ' ';
        result += word;
        start = blank + 1;
    }
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

std::string FormatExportText(const std::vector<std::string>& lines, bool numbered)
{
    const bool withNumbers = numbered && lines.size() > 1;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Numbered lines "AB" and "BA" give "1.\tAB\r\n2.\tBA\r\n".
        if (withNumbers)
            text += std::to_string(i + 1) + ".\t";
        text += lines[i];
        text += "\r\n";
    }
    return text;
}

std::string FormatClipboardText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
#ifdef _WIN32
    const std::string& bytes = text;
#else
    const std::string bytes = Cp1252ToUtf8(text);
#endif
    // Binary mode keeps the stream from altering the CR LF endings of export text; trunc replaces
    // an existing file.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check lets a failure while flushing at close show up in fail().
    file.close();
    return !file.fail();
}

int WriteExportFile(const std::string& path, const std::vector<std::string>& lines, bool exportNumbers)
{
    if (!WriteTextFile(path, FormatExportText(lines, exportNumbers)))
        return -1;
    return static_cast<int>(lines.size());
}

}  // namespace quirlbax
