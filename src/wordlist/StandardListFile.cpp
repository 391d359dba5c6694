/*
 * Turns the plain standard list into the scrambled archive, reads it back, and lists what in a
 * plain list breaks the program's assumptions. BuildStandardArchive scrambles the version at
 * position 0 and each word with its code at the word's own position, then hands them to
 * SerializeStringArchive. ReadStandardArchive parses the archive and unscrambles each entry with
 * its index, so positions must match between the two. CheckStandardEntries works on that plain
 * output, with entry 0 as the version.
 */
#include "wordlist/StandardListFile.h"

#include <cctype>
#include <unordered_set>

#include "wordlist/Scrambler.h"
#include "wordlist/StringArchive.h"

namespace quirlbax {

bool BuildStandardArchive(const std::string& version, const std::vector<PlainEntry>& entries, std::string& archive,
                          std::string* why)
{
    // The version takes a position too: with a table of N seeds at most N - 1 words fit, and every
    // index passed to ScrambleEntry stays below N.
    if (entries.size() + 1 > kSeedTableSize) {
        if (why)
            *why = "too many entries: the scrambling covers " + std::to_string(kSeedTableSize - 1) + " words";
        return false;
    }
    std::vector<std::string> scrambled;
    scrambled.reserve(entries.size() + 1);
    scrambled.push_back(ScrambleEntry(version, 0));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The code is appended to the word with no separator, so readers split it off as the last
        // two characters; any other length would shift that split.
        if (entries[i].code.size() != 2) {
            if (why)
                *why = "entry " + std::to_string(i + 1) + " has no two-character code";
            return false;
        }
        scrambled.push_back(ScrambleEntry(entries[i].word + entries[i].code, static_cast<int>(i + 1)));
    }
    archive = SerializeStringArchive(scrambled);
    return true;
}

bool ReadStandardArchive(const std::string& archive, std::vector<std::string>& plainEntries, std::string* why)
{
    ArchiveReadResult parsed = ParseStringArchive(archive);
    if (!parsed.ok) {
        if (why)
            *why = parsed.error;
        return false;
    }
    // Each index from 0 to Count() - 1 needs a seed, so Count() may equal the table size but not
    // exceed it.
    if (parsed.entries.Count() > kSeedTableSize) {
        if (why)
            *why = "more entries than the scrambling covers";
        return false;
    }
    plainEntries.clear();
    plainEntries.reserve(parsed.entries.Count());
    for (std::size_t i = 0; i < parsed.entries.Count(); ++i)
        plainEntries.push_back(UnscrambleEntry(parsed.entries.At(i), static_cast<int>(i)));
    return true;
}

std::vector<std::string> CheckStandardEntries(const std::vector<std::string>& plainEntries)
{
    std::vector<std::string> problems;
    auto report = [&](std::size_t position, const std::string& what) {
        problems.push_back("entry " + std::to_string(position) + ": " + what);
    };
    if (plainEntries.size() < 2) {
        problems.push_back("the list needs a version entry and at least one word");
        return problems;
    }
    if (plainEntries[0].find('.') == std::string::npos)
        report(0, "the version has no dot; the program shows \"nicht verfuegbar\"");
    std::unordered_set<std::string> seen;
    std::size_t previousLength = std::string::npos;
    // previousLength starts at npos, so the first word can never be longer than it. A too-short
    // entry skips the update, so the next word is compared with the last well-formed one.
    for (std::size_t p = 1; p < plainEntries.size(); ++p) {
        const std::string& entry = plainEntries[p];
        if (entry.size() < 3) {
            report(p, "too short for a word and a two-digit code");
            continue;
        }
        // Example: 'ANNA04' splits into the word 'ANNA' and the code '04'.
        const std::string word = entry.substr(0, entry.size() - 2);
        const std::string code = entry.substr(entry.size() - 2);
        // The code is read as decimal, so 63 is the highest flag byte and covers the six bits 0x01
        // to 0x20. stoi cannot fail here because both characters are digits.
        if (!std::isdigit(static_cast<unsigned char>(code[0])) || !std::isdigit(static_cast<unsigned char>(code[1])))
            report(p, "code '" + code + "' is not two digits");
        else if (std::stoi(code) > 63)
            report(p, "code " + code + " sets bits the program does not know");
        if (word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
            report(p, "word '" + word + "' holds characters other than A-Z: no search can find it");
        if (word.size() > previousLength)
            report(p, "word '" + word + "' is longer than the word before it: the length index skips it");
        previousLength = word.size();
        if (!seen.insert(word).second)
            report(p, "word '" + word + "' occurs twice");
    }
    return problems;
}

}  // namespace quirlbax
