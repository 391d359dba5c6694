/*
 * Implements pattern preparation, the letter and wildcard checks, and the regex wrapper that turns
 * compile and match failures into "no match".
 */
#include "tools/WildcardPattern.h"

#include <algorithm>
#include <exception>

#include "engine/TextRoutines.h"

namespace quirlbax {

std::string PreparePattern(std::string_view text, std::string_view allowed)
{
    // A copy is needed because NormalizeTextDefault rewrites its argument in place.
    std::string prepared(text);
    NormalizeTextDefault(prepared, allowed);
    return prepared;
}

bool HasLetter(std::string_view text)
{
    // Only uppercase A-Z counts; digits and wildcards alone do not.
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool HasWildcard(std::string_view text)
{
    return text.find_first_of(kAllowWildcards) != std::string_view::npos;
}

TextPattern TextPattern::FromWildcards(std::string pattern)
{
    // The pattern is taken by value because WildcardToRegex rewrites it in place.
    WildcardToRegex(pattern);
    return FromExpression(pattern);
}

TextPattern TextPattern::FromExpression(const std::string& expression)
{
    TextPattern pattern;
    try {
        // Default perl syntax, case-sensitive: "." also matches a blank.
        pattern.m_regex.emplace(expression);
    } catch (const std::exception&) {
        // A refused expression leaves the optional empty. IsValid is then false and every Matches
        // call returns false.
        pattern.m_regex.reset();
    }
    return pattern;
}

bool TextPattern::Matches(std::string_view text) const
{
    if (!m_regex)
        return false;
    try {
        // regex_match must match the whole text, not a part of it.
        return boost::regex_match(text.begin(), text.end(), *m_regex);
    } catch (const std::exception&) {
        // The matcher's own limit on the effort of one match.
        return false;
    }
}

}  // namespace quirlbax
