#pragma once
// The wildcard pattern language shared by the engine's exceptions and the
// search tools: "?" one character or none, "+" exactly one, "#" any number.
// A pattern is prepared as typed (NormalizeText keeps A-Z and the allowed
// wildcards, folds wildcard runs), translated by WildcardToRegex, compiled
// once per search and then matched against whole texts.

#include <optional>
#include <string>
#include <string_view>

#include <boost/regex.hpp>

namespace quirlbax {

// The wildcards alone: a pattern whose blanks are removed at search start.
inline constexpr std::string_view kAllowWildcards = "?+#";

// A copy of text prepared as a pattern field does it: umlauts spelled out,
// runs folded, everything but A-Z and allowed removed.
std::string PreparePattern(std::string_view text, std::string_view allowed);

bool HasLetter(std::string_view text);
bool HasWildcard(std::string_view text);

// A compiled expression that answers whole-text matches. A text whose match
// the library gives up on (too costly), or an expression it refused to
// compile, counts as no match: nothing is thrown.
class TextPattern {
public:
    // A prepared wildcard pattern, translated by WildcardToRegex.
    static TextPattern FromWildcards(std::string pattern);
    // A regular expression as it is (the result list search's own forms).
    static TextPattern FromExpression(const std::string& expression);

    bool Matches(std::string_view text) const;
    bool IsValid() const { return m_regex.has_value(); }

private:
    std::optional<boost::regex> m_regex;
};

}  // namespace quirlbax
