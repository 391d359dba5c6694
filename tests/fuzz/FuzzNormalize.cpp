// NormalizeText with both umlaut modes and every allowed set the program
// uses. Whatever the bytes, the result keeps only A-Z and the allowed
// characters, and folding blanks and wildcards never loses or invents a letter.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/TextRoutines.h"
#include "tools/WildcardPattern.h"

using namespace quirlbax;

namespace {

constexpr std::array<std::string_view, 4> kAllowedSets = {kAllowNothing, kAllowBlank, kAllowExceptionChars,
                                                          kAllowWildcards};

// The letters A-Z of text in order, umlauts and sharp s spelled out when asked.
std::string Letters(std::string_view text, bool spellOut)
{
    std::string letters;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            letters.push_back(c);
        else if (spellOut && c == '\xC4')
            letters += "AE";
        else if (spellOut && c == '\xD6')
            letters += "OE";
        else if (spellOut && c == '\xDC')
            letters += "UE";
        else if (spellOut && c == '\xDF')
            letters += "SS";
    }
    return letters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool spellOut = (data[0] & 1) != 0;
    const std::string_view allowed = kAllowedSets[(data[0] >> 1) % kAllowedSets.size()];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::string text = input;
    const std::size_t length = NormalizeText(text, spellOut, allowed);
    fuzz::Expect(length == text.size(), "the returned length is the text's");
    for (char c : text)
        fuzz::Expect((c >= 'A' && c <= 'Z') || allowed.find(c) != std::string_view::npos,
                     "only A-Z and the allowed characters stay");
    fuzz::Expect(Letters(text, false) == Letters(input, spellOut), "no letter lost or invented");

    // The routines the pattern fields and the word lists build on.
    std::string upper = input;
    ToUpperCp1252(upper);
    fuzz::Expect(upper.size() == input.size(), "upper case keeps the length");
    (void)TrimWhitespace(input);
    (void)CountWords(input);
    (void)PreparePattern(input, allowed);
    return 0;
}
