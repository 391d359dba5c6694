// The wildcard matcher with pattern and text both fuzzed, in every place the
// program prepares a pattern. Input: one mode byte, the pattern, a NUL, the
// text. Where the pattern is a wildcard pattern its answer is checked against
// a plain matcher of the language ("?" one or none, "+" one, "#" any run).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/regex.hpp>

#include "FuzzSupport.h"
#include "engine/TextRoutines.h"
#include "tools/WildcardPattern.h"
#include "tools/WordTools.h"

using namespace quirlbax;

namespace {

// Dynamic programming over pattern and text positions: no backtracking, no limit.
bool PlainMatch(std::string_view pattern, std::string_view text)
{
    // reach[j]: the pattern so far can consume exactly the first j characters of text.
    std::vector<char> reach(text.size() + 1, 0);
    reach[0] = 1;
    for (char p : pattern) {
        std::vector<char> next(text.size() + 1, 0);
        for (std::size_t j = 0; j <= text.size(); ++j) {
            if (!reach[j])
                continue;
            if (p == '?' || p == '#')
                next[j] = 1;
            if (p == '#') {
                for (std::size_t k = j + 1; k <= text.size(); ++k)
                    next[k] = 1;
                break;  // everything from j on is reached
            }
            if (j < text.size() && (p == '?' || p == '+' || p == text[j]))
                next[j + 1] = 1;
        }
        reach.swap(next);
    }
    return reach[text.size()] != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view typed = rest.substr(0, nul);
    const std::string_view text = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

    std::string prepared;
    bool wildcards = true;
    switch (data[0] % 5) {
    case 0:  // the wildcard search, as the search starts
        prepared = PreparePattern(typed, kAllowWildcards);
        break;
    case 1:  // the engine's exceptions and a result search in wildcard mode
        prepared = PreparePattern(typed, kAllowExceptionChars);
        break;
    default: {  // the result search without wildcards, whole words or not
        wildcards = false;
        prepared = PreparePattern(typed, ResultSearchAllowed(false));
        const TextPattern pattern = ResultSearchPattern(prepared, false, data[0] % 5 == 3);
        fuzz::Expect(pattern.IsValid(), "a prepared pattern always compiles");
        (void)pattern.Matches(text);
        return 0;
    }
    }
    const TextPattern pattern = TextPattern::FromWildcards(prepared);
    fuzz::Expect(pattern.IsValid(), "a prepared pattern always compiles");
    const bool matched = pattern.Matches(text);

    // The program counts a match the library gives up on as none; only a
    // match it finished is compared.
    std::string expression = prepared;
    WildcardToRegex(expression);
    bool finished = true;
    try {
        const boost::regex regex(expression);
        (void)boost::regex_match(text.begin(), text.end(), regex);
    } catch (const std::exception&) {
        finished = false;
    }
    if (wildcards && finished)
        fuzz::Expect(matched == PlainMatch(prepared, text), "the matcher follows the wildcard language");
    return 0;
}
