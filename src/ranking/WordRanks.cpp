/*
 * Builds a word-to-rank map from newline-separated text, skipping blank and '#' lines, and answers
 * lookups with 0 for unknown words.
 */
#include "ranking/WordRanks.h"

#include <fstream>
#include <sstream>

#include "engine/TextRoutines.h"

namespace quirlbax {

bool WordRanks::LoadFile(const std::string& path)
{
    m_ranks.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    LoadText(text.str());
    return true;
}

void WordRanks::LoadText(std::string_view text)
{
    m_ranks.clear();
    std::uint32_t rank = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view word = TrimWhitespace(text.substr(0, end));
        // With no newline left, the whole remainder is consumed, so a last line without '\n' still
        // counts.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (word.empty() || word.front() == '#')
            continue;
        m_ranks.try_emplace(std::string(word), ++rank);
    }
}

std::uint32_t WordRanks::RankOf(std::string_view word) const
{
    // Looks the string_view up directly, with no std::string built.
    const auto found = m_ranks.find(word);
    return found == m_ranks.end() ? 0 : found->second;
}

}  // namespace quirlbax
