#include "wordlist/StandardListBuilder.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/Codepage.h"
#include "engine/TextRoutines.h"
#include "wordlist/Scrambler.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

namespace {

using FlagMap = std::unordered_map<std::string, std::uint8_t>;

// Upper-case Windows-1252 letters 0xC0-0xDE without their accents; umlauts
// and sharp s stay for NormalizeText to spell out, 0 marks a non-letter.
constexpr std::string_view kAccentFolds[] = {
    "A", "A", "A", "A", "\xC4", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",  // C0-CF
    "D", "N", "O", "O", "O", "O", "\xD6", "", "O", "U", "U", "U", "\xDC", "Y", "TH",     // D0-DE
};

bool IsLowerCp1252(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7); }
bool IsUpperCp1252(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C || c == 0x8E;
}

// ADAC, GmbH, ACLs: a capital after the first letter marks an abbreviation.
bool IsWrittenLikeAcronym(std::string_view cp1252)
{
    return cp1252.size() >= 2 && std::any_of(cp1252.begin() + 1, cp1252.end(),
                                             [](char c) { return IsUpperCp1252(static_cast<unsigned char>(c)); });
}

// II, XIV: the numbering in the base vocabulary is no word.
bool IsRomanNumeral(std::string_view cp1252) { return cp1252.find_first_not_of("IVX") == std::string_view::npos; }

std::uint8_t BitOfRole(CategoryListRole role)
{
    switch (role) {
    case CategoryListRole::MaleNames: return CategoryMaleName;
    case CategoryListRole::FemaleNames: return CategoryFemaleName;
    case CategoryListRole::Towns:
    case CategoryListRole::Places: return CategoryPlace;
    case CategoryListRole::Abbreviations: return CategoryAcronym;
    case CategoryListRole::Anglicisms: return CategoryAnglicism;
    case CategoryListRole::OrdinaryWords: return CategoryBase;
    }
    return 0;
}

// Calls take(word, cp1252 spelling as written) for every word line of text.
// A category list is text we keep (notes, comments, no single letters); the
// base vocabulary is taken as it comes, its single letters (a, b, c) left out.
template <class Take>
bool ForEachWord(const std::string& name, const std::string& text, bool isCategoryList, std::string& why, Take take)
{
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (isCategoryList)
            line = line.substr(0, line.find('\t'));
        line = TrimWhitespace(line);
        if (line.empty() || (isCategoryList && line.front() == '#'))
            continue;
        std::string word = SpellSourceWord(line);
        if (word.size() == 1 && !isCategoryList)
            continue;
        const std::string where = name + ":" + std::to_string(lineNumber) + ": '" + std::string(line) + "'";
        if (word.size() < 2) {
            why = where + (word.empty() ? " cannot be spelled in A-Z" : " is a single letter");
            return false;
        }
        if (word.size() > kMaxStandardWordLength) {
            why = where + " has more than " + std::to_string(kMaxStandardWordLength) + " letters";
            return false;
        }
        take(std::move(word), Utf8ToCp1252(line));
    }
    return true;
}

bool EndsWithAny(std::string_view word, std::string_view letters)
{
    return !word.empty() && letters.find(word.back()) != std::string_view::npos;
}

// Inflected forms of an anglicism that the base vocabulary holds. A lemma
// written with a capital is a noun (TEAMS, COMPUTERN, BOSSE); one in
// lower case an adjective (COOLE, SMARTER) or, ending in -en, -eln or -ern, a
// verb (JOGGE, JOGGTE, GEJOGGT, JOGGENDE). Feminine forms are no inflection
// and are listed themselves: MANAGERIN is one, HAMBURGERIN is not.
std::vector<std::string> AnglicismForms(const std::string& lemma, bool isNoun)
{
    static constexpr std::string_view kNounEndings[] = {"S", "N", "E", "EN"};
    static constexpr std::string_view kAdjectiveEndings[] = {"E",    "ER",   "ES",   "EM",   "EN",  "ERE",
                                                             "EREN", "ERER", "ERES", "EREM", "STE", "STEN",
                                                             "STER", "STES", "STEM"};
    static constexpr std::string_view kVerbEndings[] = {"E",   "ST",  "T",    "EST",   "ET",    "TE",    "TEST", "TEN",
                                                        "TET", "END", "ENDE", "ENDEN", "ENDER", "ENDES", "ENDEM"};
    static constexpr std::string_view kParticipleEndings[] = {"T", "ET", "TE", "TEN", "TER", "TES", "TEM"};
    std::vector<std::string> forms;
    auto add = [&](const std::string& stem, auto& endings) {
        for (std::string_view ending : endings)
            forms.push_back(stem + std::string(ending));
    };
    if (isNoun) {
        add(lemma, kNounEndings);
        return forms;
    }
    std::string stem;
    if (lemma.size() > 4 && (lemma.ends_with("ELN") || lemma.ends_with("ERN")))
        stem = lemma.substr(0, lemma.size() - 1);
    else if (lemma.size() > 4 && lemma.ends_with("EN"))
        stem = lemma.substr(0, lemma.size() - 2);
    if (stem.empty()) {
        add(lemma, kAdjectiveEndings);
        return forms;
    }
    add(stem, kVerbEndings);
    add("GE" + stem, kParticipleEndings);
    return forms;
}

}  // namespace

std::string SpellSourceWord(std::string_view utf8)
{
    std::string text = Utf8ToCp1252(utf8);
    ToUpperCp1252(text);
    std::string folded;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xC0 && b <= 0xDE) {
            if (kAccentFolds[b - 0xC0].empty())
                return {};
            folded += kAccentFolds[b - 0xC0];
        } else if (b == 0x8A || b == 0x8E || b == 0x8C || b == 0x9F) {
            folded += b == 0x8A ? "S" : b == 0x8E ? "Z" : b == 0x8C ? "OE" : "Y";
        } else if (b == 0xDF || (b >= 'A' && b <= 'Z')) {
            folded += c;
        } else if (c != ' ' && c != '-' && c != '.' && c != '\'' && b != 0x92) {
            return {};  // digits, signs, and '?' for letters outside Windows-1252
        }
    }
    NormalizeTextDefault(folded, kAllowNothing);
    return folded;
}

std::optional<CategoryListRole> RoleOfListFile(std::string_view fileName)
{
    if (!fileName.ends_with(".txt"))
        return std::nullopt;
    // Longer prefixes first: places-towns before places.
    static constexpr std::pair<std::string_view, CategoryListRole> kPrefixes[] = {
        {"names-male", CategoryListRole::MaleNames},
        {"names-female", CategoryListRole::FemaleNames},
        {"places-towns", CategoryListRole::Towns},
        {"places", CategoryListRole::Places},
        {"abbreviations", CategoryListRole::Abbreviations},
        {"anglicisms", CategoryListRole::Anglicisms},
        {"ordinary-words", CategoryListRole::OrdinaryWords},
    };
    for (const auto& [prefix, role] : kPrefixes)
        if (fileName.starts_with(prefix))
            return role;
    return std::nullopt;
}

bool BuildStandardList(const StandardListSources& sources, StandardList& list, std::string& why)
{
    StandardListFigures figures;

    // The category lists first: the base vocabulary is read in their light.
    FlagMap proper;  // names and places -> their bits
    std::unordered_set<std::string> abbreviations, ordinary, genitiveOwners;
    std::vector<std::pair<std::string, bool>> anglicisms;  // lemma, is a noun
    for (const CategoryList& source : sources.lists) {
        std::size_t& count = figures.listWords[source.name];
        const std::uint8_t bit = BitOfRole(source.role);
        const bool ok = ForEachWord(source.name, source.text, true, why, [&](std::string word, const std::string& written) {
            ++count;
            switch (source.role) {
            case CategoryListRole::Abbreviations: abbreviations.insert(word); break;
            case CategoryListRole::Anglicisms:
                anglicisms.emplace_back(std::move(word), !IsLowerCp1252(static_cast<unsigned char>(written.front())));
                break;
            case CategoryListRole::OrdinaryWords: ordinary.insert(word); break;
            case CategoryListRole::Places: proper[word] |= bit; break;
            default:  // first names and towns have a genitive
                proper[word] |= bit;
                genitiveOwners.insert(std::move(word));
                break;
            }
        });
        if (!ok)
            return false;
    }

    FlagMap flags;
    const bool baseOk = ForEachWord(sources.baseName, sources.baseText, false, why,
                                    [&](std::string word, const std::string& written) {
        ++figures.baseLines;
        if (IsRomanNumeral(written))
            return;
        std::uint8_t& bits = flags[word];
        if (IsWrittenLikeAcronym(written) || (abbreviations.contains(word) && !ordinary.contains(word))) {
            bits |= CategoryAcronym;
            return;
        }
        if (IsLowerCp1252(static_cast<unsigned char>(written.front()))) {
            bits |= CategoryBase;
            return;
        }
        if (proper.contains(word)) {
            if (ordinary.contains(word))
                bits |= CategoryBase;
            return;  // its special bits follow from its list
        }
        if (word.back() == 'S') {
            const std::string owner = word.substr(0, word.size() - 1);
            const auto found = proper.find(owner);
            if (found != proper.end()) {
                // Wolfs and Kiels are the genitives of common nouns as well.
                const bool common = ordinary.contains(word) || ordinary.contains(owner);
                bits |= found->second | (common ? CategoryBase : 0);
                ++figures.inheritedGenitives;
                return;
            }
        }
        bits |= CategoryBase;
    });
    if (!baseOk)
        return false;

    for (const auto& [word, bits] : proper)
        flags[word] |= bits;
    for (const std::string& word : abbreviations)
        flags[word] |= CategoryAcronym;
    for (const std::string& word : ordinary)
        flags[word] |= CategoryBase;
    // Anna -> Annas, Gelsenkirchen -> Gelsenkirchens; names ending in a hissing
    // sound take an apostrophe instead (Hans', Graz'), which is no word of its own.
    for (const std::string& owner : genitiveOwners) {
        if (EndsWithAny(owner, "SXZ") || owner.size() + 1 > kMaxStandardWordLength)
            continue;
        if (flags.try_emplace(owner + "S", proper[owner]).second)
            ++figures.addedGenitives;
    }
    // Short lemmas (JOB, FAN, RAP) would claim unrelated words (RAPS) as their
    // forms; the lists name their forms themselves.
    for (const auto& [lemma, isNoun] : anglicisms) {
        flags[lemma] |= CategoryAnglicism;
        if (lemma.size() < 4)
            continue;
        for (const std::string& form : AnglicismForms(lemma, isNoun)) {
            const auto found = flags.find(form);
            if (found != flags.end() && (found->second & CategoryBase) && !(found->second & CategoryAnglicism)) {
                found->second |= CategoryAnglicism;
                ++figures.anglicismForms;
            }
        }
    }

    if (flags.size() + 1 > kSeedTableSize) {
        why = std::to_string(flags.size()) + " words: the scrambling of wordlist.dat covers at most " +
              std::to_string(kSeedTableSize - 1);
        return false;
    }

    list.entries.clear();
    list.entries.reserve(flags.size());
    for (const auto& [word, bits] : flags) {
        const int code = bits;
        list.entries.push_back({word, std::string{static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10)}});
        ++figures.perCode[code];
        for (std::size_t i = 0; i < figures.perBit.size(); ++i)
            if (bits & (1u << i))
                ++figures.perBit[i];
    }
    std::sort(list.entries.begin(), list.entries.end(), [](const PlainEntry& a, const PlainEntry& b) {
        return a.word.size() != b.word.size() ? a.word.size() > b.word.size() : a.word < b.word;
    });
    figures.words = list.entries.size();
    list.figures = std::move(figures);
    return true;
}

std::string FormatFigures(const StandardListFigures& figures)
{
    static constexpr const char* kBitNames[] = {"ordinary words", "male first names", "female first names",
                                                "anglicisms",     "abbreviations",    "places"};
    auto hex = [](int value) {
        static constexpr char kDigits[] = "0123456789abcdef";
        return std::string("0x") + kDigits[value / 16] + kDigits[value % 16];
    };
    std::string out = "words: " + std::to_string(figures.words) + "\n";
    for (std::size_t i = 0; i < figures.perBit.size(); ++i)
        out += "bit " + hex(1 << i) + " (" + kBitNames[i] + "): " + std::to_string(figures.perBit[i]) + "\n";
    for (const auto& [code, count] : figures.perCode)
        out += "flags " + hex(code) + " (code " + (code < 10 ? "0" : "") + std::to_string(code) +
               "): " + std::to_string(count) + "\n";
    out += "base vocabulary lines: " + std::to_string(figures.baseLines) + "\n";
    out += "genitives inherited from the base vocabulary: " + std::to_string(figures.inheritedGenitives) + "\n";
    out += "genitives added for names and towns: " + std::to_string(figures.addedGenitives) + "\n";
    out += "inflected anglicism forms: " + std::to_string(figures.anglicismForms) + "\n";
    for (const auto& [name, count] : figures.listWords)
        out += "list " + name + ": " + std::to_string(count) + " words\n";
    return out;
}

}  // namespace quirlbax
