#pragma once
// Joins the base vocabulary and the category lists into the entries of the
// standard word list: every word spelled in A-Z, one entry per word with the
// category bits of all its sources merged, longest words first.
//
// The rules, in short:
// - a lower-case word of the base vocabulary is an ordinary word (0x01);
// - a capitalised one is ordinary too unless it is a name or place of the
//   category lists: then it carries only its special bits, except when the
//   ordinary-words list says it is also a common noun (ROSE 0x05, WOLF 0x03);
// - a name or place plus S that the base vocabulary holds is its genitive and
//   inherits its bits (ANNAS 0x04, BERLINS 0x20); first names and towns also
//   get their genitive when the base vocabulary lacks it;
// - a word in capitals or mixed case (ADAC, GmbH) and every word of the
//   abbreviation lists is an abbreviation (0x10) and not ordinary;
// - anglicisms get 0x08 on top of what they are, and so do their inflected
//   forms that the base vocabulary holds (COMPUTERN, MEETINGS).

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/StandardListFile.h"

namespace quirlbax {

// The longest word the list takes: its entry (word and code) keeps the
// archive's one-byte length prefix, and the longest word length a user can ask
// for (255) still reaches every word.
inline constexpr std::size_t kMaxStandardWordLength = 252;

enum class CategoryListRole {
    MaleNames,      // 0x02
    FemaleNames,    // 0x04
    Towns,          // 0x20, with a genitive
    Places,         // 0x20: countries, regions, rivers
    Abbreviations,  // 0x10
    Anglicisms,     // 0x08, lemmas whose inflected forms follow them
    OrdinaryWords,  // 0x01: names and places that are common nouns too
};

// One category list: UTF-8 text, one word per line; blank lines, lines starting
// with '#' and everything after a tab (a note) are ignored.
struct CategoryList {
    CategoryListRole role;
    std::string name;  // for messages, usually the file name
    std::string text;
};

struct StandardListSources {
    std::string baseName;
    std::string baseText;  // UTF-8, one word per line, as written (case matters)
    std::vector<CategoryList> lists;
};

struct StandardListFigures {
    std::size_t words = 0;
    std::array<std::size_t, 6> perBit{};  // 0x01, 0x02, ... 0x20
    std::map<int, std::size_t> perCode;   // flag byte -> words
    std::size_t baseLines = 0;
    std::size_t inheritedGenitives = 0;  // genitives of the base vocabulary
    std::size_t addedGenitives = 0;      // genitives the base vocabulary lacks
    std::size_t anglicismForms = 0;      // inflected forms marked beside their lemmas
    std::map<std::string, std::size_t> listWords;  // list name -> words read
};

struct StandardList {
    std::vector<PlainEntry> entries;  // longest first, then alphabetical
    StandardListFigures figures;
};

// Windows-1252 A-Z spelling of a source word: umlauts and sharp s spelled out,
// other accents dropped, blanks, hyphens, dots and apostrophes removed. Empty
// when the word holds anything else (digits, letters outside Windows-1252).
std::string SpellSourceWord(std::string_view utf8);

// The role of a file of the data folder by its name, or none when it is not a
// category list: names-male*, names-female*, places-towns*, places*,
// abbreviations*, anglicisms*, ordinary-words*, each ending in ".txt".
std::optional<CategoryListRole> RoleOfListFile(std::string_view fileName);

// False with why (naming the source and line) when a word cannot be spelled or
// is too long, or when the list would not fit the archive.
bool BuildStandardList(const StandardListSources& sources, StandardList& list, std::string& why);

// The figures as a few lines of plain English, for the producer's output.
std::string FormatFigures(const StandardListFigures& figures);

}  // namespace quirlbax
